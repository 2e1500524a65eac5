#include "ui/dialogs/segment_dialog.h"

#include "document/names.h"

namespace tekra {

SegmentDialog::SegmentDialog(Program& program, WindowHost& host, QWidget* parent)
    : ObjectDialog(program, host, QStringLiteral("Úsečka"), 2, 347, 267, 198, parent) {
  QButtonGroup* modes = NewGroup();
  ZadaniGB = AddFrame("ZadaniGB", "Zadání", 8, 8, 137, 129);
  BodyRB = AddRadio(modes, "BodyRB", "Body", 16, 24, 81, 17);
  VelikostRB = AddRadio(modes, "VelikostRB", "Velikostí", 16, 48, 113, 17);
  PrimkaRB = AddRadio(modes, "PrimkaRB", "Na přímce", 40, 64, 89, 17);
  RovnobeznaRB = AddRadio(modes, "RovnobeznaRB", "Rovnoběžná", 40, 80, 89, 17);
  KolmaRB = AddRadio(modes, "KolmaRB", "Kolmá", 40, 96, 81, 17);
  BodyRB->setChecked(true);
  for (QRadioButton* sub : {PrimkaRB, RovnobeznaRB, KolmaRB}) sub->setEnabled(false);

  Bod1Lbl = AddLabel("Bod1Lbl", "Z bodu:", 160, 16);
  Bod1E = AddEdit("Bod1E", 216, 8, 41, 21);
  Bod2Lbl = AddLabel("Bod2Lbl", "Do bodu:", 160, 48);
  Bod2E = AddEdit("Bod2E", 216, 40, 41, 21);
  PrimLbl = AddLabel("PrimLbl", "Na přímce:", 160, 80);
  PrimE = AddEdit("PrimE", 216, 72, 41, 21);
  VelikostLbl = AddLabel("VelikostLbl", "Velikost:", 160, 112);
  VelikostE = AddEdit("VelikostE", 208, 104, 57, 21);
  for (QWidget* w : std::initializer_list<QWidget*>{PrimLbl, PrimE, VelikostLbl, VelikostE})
    w->setVisible(false);
  TucneCB = AddCheck("TucneCB", "Zobrazit tučně", 24, 144, 97, 17);
  AddOkAndStorno(56, 168, 136, 168);
  SetFieldEdits({{Field::First, Bod1E},
                 {Field::Second, Bod2E},
                 {Field::Third, PrimE},
                 {Field::Fourth, VelikostE}});

  connect(BodyRB, &QRadioButton::clicked, this, [this] { BodyRBClick(); });
  connect(VelikostRB, &QRadioButton::clicked, this, [this] { VelikostRBClick(); });
  connect(PrimkaRB, &QRadioButton::clicked, this, [this] { PrimkaRBClick(); });
  connect(RovnobeznaRB, &QRadioButton::clicked, this, [this] { RovnobeznaRBClick(); });
  connect(KolmaRB, &QRadioButton::clicked, this, [this] { KolmaRBClick(); });
  OnExit(PrimE, [this] { PrimEExit(); });
}

SegmentMode SegmentDialog::Mode() const {
  if (PrimkaRB->isChecked()) return SegmentMode::AlongLine;
  if (RovnobeznaRB->isChecked()) return SegmentMode::ParallelToLine;
  if (KolmaRB->isChecked()) return SegmentMode::PerpendicularToLine;
  return SegmentMode::Points;
}

void SegmentDialog::ShowSize(bool on) {
  VelikostLbl->setVisible(on);
  VelikostE->setVisible(on);
}

void SegmentDialog::BodyRBClick() {
  PrimLbl->setVisible(false);
  PrimE->setVisible(false);
  ShowSize(false);
  for (QRadioButton* sub : {PrimkaRB, RovnobeznaRB, KolmaRB}) sub->setEnabled(false);
  VelikostRB->setChecked(false);  // BodyRB holds the check of the group now
}

void SegmentDialog::VelikostRBClick() {
  for (QRadioButton* sub : {PrimkaRB, RovnobeznaRB, KolmaRB}) sub->setEnabled(true);
  PrimLbl->setVisible(true);
  PrimE->setVisible(true);
  ShowSize(true);
  // The check moves on to the first way of giving the size, with its label.
  PrimkaRB->setChecked(true);
  PrimkaRBClick();
}

void SegmentDialog::PrimkaRBClick() {
  SetCaption(PrimLbl, QStringLiteral("Na přímce:"));
  ShowSize(true);
}

void SegmentDialog::RovnobeznaRBClick() {
  SetCaption(PrimLbl, QStringLiteral("S přímkou:"));
  ShowSize(true);
}

void SegmentDialog::KolmaRBClick() {
  SetCaption(PrimLbl, QStringLiteral("Na přímku:"));
  ShowSize(true);
}

void SegmentDialog::FormShow() {
  ZadaniGB->setFocus(Qt::OtherFocusReason);
  for (QAbstractButton* b :
       std::initializer_list<QAbstractButton*>{BodyRB, VelikostRB, PrimkaRB, RovnobeznaRB, KolmaRB})
    if (b->isChecked()) b->setFocus(Qt::OtherFocusReason);
  for (DialogEdit* e : {Bod1E, Bod2E, PrimE, VelikostE}) e->clear();
  const bool construction = program_.commands.Mode() == DrawingMode::Construction;
  if (construction) TucneCB->setChecked(false);
  TucneCB->setEnabled(!construction);
}

void SegmentDialog::PrimEExit() {
  if (PrimE->Empty()) {
    Fail(PrimE, "Nejdříve něco zadej!");
    return;
  }
  if (!CheckEdit(PrimE, "Primka")) return;
  // A perpendicular from a point off the line ends at its foot and needs no
  // size; from a point on the line it needs one.
  if (Mode() == SegmentMode::PerpendicularToLine)
    ShowSize(SegmentNeedsSize(program_.doc(), Mode(), Bod1E->Text(), PrimE->Text()));
}

void SegmentDialog::CheckSegmentEdits() {
  const auto failed = [this] { return state_ == ValidationState::Failed; };
  if (NotEmpty(Bod1E)) CheckEdit(Bod1E, "Bod");
  if (!failed() && NotEmpty(Bod2E)) {
    if (Mode() == SegmentMode::Points) {
      CheckEdit(Bod2E, "Bod");
    } else if (const Refused r = CheckNewEndPoint(program_.doc(), Bod2E->Text())) {
      Fail(Bod2E, r->message);
    }
  }
  if (!failed() && !VelikostE->isHidden() && !LengthOfText(program_.doc(), VelikostE->Text()))
    Fail(VelikostE, VelikostE->Text() + " není číslo ani existující úsečka!");
}

void SegmentDialog::OKBtnClick() {
  state_ = ValidationState::Pending;
  CheckSegmentEdits();
  if (state_ != ValidationState::Failed && !PrimE->isHidden()) PrimEExit();
  if (state_ == ValidationState::Failed) return;

  SegmentRequest request;
  request.mode = Mode();
  request.first = Bod1E->Text();
  request.second = Bod2E->Text();
  request.bold = TucneCB->isChecked();
  if (request.mode != SegmentMode::Points) {
    request.line = PrimE->Text();
    request.size = VelikostE->Text();
  }
  if (const Refused r = ShowCreated(CreateSegment(program_, request))) {
    Fail(*r);
    return;
  }
  Finish(ValidationState::Accepted);
  RefreshWindows();
}

void SegmentDialog::StornoBtnClick() {
  Finish(ValidationState::Cancelled);
}

}  // namespace tekra
