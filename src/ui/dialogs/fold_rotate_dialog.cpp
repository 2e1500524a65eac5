#include "ui/dialogs/fold_rotate_dialog.h"

#include "document/names.h"
#include "document/shown_names.h"
#include "geometry/vectors.h"

#include <optional>

namespace tekra {

namespace {

const QString kOnLine = QStringLiteral("Na přímce:");
const QString kIntoPlane = QStringLiteral("Do roviny:");

bool EndsWith(const std::string& s, char c) {
  return !s.empty() && s.back() == c;
}

}  // namespace

FoldRotateDialog::FoldRotateDialog(Program& program, WindowHost& host, QWidget* parent)
    : ObjectDialog(program, host, QStringLiteral("Sklop nebo otoč"), 2, 322, 248, 250, parent) {
  QButtonGroup* operation = NewGroup();
  ZadaniRG = AddFrame("ZadaniRG", "Zadání", 8, 8, 121, 81);
  SklopeniRB = AddRadio(operation, "SklopeniRB", "Sklopení", 32, 32, 81, 17);
  OtoceniRB = AddRadio(operation, "OtoceniRB", "Otočení", 32, 56, 73, 17);
  SklopeniRB->setChecked(true);

  // The object buttons sit in their frame.
  QButtonGroup* object = NewGroup();
  ObjektGB = AddFrame("ObjektGB", "Objekt", 8, 96, 121, 105);
  BodRB = AddRadio(object, "BodRB", "Bodu", 24, 24, 81, 17, ObjektGB);
  PrimkaRB = AddRadio(object, "PrimkaRB", "Přímky", 24, 48, 73, 17, ObjektGB);
  RovinaRB = AddRadio(object, "RovinaRB", "Roviny", 24, 72, 73, 17, ObjektGB);
  BodRB->setChecked(true);
  PlaneOnlyRotated(true);

  PrvniLbl = AddLabel("PrvniLbl", "Bod:", 144, 24);
  PrvniE = AddEdit("PrvniE", 200, 16, 41, 21);
  DruhyLbl = AddLabel("DruhyLbl", "Na přímce:", 144, 56);
  DruhyE = AddEdit("DruhyE", 200, 48, 41, 21);
  JmenoLbl = AddLabel("JmenoLbl", "Jméno:", 144, 88);
  JmenoE = AddEdit("JmenoE", 200, 80, 41, 21);
  TucneCB = AddCheck("TucneCB", "Zobrazit tučně", 144, 136, 89, 17);
  VysledekCB = AddCheck("VysledekCB", "Jen výsledek", 144, 160, 89, 17);
  KrokCB = AddCheck("KrokCB", "Krok po kroku", 144, 184, 89, 17);
  AddOkAndStorno(48, 216, 128, 216);
  SetFieldEdits({{Field::First, PrvniE}, {Field::Second, DruhyE}, {Field::Name, JmenoE}});

  connect(SklopeniRB, &QRadioButton::clicked, this, [this] { SklopeniRBClick(); });
  connect(OtoceniRB, &QRadioButton::clicked, this, [this] { OtoceniRBClick(); });
  connect(BodRB, &QRadioButton::clicked, this, [this] { BodRBClick(); });
  connect(PrimkaRB, &QRadioButton::clicked, this, [this] { PrimkaRBClick(); });
  connect(RovinaRB, &QRadioButton::clicked, this, [this] { RovinaRBClick(); });
  OnExit(PrvniE, [this] { PrvniEExit(); });
  OnExit(JmenoE, [this] { JmenoEExit(); });
  // FormCreate
  PrvniE->clear();
}

void FoldRotateDialog::Show(QWidget* label, QWidget* edit, bool on) {
  label->setVisible(on);
  edit->setVisible(on);
}

void FoldRotateDialog::SecondIsLine() {
  SetCaption(DruhyLbl, kOnLine);
  DruhyE->SetSymbolFont(false);
}

void FoldRotateDialog::SecondIsPlane() {
  SetCaption(DruhyLbl, kIntoPlane);
  DruhyE->SetSymbolFont(true);
}

bool FoldRotateDialog::SecondNamesPlane() const {
  return DruhyLbl->text() == kIntoPlane;
}

void FoldRotateDialog::ShowObject(bool resetFont) {
  if (BodRB->isChecked()) {
    SetCaption(PrvniLbl, QStringLiteral("Bod:"));
    Show(DruhyLbl, DruhyE, true);
    Show(JmenoLbl, JmenoE, true);
  } else if (PrimkaRB->isChecked()) {
    SetCaption(PrvniLbl, QStringLiteral("Přímka:"));
    Show(DruhyLbl, DruhyE, false);
    Show(JmenoLbl, JmenoE, true);
  } else {
    SetCaption(PrvniLbl, QStringLiteral("Rovina:"));
    Show(DruhyLbl, DruhyE, false);
    Show(JmenoLbl, JmenoE, false);
  }
  if (resetFont) PrvniE->SetSymbolFont(RovinaRB->isChecked());
}

// A plane can only be rotated: while folding is chosen its button is off
// and says why.
void FoldRotateDialog::PlaneOnlyRotated(bool folding) {
  RovinaRB->setEnabled(!folding);
  RovinaRB->setToolTip(folding ? QStringLiteral("Rovinu lze jen otočit, ne sklopit.") : QString());
}

void FoldRotateDialog::BodRBClick() {
  ShowObject(true);
  SecondIsLine();
  PlaneOnlyRotated(SklopeniRB->isChecked());
  Offer(false);
}

void FoldRotateDialog::PrimkaRBClick() {
  ShowObject(true);
  PlaneOnlyRotated(SklopeniRB->isChecked());
  Offer(false);
}

void FoldRotateDialog::RovinaRBClick() {
  ShowObject(true);
  Offer(false);
}

void FoldRotateDialog::SklopeniRBClick() {
  // Folding always stays available: with a plane chosen it takes the first
  // object that can be folded, the point, as on the first opening.
  if (RovinaRB->isChecked()) {
    BodRB->setChecked(true);
    ShowObject(true);
  }
  if (BodRB->isChecked()) SetCaption(PrvniLbl, QStringLiteral("Bod:"));
  if (PrimkaRB->isChecked()) SetCaption(PrvniLbl, QStringLiteral("Přímka:"));
  SecondIsLine();
  Show(JmenoLbl, JmenoE, true);
  PlaneOnlyRotated(true);
  Offer(false);
}

void FoldRotateDialog::OtoceniRBClick() {
  ShowObject(true);
  SecondIsLine();
  PlaneOnlyRotated(false);
  Offer(false);
}

void FoldRotateDialog::Offer(bool replace) {
  if (PrvniE->Empty()) return;
  const std::string text = PrvniE->Text();
  // The name is offered again only where it is the dialog's own offer (or
  // nothing): a name the user typed stays.
  const bool mayOffer = replace || JmenoE->Empty() || JmenoE->Text() == offered_;
  std::optional<std::string> name;
  if (SklopeniRB->isChecked()) {
    name = "(" + text + ")";
  } else if (BodRB->isChecked() && EndsWith(text, 'o')) {
    // A rotated point: it goes back into a plane under its plain name.
    name = text.substr(0, text.size() - 1);
    SecondIsPlane();
  } else if (!RovinaRB->isChecked()) {
    name = text + "o";
    // A point that is no rotated one lies on a line again.
    if (SecondNamesPlane()) SecondIsLine();
  }
  if (name && mayOffer) {
    JmenoE->SetText(*name);
    offered_ = *name;
  }
}

void FoldRotateDialog::PrvniEExit() {
  if (PrvniE->Empty()) {
    Fail(PrvniE, "Nejdříve něco zadej!");
    return;
  }
  const char* kind = BodRB->isChecked() ? "Bod" : PrimkaRB->isChecked() ? "Primka" : "Rovina";
  CheckEdit(PrvniE, kind);  // a refusal fails the dialog, the proposal is made anyway
  Offer(true);
}

void FoldRotateDialog::JmenoEExit() {
  if (JmenoE->Empty()) {
    Fail(JmenoE, "Nejdříve něco zadej!");
    return;
  }
  const std::string orig = JmenoE->Text();
  const bool fold = SklopeniRB->isChecked();
  const bool rotateOnLine = OtoceniRB->isChecked() && !SecondNamesPlane();
  std::string text = orig;
  if (fold && text.size() >= 2 && text.front() == '(' && text.back() == ')')
    text = text.substr(1, text.size() - 2);
  if (rotateOnLine && EndsWith(text, 'o')) text.pop_back();
  JmenoE->SetText(text);

  // Only a warning: the name is taken as it is.
  const bool point = BodRB->isChecked();
  if (!IsValidName(text, point))
    program_.Say().Error(text +
                         (point ? " není vhodný název bodu!" : " není vhodný název přímky."));

  if (fold && (text.empty() || text.front() != '(')) text = "(" + text + ")";
  if (rotateOnLine && !EndsWith(text, 'o')) text += "o";
  JmenoE->SetText(text);
  const std::string stored = StoredName(text);
  const bool exists = point ? FindPoint(program_.doc(), stored).has_value()
                            : FindLine(program_.doc(), stored).has_value();
  if (exists) {
    Fail(JmenoE, ShownText(text) + " již existuje!");
    return;
  }
  JmenoE->SetText(orig);
}

void FoldRotateDialog::CheckDruhyE() {
  if (DruhyE->Empty()) {
    Fail(DruhyE, "Nejdříve něco zadej!");
    return;
  }
  const bool onLine = !SecondNamesPlane();
  if (!CheckEdit(DruhyE, onLine ? "Primka" : "Rovina")) return;
  if (!onLine) return;
  // Only the ground plan is tested: the point's elevation may differ.
  const auto P = FindPoint(program_.doc(), StoredName(PrvniE->Text()));
  const auto L = LineByName(program_.doc(), DruhyE->Text());
  if (!P || !L) return;  // an unknown point is reported by its own check
  const PlanVector d{L->line.Dir.X, L->line.Dir.Y};
  const PlanVector w{Real48(P->X - L->line.Base.X), Real48(P->Y - L->line.Base.Y)};
  if (!PlanParallel(d, w))
    Fail(DruhyE,
         ShownText(PrvniE->Text()) + " neleží na přímce " + ShownText(DruhyE->Text()) + "!");
}

FoldRotateRequest FoldRotateDialog::Request(const std::string& name) const {
  FoldRotateRequest r;
  r.operation = SklopeniRB->isChecked() ? FoldOperation::Fold : FoldOperation::Rotate;
  r.object = BodRB->isChecked()      ? FoldObject::Point
             : PrimkaRB->isChecked() ? FoldObject::Line
                                     : FoldObject::Plane;
  r.intoPlane =
      r.operation == FoldOperation::Rotate && r.object == FoldObject::Point && SecondNamesPlane();
  r.first = PrvniE->Text();
  r.second = DruhyE->Text();
  r.name = name;
  r.style = NewStyle(program_, TucneCB->isChecked());
  r.drive = DriveModeOf(VysledekCB->isChecked(), KrokCB->isChecked());
  return r;
}

void FoldRotateDialog::OKBtnClick() {
  // The name as it stands now; the checks below may rewrite the edit.
  const std::string name = JmenoE->Text();
  state_ = ValidationState::Pending;
  const auto failed = [this] { return state_ == ValidationState::Failed; };
  if (!DruhyE->isHidden()) CheckDruhyE();
  if (failed()) return;
  if (!JmenoE->isHidden()) JmenoEExit();
  if (failed()) return;
  PrvniEExit();
  if (failed()) return;

  const FoldRotateRequest request = Request(name);
  if (const Refused r = StartFoldOrRotation(program_, request)) {
    // The user's name comes back in place of the proposal made on the way.
    JmenoE->SetText(name);
    Fail(*r);
    return;
  }
  host_.RepaintBoth();
  Finish(ValidationState::Accepted);
  RefreshWindows();
}

void FoldRotateDialog::StornoBtnClick() {
  Finish(ValidationState::Cancelled);
}

void FoldRotateDialog::FormHide() {
  PrvniE->clear();
  DruhyE->clear();
  JmenoE->clear();
  offered_.clear();
  // The next point typed is no rotated one until its name says so.
  if (SecondNamesPlane()) SecondIsLine();
}

void FoldRotateDialog::hideEvent(QHideEvent* event) {
  FormHide();
  ObjectDialog::hideEvent(event);
}

}  // namespace tekra
