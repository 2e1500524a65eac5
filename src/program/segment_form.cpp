/*
 * Models the segment dialog as radios, fields and one check box, all built in the constructor and
 * reached through R, F and B by their enum names. Clicking a radio shows or hides the line and
 * size fields and renames the line field's label; Mode() reads the method back from the checked
 * radio. Modes() maps the script's segment mode words to the radios a script clicks, in that
 * order. Leaving the line field, and OnOk, check the fields in turn; OnOk stops at the first
 * failure and otherwise sends a SegmentRequest to CreateSegment and applies the result.
 */
#include "program/segment_form.h"

#include "program/create_circle.h"
#include "program/script_reader.h"

namespace tekra {

SegmentForm::SegmentForm(Program& program) : FormModel(program, "Úsečka") {
  radios_ = {MakeRadio("BodyRB", "Body"), MakeRadio("VelikostRB", "Velikostí"),
             MakeRadio("PrimkaRB", "Na přímce"), MakeRadio("RovnobeznaRB", "Rovnoběžná"),
             MakeRadio("KolmaRB", "Kolmá")};
  // Starts in the Points method: its three ways of giving the size are disabled and, below, the
  // line and size fields are hidden, as BodyRBClick leaves them.
  R(BodyRB).checked = true;
  SetSizeWays(false);
  fields_ = {MakeField("Bod1E", "Bod1Lbl", Field::First, "Z bodu:"),
             MakeField("Bod2E", "Bod2Lbl", Field::Second, "Do bodu:"),
             MakeField("PrimE", "PrimLbl", Field::Third, "Na přímce:"),
             MakeField("VelikostE", "VelikostLbl", Field::Fourth, "Velikost:")};
  ShowField(PrimE, false);
  ShowField(VelikostE, false);
  boxes_ = {MakeBox("TucneCB", "Zobrazit tučně")};
  // One flag per field, in fields_ order; only the third, PrimE, is set, and it is the one field
  // OnExit acts on.
  exitChecks_ = {false, false, true, false};
}

const std::vector<FormMode>& SegmentForm::Modes() const {
  // The script's words, in their order.
  static const std::vector<FormMode> modes = [] {
    const auto& words = ModeWords(ScriptDialog::Segment);
    // The size modes click VelikostRB first, because that enables the three ways of giving the
    // size; each way's radio is then clicked.
    return std::vector<FormMode>{{words.at(0), {"BodyRB"}},
                                 {words.at(1), {"VelikostRB", "PrimkaRB"}},
                                 {words.at(2), {"VelikostRB", "RovnobeznaRB"}},
                                 {words.at(3), {"VelikostRB", "KolmaRB"}}};
  }();
  return modes;
}

SegmentMode SegmentForm::Mode() const {
  // Checked in this order; when none of the size ways is checked, for example with BodyRB on, the
  // result is Points.
  if (R(PrimkaRB).checked) return SegmentMode::AlongLine;
  if (R(RovnobeznaRB).checked) return SegmentMode::ParallelToLine;
  if (R(KolmaRB).checked) return SegmentMode::PerpendicularToLine;
  return SegmentMode::Points;
}

void SegmentForm::OnShow() {
  // The texts are cleared on each showing, so nothing typed before carries over.
  for (FormField& f : fields_) f.text.clear();
  const bool construction = program_.commands.Mode() == DrawingMode::Construction;
  // In construction mode bold is forced off and locked, so a construction is never drawn bold.
  if (construction) B(TucneCB).checked = false;
  B(TucneCB).enabled = !construction;
}

void SegmentForm::SetSizeWays(bool on) {
  for (int r : {PrimkaRB, RovnobeznaRB, KolmaRB}) R(r).enabled = on;
}

void SegmentForm::OnRadio(int radio) {
  switch (radio) {
    case BodyRB:
      return BodyRBClick();
    case VelikostRB:
      return VelikostRBClick();
    case PrimkaRB:
      // Each way labels the line field differently: "Na přímce:", "S přímkou:" or "Na přímku:".
      return SizeWayClick("Na přímce:");
    case RovnobeznaRB:
      return SizeWayClick("S přímkou:");
    case KolmaRB:
      return SizeWayClick("Na přímku:");
  }
}

void SegmentForm::BodyRBClick() {
  ShowField(PrimE, false);
  ShowField(VelikostE, false);
  SetSizeWays(false);
}

void SegmentForm::VelikostRBClick() {
  SetSizeWays(true);
  ShowField(PrimE, true);
  ShowField(VelikostE, true);
  // The check moves on to the first way of giving the size, with its label.
  Check(PrimkaRB);
  SizeWayClick("Na přímce:");
}

void SegmentForm::SizeWayClick(const char* lineCaption) {
  F(PrimE).caption = lineCaption;
  // Shows the size again, since PrimEExit may have hidden it for a perpendicular from a point off
  // the line.
  ShowField(VelikostE, true);
}

void SegmentForm::OnExit(int field) {
  if (field == PrimE) PrimEExit();
}

void SegmentForm::PrimEExit() {
  // An empty line field is not checked, and neither is one that fails CheckField.
  if (!NotEmpty(PrimE)) return;
  if (!CheckField(PrimE, "Primka")) return;
  // A perpendicular from a point off the line ends at its foot and needs no
  // size; from a point on the line it needs one.
  if (Mode() == SegmentMode::PerpendicularToLine)
    ShowField(VelikostE, SegmentNeedsSize(program_.doc(), Mode(), F(Bod1E).text, F(PrimE).text));
}

void SegmentForm::CheckSegmentEdits() {
  if (NotEmpty(Bod1E)) CheckField(Bod1E, "Bod");
  // Each later check runs only when no earlier check has failed, so the first failing field gets
  // the message.
  if (!Failed() && NotEmpty(Bod2E)) {
    if (Mode() == SegmentMode::Points) {
      CheckField(Bod2E, "Bod");
    } else if (const Refused r = CheckNewEndPoint(program_.doc(), F(Bod2E).text)) {
      Fail(Bod2E, r->message);
    }
  }
  // The length is checked only while the size field is shown.
  if (!Failed() && F(VelikostE).shown && !LengthOfText(program_.doc(), F(VelikostE).text))
    Fail(VelikostE, NotALength(F(VelikostE).text));
}

void SegmentForm::OnOk() {
  CheckSegmentEdits();
  // Repeats the line check and the decision whether a perpendicular needs a size, so the size
  // field's visibility matches the line before the request is built.
  if (!Failed() && F(PrimE).shown) PrimEExit();
  if (Failed()) return;

  SegmentRequest request;
  request.mode = Mode();
  request.first = F(Bod1E).text;
  request.second = F(Bod2E).text;
  request.bold = B(TucneCB).checked;
  // Points sends only the two points; the other modes add the line and size texts as typed.
  if (request.mode != SegmentMode::Points) {
    request.line = F(PrimE).text;
    request.size = F(VelikostE).text;
  }
  Apply(CreateSegment(program_, request));
}

}  // namespace tekra
