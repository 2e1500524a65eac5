/*
 * Drives the circle dialog. OnRadio relabels the edits and hides the third one for the two-input
 * modes. OnOk checks the edits in order and then the name, and passes a CircleRequest to
 * CreateCircle. The edits are emptied only when Apply reports success, while the mode and the
 * check box stay as they are.
 */
#include "program/circle_form.h"

#include "program/script_reader.h"

namespace tekra {

CircleForm::CircleForm(Program& program) : FormModel(program, "Kružnice") {
  radios_ = {MakeRadio("BodyRB", "Body"), MakeRadio("StredaBodRB", "Středem a bodem"),
             MakeRadio("StredaPolRB", "Středem a poloměrem"), MakeRadio("ElipsaRB", "Elipsa")};
  R(BodyRB).checked = true;
  fields_ = {MakeField("PrvniE", "PrvniLbl", Field::First, "1. bod:"),
             MakeField("DruhyE", "DruhyLbl", Field::Second, "2. bod:"),
             MakeField("TretiE", "TretiLbl", Field::Third, "3. bod:"),
             MakeField("JmenoE", "JmenoLbl", Field::Name, "Jméno:")};
  boxes_ = {MakeBox("TucneCB", "Zobrazit tučně")};
  exitChecks_ = {false, false, false, true};
}

const std::vector<FormMode>& CircleForm::Modes() const {
  // The words are the script's, in its order.
  static const std::vector<FormMode> modes = [] {
    const auto& w = ModeWords(ScriptDialog::Circle);
    return std::vector<FormMode>{
        {w.at(0), {"BodyRB"}},
        {w.at(1), {"StredaBodRB"}},
        {w.at(2), {"StredaPolRB"}},
        {w.at(3), {"ElipsaRB"}},
    };
  }();
  return modes;
}

// ThreePoints is the fallback, which covers the case where BodyRB is the checked radio.
CircleMode CircleForm::Mode() const {
  if (R(StredaBodRB).checked) return CircleMode::CentreAndPoint;
  if (R(StredaPolRB).checked) return CircleMode::CentreAndRadius;
  if (R(ElipsaRB).checked) return CircleMode::Ellipse;
  return CircleMode::ThreePoints;
}

void CircleForm::SetCaptions(const char* first, const char* second, const char* third) {
  F(PrvniE).caption = first;
  F(DruhyE).caption = second;
  // A hidden edit keeps the caption it had.
  if (third) F(TretiE).caption = third;
  ShowField(TretiE, third != nullptr);
}

void CircleForm::OnRadio(int radio) {
  switch (radio) {
    case BodyRB:
      return SetCaptions("1. bod:", "2. bod:", "3. bod:");
    case StredaBodRB:
      return SetCaptions("Střed:", "Bod:", nullptr);
    case StredaPolRB:
      return SetCaptions("Střed:", "Poloměr:", nullptr);
    case ElipsaRB:
      return SetCaptions("Střed:", "Osa a:", "Osa b:");
  }
}

void CircleForm::OnExit(int field) {
  if (field == JmenoE) JmenoEExit();
}

void CircleForm::JmenoEExit() {
  if (!NotEmpty(JmenoE)) return;
  std::string name = F(JmenoE).text;
  // Whatever name holds after the check is written back to the edit, even when the name is
  // refused.
  const Refused r = CheckCircleName(program_.doc(), program_.commands.Mode(), name);
  F(JmenoE).text = name;
  if (r) Fail(JmenoE, r->message);
}

void CircleForm::CheckLength(int field) {
  if (!LengthOfText(program_.doc(), F(field).text)) Fail(field, NotALength(F(field).text));
}

void CircleForm::CheckCircleEdits() {
  const CircleMode mode = Mode();
  const bool lengths = mode == CircleMode::CentreAndRadius || mode == CircleMode::Ellipse;
  if (NotEmpty(PrvniE)) CheckField(PrvniE, "Bod");
  // Each check runs only while nothing has failed, so the first bad edit is the one reported.
  if (!Failed() && NotEmpty(DruhyE)) {
    if (lengths)
      CheckLength(DruhyE);
    else
      CheckField(DruhyE, "Bod");
  }
  // The third edit is hidden in both centre modes, so any stale text left in it is neither checked
  // nor sent.
  if (!Failed() && F(TretiE).shown && NotEmpty(TretiE)) {
    if (mode == CircleMode::Ellipse)
      CheckLength(TretiE);
    else
      CheckField(TretiE, "Bod");
  }
}

void CircleForm::OnOk() {
  CheckCircleEdits();
  // The name is checked last, and only once the point and length edits have passed.
  if (!Failed()) JmenoEExit();
  if (Failed()) return;

  CircleRequest request;
  request.mode = Mode();
  request.name = F(JmenoE).text;
  request.bold = B(TucneCB).checked;
  request.first = F(PrvniE).text;
  request.second = F(DruhyE).text;
  if (F(TretiE).shown) request.third = F(TretiE).text;
  if (!Apply(CreateCircle(program_, request))) return;
  // All four edits are cleared, the name included.
  for (FormField& f : fields_) f.text.clear();
}

}  // namespace tekra
