#include "program/create_intersection.h"

namespace tekra {

std::string ResultPointName(const std::string&, int) { return {}; }

bool TracesParallel(const Document&, const std::string&, const std::string&) { return false; }

Refused CreateIntersection(Program&, WindowHost&, const IntersectionRequest&) {
  return Refusal{"Průnik zatím není hotový.", Field::None};
}

}  // namespace tekra
