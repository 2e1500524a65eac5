// The object dialogs as the program knows them, without any widget: a form
// model holds what a dialog is and does — its caption, its mode buttons, its
// edits from the top down with their labels, its check boxes, what each edit
// checks when the user leaves it, what OK checks and the creation it runs.
// The Qt dialog is a view of its model: it lays the controls out, forwards
// the user's clicks, focus changes and OK, and shows the state the model
// keeps. A script and the command line play the same models directly.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/refusal.h"
#include "program/creation.h"
#include "program/program.h"
#include "program/screen_work.h"

namespace tekra {

// A control of a form, as the focus and the events name it.
struct FormControl {
  enum class Kind { None, Field, Radio, Box, Ok, Cancel };
  Kind kind = Kind::None;
  int index = 0;  // of the field, radio button or box

  static FormControl FieldAt(int i) { return {Kind::Field, i}; }
  static FormControl RadioAt(int i) { return {Kind::Radio, i}; }
  static FormControl BoxAt(int i) { return {Kind::Box, i}; }
  static FormControl Ok() { return {Kind::Ok, 0}; }
  static FormControl Cancel() { return {Kind::Cancel, 0}; }
  bool IsButton() const {
    return kind == Kind::Radio || kind == Kind::Box || kind == Kind::Ok || kind == Kind::Cancel;
  }
  friend bool operator==(const FormControl&, const FormControl&) = default;
};

// An edit with its label. The names are the controls' names in the view.
struct FormField {
  const char* edit = "";      // "JmenoE"
  const char* label = "";     // "JmenoLbl"; "" when the edit has none
  Field field = Field::None;  // what a creation's refusal calls this edit
  std::string caption;        // the label's text now
  std::string text;           // as the program reads it (UTF-8, Latin letters)
  bool shown = true;
  bool symbolFont = false;  // plane names: Latin letters shown as Greek
};

struct FormRadio {
  const char* name = "";
  std::string caption;
  int group = 0;  // buttons of one group exclude each other
  bool checked = false;
  bool enabled = true;
  bool shown = true;
  std::string tooltip;
};

struct FormBox {
  const char* name = "";
  std::string caption;
  bool checked = false;
  bool enabled = true;
  bool shown = true;
};

// A label that belongs to no edit (a heading, a result shown).
struct FormLabel {
  const char* name = "";
  std::string caption;
  bool shown = true;
};

// The controls as a model's constructor sets them up.
inline FormField MakeField(const char* edit, const char* label, Field field, std::string caption,
                           std::string text = {}) {
  FormField f;
  f.edit = edit;
  f.label = label;
  f.field = field;
  f.caption = std::move(caption);
  f.text = std::move(text);
  return f;
}
inline FormRadio MakeRadio(const char* name, std::string caption, int group = 0) {
  FormRadio r;
  r.name = name;
  r.caption = std::move(caption);
  r.group = group;
  return r;
}
inline FormBox MakeBox(const char* name, std::string caption) {
  FormBox b;
  b.name = name;
  b.caption = std::move(caption);
  return b;
}
inline FormLabel MakeLabel(const char* name, std::string caption) {
  FormLabel l;
  l.name = name;
  l.caption = std::move(caption);
  return l;
}

// One mode as a script names it: its word and the radio buttons a user
// clicks for it, outer first.
struct FormMode {
  std::string_view word;
  std::vector<const char*> radios;
};

// Pending while an event runs, Failed after a refused check (the dialog
// stays open), Accepted (it closes), Cancelled by "Storno".
enum class FormState { Pending, Failed, Accepted, Cancelled };

class FormModel {
 public:
  virtual ~FormModel() = default;
  FormModel(const FormModel&) = delete;
  FormModel& operator=(const FormModel&) = delete;

  // What the dialog shows now.
  const std::string& Caption() const { return caption_; }
  const std::vector<FormField>& Fields() const { return fields_; }
  const std::vector<FormRadio>& Radios() const { return radios_; }
  const std::vector<FormBox>& Boxes() const { return boxes_; }
  const std::vector<FormLabel>& Labels() const { return labels_; }
  // The modes in the order of the script's mode words.
  virtual const std::vector<FormMode>& Modes() const = 0;
  // Index by control name; -1 when the form has no such control.
  int FieldIndex(std::string_view edit) const;
  int RadioIndex(std::string_view name) const;
  int BoxIndex(std::string_view name) const;

