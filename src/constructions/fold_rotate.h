// The work behind "Sklop nebo otoč": what the dialog asks for, the refusals
// of what cannot be constructed, and the start of the construction, all at
// once, with the result only, or step by step.
#pragma once

#include <optional>
#include <string>

#include "constructions/step_state.h"
#include "document/document.h"
#include "document/refusal.h"

namespace tekra {

enum class FoldOperation { Fold, Rotate };     // "Sklopení", "Otočení"
enum class FoldObject { Point, Line, Plane };  // "Bodu", "Přímky", "Roviny"

struct FoldRotateRequest {
  FoldOperation operation = FoldOperation::Fold;
  FoldObject object = FoldObject::Point;
  // A rotated point is taken back into a plane ("Do roviny:").
  bool intoPlane = false;
  // As typed (UTF-8): the point, line or plane; the line the point lies on
  // or the plane to take it back into; the result's name.
  std::string first, second, name;
  int style = kStyleNormal;
  DriveMode drive = DriveMode::AtOnce;  // "Jen výsledek", "Krok po kroku"
};

// The request's names as the tables store them, and the line or segment the
// second one names, looked up by the program.
struct FoldRotateNames {
  std::string first, second, name;     // as stored (Windows-1250)
  std::optional<TLineRec> secondLine;  // a line, or the line through a segment
  bool secondIsSegment = false;
};

// Why the construction cannot be made, before anything is stored: a name
// that names nothing, a line that cannot be folded (vertical) or rotated
// (vertical, or without a trace point), a point whose ground plan is the
// trace point, a plane without a trace line or perpendicular to the
// projection plane, a point on the trace line of its plane, a result's
// name that is taken, or too little room in a table for any of its phases.
// The names the construction derives itself never refuse it: a taken one
// is stored in its first free primed form (see FreePointName). The field says which edit the
// refusal concerns.
Refused CheckFoldOrRotation(const Document& doc, const StepState& state,
                            const FoldRotateRequest& request, const FoldRotateNames& names);

// Checks, then starts the construction as the dialog drives it: all phases
// at once, the result only, or the first phase with the construction left
// waiting for the step command. On refusal nothing is changed; should an
// error abandon it, the document and the step state stay as they were and
// nothing waits.
Refused RunFoldOrRotation(Document& doc, StepState& state, const FoldRotateRequest& request,
                          const FoldRotateNames& names);

}  // namespace tekra
