/*
 * Implements the intersection dialog model. Five radio buttons in one group pick the mode, and
 * each mode relabels the three edits and marks which of them take plane names. Leaving the second
 * or third edit checks it, and the second also turns the step boxes on or off for two planes. OK
 * reruns the three checks in order, stops at the first refusal, then builds an IntersectionRequest
 * for CreateIntersection. The mode and the boxes survive between uses, while the texts are cleared
 * on success and on cancel.
 */
#include "program/intersection_form.h"

#include "program/script_reader.h"

namespace tekra {

IntersectionForm::IntersectionForm(Program& program) : FormModel(program, "Průnik") {
  radios_ = {MakeRadio("PrimkyRB", "Přímek"), MakeRadio("PrimKruzRB", "Přímky s kružnicí"),
             MakeRadio("PrimRovRB", "Přímky s rovinou"), MakeRadio("RovinyRB", "Rovin"),
             MakeRadio("KruzniceRB", "Kružnic")};
  // The form starts in the two-lines mode, which matches the labels the edits are made with.
  R(PrimkyRB).checked = true;
  fields_ = {MakeField("PrvniE", "PrvniLbl", Field::First, "1. přímka:"),
             MakeField("DruhyE", "DruhyLbl", Field::Second, "2. přímka:"),
             MakeField("TretiE", "TretiLbl", Field::Third, "Bod:")};
  boxes_ = {MakeBox("TucneCB", "Zobrazit tučně"), MakeBox("VysledekCB", "Jen výsledek"),
            MakeBox("KrokCB", "Krok po kroku")};
  // The step boxes are offered only for two planes whose line the
  // construction builds.
  B(VysledekCB).enabled = false;
  B(KrokCB).enabled = false;
  // The first edit has no exit check; OK checks it through CheckFirstName.
  exitChecks_ = {false, true, true};
}

const std::vector<FormMode>& IntersectionForm::Modes() const {
  // The words are the script's, in its order.
  static const std::vector<FormMode> modes = [] {
    const auto& w = ModeWords(ScriptDialog::Intersection);
    return std::vector<FormMode>{
        {w.at(0), {"PrimkyRB"}}, {w.at(1), {"PrimKruzRB"}}, {w.at(2), {"PrimRovRB"}},
        {w.at(3), {"RovinyRB"}}, {w.at(4), {"KruzniceRB"}},
    };
  }();
  return modes;
}

// With none of the other buttons checked the mode is Lines, so the form always yields a mode.
IntersectionMode IntersectionForm::Mode() const {
  if (R(PrimKruzRB).checked) return IntersectionMode::LineCircle;
  if (R(PrimRovRB).checked) return IntersectionMode::LinePlane;
  if (R(RovinyRB).checked) return IntersectionMode::Planes;
  if (R(KruzniceRB).checked) return IntersectionMode::Circles;
  return IntersectionMode::Lines;
}

void IntersectionForm::SetLabels(const char* first, bool firstPlane, const char* second,
                                 bool secondPlane, const char* third) {
  F(PrvniE).caption = first;
  F(PrvniE).symbolFont = firstPlane;
  F(DruhyE).caption = second;
  F(DruhyE).symbolFont = secondPlane;
  F(TretiE).caption = third;
}

void IntersectionForm::PrimkyRBClick() {
  SetLabels("1. přímka:", false, "2. přímka:", false, "Bod:");
}

void IntersectionForm::OnRadio(int radio) {
  switch (radio) {
    case PrimkyRB:
      return PrimkyRBClick();
    case PrimKruzRB:
      return SetLabels("Přímka:", false, "Kružnice:", false, "Bod:");
    case PrimRovRB:
      return SetLabels("Přímka:", false, "Rovina:", true, "Bod:");
    case RovinyRB:
      return SetLabels("1. rovina:", true, "2. rovina:", true, "Přímka:");
    case KruzniceRB:
      return SetLabels("1. kružnice:", false, "2. kružnice:", false, "Bod:");
  }
}

void IntersectionForm::OnShow() {
  // Each showing disables the step boxes again; only a later exit from the second edit in the
  // planes mode can enable them.
  B(VysledekCB).enabled = false;
  B(KrokCB).enabled = false;
  const bool construction = program_.commands.Mode() == DrawingMode::Construction;
  // In construction mode the bold box is unticked and locked, so a request made there always has
  // bold false.
  if (construction) B(TucneCB).checked = false;
  B(TucneCB).enabled = !construction;
  // Planes take part only in normal mode. Rather than leave a mode checked
  // that cannot be chosen, the form falls back to two lines.
  const bool normal = NormalMode();
  // For example, if the form last closed on planes and is now shown outside normal mode, it
  // switches to two lines with their labels before the plane buttons are disabled.
  if (!normal && (R(PrimRovRB).checked || R(RovinyRB).checked)) {
    Check(PrimkyRB);
    PrimkyRBClick();
  }
  R(PrimRovRB).enabled = normal;
  R(RovinyRB).enabled = normal;
}

void IntersectionForm::OnExit(int field) {
  if (field == DruhyE) DruhyEExit();
  if (field == TretiE) TretiEExit();
}

void IntersectionForm::CheckFirstName() {
  if (!NotEmpty(PrvniE)) return;
  const IntersectionMode mode = Mode();
  CheckField(PrvniE, mode == IntersectionMode::Planes    ? "Rovina"
                     : mode == IntersectionMode::Circles ? "Kružnice"
                                                         : "Primka");
}

void IntersectionForm::DruhyEExit() {
  if (!NotEmpty(DruhyE)) return;
  const IntersectionMode mode = Mode();
  // Lines need a line, a mode for which TwoPoints holds needs a circle, and any other mode needs a
  // plane.
  const char* kind = mode == IntersectionMode::Lines ? "Primka"
                     : TwoPoints(mode)               ? "Kružnice"
                                                     : "Rovina";
  if (!CheckField(DruhyE, kind)) return;
  // In every mode but planes, the boxes keep the state Show left them in.
  if (mode != IntersectionMode::Planes) return;
  // The step boxes follow the planes named now: offered only while the
  // construction will build the line.
  const bool parallel = TracesParallel(program_.doc(), F(PrvniE).text, F(DruhyE).text);
  // Both boxes follow TracesParallel every time, so retyping a plane name can take them away
  // again.
  B(VysledekCB).enabled = parallel;
  B(KrokCB).enabled = parallel;
}

void IntersectionForm::TretiEExit() {
  // CheckResultName works on a copy that it may rewrite; unlike CheckField, the rewritten text
  // goes back into the edit even when it is refused.
  std::string name = F(TretiE).text;
  const Refused r = CheckResultName(program_.doc(), program_.commands.Mode(), Mode(), name);
  F(TretiE).text = name;
  if (r) Fail(TretiE, r->message);
}

void IntersectionForm::OnOk() {
  // The checks run in the order of the edits, each only while nothing has failed, so the focus
  // goes back to the first edit that was refused.
  CheckFirstName();
  if (!Failed()) DruhyEExit();
  if (!Failed()) TretiEExit();
  if (Failed()) return;

  IntersectionRequest request;
  request.mode = Mode();
  request.first = F(PrvniE).text;
  request.second = F(DruhyE).text;
  request.name = F(TretiE).text;
  request.bold = B(TucneCB).checked;
  // A box counts only while it is enabled, so a tick left from an earlier planes choice has no
  // effect in other cases.
  request.resultOnly = B(VysledekCB).enabled && B(VysledekCB).checked;
  request.stepByStep = B(KrokCB).enabled && B(KrokCB).checked;
  // After a refusal the texts stay, so the user can correct them.
  if (!Apply(CreateIntersection(program_, request))) return;
  // The dialog closes.
  ClearTexts();
}

void IntersectionForm::OnCancel() {
  ClearTexts();
}

void IntersectionForm::ClearTexts() {
  for (FormField& f : fields_) f.text.clear();
}

}  // namespace tekra
