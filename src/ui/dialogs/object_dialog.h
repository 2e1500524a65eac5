// What the object dialogs have in common: their controls at fixed places,
// the validation state that decides whether the modal dialog closes, the
// error box with the focus back on the offending edit, the checks that run
// when the focus leaves an edit (also when OK is pressed with the focus
// still in it), and the start of every showing, which abandons a point
// still waiting for its click in the drawing window.
#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <map>
#include <string>

#include "program/creation.h"
#include "program/main_commands.h"
#include "program/program.h"
#include "ui/dialogs/dialog_edit.h"
#include "ui/dialogs/dialog_shell.h"
#include "ui/window_host.h"

namespace tekra {

// Brings what a creation changed onto the windows: a new point drawn onto
// them, the drawing window's cursor for a new click mode, a full repaint of
// both. Gives back the creation's refusal.
Refused ShowCreated(Program& program, WindowHost& host, const Created& created);

class ObjectDialog : public DialogShell {
  Q_OBJECT
 public:
  // Pending while OK runs, Failed after a refused check (the dialog stays
  // open), Accepted (it closes), Cancelled by "Storno".
  enum class ValidationState { Pending, Failed, Accepted, Cancelled };
  ValidationState validationState() const { return state_; }

  ~ObjectDialog() override;

  // Esc and the title bar's close button act as "Storno".
  void reject() override;

 protected:
  ObjectDialog(Program& program, WindowHost& host, const QString& caption, int left, int top,
               int clientWidth, int clientHeight, QWidget* parent);

  // Controls at their places in the client area (a radio button given a
  // frame: in that frame), named as the program's documents name them.
  // Labels take the size of their text; radio buttons and check boxes are
  // widened where their caption needs more than the given width.
  QLabel* AddLabel(const char* name, const char* text, int x, int y);
  DialogEdit* AddEdit(const char* name, int x, int y, int w, int h);
  QRadioButton* AddRadio(QButtonGroup* group, const char* name, const char* text, int x, int y,
                         int w, int h, QWidget* frame = nullptr);
  QCheckBox* AddCheck(const char* name, const char* text, int x, int y, int w, int h);
  QPushButton* AddButton(const char* name, const char* text, int x, int y, int w, int h);
  QGroupBox* AddFrame(const char* name, const char* title, int x, int y, int w, int h);
  // OK and Storno, which every dialog has.
  void AddOkAndStorno(int okX, int okY, int stornoX, int stornoY);
  QButtonGroup* NewGroup();
  // A label's new text: the label takes the width of it, its left edge stays.
  static void SetCaption(QLabel* label, const QString& text);

  // The focus back to a refused edit; that runs no check of the control it
  // leaves.
  void FocusBack(QWidget* control);

  // The mode of the main window.
  bool NormalMode() const;

  // Closes the dialog with its result.
  void Finish(ValidationState state);
  // ShowCreated on the windows of this dialog's program.
  Refused ShowCreated(const Created& created);
  // After a creation: the windows show what was drawn into them.
  void RefreshWindows();

  virtual void FormShow() {}
  virtual void OKBtnClick() = 0;
  virtual void StornoBtnClick() = 0;

  // Whether leaving this control runs a check (it is an edit with one).
  virtual bool Watched(QWidget* control) const = 0;
  // The focus has left a watched edit for another control of the dialog
  // (OK excepted, which runs the check itself).
  virtual void EditLeft(QWidget* edit, QWidget* next) = 0;
  // OK pressed; left is the watched edit the focus was in, if any: its
  // check first, then, unless it refused, OK's own checks and the end of
  // the command.
  virtual void OkWith(QWidget* left) = 0;

  void showEvent(QShowEvent* event) override;

  Program& program_;
  WindowHost& host_;
  ValidationState state_ = ValidationState::Pending;
  QPushButton* OKBtn = nullptr;
  QPushButton* StornoBtn = nullptr;

 private:
  void FocusMoved(QWidget* old, QWidget* now);
  void OkPressed();
  // A showing starts on the checked mode button, not in an edit of the
  // last use.
  void FocusFirstCheckedButton();

  QMetaObject::Connection focusWatch_;
  // The edit whose focus OK took and whose exit handler has not run yet.
  QWidget* leftForOk_ = nullptr;
  bool returningFocus_ = false;
};

}  // namespace tekra
