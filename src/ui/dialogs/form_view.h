// An object dialog as the view of its form model: the dialog class lays out
// its controls at their places, named as the model names them; this base
// binds them to the model, forwards clicks, focus changes, OK and "Storno"
// to it, and shows after every event what the model keeps (texts, captions,
// shown and enabled controls, ticks, the focus after a refusal) and what
// its creation asks of the windows.
#pragma once

#include <vector>

#include "program/form_model.h"
#include "ui/dialogs/object_dialog.h"

namespace tekra {

class FormView : public ObjectDialog {
  Q_OBJECT
 public:
  FormModel& Model() { return model_; }

  // Shows the model's state on the controls.
  void Sync();

 protected:
  FormView(FormModel& model, Program& program, WindowHost& host, int left, int top, int clientWidth,
           int clientHeight, QWidget* parent);

  // Binds the controls made by the dialog's constructor to the model's,
  // by name, and shows the model's state. Call once, at the end of the
  // constructor.
  void Bind();

  void FormShow() override;
  void OKBtnClick() override;
  void StornoBtnClick() override;
  // The leaving rules and the checks are the model's.
  bool Watched(QWidget* control) const override;
  void EditLeft(QWidget* edit, QWidget* next) override;
  void OkWith(QWidget* left) override;

 private:
  // The edits' texts as the user typed them and the boxes' ticks, into
  // the model.
  void PushTexts();
  // After an event: the state shown, the focus after a refusal, the
  // windows' work, and the validation state taken over.
  void AfterEvent();
  QWidget* Widget(FormControl control) const;
  FormControl ControlOf(QWidget* widget) const;
  // OK accepted: the dialog closes and the windows show the new object.
  void CloseIfAccepted();

  FormModel& model_;
  std::vector<DialogEdit*> edits_;
  std::vector<QLabel*> fieldLabels_;
  std::vector<QRadioButton*> radios_;
  std::vector<QCheckBox*> boxes_;
  std::vector<QLabel*> labels_;
};

}  // namespace tekra
