#include "constructions/perpendicular.h"

namespace tekra {

std::optional<std::string> PerpendicularRefusal(const Document&, const TPointRec&,
                                                const TPlaneRec&, const std::string&) {
  return std::nullopt;
}

void PerpendicularToPlane(Program&, TPointRec, TPlaneRec, std::string, int, bool, bool) {}

Refused StartPerpendicularToPlane(Program&, const TPointRec&, const TPlaneRec&,
                                  const std::string&, int, bool, bool) {
  return Refusal{"Kolmice k rovině zatím není hotová.", Field::Second};
}

}  // namespace tekra
