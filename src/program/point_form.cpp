/*
 * Models the point dialog: five mode buttons, then a name edit and three value edits whose
 * captions, visibility and font each button's click handler sets. OnShow fits the form to
 * NormalMode; outside it, bold and the plane mode are unavailable and the third edit is hidden.
 * The name edit is checked whenever it is left and again at OK. OnOk checks the shown, non-empty
 * edits against the kind of value the mode needs, fills only the PointRequest members that mode
 * uses and calls CreatePoint.
 */
#include "program/point_form.h"

#include "document/names.h"
#include "document/shown_names.h"
#include "program/script_reader.h"

namespace tekra {

PointForm::PointForm(Program& program) : FormModel(program, "Bod") {
  // The order must match RadioId, since R and Check take its values.
  radios_ = {MakeRadio("SouradniceRB", "Udáním souřadnic"), MakeRadio("MysRB", "Kurzorem"),
             MakeRadio("PrimkaRB", "Leží na přímce"), MakeRadio("RovinaRB", "Leží v rovině"),
             MakeRadio("UseckaRB", "Střed úsečky")};
  R(SouradniceRB).checked = true;
  // Unlike the plane form, the name edit comes first, and the order must match FieldId.
  fields_ = {MakeField("JmenoE", "JmenoLbl", Field::Name, "Jméno:", "A"),
             MakeField("PrvniE", "PrvniLbl", Field::First, "Osa X:"),
             MakeField("DruhyE", "DruhyLbl", Field::Second, "Osa Y:"),
             MakeField("TretiE", "TretiLbl", Field::Third, "Osa Z:")};
  boxes_ = {MakeBox("TucneCB", "Zobrazit tučně")};
  // Only the name edit, the first, is checked on leaving it, through OnExit.
  exitChecks_ = {true, false, false, false};
  // The first offered name.
  program_.names.DefaultPointLetter = DefaultNames{}.DefaultPointLetter;
}

const std::vector<FormMode>& PointForm::Modes() const {
  // The script's words, in their order.
  static const std::vector<FormMode> modes = [] {
    // at throws when the script gives fewer than five words.
    const auto& words = ModeWords(ScriptDialog::Point);
    return std::vector<FormMode>{{words.at(0), {"SouradniceRB"}},
                                 {words.at(1), {"MysRB"}},
                                 {words.at(2), {"PrimkaRB"}},
                                 {words.at(3), {"RovinaRB"}},
                                 {words.at(4), {"UseckaRB"}}};
  }();
  return modes;
}

std::optional<PointMode> PointForm::Mode() const {
  if (R(SouradniceRB).checked) return PointMode::Coordinates;
  if (R(MysRB).checked) return PointMode::Cursor;
  if (R(PrimkaRB).checked) return PointMode::OnLine;
  if (R(RovinaRB).checked) return PointMode::InPlane;
  if (R(UseckaRB).checked) return PointMode::Midpoint;
  return std::nullopt;
}

void PointForm::OnShow() {
  F(JmenoE).text = program_.names.DefaultPointLetter;
  // Outside normal mode there is neither bold nor a plane mode.
  if (!NormalMode()) {
    B(TucneCB).checked = false;
    B(TucneCB).enabled = false;
    // Planes are given only in normal mode. Rather than leave no mode
    // checked, the dialog falls back to coordinates.
    if (R(RovinaRB).checked) {
      // The click handler runs as well, so the edits take the coordinate captions.
      Check(SouradniceRB);
      SouradniceRBClick();
    }
    R(RovinaRB).enabled = false;
  } else {
    B(TucneCB).enabled = true;
    R(RovinaRB).enabled = true;
    // In normal mode the third edit is shown first; the lines below hide it again for the
    // midpoint.
    ShowField(TretiE, true);
  }
  // The plane mode is not listed: in normal mode it keeps its third edit, and outside normal mode
  // it was already replaced by coordinates.
  if (R(SouradniceRB).checked || R(MysRB).checked || R(PrimkaRB).checked)
    ShowField(TretiE, NormalMode());
  // A midpoint needs only the segment, so the third edit is hidden in both modes.
  if (R(UseckaRB).checked) ShowField(TretiE, false);
}

void PointForm::OnRadio(int radio) {
  switch (radio) {
    case SouradniceRB:
      return SouradniceRBClick();
    case MysRB:
      return MysRBClick();
    case PrimkaRB:
      return PrimkaRBClick();
    case RovinaRB:
      return RovinaRBClick();
    case UseckaRB:
      return UseckaRBClick();
  }
}

void PointForm::SouradniceRBClick() {
  F(JmenoE).caption = "Jméno:";
  F(PrvniE).caption = "Osa X:";
  ShowField(PrvniE, true);
  F(DruhyE).caption = "Osa Y:";
  ShowField(DruhyE, true);
  F(TretiE).caption = "Osa Z:";
  // The Z edit appears only in normal mode; its font goes back to plain after the plane mode.
  ShowField(TretiE, NormalMode());
  F(TretiE).symbolFont = false;
}

// The click gives x and y, so only the elevation can be typed.
void PointForm::MysRBClick() {
  F(JmenoE).caption = "Jméno:";
  ShowField(PrvniE, false);
  ShowField(DruhyE, false);
  F(TretiE).caption = "Osa Z:";
  ShowField(TretiE, NormalMode());
  // An elevation is a number, whatever the plane mode showed before.
  F(TretiE).symbolFont = false;
}

// The line's name goes in the first edit; the elevation is asked for only in normal mode.
void PointForm::PrimkaRBClick() {
  F(JmenoE).caption = "Jméno:";
  F(PrvniE).caption = "Na přímce:";
  ShowField(PrvniE, true);
  ShowField(DruhyE, false);
  if (NormalMode()) {
    ShowField(TretiE, true);
    F(TretiE).caption = "Osa Z:";
    F(TretiE).symbolFont = false;
  } else {
    ShowField(TretiE, false);
  }
}

// x and y are typed, and the third edit takes the plane's name in the symbol font, shown whatever
// NormalMode says.
void PointForm::RovinaRBClick() {
  F(JmenoE).caption = "Jméno:";
  F(PrvniE).caption = "Osa X:";
  ShowField(PrvniE, true);
  F(DruhyE).caption = "Osa Y:";
  ShowField(DruhyE, true);
  F(TretiE).caption = "V rovině:";
  ShowField(TretiE, true);
  F(TretiE).symbolFont = true;
}

// The name edit is captioned "Střed:" and only the segment edit is shown.
void PointForm::UseckaRBClick() {
  F(JmenoE).caption = "Střed:";
  F(PrvniE).caption = "Úsečka:";
  ShowField(PrvniE, true);
  ShowField(DruhyE, false);
  ShowField(TretiE, false);
}

void PointForm::OnExit(int field) {
  if (field == JmenoE) JmenoEExit();
}

void PointForm::JmenoEExit() {
  // An empty name is not checked here.
  if (!NotEmpty(JmenoE)) return;
  CheckField(JmenoE, "Jmeno");
}

void PointForm::CheckPointEdits() {
  const auto mode = Mode();
  // Hidden edits are skipped, so a text left from another mode is never checked.
  const auto visible = [this](int field) { return F(field).shown; };

  if (!Failed() && visible(PrvniE) && NotEmpty(PrvniE)) {
    if (mode == PointMode::OnLine) {
      // On a line, the first edit must name a line, and CheckLineForElevation may still refuse
      // that line.
      if (CheckField(PrvniE, "Primka")) {
        if (const Refused r = CheckLineForElevation(program_.doc(), F(PrvniE).text))
          Fail(PrvniE, r->message);
      }
    } else if (mode == PointMode::Midpoint) {
      // A midpoint's edit is first checked as a line's name and must then be a segment; the
      // message shows the name as the user reads it.
      if (CheckField(PrvniE, "Primka") && !FindSegment(program_.doc(), StoredName(F(PrvniE).text)))
        Fail(PrvniE, "Střed má jen úsečka, " + ShownText(F(PrvniE).text) + " je přímka!");
    } else {
      CheckField(PrvniE, "Cislo");
    }
  }
  if (!Failed() && visible(DruhyE) && NotEmpty(DruhyE)) CheckField(DruhyE, "Cislo");
  // The third edit names a plane in the plane mode and is a number otherwise.
  if (!Failed() && visible(TretiE) && NotEmpty(TretiE))
    CheckField(TretiE, mode == PointMode::InPlane ? "Rovina" : "Cislo");
}

void PointForm::OnOk() {
  const auto mode = Mode();
  if (!mode) {
    Fail(FormControl::RadioAt(SouradniceRB), "Nejdříve zvol způsob zadání!");
    return;
  }
  CheckPointEdits();
  // The name is checked last, and only when the other edits passed.
  if (!Failed()) JmenoEExit();
  if (Failed()) return;

  PointRequest request;
  request.mode = *mode;
  request.name = F(JmenoE).text;
  request.bold = B(TucneCB).checked;
  // Only the members the mode uses are set, e.g. the cursor mode sets only z, since the click
  // gives x and y.
  switch (*mode) {
    case PointMode::Coordinates:
      request.x = Number(PrvniE);
      request.y = Number(DruhyE);
      request.z = Number(TretiE);
      break;
    case PointMode::Cursor:
      request.z = Number(TretiE);
      break;
    case PointMode::OnLine:
      request.object = F(PrvniE).text;
      request.z = Number(TretiE);
      break;
    case PointMode::InPlane:
      request.x = Number(PrvniE);
      request.y = Number(DruhyE);
      request.object = F(TretiE).text;
      break;
    case PointMode::Midpoint:
      request.object = F(PrvniE).text;
      break;
  }
  // When the construction is refused, the texts stay for the user to correct.
  if (!Apply(CreatePoint(program_, request))) return;
  // The name edit keeps its text; the next showing replaces it with the offered letter.
  F(PrvniE).text.clear();
  F(DruhyE).text.clear();
  F(TretiE).text.clear();
}

void PointForm::OnCancel() {
  for (FormField& f : fields_) f.text.clear();
}

}  // namespace tekra
