#include "program/fold_rotate_form.h"

#include <optional>

#include "document/names.h"
#include "document/refusal_texts.h"
#include "document/shown_names.h"
#include "geometry/vectors.h"
#include "program/creation.h"
#include "program/script_reader.h"

namespace tekra {

namespace {

const char* const kOnLine = "Na přímce:";
const char* const kIntoPlane = "Do roviny:";

bool EndsWith(const std::string& s, char c) {
  return !s.empty() && s.back() == c;
}

}  // namespace

FoldRotateForm::FoldRotateForm(Program& program) : FormModel(program, "Sklop nebo otoč") {
  radios_ = {MakeRadio("SklopeniRB", "Sklopení", Operation),
             MakeRadio("OtoceniRB", "Otočení", Operation), MakeRadio("BodRB", "Bodu", Object),
             MakeRadio("PrimkaRB", "Přímky", Object), MakeRadio("RovinaRB", "Roviny", Object)};
  R(SklopeniRB).checked = true;
  R(BodRB).checked = true;
  PlaneOnlyRotated(true);
  fields_ = {MakeField("PrvniE", "PrvniLbl", Field::First, "Bod:"),
             MakeField("DruhyE", "DruhyLbl", Field::Second, kOnLine),
             MakeField("JmenoE", "JmenoLbl", Field::Name, "Jméno:")};
  boxes_ = {MakeBox("TucneCB", "Zobrazit tučně"), MakeBox("VysledekCB", "Jen výsledek"),
            MakeBox("KrokCB", "Krok po kroku")};
  // The second edit is checked only by OK.
  exitChecks_ = {true, false, true};
}

const std::vector<FormMode>& FoldRotateForm::Modes() const {
  // The script's words, in their order: sklopeni-bodu, sklopeni-primky,
  // otoceni-bodu, otoceni-primky, otoceni-roviny.
  static const std::vector<FormMode> modes = [] {
    const auto& words = ModeWords(ScriptDialog::FoldRotate);
    return std::vector<FormMode>{{words.at(0), {"SklopeniRB", "BodRB"}},
                                 {words.at(1), {"SklopeniRB", "PrimkaRB"}},
                                 {words.at(2), {"OtoceniRB", "BodRB"}},
                                 {words.at(3), {"OtoceniRB", "PrimkaRB"}},
                                 {words.at(4), {"OtoceniRB", "RovinaRB"}}};
  }();
  return modes;
}

bool FoldRotateForm::SecondNamesPlane() const {
  return F(DruhyE).caption == kIntoPlane;
}

void FoldRotateForm::SecondIsLine() {
  F(DruhyE).caption = kOnLine;
  F(DruhyE).symbolFont = false;
}

void FoldRotateForm::SecondIsPlane() {
  F(DruhyE).caption = kIntoPlane;
  F(DruhyE).symbolFont = true;
}

void FoldRotateForm::ShowObject() {
  if (R(BodRB).checked) {
    F(PrvniE).caption = "Bod:";
    ShowField(DruhyE, true);
    ShowField(JmenoE, true);
  } else if (R(PrimkaRB).checked) {
    F(PrvniE).caption = "Přímka:";
    ShowField(DruhyE, false);
    ShowField(JmenoE, true);
  } else {
    F(PrvniE).caption = "Rovina:";
    ShowField(DruhyE, false);
    ShowField(JmenoE, false);
  }
  F(PrvniE).symbolFont = R(RovinaRB).checked;
}

void FoldRotateForm::PlaneOnlyRotated(bool folding) {
  R(RovinaRB).enabled = !folding;
  R(RovinaRB).tooltip = folding ? "Rovinu lze jen otočit, ne sklopit." : "";
}

void FoldRotateForm::OnRadio(int radio) {
  switch (radio) {
    case SklopeniRB:
      return SklopeniRBClick();
    case OtoceniRB:
      return OtoceniRBClick();
    case BodRB:
      return BodRBClick();
    case PrimkaRB:
      return PrimkaRBClick();
    case RovinaRB:
      return RovinaRBClick();
  }
}

void FoldRotateForm::BodRBClick() {
  ShowObject();
  SecondIsLine();
  PlaneOnlyRotated(R(SklopeniRB).checked);
  Offer(false);
}

void FoldRotateForm::PrimkaRBClick() {
  ShowObject();
  PlaneOnlyRotated(R(SklopeniRB).checked);
  Offer(false);
}

void FoldRotateForm::RovinaRBClick() {
  ShowObject();
  Offer(false);
}

void FoldRotateForm::SklopeniRBClick() {
  // Folding always stays available: with a plane chosen it takes the first
  // object that can be folded, the point, as on the first opening.
  if (R(RovinaRB).checked) {
    Check(BodRB);
    ShowObject();
  }
  if (R(BodRB).checked) F(PrvniE).caption = "Bod:";
  if (R(PrimkaRB).checked) F(PrvniE).caption = "Přímka:";
  SecondIsLine();
  ShowField(JmenoE, true);
  PlaneOnlyRotated(true);
  Offer(false);
}

void FoldRotateForm::OtoceniRBClick() {
  ShowObject();
  SecondIsLine();
  PlaneOnlyRotated(false);
  Offer(false);
}

void FoldRotateForm::Offer(bool replace) {
  if (Empty(PrvniE)) return;
  const std::string text = F(PrvniE).text;
  // The name is offered again only where it is the dialog's own offer (or
  // nothing): a name the user typed stays.
  const bool mayOffer = replace || Empty(JmenoE) || F(JmenoE).text == offered_;
  std::optional<std::string> name;
  if (R(SklopeniRB).checked) {
    name = FoldedForm(text);
  } else if (R(BodRB).checked && EndsWith(text, 'o')) {
    // A rotated point: it goes back into a plane under its plain name.
    name = WithoutRotatedForm(text);
    SecondIsPlane();
  } else if (!R(RovinaRB).checked) {
    name = RotatedForm(text);
    // A point that is no rotated one lies on a line again.
    if (SecondNamesPlane()) SecondIsLine();
  }
  if (name && mayOffer) {
    F(JmenoE).text = *name;
    offered_ = *name;
  }
}

void FoldRotateForm::OnExit(int field) {
  if (field == PrvniE) PrvniEExit();
  if (field == JmenoE) JmenoEExit();
}

void FoldRotateForm::PrvniEExit() {
  if (!NotEmpty(PrvniE)) return;
  const char* kind = R(BodRB).checked ? "Bod" : R(PrimkaRB).checked ? "Primka" : "Rovina";
  CheckField(PrvniE, kind);  // a refusal fails the form, the offer is made anyway
  Offer(true);
}

void FoldRotateForm::JmenoEExit() {
  if (!NotEmpty(JmenoE)) return;
  const std::string orig = F(JmenoE).text;
  const bool fold = R(SklopeniRB).checked;
  const bool rotateOnLine = R(OtoceniRB).checked && !SecondNamesPlane();
  // The bare name for the character rule.
  std::string text = orig;
  if (fold) text = WithoutFoldedForm(text);
  if (rotateOnLine) text = WithoutRotatedForm(text);

  // Only a warning: the name is taken as it is.
  const bool point = R(BodRB).checked;
  if (!IsValidName(text, point))
    program_.Say().Error(text +
                         (point ? " není vhodný název bodu!" : " není vhodný název přímky."));

  // The result's name in the form the construction's result has.
  if (fold) text = FoldedForm(text);
  if (rotateOnLine) text = RotatedForm(text);
  const std::string stored = StoredName(text);
  const bool exists = point ? FindPoint(program_.doc(), stored).has_value()
                            : FindLine(program_.doc(), stored).has_value();
  if (exists) {
    // The name found stays in the edit.
    F(JmenoE).text = text;
    Fail(JmenoE, NameTakenText(ShownText(text)));
    return;
  }
  F(JmenoE).text = orig;
}

void FoldRotateForm::CheckDruhyE() {
  if (!NotEmpty(DruhyE)) return;
  const bool onLine = !SecondNamesPlane();
  if (!CheckField(DruhyE, onLine ? "Primka" : "Rovina")) return;
  if (!onLine) return;
  // Only the ground plan is tested: the point's elevation may differ.
  const auto P = FindPoint(program_.doc(), StoredName(F(PrvniE).text));
  const auto L = LineByName(program_.doc(), F(DruhyE).text);
  if (!P || !L) return;  // an unknown point is reported by its own check
  if (!GroundPlanOnLine(*P, L->line))
    Fail(DruhyE,
         ShownText(F(PrvniE).text) + " neleží na přímce " + ShownText(F(DruhyE).text) + "!");
}

FoldRotateRequest FoldRotateForm::Request(const std::string& name) const {
  FoldRotateRequest r;
  r.operation = R(SklopeniRB).checked ? FoldOperation::Fold : FoldOperation::Rotate;
  r.object = R(BodRB).checked      ? FoldObject::Point
             : R(PrimkaRB).checked ? FoldObject::Line
                                   : FoldObject::Plane;
  r.intoPlane =
      r.operation == FoldOperation::Rotate && r.object == FoldObject::Point && SecondNamesPlane();
  r.first = F(PrvniE).text;
  r.second = F(DruhyE).text;
  r.name = name;
  r.style = NewStyle(program_, B(TucneCB).checked);
  r.drive = DriveModeOf(B(VysledekCB).checked, B(KrokCB).checked);
  return r;
}

void FoldRotateForm::OnOk() {
  // The name as it stands now; the checks below may rewrite the edit.
  const std::string name = F(JmenoE).text;
  if (F(DruhyE).shown) CheckDruhyE();
  if (Failed()) return;
  if (F(JmenoE).shown) JmenoEExit();
  if (Failed()) return;
  PrvniEExit();
  if (Failed()) return;

  if (const Refused r = StartFoldOrRotation(program_, Request(name))) {
    // The user's name comes back in place of the offer made on the way.
    F(JmenoE).text = name;
    Fail(*r);
    return;
  }
  AddWork(ScreenWork::Repaint());
  Finish(FormState::Accepted);
  FormHide();
}

void FoldRotateForm::OnCancel() {
  FormHide();
}

void FoldRotateForm::FormHide() {
  for (FormField& f : fields_) f.text.clear();
  offered_.clear();
  // The next point typed is no rotated one until its name says so.
  if (SecondNamesPlane()) SecondIsLine();
}

}  // namespace tekra
