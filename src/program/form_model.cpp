/*
 * Implements the widget-free dialog model that a view, a script or the command line drives. Most
 * event entry points set the state to Pending, apply the shared rules about hidden or disabled
 * controls and about when exit checks run, and then hand over to the derived model's On* hook. The
 * hooks report back through Fail, CheckField, NotEmpty and Apply, which set the state, remember
 * one control for the focus to return to, and queue screen work. After each event the view drains
 * that focus and that work once each, through TakeFocusBack and TakeWork.
 */
#include "program/form_model.h"

#include "document/names.h"
#include "document/refusal_texts.h"
#include "program/main_commands.h"
#include "program/name_check.h"

namespace tekra {

FormModel::FormModel(Program& program, std::string caption)
    : program_(program), caption_(std::move(caption)) {}

namespace {

// A linear search that compares the name with the C string in the member chosen by the
// pointer-to-member. The first match wins, so a duplicated name only ever finds its first control.
template <typename Control>
int IndexByName(const std::vector<Control>& controls, std::string_view name,
                const char* Control::*field) {
  for (std::size_t i = 0; i < controls.size(); ++i)
    if (name == controls[i].*field) return static_cast<int>(i);
  return -1;
}

}  // namespace

int FormModel::FieldIndex(std::string_view edit) const {
  return IndexByName(fields_, edit, &FormField::edit);
}
int FormModel::RadioIndex(std::string_view name) const {
  return IndexByName(radios_, name, &FormRadio::name);
}
int FormModel::BoxIndex(std::string_view name) const {
  return IndexByName(boxes_, name, &FormBox::name);
}

void FormModel::Show() {
  // A point still waiting for its click is given up: the user has turned
  // to something else.
  AddWork(GiveUpPlacement(program_));
  // The state is reset after the give-up work is queued, and a focus left over from an earlier
  // refusal is dropped so it cannot outlive this showing.
  state_ = FormState::Pending;
  focusBack_.reset();
  OnShow();
}

void FormModel::ClickRadio(int radio) {
  // Out-of-range indices return here rather than reaching R(), whose at() would throw.
  if (radio < 0 || radio >= static_cast<int>(radios_.size())) return;
  if (!R(radio).enabled || !R(radio).shown) return;
  state_ = FormState::Pending;
  Check(radio);
  OnRadio(radio);
}

void FormModel::ClickBox(int box) {
  if (box < 0 || box >= static_cast<int>(boxes_.size())) return;
  if (!B(box).enabled || !B(box).shown) return;
  state_ = FormState::Pending;
  B(box).checked = !B(box).checked;
  OnBox(box);
}

void FormModel::SetText(int field, std::string text) {
  F(field).text = std::move(text);
}

bool FormModel::HasExitCheck(int field) const {
  return field >= 0 && static_cast<std::size_t>(field) < exitChecks_.size() &&
         exitChecks_[static_cast<std::size_t>(field)];
}

void FormModel::LeaveField(int field, FormControl next) {
  // The state goes to Pending even when the field has no check, so a Failed state from the
  // previous event does not linger.
  state_ = FormState::Pending;
  if (!HasExitCheck(field)) return;
  if (next.kind == FormControl::Kind::Cancel || next.kind == FormControl::Kind::Ok) return;
  // Leaving an empty edit for a radio button runs nothing, while leaving it for another edit still
  // runs its check.
  if (next.IsButton() && Empty(field)) return;
  OnExit(field);
}

void FormModel::RunExitCheck(int field) {
  state_ = FormState::Pending;
  if (HasExitCheck(field)) OnExit(field);
}

bool FormModel::PressOk(FormControl focus) {
  // Only an edit's exit check runs before OK, and a refusal there returns false without ever
  // reaching OnOk.
  if (focus.kind == FormControl::Kind::Field && HasExitCheck(focus.index)) {
    RunExitCheck(focus.index);
    if (Failed()) return false;
  }
  RunOk();
  return true;
}

void FormModel::RunOk() {
  state_ = FormState::Pending;
  OnOk();
}

void FormModel::Cancel() {
  OnCancel();
  state_ = FormState::Cancelled;
}

std::optional<FormControl> FormModel::TakeFocusBack() {
  // The focus is read once: it is cleared here, so a second call gives nullopt.
  auto focus = focusBack_;
  focusBack_.reset();
  return focus;
}

std::vector<ScreenWork> FormModel::TakeWork() {
  std::vector<ScreenWork> work;
  // Swapping with an empty vector hands over the queue and leaves work_ empty for the next events.
  work.swap(work_);
  return work;
}

bool FormModel::NormalMode() const {
  return program_.commands.Mode() == DrawingMode::Normal;
}

void FormModel::Check(int radio) {
  // Every button with the same group number is cleared, the clicked one included, before it is
  // set, so exactly one button of the group ends up checked.
  for (FormRadio& r : radios_)
    if (r.group == R(radio).group) r.checked = false;
  R(radio).checked = true;
}

void FormModel::Fail(FormControl control, const std::string& message) {
  program_.Say().Error(message);
  focusBack_ = control;
  state_ = FormState::Failed;
}

void FormModel::Fail(const Refusal& refusal) {
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    // A refusal whose field is None never matches, even against an edit whose field is None too;
    // such a refusal, and one that no edit carries, sends the focus to OK.
    if (refusal.field != Field::None && fields_[i].field == refusal.field) {
      Fail(static_cast<int>(i), refusal.message);
      return;
    }
  }
  Fail(FormControl::Ok(), refusal.message);
}

bool FormModel::CheckField(int field, std::string_view kind) {
  std::string text = F(field).text;
  // CheckObjectName works on a copy and may rewrite it. The field takes the rewritten text only
  // when the name is accepted; after a refusal it keeps what was typed.
  if (!CheckObjectName(program_.doc(), program_.commands.Mode(), program_.Say(), text, kind)) {
    focusBack_ = FormControl::FieldAt(field);
    state_ = FormState::Failed;
    return false;
  }
  F(field).text = text;
  return true;
}

bool FormModel::NotEmpty(int field) {
  if (!Empty(field)) return true;
  Fail(field, kEmptyFieldText);
  return false;
}

long double FormModel::Number(int field) const {
  // A hidden field reads as 0 even if it still holds old text.
  return F(field).shown ? ParseReal(F(field).text) : 0.0L;
}

bool FormModel::Apply(const Created& created) {
  ScreenWork work;
  work.windows = created.windows;
  // The window work is queued before the refusal is examined, so whatever the creation did to the
  // windows is shown even when it was refused.
  AddWork(work);
  if (created.refused) {
    Fail(*created.refused);
    return false;
  }
  Finish(FormState::Accepted);
  return true;
}

}  // namespace tekra
