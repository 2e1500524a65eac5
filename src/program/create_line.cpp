#include "program/create_line.h"

namespace tekra {

std::string PrincipalLineName(const Document&, const std::string&) { return {}; }

Refused CheckLineName(const Program&, LineMode, std::string&) { return std::nullopt; }

Refused CreateLine(Program&, WindowHost&, const LineRequest&) {
  return Refusal{"Přímka zatím není hotová.", Field::None};
}

}  // namespace tekra
