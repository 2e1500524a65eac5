#include "ui/dialogs/intersection_dialog.h"

#include "document/names.h"

namespace tekra {

IntersectionDialog::IntersectionDialog(Program& program, WindowHost& host, QWidget* parent)
    : ObjectDialog(program, host, QStringLiteral("Průnik"), 3, 351, 268, 194, parent) {
  modes_ = NewGroup();
  ZadaniGB = AddFrame("ZadaniGB", "Zadání", 8, 8, 137, 145);
  PrimkyRB = AddRadio(modes_, "PrimkyRB", "Přímek", 24, 24, 97, 17);
  PrimKruzRB = AddRadio(modes_, "PrimKruzRB", "Přímky s kružnicí", 24, 48, 105, 17);
  PrimRovRB = AddRadio(modes_, "PrimRovRB", "Přímky s rovinou", 24, 72, 105, 17);
  RovinyRB = AddRadio(modes_, "RovinyRB", "Rovin", 24, 96, 97, 17);
  KruzniceRB = AddRadio(modes_, "KruzniceRB", "Kružnic", 24, 120, 97, 17);
  PrimkyRB->setChecked(true);

  PrvniLbl = AddLabel("PrvniLbl", "1. přímka:", 160, 24);
  PrvniE = AddEdit("PrvniE", 216, 16, 41, 21);
  DruhyLbl = AddLabel("DruhyLbl", "2. přímka:", 160, 56);
  DruhyE = AddEdit("DruhyE", 216, 48, 41, 21);
  TretiLbl = AddLabel("TretiLbl", "Bod:", 160, 88);
  TretiE = AddEdit("TretiE", 216, 80, 41, 21);
  TucneCB = AddCheck("TucneCB", "Zobrazit tučně", 160, 120, 97, 17);
  VysledekCB = AddCheck("VysledekCB", "Jen výsledek", 160, 144, 97, 17);
  KrokCB = AddCheck("KrokCB", "Krok po kroku", 160, 168, 97, 17);
  VysledekCB->setEnabled(false);
  KrokCB->setEnabled(false);
  AddOkAndStorno(0, 160, 80, 160);
  SetFieldEdits({{Field::First, PrvniE}, {Field::Second, DruhyE}, {Field::Third, TretiE}});

  const auto on = [this](QRadioButton* b, void (IntersectionDialog::*handler)()) {
    connect(b, &QRadioButton::clicked, this, [this, handler] { (this->*handler)(); });
  };
  on(PrimkyRB, &IntersectionDialog::PrimkyRBClick);
  on(PrimKruzRB, &IntersectionDialog::PrimKruzRBClick);
  on(PrimRovRB, &IntersectionDialog::PrimRovRBClick);
  on(RovinyRB, &IntersectionDialog::RovinyRBClick);
  on(KruzniceRB, &IntersectionDialog::KruzniceRBClick);
  OnExit(DruhyE, [this] { DruhyEExit(); });
  OnExit(TretiE, [this] { TretiEExit(); });
}

IntersectionMode IntersectionDialog::Mode() const {
  if (PrimKruzRB->isChecked()) return IntersectionMode::LineCircle;
  if (PrimRovRB->isChecked()) return IntersectionMode::LinePlane;
  if (RovinyRB->isChecked()) return IntersectionMode::Planes;
  if (KruzniceRB->isChecked()) return IntersectionMode::Circles;
  return IntersectionMode::Lines;
}

void IntersectionDialog::SetLabels(const char* first, bool firstPlane, const char* second,
                                   bool secondPlane, const char* third) {
  SetCaption(PrvniLbl, QString::fromUtf8(first));
  PrvniE->SetSymbolFont(firstPlane);
  SetCaption(DruhyLbl, QString::fromUtf8(second));
  DruhyE->SetSymbolFont(secondPlane);
  SetCaption(TretiLbl, QString::fromUtf8(third));
}

void IntersectionDialog::PrimkyRBClick() {
  SetLabels("1. přímka:", false, "2. přímka:", false, "Bod:");
}

void IntersectionDialog::PrimKruzRBClick() {
  SetLabels("Přímka:", false, "Kružnice:", false, "Bod:");
}

void IntersectionDialog::PrimRovRBClick() {
  SetLabels("Přímka:", false, "Rovina:", true, "Bod:");
}

void IntersectionDialog::RovinyRBClick() {
  SetLabels("1. rovina:", true, "2. rovina:", true, "Přímka:");
}

void IntersectionDialog::KruzniceRBClick() {
  SetLabels("1. kružnice:", false, "2. kružnice:", false, "Bod:");
}

void IntersectionDialog::FormShow() {
  VysledekCB->setEnabled(false);
  KrokCB->setEnabled(false);
  const bool construction = program_.commands.Mode() == DrawingMode::Construction;
  if (construction) TucneCB->setChecked(false);
  TucneCB->setEnabled(!construction);
  // Planes take part only in normal mode. Rather than leave a mode checked
  // that cannot be chosen, the dialog falls back to two lines.
  const bool normal = NormalMode();
  if (!normal && (PrimRovRB->isChecked() || RovinyRB->isChecked())) {
    PrimkyRB->setChecked(true);
    PrimkyRBClick();
  }
  PrimRovRB->setEnabled(normal);
  RovinyRB->setEnabled(normal);
  if (QAbstractButton* checked = modes_->checkedButton()) checked->setFocus(Qt::OtherFocusReason);
}

void IntersectionDialog::hideEvent(QHideEvent* event) {
  PrvniE->clear();
  DruhyE->clear();
  TretiE->clear();
  ObjectDialog::hideEvent(event);
}

void IntersectionDialog::CheckFirstName() {
  if (!NotEmpty(PrvniE)) return;
  const IntersectionMode mode = Mode();
  CheckEdit(PrvniE, mode == IntersectionMode::Planes    ? "Rovina"
                    : mode == IntersectionMode::Circles ? "Kružnice"
                                                        : "Primka");
}

void IntersectionDialog::DruhyEExit() {
  if (!NotEmpty(DruhyE)) return;
  const IntersectionMode mode = Mode();
  const char* kind = mode == IntersectionMode::Lines ? "Primka"
                     : TwoPoints(mode)               ? "Kružnice"
                                                     : "Rovina";
  if (!CheckEdit(DruhyE, kind)) return;
  if (mode != IntersectionMode::Planes) return;
  // The step boxes follow the planes named now: offered only while the
  // construction will build the line.
  const bool parallel = TracesParallel(program_.doc(), PrvniE->Text(), DruhyE->Text());
  VysledekCB->setEnabled(parallel);
  KrokCB->setEnabled(parallel);
}

void IntersectionDialog::TretiEExit() {
  std::string name = TretiE->Text();
  const Refused r = CheckResultName(program_.doc(), program_.commands.Mode(), Mode(), name);
  TretiE->SetText(name);
  if (r) Fail(TretiE, r->message);
}

void IntersectionDialog::OKBtnClick() {
  state_ = ValidationState::Pending;
  CheckFirstName();
  if (!Failed()) DruhyEExit();
  if (!Failed()) TretiEExit();
  if (Failed()) return;

  IntersectionRequest request;
  request.mode = Mode();
  request.first = PrvniE->Text();
  request.second = DruhyE->Text();
  request.name = TretiE->Text();
  request.bold = TucneCB->isChecked();
  request.resultOnly = VysledekCB->isEnabled() && VysledekCB->isChecked();
  request.stepByStep = KrokCB->isEnabled() && KrokCB->isChecked();
  if (const Refused r = ShowCreated(CreateIntersection(program_, request))) {
    Fail(*r);
    return;
  }
  Finish(ValidationState::Accepted);
  RefreshWindows();
}

void IntersectionDialog::StornoBtnClick() {
  Finish(ValidationState::Cancelled);
}

}  // namespace tekra
