#include "ui/dialogs/circle_dialog.h"

#include "document/names.h"

namespace tekra {

CircleDialog::CircleDialog(Program& program, WindowHost& host, QWidget* parent)
    : ObjectDialog(program, host, QStringLiteral("Kružnice"), 1, 341, 264, 204, parent) {
  QButtonGroup* modes = NewGroup();
  ZadaniRG = AddFrame("ZadaniRG", "Zadání", 8, 8, 145, 129);
  BodyRB = AddRadio(modes, "BodyRB", "Body", 24, 32, 113, 17);
  StredaBodRB = AddRadio(modes, "StredaBodRB", "Středem a bodem", 24, 56, 113, 17);
  StredaPolRB = AddRadio(modes, "StredaPolRB", "Středem a poloměrem", 24, 80, 121, 17);
  ElipsaRB = AddRadio(modes, "ElipsaRB", "Elipsa", 24, 104, 113, 17);
  BodyRB->setChecked(true);

  PrvniLbl = AddLabel("PrvniLbl", "1. bod:", 168, 24);
  PrvniE = AddEdit("PrvniE", 216, 16, 41, 21);
  DruhyLbl = AddLabel("DruhyLbl", "2. bod:", 168, 56);
  DruhyE = AddEdit("DruhyE", 216, 48, 41, 21);
  TretiLbl = AddLabel("TretiLbl", "3. bod:", 168, 88);
  TretiE = AddEdit("TretiE", 216, 80, 41, 21);
  JmenoLbl = AddLabel("JmenoLbl", "Jméno:", 168, 120);
  JmenoE = AddEdit("JmenoE", 216, 112, 41, 21);
  TucneCB = AddCheck("TucneCB", "Zobrazit tučně", 16, 144, 97, 17);
  AddOkAndStorno(56, 168, 136, 168);
  SetFieldEdits({{Field::Name, JmenoE},
                 {Field::First, PrvniE},
                 {Field::Second, DruhyE},
                 {Field::Third, TretiE}});

  connect(BodyRB, &QRadioButton::clicked, this, [this] { BodyRBClick(); });
  connect(StredaBodRB, &QRadioButton::clicked, this, [this] { StredaBodRBClick(); });
  connect(StredaPolRB, &QRadioButton::clicked, this, [this] { StredaPolRBClick(); });
  connect(ElipsaRB, &QRadioButton::clicked, this, [this] { ElipsaRBClick(); });
  OnExit(JmenoE, [this] { JmenoEExit(); });
}

CircleMode CircleDialog::Mode() const {
  if (StredaBodRB->isChecked()) return CircleMode::CentreAndPoint;
  if (StredaPolRB->isChecked()) return CircleMode::CentreAndRadius;
  if (ElipsaRB->isChecked()) return CircleMode::Ellipse;
  return CircleMode::ThreePoints;
}

void CircleDialog::BodyRBClick() {
  SetCaption(PrvniLbl, QStringLiteral("1. bod:"));
  SetCaption(DruhyLbl, QStringLiteral("2. bod:"));
  SetCaption(TretiLbl, QStringLiteral("3. bod:"));
  TretiLbl->setVisible(true);
  TretiE->setVisible(true);
}

void CircleDialog::StredaBodRBClick() {
  SetCaption(PrvniLbl, QStringLiteral("Střed:"));
  SetCaption(DruhyLbl, QStringLiteral("Bod:"));
  TretiLbl->setVisible(false);
  TretiE->setVisible(false);
}

void CircleDialog::StredaPolRBClick() {
  SetCaption(PrvniLbl, QStringLiteral("Střed:"));
  SetCaption(DruhyLbl, QStringLiteral("Poloměr:"));
  TretiLbl->setVisible(false);
  TretiE->setVisible(false);
}

void CircleDialog::ElipsaRBClick() {
  SetCaption(PrvniLbl, QStringLiteral("Střed:"));
  SetCaption(DruhyLbl, QStringLiteral("Osa a:"));
  SetCaption(TretiLbl, QStringLiteral("Osa b:"));
  TretiLbl->setVisible(true);
  TretiE->setVisible(true);
}

void CircleDialog::JmenoEExit() {
  if (JmenoE->Empty()) {
    Fail(JmenoE, "Nejdříve něco zadej!");
    return;
  }
  std::string name = JmenoE->Text();
  const Refused r = CheckCircleName(program_.doc(), program_.commands.Mode(), name);
  JmenoE->SetText(name);
  if (r) Fail(JmenoE, r->message);
}

void CircleDialog::CheckLength(DialogEdit* edit) {
  if (!LengthOfText(program_.doc(), edit->Text())) Fail(edit, NotALength(edit->Text()));
}

void CircleDialog::CheckCircleEdits() {
  const CircleMode mode = Mode();
  const auto failed = [this] { return state_ == ValidationState::Failed; };
  const bool lengths = mode == CircleMode::CentreAndRadius || mode == CircleMode::Ellipse;
  if (NotEmpty(PrvniE)) CheckEdit(PrvniE, "Bod");
  if (!failed() && NotEmpty(DruhyE)) {
    if (lengths)
      CheckLength(DruhyE);
    else
      CheckEdit(DruhyE, "Bod");
  }
  if (!failed() && !TretiE->isHidden() && NotEmpty(TretiE)) {
    if (mode == CircleMode::Ellipse)
      CheckLength(TretiE);
    else
      CheckEdit(TretiE, "Bod");
  }
}

void CircleDialog::OKBtnClick() {
  state_ = ValidationState::Pending;
  CheckCircleEdits();
  if (state_ != ValidationState::Failed) JmenoEExit();
  if (state_ == ValidationState::Failed) return;

  CircleRequest request;
  request.mode = Mode();
  request.name = JmenoE->Text();
  request.bold = TucneCB->isChecked();
  request.first = PrvniE->Text();
  request.second = DruhyE->Text();
  if (!TretiE->isHidden()) request.third = TretiE->Text();
  if (const Refused r = ShowCreated(CreateCircle(program_, request))) {
    Fail(*r);
    return;
  }
  Finish(ValidationState::Accepted);
  PrvniE->clear();
  DruhyE->clear();
  TretiE->clear();
  JmenoE->clear();
  RefreshWindows();
}

void CircleDialog::StornoBtnClick() {
  Finish(ValidationState::Cancelled);
}

}  // namespace tekra