  // The user's events. Each starts Pending and leaves the state Failed when
  // a check refused (its message said through the program's Messages, the
  // focus to go back as FocusBack() tells).
  //
  // The dialog is shown: a point still waiting for its click is given up
  // (see Work()), then what the showing sets up for the drawing mode.
  void Show();
  // A click on a radio button: it is checked (the others of its group not)
  // and the dialog follows the new mode. A disabled or hidden button takes
  // no click.
  void ClickRadio(int radio);
  // A click on a check box: its tick toggles. A disabled or hidden box
  // takes no click.
  void ClickBox(int box);
  // Typing: the edit's new text, checked only when the edit is left.
  void SetText(int field, std::string text);
  // The focus leaves an edit for another control. Its exit check runs,
  // except when the focus goes to "Storno", or from an empty edit to a
  // button (the user is choosing, not done with the edit; OK reports an
  // empty edit), or to OK (whose press runs it).
  void LeaveField(int field, FormControl next);
  // OK pressed while the focus is on a control: the exit check of that
  // control, if it is an edit, runs first; unless it refused, OK's checks
  // and the creation. Returns whether OK's own part ran.
  bool PressOk(FormControl focus);
  // "Storno", Esc or the close button.
  void Cancel();

  // The same parts alone, for a view that applies the leaving rules
  // itself: an edit's exit check, and OK without the exit check.
  void RunExitCheck(int field);
  void RunOk();
  // Whether an edit has an exit check.
  bool HasExitCheck(int field) const;

  FormState State() const { return state_; }
  // The control the focus goes back to after a refusal, once.
  std::optional<FormControl> TakeFocusBack();
  // What the windows must show of what the events did (a waiting point
  // given up, a creation), in order, once.
  std::vector<ScreenWork> TakeWork();

 protected:
  FormModel(Program& program, std::string caption);

  // The controls, set up by the model's constructor, fields from the top
  // of the dialog down (left to right on one height).
  std::vector<FormField> fields_;
  std::vector<FormRadio> radios_;
  std::vector<FormBox> boxes_;
  std::vector<FormLabel> labels_;

  // The model's own parts of the events.
  virtual void OnShow() {}
  virtual void OnRadio(int /*radio*/) {}
  virtual void OnBox(int /*box*/) {}
  // The exit check of a field; set exitChecks_ for the fields that have one.
  virtual void OnExit(int /*field*/) {}
  virtual void OnOk() = 0;
  virtual void OnCancel() {}
  std::vector<bool> exitChecks_;

  // For the models.
  Program& program_;
  FormState state_ = FormState::Pending;
  bool NormalMode() const;
  bool Failed() const { return state_ == FormState::Failed; }
  FormField& F(int field) { return fields_.at(static_cast<std::size_t>(field)); }
  const FormField& F(int field) const { return fields_.at(static_cast<std::size_t>(field)); }
  FormRadio& R(int radio) { return radios_.at(static_cast<std::size_t>(radio)); }
  const FormRadio& R(int radio) const { return radios_.at(static_cast<std::size_t>(radio)); }
  FormBox& B(int box) { return boxes_.at(static_cast<std::size_t>(box)); }
  const FormBox& B(int box) const { return boxes_.at(static_cast<std::size_t>(box)); }
  bool Empty(int field) const { return F(field).text.empty(); }
  // Checks a radio button and unchecks the others of its group, as a click
  // does, without running the mode's handler.
  void Check(int radio);
  // Shows or hides an edit with its label.
  void ShowField(int field, bool on) { F(field).shown = on; }
  // The error box, the focus back to the control, and Failed.
  void Fail(FormControl control, const std::string& message);
  void Fail(int field, const std::string& message) { Fail(FormControl::FieldAt(field), message); }
  // A refused creation: its message, the focus on the field it concerns
  // (OK when it concerns none), and Failed.
  void Fail(const Refusal& refusal);
  // CheckObjectName on a field: an accepted text goes back into the field
  // (it may have been rewritten); a refusal fails on the field.
  bool CheckField(int field, std::string_view kind);
  // An empty field fails with "Nejdříve něco zadej!".
  bool NotEmpty(int field);
  // A number as the edit holds it; 0 for a hidden field.
  long double Number(int field) const;
  // What a creation did: its window work is kept for the view, its refusal
  // fails the form, else the form is Accepted. Returns whether it was.
  bool Apply(const Created& created);
  void Finish(FormState state) { state_ = state; }
  void AddWork(const ScreenWork& work) { work_.push_back(work); }

 private:
  std::string caption_;
  std::optional<FormControl> focusBack_;
  std::vector<ScreenWork> work_;
};

// The script's words of the models.
enum class ScriptDialog;

// The seven object dialogs' models of one program, made with it and kept,
// as the main window keeps its dialogs: what a dialog offers (names, the
// last mode, texts) carries over from one use to the next, whoever plays
// it — the dialog, a script or the command line.
class FormSet {
 public:
  explicit FormSet(Program& program);
  ~FormSet();
  FormModel* Of(ScriptDialog dialog);
  template <typename Model>
  Model& As(ScriptDialog dialog) {
    return static_cast<Model&>(*Of(dialog));
  }

 private:
  Program& program_;
  std::vector<std::unique_ptr<FormModel>> models_;
};

}  // namespace tekra
