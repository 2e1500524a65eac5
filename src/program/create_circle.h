// Creating one circle or ellipse, the work behind the circle dialog: a
// circle through three points, by its centre and a point of it, by its
// centre and radius, or an ellipse by its centre and two semi-axes. All
// sizes are measured in the ground plan; the axes run along x and y.
#pragma once

#include <string>

#include "program/creation.h"

namespace tekra {

enum class CircleMode { ThreePoints, CentreAndPoint, CentreAndRadius, Ellipse };

struct CircleRequest {
  CircleMode mode = CircleMode::ThreePoints;
  std::string name;  // as the name check left it
  bool bold = false;
  // Point names, and for the radius and the semi-axes length texts: a
  // number, or two point names with a blank between them.
  std::string first, second, third;
};

// The check of a new circle's name, which may rewrite it: one trailing
// blank is dropped; lower-case letters and digits only; in rotation mode the
// name gets the suffix "o"; no line or circle may have it (as it would be
// stored, cut to 10 characters). Refusals concern Field::Name.
Refused CheckCircleName(const Document& doc, DrawingMode mode, std::string& name);

// "… není číslo ani existující úsečka!" for a length text that is neither.
std::string NotALength(const std::string& text);

// Appends the circle to Circles and logs it, asks for both windows to be
// repainted and enables the intersection command (and "Smaž pomocnou konstrukci" for a
// construction circle). Three points in one line of the ground plan have no
// circle, and a radius or semi-axis must be above 0: these are refused.
Created CreateCircle(Program& program, const CircleRequest& request);

}  // namespace tekra
