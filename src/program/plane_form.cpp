/*
 * Models the plane dialog: the constructor builds nine radio buttons, four edits and a check box,
 * and each click reaches OnRadio, which sets the edits' captions, the third edit's visibility, the
 * second edit's font and which sub-options are enabled. Mode reads only the seven mode buttons,
 * and Modes gives the buttons a script presses for each of its mode words. OnOk needs a mode,
 * checks every non-empty shown edit against the kind of object that mode expects, then passes a
 * PlaneRequest to CreatePlane. The edits are emptied after an accepted OK and on cancel.
 */
#include "program/plane_form.h"

#include "document/names.h"
#include "program/script_reader.h"

namespace tekra {

PlaneForm::PlaneForm(Program& program) : FormModel(program, "Rovina") {
  // The order must match the Radios enum, since R and Check take its values; the trailing 1 gives
  // the two family buttons a group of their own.
  radios_ = {MakeRadio("BodyRB", "Body"),
             MakeRadio("BodaprimkaRB", "Bodem a přímkou"),
             MakeRadio("SouradniceRB", "Souřadnicemi"),
             MakeRadio("RovPrimRB", "s přímkou"),
             MakeRadio("RovRovRB", "s rovinou"),
             MakeRadio("KolPrimRB", "na přímku"),
             MakeRadio("KolRovRB", "na rovinu"),
             MakeRadio("RovnobeznaRB", "Rovnoběžná", 1),
             MakeRadio("KolmaRB", "Kolmá", 1)};
  // The first mode is checked from the start, matching the captions the edits get below.
  R(BodyRB).checked = true;
  // The sub-options stay disabled until a family button enables them.
  SetSubOptions(false, false);
  fields_ = {MakeField("PrvniE", "PrvniLbl", Field::First, "1. bod:"),
             MakeField("DruhyE", "DruhyLbl", Field::Second, "2. bod:"),
             MakeField("TretiE", "TretiLbl", Field::Third, "3. bod:"),
             MakeField("JmenoE", "Jmenolbl", Field::Name, "Jméno:", "a")};
  F(JmenoE).symbolFont = true;
  boxes_ = {MakeBox("TucneCB", "Zobrazit tučně")};
  // No edit is checked on leaving it; every check waits for OK.
  exitChecks_ = {false, false, false, false};
  // The first offered name.
  program_.names.DefaultPlaneLetter = DefaultNames{}.DefaultPlaneLetter;
}

const std::vector<FormMode>& PlaneForm::Modes() const {
  // The words are the script's, in its order.
  static const std::vector<FormMode> modes = [] {
    const auto& w = ModeWords(ScriptDialog::Plane);
    // Each family mode presses the family button before its sub-option, because the family's click
    // is what enables the sub-option.
    return std::vector<FormMode>{
        {w.at(0), {"BodyRB"}},
        {w.at(1), {"BodaprimkaRB"}},
        {w.at(2), {"SouradniceRB"}},
        {w.at(3), {"RovnobeznaRB", "RovPrimRB"}},
        {w.at(4), {"RovnobeznaRB", "RovRovRB"}},
        {w.at(5), {"KolmaRB", "KolPrimRB"}},
        {w.at(6), {"KolmaRB", "KolRovRB"}},
    };
  }();
  // The table is built once, on the first call, and shared by every plane form.
  return modes;
}

// The family buttons are not consulted; with none of the seven checked there is no mode, and OnOk
// refuses.
std::optional<PlaneMode> PlaneForm::Mode() const {
  if (R(BodyRB).checked) return PlaneMode::ThreePoints;
  if (R(BodaprimkaRB).checked) return PlaneMode::PointAndLine;
  if (R(SouradniceRB).checked) return PlaneMode::Intercepts;
  if (R(RovPrimRB).checked) return PlaneMode::ParallelToLine;
  if (R(RovRovRB).checked) return PlaneMode::ParallelToPlane;
  if (R(KolPrimRB).checked) return PlaneMode::PerpendicularToLine;
  if (R(KolRovRB).checked) return PlaneMode::PerpendicularToPlane;
  return std::nullopt;
}

// This only enables or disables; a sub-option keeps its checked state.
void PlaneForm::SetSubOptions(bool parallel, bool perpendicular) {
  R(RovPrimRB).enabled = parallel;
  R(RovRovRB).enabled = parallel;
  R(KolPrimRB).enabled = perpendicular;
  R(KolRovRB).enabled = perpendicular;
}

// A null third caption hides the third edit and leaves its old caption in place.
void PlaneForm::PlainMode(const char* first, const char* second, const char* third) {
  F(PrvniE).caption = first;
  F(DruhyE).caption = second;
  if (third) F(TretiE).caption = third;
  ShowField(TretiE, third != nullptr);
  // Only a plane name takes the symbol font, and no plain mode asks for one in the second edit.
  F(DruhyE).symbolFont = false;
  SetSubOptions(false, false);
  // The family buttons are in their own group, so checking a plain mode does not clear them.
  R(RovnobeznaRB).checked = false;
  R(KolmaRB).checked = false;
}

// The captions given are those of the sub-option that is checked, e.g. "Přímkou:" and "S přímkou:"
// for RovPrimRB.
void PlaneForm::Family(int subOption, const char* first, const char* second, bool parallel) {
  F(PrvniE).caption = first;
  F(DruhyE).caption = second;
  ShowField(TretiE, false);
  F(DruhyE).symbolFont = false;
  // One family enables its own pair and disables the other's.
  SetSubOptions(parallel, !parallel);
  Check(subOption);
}

// secondPlane marks a second edit that names a plane, e.g. "Na rovinu:" for KolRovRB, so it is
// typed in the symbol font.
void PlaneForm::SubOption(const char* first, const char* second, bool secondPlane) {
  F(PrvniE).caption = first;
  F(DruhyE).caption = second;
  F(DruhyE).symbolFont = secondPlane;
}

void PlaneForm::OnRadio(int radio) {
  switch (radio) {
    case BodyRB:
      return PlainMode("1. bod:", "2. bod:", "3. bod:");
    case BodaprimkaRB:
      return PlainMode("Bod:", "Přímka:", nullptr);
    case SouradniceRB:
      return PlainMode("Osa X:", "Osa Y:", "Osa Z:");
    case RovnobeznaRB:
      return Family(RovPrimRB, "Přímkou:", "S přímkou:", true);
    case KolmaRB:
      return Family(KolPrimRB, "Bodem:", "Na přímku:", false);
    case RovPrimRB:
      return SubOption("Přímkou:", "S přímkou:", false);
    case RovRovRB:
      return SubOption("Bodem:", "S rovinou:", true);
    case KolPrimRB:
      return SubOption("Bodem:", "Na přímku:", false);
    case KolRovRB:
      return SubOption("Přímkou:", "Na rovinu:", true);
  }
}

// Each showing overwrites the name edit with the next offered letter.
void PlaneForm::OnShow() {
  F(JmenoE).text = program_.names.DefaultPlaneLetter;
}

// Expects a mode, since it dereferences it; OnOk makes sure there is one. Each edit's kind starts
// as point, line, point and is changed per mode, e.g. ParallelToPlane asks for a point and then a
// plane.
void PlaneForm::CheckPlaneEdits() {
  const auto mode = Mode();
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
  // Empty edits are not checked here; checking stops at the first failure.
  if (NotEmpty(PrvniE)) CheckField(PrvniE, first);
  if (!Failed() && NotEmpty(DruhyE)) CheckField(DruhyE, second);
  // The third edit is checked only while it is shown, so a text left in it by an earlier mode is
  // ignored.
  if (!Failed() && F(TretiE).shown && NotEmpty(TretiE)) CheckField(TretiE, third);
  if (!Failed() && NotEmpty(JmenoE)) {
    std::string& name = F(JmenoE).text;
    // One trailing space is dropped in place, so the request gets the trimmed name.
    if (name.back() == ' ') name.pop_back();
    // The name is checked against the document, and a refusal is shown at the name edit.
    if (const Refused r = CheckPlaneName(program_.doc(), name)) Fail(JmenoE, r->message);
  }
}

void PlaneForm::OnOk() {
  const auto mode = Mode();
  if (!mode) {
    // The failure points at the first mode button.
    Fail(FormControl::RadioAt(BodyRB), "Nejdříve zvol způsob zadání!");
    return;
  }
  CheckPlaneEdits();
  if (Failed()) return;

  PlaneRequest request;
  request.mode = *mode;
  request.name = F(JmenoE).text;
  request.bold = B(TucneCB).checked;
  request.first = F(PrvniE).text;
  request.second = F(DruhyE).text;
  if (F(TretiE).shown) request.third = F(TretiE).text;
  // When the construction is refused, the texts stay for the user to correct.
  if (!Apply(CreatePlane(program_, request))) return;
  // The dialog closes.
  ClearTexts();
}

void PlaneForm::OnCancel() {
  ClearTexts();
}

void PlaneForm::ClearTexts() {
  // Only the texts are emptied; captions, checks and visibility stay as the last mode left them.
  for (FormField& f : fields_) f.text.clear();
}

}  // namespace tekra
