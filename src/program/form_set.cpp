/*
 * Builds one form model per script dialog when the program starts and keeps it for the program's
 * lifetime. The models sit in a vector indexed by the ScriptDialog value, so Of and As find a
 * model from that enumerator, and the same model serves every later use.
 */
#include "program/circle_form.h"
#include "program/form_model.h"
#include "program/line_form.h"
#include "program/intersection_form.h"
#include "program/plane_form.h"
#include "program/point_form.h"
#include "program/script_reader.h"
#include "program/segment_form.h"

namespace tekra {

namespace {

// Maps a dialog to its concrete model class; the return after the switch covers values outside the
// listed enumerators.
std::unique_ptr<FormModel> MakeForm(ScriptDialog dialog, Program& program) {
  switch (dialog) {
    case ScriptDialog::Point:
      return std::make_unique<PointForm>(program);
    case ScriptDialog::Circle:
      return std::make_unique<CircleForm>(program);
    case ScriptDialog::Intersection:
      return std::make_unique<IntersectionForm>(program);
    case ScriptDialog::Plane:
      return std::make_unique<PlaneForm>(program);
    case ScriptDialog::Segment:
      return std::make_unique<SegmentForm>(program);
    case ScriptDialog::Line:
      return std::make_unique<LineForm>(program);
    case ScriptDialog::FoldRotate:
      return nullptr;
  }
  return nullptr;
}

}  // namespace

// The vector is sized to seven first, so each slot already exists when the loop fills it by
// enumerator value, whatever the creation order.
FormSet::FormSet(Program& program) : program_(program), models_(7) {
  // Made at once, in the order the main window makes its dialogs: a model
  // may set up what the program offers (the first point letter).
  for (ScriptDialog dialog :
       {ScriptDialog::Point, ScriptDialog::Circle, ScriptDialog::Line, ScriptDialog::Intersection,
        ScriptDialog::Plane, ScriptDialog::FoldRotate, ScriptDialog::Segment})
    models_.at(static_cast<std::size_t>(dialog)) = MakeForm(dialog, program_);
}

FormSet::~FormSet() = default;

FormModel* FormSet::Of(ScriptDialog dialog) {
  // at() throws for a dialog value beyond the seven slots.
  return models_.at(static_cast<std::size_t>(dialog)).get();
}

}  // namespace tekra
