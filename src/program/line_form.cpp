/*
 * The "Přímka" dialog's model builds eight radio buttons, three edits and three boxes, and keeps
 * their captions and enabled states in step with the chosen way of giving the line. OnRadio routes
 * each click to one handler per button; the handler sets the captions, the second edit's symbol
 * font and which sub-options and step boxes are enabled, and "Kolmice" and "Roviny" also move the
 * check to a sub-option. Leaving the point or name edit checks it at once. OK runs the checks
 * again, names a principal line after its point, and passes a LineRequest to CreateLine. Mode()
 * reads the checked button, and every check and the request depend on it.
 */
#include "program/line_form.h"

#include "program/default_names.h"
#include "program/script_reader.h"

namespace tekra {

LineForm::LineForm(Program& program) : FormModel(program, "Přímka") {
  radios_ = {MakeRadio("BodyRB", "Dvěma body"), MakeRadio("RovnobezkaRB", "Rovnoběžka"),
             MakeRadio("KolmiceRB", "Kolmice"), MakeRadio("KolPrimRB", "Na přímku"),
             MakeRadio("KolRovRB", "K rovině"), MakeRadio("RovinaRB", "Roviny"),
             MakeRadio("HlavniRB", "Hlavní"),   MakeRadio("SpadovaRB", "Spádová")};
  // Two points starts checked, which is why the perpendicular and plane sub-options and the step
  // boxes are disabled just below.
  R(BodyRB).checked = true;
  fields_ = {MakeField("PrvniE", "PrvniLbl", Field::First, "1. bod:"),
             MakeField("DruhyE", "DruhyLbl", Field::Second, "2. bod:"),
             MakeField("JmenoE", "JmenoLbl", Field::Name, "Jméno:", "a")};
  boxes_ = {MakeBox("TucneCB", "Zobrazit tučně"), MakeBox("VysledekCB", "Jen výsledek"),
            MakeBox("KrokCB", "Krok po kroku")};
  SetPerpendicularOptions(false);
  SetPlaneOptions(false);
  SetStepBoxes(false);
  // One flag per edit in FieldId order; they are true for PrvniE and JmenoE, the two edits OnExit
  // acts on.
  exitChecks_ = {true, false, true};
  // The first offered name.
  program_.names.DefaultLineLetter = DefaultNames{}.DefaultLineLetter;
}

const std::vector<FormMode>& LineForm::Modes() const {
  // The script's words, in their order.
  static const std::vector<FormMode> modes = [] {
    // at() throws if the script gives the line dialog fewer than six words; the static list is
    // built once, on the first call.
    const auto& words = ModeWords(ScriptDialog::Line);
    // A sub-mode names its group button before the sub-option; for example, the third word checks
    // KolmiceRB and then KolPrimRB.
    return std::vector<FormMode>{{words.at(0), {"BodyRB"}},
                                 {words.at(1), {"RovnobezkaRB"}},
                                 {words.at(2), {"KolmiceRB", "KolPrimRB"}},
                                 {words.at(3), {"KolmiceRB", "KolRovRB"}},
                                 {words.at(4), {"RovinaRB", "HlavniRB"}},
                                 {words.at(5), {"RovinaRB", "SpadovaRB"}}};
  }();
  return modes;
}

// KolmiceRB and RovinaRB have no case here, so while either holds the check this returns nullopt,
// and OnOk refuses that.
std::optional<LineMode> LineForm::Mode() const {
  if (R(BodyRB).checked) return LineMode::TwoPoints;
  if (R(RovnobezkaRB).checked) return LineMode::Parallel;
  if (R(KolPrimRB).checked) return LineMode::PerpendicularLine;
  if (R(KolRovRB).checked) return LineMode::PerpendicularPlane;
  if (R(HlavniRB).checked) return LineMode::Principal;
  if (R(SpadovaRB).checked) return LineMode::Steepest;
  return std::nullopt;
}

void LineForm::SetPlaneOptions(bool on) {
  R(HlavniRB).enabled = on;
  R(SpadovaRB).enabled = on;
}

void LineForm::SetPerpendicularOptions(bool on) {
  R(KolPrimRB).enabled = on;
  R(KolRovRB).enabled = on;
}

void LineForm::SetStepBoxes(bool on) {
  B(VysledekCB).enabled = on;
  B(KrokCB).enabled = on;
}

void LineForm::OnShow() {
  F(JmenoE).text = program_.names.DefaultLineLetter;
  // In construction mode bold is forced off and locked; leaving that mode unlocks it but leaves it
  // unchecked.
  const bool construction = program_.commands.Mode() == DrawingMode::Construction;
  if (construction) B(TucneCB).checked = false;
  B(TucneCB).enabled = !construction;
}

void LineForm::OnRadio(int radio) {
  switch (radio) {
    case BodyRB:
      return BodyRBClick();
    case RovnobezkaRB:
      return RovnobezkaRBClick();
    case KolmiceRB:
      return KolmiceRBClick();
    case KolPrimRB:
      return KolPrimRBClick();
    case KolRovRB:
      return KolRovRBClick();
    case RovinaRB:
      return RovinaRBClick();
  }
  // "Hlavní" and "Spádová" only take the check.
}

void LineForm::BodyRBClick() {
  F(PrvniE).caption = "1. bod:";
  F(DruhyE).caption = "2. bod:";
  F(DruhyE).symbolFont = false;
  SetPlaneOptions(false);
  SetPerpendicularOptions(false);
  SetStepBoxes(false);
}

void LineForm::RovnobezkaRBClick() {
  F(PrvniE).caption = "Bodem:";
  F(DruhyE).caption = "S přímkou:";
  F(DruhyE).symbolFont = false;
  SetPlaneOptions(false);
  SetPerpendicularOptions(false);
  SetStepBoxes(false);
}

void LineForm::KolmiceRBClick() {
  F(PrvniE).caption = "Bodem:";
  F(DruhyE).caption = "Na přímku:";
  F(DruhyE).symbolFont = false;
  SetPlaneOptions(false);
  SetPerpendicularOptions(true);
  // The check moves on to the first kind of perpendicular.
  Check(KolPrimRB);
  // The handler is called directly so that the second edit's caption and font and the step boxes
  // become those of a perpendicular to a line.
  KolPrimRBClick();
}

void LineForm::KolPrimRBClick() {
  F(DruhyE).caption = "Na přímku:";
  F(DruhyE).symbolFont = false;
  SetPlaneOptions(false);
  SetStepBoxes(false);
}

void LineForm::KolRovRBClick() {
  F(DruhyE).caption = "K rovině:";
  F(DruhyE).symbolFont = true;
  SetPlaneOptions(false);
  // Perpendicular to a plane is the only mode that enables the step boxes; its second edit takes a
  // plane, so it uses the symbol font.
  SetStepBoxes(true);
}

void LineForm::RovinaRBClick() {
  F(PrvniE).caption = "Bod:";
  F(DruhyE).caption = "Rovina:";
  F(DruhyE).symbolFont = true;
  // Only this handler enables the principal and steepest options; they have no handlers, so the
  // captions set here serve both.
  SetPlaneOptions(true);
  SetPerpendicularOptions(false);
  SetStepBoxes(false);
  // The check moves on to the principal line.
  Check(HlavniRB);
}

void LineForm::OnExit(int field) {
  if (field == PrvniE) PrvniEExit();
  if (field == JmenoE) JmenoEExit();
}

void LineForm::PrvniEExit() {
  // An empty point edit is not checked at all, so passing through an empty form raises nothing.
  if (!NotEmpty(PrvniE)) return;
  // A principal line is named after the elevation of its point.
  if (CheckField(PrvniE, "Bod") && Mode() == LineMode::Principal)
    F(JmenoE).text = PrincipalLineName(program_.doc(), F(PrvniE).text);
}

void LineForm::JmenoEExit() {
  std::string name = F(JmenoE).text;
  // With no mode yet, the name is checked as for two points; CheckLineName takes the name by
  // reference, and the text it leaves is written back even when it refuses.
  const Refused refused = CheckLineName(program_, Mode().value_or(LineMode::TwoPoints), name);
  F(JmenoE).text = name;
  if (refused) Fail(JmenoE, refused->message);
}

void LineForm::CheckLineEdits() {
  // OnOk calls this only after Mode() has a value, so *mode below is set.
  const auto mode = Mode();
  if (NotEmpty(PrvniE)) CheckField(PrvniE, "Bod");
  // A failed point stops here, and an empty second edit is not refused at this stage.
  if (Failed() || !NotEmpty(DruhyE)) return;
  // The kind the second edit must name: for example, Parallel and PerpendicularLine want "Primka",
  // and the three plane modes want "Rovina".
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
  if (!CheckField(DruhyE, kind)) return;
  // Only a perpendicular to a line gets a further check of the point against the line.
  if (mode == LineMode::PerpendicularLine) {
    if (const Refused r = CheckPerpendicularToLine(program_, F(PrvniE).text, F(DruhyE).text))
      Fail(DruhyE, r->message);
  }
}

void LineForm::OnOk() {
  const auto mode = Mode();
  if (!mode) {
    Fail(FormControl::RadioAt(BodyRB), "Nejdříve zvol způsob zadání!");
    return;
  }
  CheckLineEdits();
  // As if the point's edit had just been left: a principal line is always
  // named after the elevation of the point it goes through.
  if (!Failed() && mode == LineMode::Principal)
    F(JmenoE).text = PrincipalLineName(program_.doc(), F(PrvniE).text);
  // The name is checked last, after any principal name has been filled in, so a generated name
  // goes through the same check.
  if (!Failed()) JmenoEExit();
  if (Failed()) return;

  LineRequest request;
  request.mode = *mode;
  request.first = F(PrvniE).text;
  request.second = F(DruhyE).text;
  request.name = F(JmenoE).text;
  request.bold = B(TucneCB).checked;
  request.resultOnly = B(VysledekCB).checked;
  request.stepByStep = B(KrokCB).checked;
  // The object edits are emptied only when Apply returns true; the name and the boxes stay as they
  // are.
  if (Apply(CreateLine(program_, request))) ClearObjects();
}

void LineForm::OnCancel() {
  ClearObjects();
}

void LineForm::ClearObjects() {
  F(PrvniE).text.clear();
  F(DruhyE).text.clear();
}

}  // namespace tekra
