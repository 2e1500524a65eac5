// The line form without any window, as a script plays it: its nested modes
// by the script's words, which options take clicks, the order of OK's
// checks, the principal line's generated name, and what a closing empties.
#include "program/line_form.h"

#include <gtest/gtest.h>

#include "program/create_plane.h"
#include "program/script_reader.h"
#include "support/fixtures.h"
#include "support/sound.h"

namespace tekra {
namespace {

using test::MakePoint;

// A (0,0,0) and B (4,0,4) on the line p; the plane a (x + y + z = 6) through
// X, Y, Z holds E (2,2,2) but not O (1,1,1).
struct Fixture {
  Program program;
  RecordingMessages messages;
  LineForm form{program};
  Document& doc() { return program.doc(); }

  Fixture() {
    program.messages = &messages;
    for (const auto& [n, x, y, z] :
         {std::tuple{"A", 0.0L, 0.0L, 0.0L}, std::tuple{"B", 4.0L, 0.0L, 4.0L},
          std::tuple{"C", 0.0L, 0.0L, 4.0L}, std::tuple{"E", 2.0L, 2.0L, 2.0L},
          std::tuple{"O", 1.0L, 1.0L, 1.0L}, std::tuple{"X", 6.0L, 0.0L, 0.0L},
          std::tuple{"Y", 0.0L, 6.0L, 0.0L}, std::tuple{"Z", 0.0L, 0.0L, 6.0L}})
      doc().Points.Append() = MakePoint(n, x, y, z);
    doc().Lines.Append() = test::MakeLine("p", MakePoint("A", 4, 0, 4), 4, 0, 4, "Pp");
    PlaneRequest plane;
    plane.name = "a";
    plane.first = "X";
    plane.second = "Y";
    plane.third = "Z";
    EXPECT_FALSE(CreatePlane(program, plane).refused);
    messages.shown.clear();
  }
  void Choose(std::string_view word) {
    for (const FormMode& m : form.Modes())
      if (m.word == word)
        for (const char* radio : m.radios) form.ClickRadio(form.RadioIndex(radio));
  }
  void Type(const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i)
      if (texts[i] != "-") form.SetText(static_cast<int>(i), texts[i]);
  }
  std::string Enabled() const {
    std::string on;
    for (int r : {LineForm::HlavniRB, LineForm::KolPrimRB})
      on += form.Radios()[static_cast<std::size_t>(r)].enabled ? '1' : '0';
    on += form.Boxes()[LineForm::VysledekCB].enabled ? '1' : '0';
    return on;
  }
};

TEST(LineForm, EachScriptWordChecksItsSubOption) {
  struct Case {
    const char* word;
    LineMode mode;
    const char* checked;
    const char* second;  // the second edit's caption
    bool symbol;
    const char* enabled;  // Hlavní, Na přímku, the step boxes
  };
  const Case cases[] = {
      {"dvema-body", LineMode::TwoPoints, "BodyRB", "2. bod:", false, "000"},
      {"rovnobezka", LineMode::Parallel, "RovnobezkaRB", "S přímkou:", false, "000"},
      {"kolmice-na-primku", LineMode::PerpendicularLine, "KolPrimRB", "Na přímku:", false, "010"},
      {"kolmice-k-rovine", LineMode::PerpendicularPlane, "KolRovRB", "K rovině:", true, "011"},
      {"roviny-hlavni", LineMode::Principal, "HlavniRB", "Rovina:", true, "100"},
      {"roviny-spadova", LineMode::Steepest, "SpadovaRB", "Rovina:", true, "100"},
  };
  Fixture f;
  ASSERT_EQ(f.form.Modes().size(), std::size(cases));
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const Case& c = cases[k];
    SCOPED_TRACE(c.word);
    EXPECT_EQ(f.form.Modes()[k].word, ModeWords(ScriptDialog::Line)[k]);
    f.Choose(k == 3 ? "roviny-spadova" : "kolmice-k-rovine");
    f.Choose(c.word);
    EXPECT_EQ(f.form.Mode(), c.mode);
    for (const FormRadio& r : f.form.Radios())
      EXPECT_EQ(r.checked, std::string_view(r.name) == c.checked) << r.name;
    EXPECT_EQ(f.form.Fields()[LineForm::DruhyE].caption, c.second);
    EXPECT_EQ(f.form.Fields()[LineForm::DruhyE].symbolFont, c.symbol);
    EXPECT_EQ(f.Enabled(), c.enabled);
  }
}

TEST(LineForm, DisabledOptionsAndBoxesTakeNoClick) {
  Fixture f;
  f.form.ClickRadio(LineForm::SpadovaRB);
  f.form.ClickRadio(LineForm::KolRovRB);
  EXPECT_EQ(f.form.Mode(), LineMode::TwoPoints);
  f.form.ClickBox(LineForm::KrokCB);
  EXPECT_FALSE(f.form.Boxes()[LineForm::KrokCB].checked);
  // "Roviny" hands its check to "Hlavní"; "Spádová" takes it from there.
  f.form.ClickRadio(LineForm::RovinaRB);
  f.form.ClickRadio(LineForm::SpadovaRB);
  EXPECT_EQ(f.form.Mode(), LineMode::Steepest);
  EXPECT_FALSE(f.form.Radios()[LineForm::RovinaRB].checked);
}

