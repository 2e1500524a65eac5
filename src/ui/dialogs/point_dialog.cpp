#include "ui/dialogs/point_dialog.h"

#include "document/names.h"
#include "document/shown_names.h"

namespace tekra {

PointDialog::PointDialog(Program& program, WindowHost& host, QWidget* parent)
    : ObjectDialog(program, host, QStringLiteral("Bod"), 0, 342, 273, 201, parent) {
  modes_ = NewGroup();
  ZadaniRG = AddFrame("ZadaniRG", "Zadání", 8, 8, 145, 153);
  SouradniceRB = AddRadio(modes_, "SouradniceRB", "Udáním souřadnic", 24, 32, 113, 17);
  MysRB = AddRadio(modes_, "MysRB", "Kurzorem", 24, 56, 113, 17);
  PrimkaRB = AddRadio(modes_, "PrimkaRB", "Leží na přímce", 24, 80, 113, 17);
  RovinaRB = AddRadio(modes_, "RovinaRB", "Leží v rovině", 24, 104, 113, 17);
  UseckaRB = AddRadio(modes_, "UseckaRB", "Střed úsečky", 24, 128, 113, 17);
  SouradniceRB->setChecked(true);

  JmenoLbl = AddLabel("JmenoLbl", "Jméno:", 168, 24);
  JmenoE = AddEdit("JmenoE", 224, 16, 41, 21);
  JmenoE->SetText("A");
  PrvniLbl = AddLabel("PrvniLbl", "Osa X:", 168, 56);
  PrvniE = AddEdit("PrvniE", 224, 48, 41, 21);
  DruhyLbl = AddLabel("DruhyLbl", "Osa Y:", 168, 88);
  DruhyE = AddEdit("DruhyE", 224, 80, 41, 21);
  TretiLbl = AddLabel("TretiLbl", "Osa Z:", 168, 120);
  TretiE = AddEdit("TretiE", 224, 112, 41, 21);
  TucneCB = AddCheck("TucneCB", "Zobrazit tučně", 168, 144, 97, 17);
  AddOkAndStorno(56, 168, 136, 168);
  SetFieldEdits({{Field::Name, JmenoE},
                 {Field::First, PrvniE},
                 {Field::Second, DruhyE},
                 {Field::Third, TretiE}});

  connect(SouradniceRB, &QRadioButton::clicked, this, [this] { SouradniceRBClick(); });
  connect(MysRB, &QRadioButton::clicked, this, [this] { MysRBClick(); });
  connect(PrimkaRB, &QRadioButton::clicked, this, [this] { PrimkaRBClick(); });
  connect(RovinaRB, &QRadioButton::clicked, this, [this] { RovinaRBClick(); });
  connect(UseckaRB, &QRadioButton::clicked, this, [this] { UseckaRBClick(); });
  OnExit(JmenoE, [this] { JmenoEExit(); });
  // FormCreate: the first offered name.
  program_.names.DefaultPointLetter = DefaultNames{}.DefaultPointLetter;
}

std::optional<PointMode> PointDialog::Mode() const {
  if (SouradniceRB->isChecked()) return PointMode::Coordinates;
  if (MysRB->isChecked()) return PointMode::Cursor;
  if (PrimkaRB->isChecked()) return PointMode::OnLine;
  if (RovinaRB->isChecked()) return PointMode::InPlane;
  if (UseckaRB->isChecked()) return PointMode::Midpoint;
  return std::nullopt;
}

void PointDialog::Show(QLabel* label, DialogEdit* edit, bool on) {
  label->setVisible(on);
  edit->setVisible(on);
}

void PointDialog::FormShow() {
  JmenoE->SetText(program_.names.DefaultPointLetter);
  if (!NormalMode()) {
    TucneCB->setChecked(false);
    TucneCB->setEnabled(false);
    // Planes are given only in normal mode. Rather than leave no mode
    // checked, the dialog falls back to coordinates.
    if (RovinaRB->isChecked()) {
      SouradniceRB->setChecked(true);
      SouradniceRBClick();
    }
    RovinaRB->setEnabled(false);
  } else {
    TucneCB->setEnabled(true);
    RovinaRB->setEnabled(true);
    Show(TretiLbl, TretiE, true);
  }
  if (SouradniceRB->isChecked() || MysRB->isChecked() || PrimkaRB->isChecked())
    Show(TretiLbl, TretiE, NormalMode());
  if (UseckaRB->isChecked()) Show(TretiLbl, TretiE, false);
  if (QAbstractButton* checked = modes_->checkedButton()) checked->setFocus(Qt::OtherFocusReason);
}

void PointDialog::SouradniceRBClick() {
  SetCaption(JmenoLbl, QStringLiteral("Jméno:"));
  SetCaption(PrvniLbl, QStringLiteral("Osa X:"));
  Show(PrvniLbl, PrvniE, true);
  SetCaption(DruhyLbl, QStringLiteral("Osa Y:"));
  Show(DruhyLbl, DruhyE, true);
  SetCaption(TretiLbl, QStringLiteral("Osa Z:"));
  Show(TretiLbl, TretiE, NormalMode());
  TretiE->SetSymbolFont(false);
}

void PointDialog::MysRBClick() {
  SetCaption(JmenoLbl, QStringLiteral("Jméno:"));
  Show(PrvniLbl, PrvniE, false);
  Show(DruhyLbl, DruhyE, false);
  SetCaption(TretiLbl, QStringLiteral("Osa Z:"));
  Show(TretiLbl, TretiE, NormalMode());
  // An elevation is a number, whatever the plane mode showed before.
  TretiE->SetSymbolFont(false);
}

void PointDialog::PrimkaRBClick() {
  SetCaption(JmenoLbl, QStringLiteral("Jméno:"));
  SetCaption(PrvniLbl, QStringLiteral("Na přímce:"));
  Show(PrvniLbl, PrvniE, true);
  Show(DruhyLbl, DruhyE, false);
  if (NormalMode()) {
    Show(TretiLbl, TretiE, true);
    SetCaption(TretiLbl, QStringLiteral("Osa Z:"));
    TretiE->SetSymbolFont(false);
  } else {
    Show(TretiLbl, TretiE, false);
  }
}

void PointDialog::RovinaRBClick() {
  SetCaption(JmenoLbl, QStringLiteral("Jméno:"));
  SetCaption(PrvniLbl, QStringLiteral("Osa X:"));
  Show(PrvniLbl, PrvniE, true);
  SetCaption(DruhyLbl, QStringLiteral("Osa Y:"));
  Show(DruhyLbl, DruhyE, true);
  SetCaption(TretiLbl, QStringLiteral("V rovině:"));
  Show(TretiLbl, TretiE, true);
  TretiE->SetSymbolFont(true);
}

void PointDialog::UseckaRBClick() {
  SetCaption(JmenoLbl, QStringLiteral("Střed:"));
  SetCaption(PrvniLbl, QStringLiteral("Úsečka:"));
  Show(PrvniLbl, PrvniE, true);
  Show(DruhyLbl, DruhyE, false);
  Show(TretiLbl, TretiE, false);
}

void PointDialog::JmenoEExit() {
  if (JmenoE->Empty()) {
    Fail(JmenoE, "Nejdříve něco zadej!");
    return;
  }
  CheckEdit(JmenoE, "Jmeno");
}

void PointDialog::CheckPointEdits() {
  const auto mode = Mode();
  const auto failed = [this] { return state_ == ValidationState::Failed; };
  const auto visible = [](QWidget* w) { return !w->isHidden(); };

  if (!failed() && visible(PrvniE) && NotEmpty(PrvniE)) {
    if (mode == PointMode::OnLine) {
      if (CheckEdit(PrvniE, "Primka")) {
        if (const Refused r = CheckLineForElevation(program_.doc(), PrvniE->Text()))
          Fail(PrvniE, r->message);
      }
    } else if (mode == PointMode::Midpoint) {
      if (CheckEdit(PrvniE, "Primka") && !FindSegment(program_.doc(), StoredName(PrvniE->Text())))
        Fail(PrvniE, "Střed má jen úsečka, " + ShownText(PrvniE->Text()) + " je přímka!");
    } else {
      CheckEdit(PrvniE, "Cislo");
    }
  }
  if (!failed() && visible(DruhyE) && NotEmpty(DruhyE)) CheckEdit(DruhyE, "Cislo");
  if (!failed() && visible(TretiE) && NotEmpty(TretiE))
    CheckEdit(TretiE, mode == PointMode::InPlane ? "Rovina" : "Cislo");
}

void PointDialog::OKBtnClick() {
  state_ = ValidationState::Pending;
  const auto mode = Mode();
  if (!mode) {
    Fail(SouradniceRB, "Nejdříve zvol způsob zadání!");
    return;
  }
  CheckPointEdits();
  if (state_ != ValidationState::Failed) JmenoEExit();
  if (state_ == ValidationState::Failed) return;

  PointRequest request;
  request.mode = *mode;
  request.name = JmenoE->Text();
  request.bold = TucneCB->isChecked();
  const auto number = [](DialogEdit* e) { return e->isHidden() ? 0.0L : ParseReal(e->Text()); };
  switch (*mode) {
    case PointMode::Coordinates:
      request.x = number(PrvniE);
      request.y = number(DruhyE);
      request.z = number(TretiE);
      break;
    case PointMode::Cursor:
      request.z = number(TretiE);
      break;
    case PointMode::OnLine:
      request.object = PrvniE->Text();
      request.z = number(TretiE);
      break;
    case PointMode::InPlane:
      request.x = number(PrvniE);
      request.y = number(DruhyE);
      request.object = TretiE->Text();
      break;
    case PointMode::Midpoint:
      request.object = PrvniE->Text();
      break;
  }
  if (const Refused r = ShowCreated(CreatePoint(program_, request))) {
    Fail(*r);
    return;
  }
  Finish(ValidationState::Accepted);
  PrvniE->clear();
  DruhyE->clear();
  TretiE->clear();
  RefreshWindows();
}

void PointDialog::StornoBtnClick() {
  Finish(ValidationState::Cancelled);
  JmenoE->clear();
  PrvniE->clear();
  DruhyE->clear();
  TretiE->clear();
}

}  // namespace tekra
