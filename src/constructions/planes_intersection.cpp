#include "constructions/planes_intersection.h"

namespace tekra {

std::optional<std::string> PlanesIntersectionRefusal(const Document&, const TPlaneRec&,
                                                     const TPlaneRec&, const std::string&) {
  return std::nullopt;
}

void PlanesIntersection(Program&, TPlaneRec, TPlaneRec, std::string, int, bool, bool) {}

Refused StartPlanesIntersection(Program&, int, int, const std::string&, int, bool, bool) {
  return Refusal{"Průnik rovin zatím není hotový.", Field::Second};
}

}  // namespace tekra
