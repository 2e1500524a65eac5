#include "ui/dialogs/line_dialog.h"

#include "document/names.h"

namespace tekra {

LineDialog::LineDialog(Program& program, WindowHost& host, QWidget* parent)
    : ObjectDialog(program, host, QStringLiteral("Přímka"), 2, 322, 260, 223, parent) {
  // One group: checking a sub-option takes the check from the option above it.
  modes_ = NewGroup();
  ZadaniGB = AddFrame("ZadaniGB", "Zadání", 8, 8, 137, 177);
  BodyRB = AddRadio(modes_, "BodyRB", "Dvěma body", 24, 24, 89, 17);
  RovnobezkaRB = AddRadio(modes_, "RovnobezkaRB", "Rovnoběžka", 24, 48, 89, 17);
  KolmiceRB = AddRadio(modes_, "KolmiceRB", "Kolmice", 24, 72, 89, 17);
  KolPrimRB = AddRadio(modes_, "KolPrimRB", "Na přímku", 48, 88, 73, 17);
  KolRovRB = AddRadio(modes_, "KolRovRB", "K rovině", 48, 104, 73, 17);
  RovinaRB = AddRadio(modes_, "RovinaRB", "Roviny", 24, 120, 97, 17);
  HlavniRB = AddRadio(modes_, "HlavniRB", "Hlavní", 48, 136, 81, 17);
  SpadovaRB = AddRadio(modes_, "SpadovaRB", "Spádová", 48, 152, 81, 17);
  BodyRB->setChecked(true);
  SetPerpendicularOptions(false);
  SetPlaneOptions(false);

  PrvniLbl = AddLabel("PrvniLbl", "1. bod:", 160, 24);
  PrvniE = AddEdit("PrvniE", 216, 16, 41, 21);
  DruhyLbl = AddLabel("DruhyLbl", "2. bod:", 160, 56);
  DruhyE = AddEdit("DruhyE", 216, 48, 41, 21);
  JmenoLbl = AddLabel("JmenoLbl", "Jméno:", 160, 88);
  JmenoE = AddEdit("JmenoE", 216, 80, 41, 21);
  JmenoE->SetText("a");
  TucneCB = AddCheck("TucneCB", "Zobrazit tučně", 160, 112, 97, 17);
  VysledekCB = AddCheck("VysledekCB", "Jen výsledek", 160, 136, 97, 17);
  KrokCB = AddCheck("KrokCB", "Krok po kroku", 160, 160, 97, 17);
  SetStepBoxes(false);
  AddOkAndStorno(56, 192, 136, 192);
  SetFieldEdits({{Field::Name, JmenoE}, {Field::First, PrvniE}, {Field::Second, DruhyE}});

  const auto on = [this](QRadioButton* b, void (LineDialog::*handler)()) {
    connect(b, &QRadioButton::clicked, this, [this, handler] { (this->*handler)(); });
  };
  on(BodyRB, &LineDialog::BodyRBClick);
  on(RovnobezkaRB, &LineDialog::RovnobezkaRBClick);
  on(KolmiceRB, &LineDialog::KolmiceRBClick);
  on(KolPrimRB, &LineDialog::KolPrimRBClick);
  on(KolRovRB, &LineDialog::KolRovRBClick);
  on(RovinaRB, &LineDialog::RovinaRBClick);
  OnExit(PrvniE, [this] { PrvniEExit(); });
  OnExit(JmenoE, [this] { JmenoEExit(); });
  // FormCreate: the first offered name.
  program_.names.DefaultLineLetter = DefaultNames{}.DefaultLineLetter;
}

std::optional<LineMode> LineDialog::Mode() const {
  if (BodyRB->isChecked()) return LineMode::TwoPoints;
  if (RovnobezkaRB->isChecked()) return LineMode::Parallel;
  if (KolPrimRB->isChecked()) return LineMode::PerpendicularLine;
  if (KolRovRB->isChecked()) return LineMode::PerpendicularPlane;
  if (HlavniRB->isChecked()) return LineMode::Principal;
  if (SpadovaRB->isChecked()) return LineMode::Steepest;
  return std::nullopt;
}

void LineDialog::SetLabel(QLabel* label, const char* text) {
  SetCaption(label, QString::fromUtf8(text));
}

void LineDialog::SetPlaneOptions(bool on) {
  HlavniRB->setEnabled(on);
  SpadovaRB->setEnabled(on);
}

void LineDialog::SetPerpendicularOptions(bool on) {
  KolPrimRB->setEnabled(on);
  KolRovRB->setEnabled(on);
}

void LineDialog::SetStepBoxes(bool on) {
  VysledekCB->setEnabled(on);
  KrokCB->setEnabled(on);
}

void LineDialog::BodyRBClick() {
  SetLabel(PrvniLbl, "1. bod:");
  SetLabel(DruhyLbl, "2. bod:");
  DruhyE->SetSymbolFont(false);
  SetPlaneOptions(false);
  SetPerpendicularOptions(false);
  SetStepBoxes(false);
}

void LineDialog::RovnobezkaRBClick() {
  SetLabel(PrvniLbl, "Bodem:");
  SetLabel(DruhyLbl, "S přímkou:");
  DruhyE->SetSymbolFont(false);
  SetPlaneOptions(false);
  SetPerpendicularOptions(false);
  SetStepBoxes(false);
}

void LineDialog::KolmiceRBClick() {
  SetLabel(PrvniLbl, "Bodem:");
  SetLabel(DruhyLbl, "Na přímku:");
  DruhyE->SetSymbolFont(false);
  SetPlaneOptions(false);
  SetPerpendicularOptions(true);
  // The check moves on to the first kind of perpendicular.
  KolPrimRB->setChecked(true);
  KolPrimRBClick();
}

void LineDialog::KolPrimRBClick() {
  SetLabel(DruhyLbl, "Na přímku:");
  DruhyE->SetSymbolFont(false);
  SetPlaneOptions(false);
  SetStepBoxes(false);
}

void LineDialog::KolRovRBClick() {
  SetLabel(DruhyLbl, "K rovině:");
  DruhyE->SetSymbolFont(true);
  SetPlaneOptions(false);
  SetStepBoxes(true);
}

void LineDialog::RovinaRBClick() {
  SetLabel(PrvniLbl, "Bod:");
  SetLabel(DruhyLbl, "Rovina:");
  DruhyE->SetSymbolFont(true);
  SetPlaneOptions(true);
  SetPerpendicularOptions(false);
  SetStepBoxes(false);
  HlavniRB->setChecked(true);
}

void LineDialog::FormShow() {
  ZadaniGB->setFocus(Qt::OtherFocusReason);
  if (QAbstractButton* checked = modes_->checkedButton()) checked->setFocus(Qt::OtherFocusReason);
  JmenoE->SetText(program_.names.DefaultLineLetter);
  const bool construction = program_.commands.Mode() == DrawingMode::Construction;
  if (construction) TucneCB->setChecked(false);
  TucneCB->setEnabled(!construction);
}

void LineDialog::hideEvent(QHideEvent* event) {
  // FormHide.
  PrvniE->clear();
  DruhyE->clear();
  ObjectDialog::hideEvent(event);
}

void LineDialog::PrvniEExit() {
  if (PrvniE->Empty()) {
    Fail(PrvniE, "Nejdříve něco zadej!");
    return;
  }
  // A principal line is named after the elevation of its point.
  if (CheckEdit(PrvniE, "Bod") && Mode() == LineMode::Principal)
    JmenoE->SetText(PrincipalLineName(program_.doc(), PrvniE->Text()));
}

void LineDialog::JmenoEExit() {
  std::string name = JmenoE->Text();
  const Refused refused = CheckLineName(program_, Mode().value_or(LineMode::TwoPoints), name);
  JmenoE->SetText(name);
  if (refused) Fail(JmenoE, refused->message);
}

void LineDialog::CheckLineEdits() {
  const auto mode = Mode();
  const auto failed = [this] { return state_ == ValidationState::Failed; };
  if (NotEmpty(PrvniE)) CheckEdit(PrvniE, "Bod");
  if (failed() || !NotEmpty(DruhyE)) return;
  const char* kind = "Bod";
  switch (*mode) {
    case LineMode::TwoPoints:
      break;
    case LineMode::Parallel:
    case LineMode::PerpendicularLine:
      kind = "Primka";
      break;
    case LineMode::PerpendicularPlane:
    case LineMode::Principal:
    case LineMode::Steepest:
      kind = "Rovina";
      break;
  }
  if (!CheckEdit(DruhyE, kind)) return;
  if (mode == LineMode::PerpendicularLine) {
    if (const Refused r = CheckPerpendicularToLine(program_, PrvniE->Text(), DruhyE->Text()))
      Fail(DruhyE, r->message);
  }
}

void LineDialog::OKBtnClick() {
  state_ = ValidationState::Pending;
  const auto mode = Mode();
  if (!mode) {
    Fail(BodyRB, "Nejdříve zvol způsob zadání!");
    return;
  }
  const auto failed = [this] { return state_ == ValidationState::Failed; };
  CheckLineEdits();
  // As if the point's edit had just been left: a principal line is always
  // named after the elevation of the point it goes through.
  if (!failed() && mode == LineMode::Principal)
    JmenoE->SetText(PrincipalLineName(program_.doc(), PrvniE->Text()));
  if (!failed()) JmenoEExit();
  if (failed()) return;

  LineRequest request;
  request.mode = *mode;
  request.first = PrvniE->Text();
  request.second = DruhyE->Text();
  request.name = JmenoE->Text();
  request.bold = TucneCB->isChecked();
  request.resultOnly = VysledekCB->isChecked();
  request.stepByStep = KrokCB->isChecked();
  if (const Refused r = ShowCreated(CreateLine(program_, request))) {
    Fail(*r);
    return;
  }
  Finish(ValidationState::Accepted);
  RefreshWindows();
}

void LineDialog::StornoBtnClick() {
  Finish(ValidationState::Cancelled);
}

}  // namespace tekra
