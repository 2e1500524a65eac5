/*
 * Maps the drawing mode to the form that new point names take, and wraps the document's name check
 * so that a refusal reaches the user as an error box and a false result.
 */
#include "program/name_check.h"

namespace tekra {

PointNameForm PointNameFormOf(DrawingMode mode) {
  switch (mode) {
    case DrawingMode::Fold:
      return PointNameForm::Folded;
    case DrawingMode::Rotation:
      return PointNameForm::Rotated;
    case DrawingMode::Normal:
    case DrawingMode::Construction:
      return PointNameForm::Plain;
  }
  return PointNameForm::Plain;
}

bool CheckObjectName(const Document& doc, DrawingMode mode, Messages& messages, std::string& text,
                     std::string_view kind) {
  const auto refusal = CheckObjectName(doc, PointNameFormOf(mode), text, kind);
  if (refusal) messages.Error(*refusal);
  return !refusal;
}

}  // namespace tekra
