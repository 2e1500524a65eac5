// The part of the ground plan the drawing's objects take up: what "Zobrazit
// vše" brings into the drawing window.
#pragma once

#include <optional>

#include "document/document.h"
#include "drawing/view.h"

namespace tekra {

// The smallest box holding the plan of every point and trace point, both
// ends of every segment, the base and trace points of every line and plane
// trace, the base points of the planes, the outline of every circle and
// ellipse and every arc. Nothing for an empty drawing.
std::optional<WorldBox> DrawingBox(const Document& doc);

}  // namespace tekra
