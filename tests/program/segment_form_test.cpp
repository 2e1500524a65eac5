// The segment form without any window, as a script plays it: its modes by
// the script's words, the line's exit check that decides about the size,
// and which of several wrong edits OK reports first.
#include "program/segment_form.h"

#include <gtest/gtest.h>

#include "program/script_reader.h"
#include "support/fixtures.h"
#include "support/sound.h"

namespace tekra {
namespace {

using test::MakePoint;

// A (0,0,0) and K (0,0,1) on the line p along (3, 4); H (2,3,7) off the line
// r rising along x; v perpendicular to the projection plane.
struct Fixture {
  Program program;
  RecordingMessages messages;
  SegmentForm form{program};
  Document& doc() { return program.doc(); }

  Fixture() {
    program.messages = &messages;
    for (const auto& [n, x, y, z] :
         {std::tuple{"A", 0.0L, 0.0L, 0.0L}, std::tuple{"B", 3.0L, 4.0L, 12.0L},
          std::tuple{"K", 0.0L, 0.0L, 1.0L}, std::tuple{"H", 2.0L, 3.0L, 7.0L}})
      doc().Points.Append() = MakePoint(n, x, y, z);
    doc().Lines.Append() = test::MakeLine("p", MakePoint("", 0, 0, 0), 3, 4, 0, "+");
    doc().Lines.Append() = test::MakeLine("r", MakePoint("", 0, 0, 0), 1, 0, 1, "+");
    doc().Lines.Append() = test::MakeLine("v", MakePoint("", 1, 1, 0), 0, 0, 1, "+");
  }
  // The mode's buttons clicked as the script's word names them.
  void Choose(std::string_view word) {
    for (const FormMode& m : form.Modes())
      if (m.word == word)
        for (const char* radio : m.radios) form.ClickRadio(form.RadioIndex(radio));
  }
  std::vector<int> ShownFields() const {
    std::vector<int> shown;
    for (std::size_t i = 0; i < form.Fields().size(); ++i)
      if (form.Fields()[i].shown) shown.push_back(static_cast<int>(i));
    return shown;
  }
  // Types the shown edits in turn, each left for the next, then OK.
  void Play(const std::vector<std::string>& texts) {
    const std::vector<int> shown = ShownFields();
    for (std::size_t i = 0; i < shown.size() && i < texts.size(); ++i) {
      form.SetText(shown[i], texts[i]);
      if (i + 1 < shown.size()) {
        form.LeaveField(shown[i], FormControl::FieldAt(shown[i + 1]));
        if (form.State() == FormState::Failed) return;
      }
    }
    form.PressOk(FormControl::FieldAt(shown.back()));
  }
};

TEST(SegmentForm, EachScriptWordChecksItsModeWithItsEdits) {
  struct Case {
    const char* word;
    SegmentMode mode;
    std::vector<int> shown;
    const char* lineCaption;
  };
  const Case cases[] = {
      {"body", SegmentMode::Points, {SegmentForm::Bod1E, SegmentForm::Bod2E}, ""},
      {"velikosti-na-primce", SegmentMode::AlongLine, {0, 1, 2, 3}, "Na přímce:"},
      {"velikosti-rovnobezna", SegmentMode::ParallelToLine, {0, 1, 2, 3}, "S přímkou:"},
      {"velikosti-kolma", SegmentMode::PerpendicularToLine, {0, 1, 2, 3}, "Na přímku:"},
  };
  Fixture f;
  ASSERT_EQ(f.form.Modes().size(), std::size(cases));
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const Case& c = cases[k];
    SCOPED_TRACE(c.word);
    EXPECT_EQ(f.form.Modes()[k].word, ModeWords(ScriptDialog::Segment)[k]);
    // From the other end of the dialog each time.
    f.Choose(k == 0 ? "velikosti-kolma" : "body");
    f.Choose(c.word);
    EXPECT_EQ(f.form.Mode(), c.mode);
    EXPECT_EQ(f.ShownFields(), c.shown);
    if (*c.lineCaption) {
      EXPECT_EQ(f.form.Fields()[SegmentForm::PrimE].caption, c.lineCaption);
    }
    // One button of the group holds the check; the ways of giving the
    // size take clicks only in the size modes.
    int checked = 0;
    for (const FormRadio& r : f.form.Radios()) checked += r.checked;
    EXPECT_EQ(checked, 1);
    EXPECT_FALSE(f.form.Radios()[SegmentForm::VelikostRB].checked);
    for (int r : {SegmentForm::PrimkaRB, SegmentForm::RovnobeznaRB, SegmentForm::KolmaRB})
      EXPECT_EQ(f.form.Radios()[r].enabled, c.mode != SegmentMode::Points);
  }
}

TEST(SegmentForm, ADisabledWayOfGivingTheSizeTakesNoClick) {
  Fixture f;
  f.form.ClickRadio(SegmentForm::KolmaRB);
  EXPECT_EQ(f.form.Mode(), SegmentMode::Points);
  EXPECT_TRUE(f.form.Radios()[SegmentForm::BodyRB].checked);
  EXPECT_FALSE(f.form.Fields()[SegmentForm::PrimE].shown);
}

// Leaving the line's edit decides whether a perpendicular needs its size:
// from a point off the line it ends at the foot, and the script's line has
// no size word to type.
TEST(SegmentForm, LeavingTheLineHidesTheSizeOfAPerpendicularToTheFoot) {
  Fixture f;
  f.form.Show();
  f.Choose("velikosti-kolma");
  f.form.SetText(SegmentForm::Bod1E, "H");
  f.form.SetText(SegmentForm::Bod2E, "F");
  f.form.SetText(SegmentForm::PrimE, "r");
  f.form.LeaveField(SegmentForm::PrimE, FormControl::FieldAt(SegmentForm::VelikostE));
  EXPECT_EQ(f.form.State(), FormState::Pending);
  EXPECT_FALSE(f.form.Fields()[SegmentForm::VelikostE].shown);
  EXPECT_TRUE(f.form.PressOk(FormControl::FieldAt(SegmentForm::PrimE)));
  EXPECT_EQ(f.form.State(), FormState::Accepted);
  EXPECT_EQ(f.messages.Texts(), std::vector<std::string>{});
  const auto F = FindPoint(f.doc(), "F");
  ASSERT_TRUE(F);
  EXPECT_EQ(double(F->X.Value()), 2.0);
  EXPECT_EQ(double(F->Y.Value()), 0.0);
  EXPECT_EQ(f.doc().SegmentCount(), 1);
  test::ExpectSound(f.program);

  // From a point on the line the size is asked for again; the showing
  // emptied the edits.
  f.form.Show();
  for (const FormField& field : f.form.Fields()) EXPECT_EQ(field.text, "");
  f.form.SetText(SegmentForm::Bod1E, "K");
  f.form.SetText(SegmentForm::PrimE, "r");
  f.form.LeaveField(SegmentForm::PrimE, FormControl::FieldAt(SegmentForm::Bod2E));
  EXPECT_TRUE(f.form.Fields()[SegmentForm::VelikostE].shown);
}

// Several wrong edits at once: OK reports the first of its checks, in the
// order end point, end point, size, line, and the creation's own checks
// only after them.
TEST(SegmentForm, OkReportsTheFirstOfSeveralWrongEdits) {
  struct Case {
    const char* name;
    const char* word;
    std::vector<std::string> texts;
    const char* message;
    int focus;
  };
  const Case cases[] = {
      {"empty first before an unknown second",
       "body",
       {"", "X"},
       "Nejdříve něco zadej!",
       SegmentForm::Bod1E},
      {"unknown first before an unknown second",
       "body",
       {"X", "Y"},
       "Bod X ještě neexistuje!",
       SegmentForm::Bod1E},
      {"taken end point before a wrong size and an unknown line",
       "velikosti-na-primce",
       {"A", "K", "q", "x"},
       "Bod K již existuje!",
       SegmentForm::Bod2E},
      {"wrong size before an unknown line",
       "velikosti-na-primce",
       {"A", "C", "q", "x"},
       "x není číslo ani existující úsečka!",
       SegmentForm::VelikostE},
      {"unknown line before a size of 0",
       "velikosti-rovnobezna",
       {"A", "C", "q", "0"},
       "Přímka nebo úsečka q ještě neexistuje!",
       SegmentForm::PrimE},
      {"a vertical line before a size of 0",
       "velikosti-kolma",
       {"A", "C", "v", "0"},
       "v je kolmá k průmětně!",
       SegmentForm::PrimE},
      {"the same point twice",
       "body",
       {"A", "A"},
       "Úsečka musí mít dva různé krajní body!",
       SegmentForm::Bod2E},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    f.form.Show();
    f.Choose(c.word);
    // Typed without leaving the edits: OK alone checks them.
    const std::vector<int> shown = f.ShownFields();
    for (std::size_t i = 0; i < shown.size(); ++i) f.form.SetText(shown[i], c.texts.at(i));
    f.form.PressOk(FormControl::Ok());
    EXPECT_EQ(f.form.State(), FormState::Failed);
    EXPECT_EQ(f.messages.Texts(), std::vector<std::string>{c.message});
    EXPECT_EQ(f.form.TakeFocusBack(), FormControl::FieldAt(c.focus));
    EXPECT_EQ(f.doc().SegmentCount(), 0);
    EXPECT_EQ(f.doc().PointCount(), 4);
    EXPECT_EQ(f.program.view.clickMode, ClickMode::None);
  }
}

TEST(SegmentForm, ASizeLineWaitsForTheClickAndBoldFollowsTheDrawingMode) {
  Fixture f;
  f.form.ClickBox(SegmentForm::TucneCB);
  f.program.commands.SetModeButton(DrawingMode::Construction);
  f.form.Show();
  EXPECT_FALSE(f.form.Boxes()[SegmentForm::TucneCB].checked);
  EXPECT_FALSE(f.form.Boxes()[SegmentForm::TucneCB].enabled);
  f.Choose("velikosti-na-primce");
  f.Play({"A", "C", "p", "5"});
  EXPECT_EQ(f.form.State(), FormState::Accepted);
  EXPECT_EQ(f.program.view.clickMode, ClickMode::ChooseSide);
  // What the drawing window must do comes with the form.
  bool waits = false;
  for (const ScreenWork& w : f.form.TakeWork()) waits |= w.windows.clickMode;
  EXPECT_TRUE(waits);
  f.program.commands.SetModeButton(DrawingMode::Normal);
  f.form.Show();
  EXPECT_TRUE(f.form.Boxes()[SegmentForm::TucneCB].enabled);
  EXPECT_EQ(f.program.view.clickMode, ClickMode::None);  // the showing gave it up
}

}  // namespace
}  // namespace tekra
