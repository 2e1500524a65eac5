#include "ui/dialogs/plane_dialog.h"

#include "document/names.h"

namespace tekra {

PlaneDialog::PlaneDialog(Program& program, WindowHost& host, QWidget* parent)
    : ObjectDialog(program, host, QStringLiteral("Rovina"), 2, 314, 273, 231, parent) {
  modes_ = NewGroup();
  families_ = NewGroup();
  ZadaniGB = AddFrame("ZadaniGB", "Zadání:", 8, 8, 145, 217);
  BodyRB = AddRadio(modes_, "BodyRB", "Body", 24, 24, 113, 17);
  BodaprimkaRB = AddRadio(modes_, "BodaprimkaRB", "Bodem a přímkou", 24, 48, 105, 17);
  SouradniceRB = AddRadio(modes_, "SouradniceRB", "Souřadnicemi", 24, 72, 105, 17);
  // The sub-options sit in the frame, below the two buttons on the form
  // that lead to them; read as places in the client area they would cover
  // those buttons.
  RovnobeznaRB = AddRadio(families_, "RovnobeznaRB", "Rovnoběžná", 24, 104, 105, 17);
  RovPrimRB = AddRadio(modes_, "RovPrimRB", "s přímkou", 48, 112, 89, 17, ZadaniGB);
  RovRovRB = AddRadio(modes_, "RovRovRB", "s rovinou", 48, 128, 89, 17, ZadaniGB);
  KolmaRB = AddRadio(families_, "KolmaRB", "Kolmá", 24, 160, 105, 17);
  KolPrimRB = AddRadio(modes_, "KolPrimRB", "na přímku", 48, 168, 89, 17, ZadaniGB);
  KolRovRB = AddRadio(modes_, "KolRovRB", "na rovinu", 48, 184, 89, 17, ZadaniGB);
  BodyRB->setChecked(true);
  SetSubOptions(false, false);

  PrvniLbl = AddLabel("PrvniLbl", "1. bod:", 168, 24);
  PrvniE = AddEdit("PrvniE", 224, 16, 41, 21);
  DruhyLbl = AddLabel("DruhyLbl", "2. bod:", 168, 56);
  DruhyE = AddEdit("DruhyE", 224, 48, 41, 21);
  TretiLbl = AddLabel("TretiLbl", "3. bod:", 168, 88);
  TretiE = AddEdit("TretiE", 224, 80, 41, 21);
  Jmenolbl = AddLabel("Jmenolbl", "Jméno:", 168, 120);
  JmenoE = AddEdit("JmenoE", 224, 112, 41, 21);
  JmenoE->SetSymbolFont(true);
  JmenoE->SetText("a");
  TucneCB = AddCheck("TucneCB", "Zobrazit tučně", 168, 144, 97, 17);
  AddOkAndStorno(176, 168, 176, 200);
  SetFieldEdits({{Field::Name, JmenoE},
                 {Field::First, PrvniE},
                 {Field::Second, DruhyE},
                 {Field::Third, TretiE}});

  const auto on = [this](QRadioButton* b, void (PlaneDialog::*handler)()) {
    connect(b, &QRadioButton::clicked, this, [this, handler] { (this->*handler)(); });
  };
  on(BodyRB, &PlaneDialog::BodyRBClick);
  on(BodaprimkaRB, &PlaneDialog::BodaprimkaRBClick);
  on(SouradniceRB, &PlaneDialog::SouradniceRBClick);
  on(RovnobeznaRB, &PlaneDialog::RovnobeznaRBClick);
  on(KolmaRB, &PlaneDialog::KolmaRBClick);
  on(RovPrimRB, &PlaneDialog::RovPrimRBClick);
  on(RovRovRB, &PlaneDialog::RovRovRBClick);
  on(KolPrimRB, &PlaneDialog::KolPrimRBClick);
  on(KolRovRB, &PlaneDialog::KolRovRBClick);
  // FormCreate: the first offered name.
  program_.names.DefaultPlaneLetter = DefaultNames{}.DefaultPlaneLetter;
}

std::optional<PlaneMode> PlaneDialog::Mode() const {
  if (BodyRB->isChecked()) return PlaneMode::ThreePoints;
  if (BodaprimkaRB->isChecked()) return PlaneMode::PointAndLine;
  if (SouradniceRB->isChecked()) return PlaneMode::Intercepts;
  if (RovPrimRB->isChecked()) return PlaneMode::ParallelToLine;
  if (RovRovRB->isChecked()) return PlaneMode::ParallelToPlane;
  if (KolPrimRB->isChecked()) return PlaneMode::PerpendicularToLine;
  if (KolRovRB->isChecked()) return PlaneMode::PerpendicularToPlane;
  return std::nullopt;
}

void PlaneDialog::SetSubOptions(bool parallel, bool perpendicular) {
  RovPrimRB->setEnabled(parallel);
  RovRovRB->setEnabled(parallel);
  KolPrimRB->setEnabled(perpendicular);
  KolRovRB->setEnabled(perpendicular);
}

void PlaneDialog::PlainMode(const char* first, const char* second, const char* third) {
  SetCaption(PrvniLbl, QString::fromUtf8(first));
  SetCaption(DruhyLbl, QString::fromUtf8(second));
  if (third) SetCaption(TretiLbl, QString::fromUtf8(third));
  TretiLbl->setVisible(third != nullptr);
  TretiE->setVisible(third != nullptr);
  DruhyE->SetSymbolFont(false);
  SetSubOptions(false, false);
  // An exclusive group keeps one button checked; let go of it for a moment.
  families_->setExclusive(false);
  RovnobeznaRB->setChecked(false);
  KolmaRB->setChecked(false);
  families_->setExclusive(true);
}

void PlaneDialog::BodyRBClick() {
  PlainMode("1. bod:", "2. bod:", "3. bod:");
}

void PlaneDialog::BodaprimkaRBClick() {
  PlainMode("Bod:", "Přímka:", nullptr);
}

void PlaneDialog::SouradniceRBClick() {
  PlainMode("Osa X:", "Osa Y:", "Osa Z:");
}

void PlaneDialog::RovnobeznaRBClick() {
  SetCaption(PrvniLbl, QStringLiteral("Přímkou:"));
  SetCaption(DruhyLbl, QStringLiteral("S přímkou:"));
  TretiLbl->setVisible(false);
  TretiE->setVisible(false);
  DruhyE->SetSymbolFont(false);
  SetSubOptions(true, false);
  RovPrimRB->setChecked(true);
}

void PlaneDialog::KolmaRBClick() {
  SetCaption(PrvniLbl, QStringLiteral("Bodem:"));
  SetCaption(DruhyLbl, QStringLiteral("Na přímku:"));
  TretiLbl->setVisible(false);
  TretiE->setVisible(false);
  DruhyE->SetSymbolFont(false);
  SetSubOptions(false, true);
  KolPrimRB->setChecked(true);
}

void PlaneDialog::RovPrimRBClick() {
  SetCaption(PrvniLbl, QStringLiteral("Přímkou:"));
  SetCaption(DruhyLbl, QStringLiteral("S přímkou:"));
  DruhyE->SetSymbolFont(false);
}

void PlaneDialog::RovRovRBClick() {
  SetCaption(PrvniLbl, QStringLiteral("Bodem:"));
  SetCaption(DruhyLbl, QStringLiteral("S rovinou:"));
  DruhyE->SetSymbolFont(true);
}

void PlaneDialog::KolPrimRBClick() {
  SetCaption(PrvniLbl, QStringLiteral("Bodem:"));
  SetCaption(DruhyLbl, QStringLiteral("Na přímku:"));
  DruhyE->SetSymbolFont(false);
}

void PlaneDialog::KolRovRBClick() {
  SetCaption(PrvniLbl, QStringLiteral("Přímkou:"));
  SetCaption(DruhyLbl, QStringLiteral("Na rovinu:"));
  DruhyE->SetSymbolFont(true);
}

void PlaneDialog::FormShow() {
  if (QAbstractButton* checked = modes_->checkedButton()) checked->setFocus(Qt::OtherFocusReason);
  JmenoE->SetText(program_.names.DefaultPlaneLetter);
}

void PlaneDialog::hideEvent(QHideEvent* event) {
  // FormHide.
  PrvniE->clear();
  DruhyE->clear();
  TretiE->clear();
  JmenoE->clear();
  ObjectDialog::hideEvent(event);
}

void PlaneDialog::CheckPlaneEdits() {
  const auto mode = Mode();
  const auto failed = [this] { return state_ == ValidationState::Failed; };
  const char* first = "Bod";
  const char* second = "Primka";
  const char* third = "Bod";
  switch (*mode) {
    case PlaneMode::Intercepts:
      first = second = third = "Cislo";
      break;
    case PlaneMode::ThreePoints:
      second = "Bod";
      break;
    case PlaneMode::PointAndLine:
    case PlaneMode::PerpendicularToLine:
      break;
    case PlaneMode::ParallelToLine:
      first = "Primka";
      break;
    case PlaneMode::ParallelToPlane:
      second = "Rovina";
      break;
    case PlaneMode::PerpendicularToPlane:
      first = "Primka";
      second = "Rovina";
      break;
  }
  if (NotEmpty(PrvniE)) CheckEdit(PrvniE, first);
  if (!failed() && NotEmpty(DruhyE)) CheckEdit(DruhyE, second);
  if (!failed() && !TretiE->isHidden() && NotEmpty(TretiE)) CheckEdit(TretiE, third);
  if (!failed() && NotEmpty(JmenoE)) {
    std::string name = JmenoE->Text();
    if (!name.empty() && name.back() == ' ') name.pop_back();
    JmenoE->SetText(name);
    if (const Refused r = CheckPlaneName(program_.doc(), name)) Fail(JmenoE, r->message);
  }
}

void PlaneDialog::OKBtnClick() {
  state_ = ValidationState::Pending;
  const auto mode = Mode();
  if (!mode) {
    Fail(BodyRB, "Nejdříve zvol způsob zadání!");
    return;
  }
  CheckPlaneEdits();
  if (state_ == ValidationState::Failed) return;

  PlaneRequest request;
  request.mode = *mode;
  request.name = JmenoE->Text();
  request.bold = TucneCB->isChecked();
  request.first = PrvniE->Text();
  request.second = DruhyE->Text();
  if (!TretiE->isHidden()) request.third = TretiE->Text();
  if (const Refused r = ShowCreated(CreatePlane(program_, request))) {
    Fail(*r);
    return;
  }
  Finish(ValidationState::Accepted);
  RefreshWindows();
}

void PlaneDialog::StornoBtnClick() {
  Finish(ValidationState::Cancelled);
}

}  // namespace tekra