// Several wrong edits at once: OK reports the first, in the order point,
// second object, name; a principal line's name is generated, whatever the
// edit held.
TEST(LineForm, OkChecksThePointTheSecondObjectAndThenTheName) {
  struct Case {
    const char* name;
    const char* word;
    std::vector<std::string> texts;
    const char* said;  // the message, or the stored name
    int focus;         // -1: accepted
  };
  const Case cases[] = {
      {"empty point before an unknown line",
       "rovnobezka",
       {"", "q", "Q"},
       "Nejdříve něco zadej!",
       LineForm::PrvniE},
      {"unknown line before a bad name",
       "rovnobezka",
       {"C", "q", "Q"},
       "Přímka nebo úsečka q ještě neexistuje!",
       LineForm::DruhyE},
      {"a point on the line gives no perpendicular",
       "kolmice-na-primku",
       {"B", "p", "Q"},
       "Přímka není jednoznačně zadaná!",
       LineForm::DruhyE},
      {"unknown plane before a taken name",
       "roviny-spadova",
       {"E", "c", "p"},
       "Rovina χ ještě neexistuje!",
       LineForm::DruhyE},
      {"a taken name", "dvema-body", {"C", "E", "p"}, "p již existuje!", LineForm::JmenoE},
      {"the principal line ignores the typed name", "roviny-hlavni", {"E", "a", "Q"}, "h(2)&a", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    f.form.Show();
    f.Choose(c.word);
    f.Type(c.texts);
    f.form.PressOk(FormControl::Ok());
    if (c.focus < 0) {
      EXPECT_EQ(f.form.State(), FormState::Accepted);
      EXPECT_EQ(f.messages.Texts(), std::vector<std::string>{});
      EXPECT_EQ(f.doc().Lines.Last().Name.Bytes(), c.said);
      test::ExpectSound(f.program);
      continue;
    }
    EXPECT_EQ(f.form.State(), FormState::Failed);
    EXPECT_EQ(f.messages.Texts(), std::vector<std::string>{c.said});
    EXPECT_EQ(f.form.TakeFocusBack(), FormControl::FieldAt(c.focus));
    EXPECT_EQ(f.doc().LineCount(), 1);
  }
}

TEST(LineForm, LeavingThePointNamesAPrincipalLine) {
  Fixture f;
  f.form.Show();
  f.Choose("roviny-hlavni");
  f.form.SetText(LineForm::PrvniE, "E");
  f.form.LeaveField(LineForm::PrvniE, FormControl::FieldAt(LineForm::DruhyE));
  EXPECT_EQ(f.form.Fields()[LineForm::JmenoE].text, "h(2)");
  // Leaving it empty for another edit is refused, with the focus back.
  f.form.SetText(LineForm::PrvniE, "");
  f.form.LeaveField(LineForm::PrvniE, FormControl::FieldAt(LineForm::DruhyE));
  EXPECT_EQ(f.form.State(), FormState::Failed);
  EXPECT_EQ(f.form.TakeFocusBack(), FormControl::FieldAt(LineForm::PrvniE));
  EXPECT_EQ(f.messages.Texts(), std::vector<std::string>{"Nejdříve něco zadej!"});
}

// A closing, by OK or by Storno, empties the point and the second object;
// the mode stays and a showing offers the next free letter.
TEST(LineForm, AClosingEmptiesTheObjectsAndAShowingOffersTheName) {
  Fixture f;
  f.form.Show();
  EXPECT_EQ(f.form.Fields()[LineForm::JmenoE].text, "a");
  f.Choose("rovnobezka");
  f.Type({"C", "p", "-"});
  f.form.PressOk(FormControl::FieldAt(LineForm::JmenoE));
  ASSERT_EQ(f.form.State(), FormState::Accepted);
  EXPECT_TRUE(FindLine(f.doc(), "a"));
  EXPECT_EQ(f.form.Fields()[LineForm::PrvniE].text, "");
  EXPECT_EQ(f.form.Fields()[LineForm::DruhyE].text, "");
  f.form.Show();
  EXPECT_EQ(f.form.Fields()[LineForm::JmenoE].text, "b");
  f.Type({"E", "p", "q"});
  f.form.Cancel();
  EXPECT_EQ(f.form.State(), FormState::Cancelled);
  EXPECT_EQ(f.form.Fields()[LineForm::PrvniE].text, "");
  EXPECT_EQ(f.form.Fields()[LineForm::DruhyE].text, "");
  EXPECT_EQ(f.form.Mode(), LineMode::Parallel);
  EXPECT_EQ(f.doc().LineCount(), 2);
}

}  // namespace
}  // namespace tekra
