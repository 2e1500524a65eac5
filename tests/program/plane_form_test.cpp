#include "program/plane_form.h"

#include <gtest/gtest.h>

#include "program/point_form.h"
#include "program/script_reader.h"
#include "support/form_play.h"

namespace tekra {
namespace {

struct Fixture {
  Program program;
  RecordingMessages messages;
  FormSet forms{program};
  Fixture() { program.messages = &messages; }
  PlaneForm& plane() { return forms.As<PlaneForm>(ScriptDialog::Plane); }
  // A, B, C not in one line; the plane a through them.
  void AddScene() {
    for (const std::vector<std::string>& p :
         {std::vector<std::string>{"A", "1", "2", "1"}, {"B", "4", "5", "3"}, {"C", "2", "6", "2"}})
      ASSERT_TRUE(test::PlayForm(forms.As<PointForm>(ScriptDialog::Point), "udanim-souradnic", p));
    ASSERT_TRUE(test::PlayForm(plane(), "body", {"A", "B", "C", "a"}));
    messages.shown.clear();
  }
};

// Buttons clicked in turn, as the dialog's buttons take them today: the
// mode, the captions (an empty third: the third edit hidden), whether the
// second edit takes a plane name, the sub-options that are on, and which of
// "Rovnoběžná" and "Kolmá" is checked.
struct ModeCase {
  std::vector<const char*> clicks;
  PlaneMode mode;
  const char *first, *second, *third;
  bool secondPlane;
  std::vector<const char*> enabled;
  const char* family;  // "" for neither
};

const ModeCase kModeCases[] = {
    {{}, PlaneMode::ThreePoints, "1. bod:", "2. bod:", "3. bod:", false, {}, ""},
    {{"BodaprimkaRB"}, PlaneMode::PointAndLine, "Bod:", "Přímka:", "", false, {}, ""},
    {{"SouradniceRB"}, PlaneMode::Intercepts, "Osa X:", "Osa Y:", "Osa Z:", false, {}, ""},
    {{"RovnobeznaRB"},
     PlaneMode::ParallelToLine,
     "Přímkou:",
     "S přímkou:",
     "",
     false,
     {"RovPrimRB", "RovRovRB"},
     "RovnobeznaRB"},
    {{"RovnobeznaRB", "RovRovRB"},
     PlaneMode::ParallelToPlane,
     "Bodem:",
     "S rovinou:",
     "",
     true,
     {"RovPrimRB", "RovRovRB"},
     "RovnobeznaRB"},
    {{"KolmaRB"},
     PlaneMode::PerpendicularToLine,
     "Bodem:",
     "Na přímku:",
     "",
     false,
     {"KolPrimRB", "KolRovRB"},
     "KolmaRB"},
    {{"KolmaRB", "KolRovRB"},
     PlaneMode::PerpendicularToPlane,
     "Přímkou:",
     "Na rovinu:",
     "",
     true,
     {"KolPrimRB", "KolRovRB"},
     "KolmaRB"},
    {{"KolmaRB", "KolRovRB", "KolPrimRB"},
     PlaneMode::PerpendicularToLine,
     "Bodem:",
     "Na přímku:",
     "",
     false,
     {"KolPrimRB", "KolRovRB"},
     "KolmaRB"},
    // The other family takes its sub-options and its check away.
    {{"RovnobeznaRB", "RovRovRB", "KolmaRB"},
     PlaneMode::PerpendicularToLine,
     "Bodem:",
     "Na přímku:",
     "",
     false,
     {"KolPrimRB", "KolRovRB"},
     "KolmaRB"},
    {{"RovnobeznaRB", "RovRovRB", "BodyRB"},
     PlaneMode::ThreePoints,
     "1. bod:",
     "2. bod:",
     "3. bod:",
     false,
     {},
     ""},
    {{"KolmaRB", "KolRovRB", "BodaprimkaRB"},
     PlaneMode::PointAndLine,
     "Bod:",
     "Přímka:",
     "",
     false,
     {},
     ""},
    // A sub-option that is off takes no click.
    {{"RovRovRB"}, PlaneMode::ThreePoints, "1. bod:", "2. bod:", "3. bod:", false, {}, ""},
    {{"KolmaRB", "RovRovRB"},
     PlaneMode::PerpendicularToLine,
     "Bodem:",
     "Na přímku:",
     "",
     false,
     {"KolPrimRB", "KolRovRB"},
     "KolmaRB"},
};

TEST(PlaneForm, NestedModesFollowTheClicksAsTheButtonsDo) {
  for (const ModeCase& c : kModeCases) {
    Fixture f;
    PlaneForm& plane = f.plane();
    // The controls through the base: the model's enums name them.
    FormModel& form = plane;
    form.Show();
    std::string clicks;
    for (const char* name : c.clicks) {
      clicks += std::string(name) + " ";
      form.ClickRadio(form.RadioIndex(name));
    }
    SCOPED_TRACE(clicks);
    EXPECT_EQ(plane.Mode(), c.mode);
    const auto& fields = form.Fields();
    EXPECT_EQ(fields[PlaneForm::PrvniE].caption, c.first);
    EXPECT_EQ(fields[PlaneForm::DruhyE].caption, c.second);
    EXPECT_EQ(fields[PlaneForm::TretiE].shown, *c.third != 0);
    if (*c.third) {
      EXPECT_EQ(fields[PlaneForm::TretiE].caption, c.third);
    }
    EXPECT_EQ(fields[PlaneForm::DruhyE].symbolFont, c.secondPlane);
    EXPECT_FALSE(fields[PlaneForm::PrvniE].symbolFont);
    EXPECT_TRUE(fields[PlaneForm::JmenoE].symbolFont);
    for (const char* sub : {"RovPrimRB", "RovRovRB", "KolPrimRB", "KolRovRB"}) {
      const bool on = std::find_if(c.enabled.begin(), c.enabled.end(), [&](const char* e) {
                        return std::string_view(e) == sub;
                      }) != c.enabled.end();
      EXPECT_EQ(form.Radios()[form.RadioIndex(sub)].enabled, on) << sub;
    }
    for (const char* family : {"RovnobeznaRB", "KolmaRB"})
      EXPECT_EQ(form.Radios()[form.RadioIndex(family)].checked,
                std::string_view(family) == c.family)
          << family;
    // One mode button of the frame is checked.
    int checked = 0;
    for (const FormRadio& r : form.Radios()) checked += r.group == 0 && r.checked;
    EXPECT_EQ(checked, 1);
  }
}

// The script's mode words, in their order, reach the modes by the buttons
// the form lists for them.
TEST(PlaneForm, TheScriptsModeWordsReachTheirModes) {
  const PlaneMode expected[] = {PlaneMode::ThreePoints,         PlaneMode::PointAndLine,
                                PlaneMode::Intercepts,          PlaneMode::ParallelToLine,
                                PlaneMode::ParallelToPlane,     PlaneMode::PerpendicularToLine,
                                PlaneMode::PerpendicularToPlane};
  Fixture f;
  PlaneForm& form = f.plane();
  const auto& words = ModeWords(ScriptDialog::Plane);
  ASSERT_EQ(form.Modes().size(), words.size());
  // From every mode to every other: what the first leaves checked does not
  // matter.
  for (std::size_t from = 0; from < words.size(); ++from) {
    for (std::size_t to = 0; to < words.size(); ++to) {
      test::ChooseMode(form, words[from]);
      test::ChooseMode(form, words[to]);
      EXPECT_EQ(form.Mode(), expected[to]) << words[from] << " -> " << words[to];
    }
  }
}

// OK checks the edits from the top down, the name last, and the first
// refusal is said with the focus on its edit.
TEST(PlaneForm, OkRefusesTheTopmostFaultFirst) {
  struct Case {
    std::vector<std::string> texts;  // first, second, third, name
    const char* message;
    int focus;
  };
  const Case cases[] = {
      {{"", "X", "Y", "a"}, "Nejdříve něco zadej!", PlaneForm::PrvniE},
      {{"X", "Y", "C", "a"}, "Bod X ještě neexistuje!", PlaneForm::PrvniE},
      {{"A", "", "Y", "a"}, "Nejdříve něco zadej!", PlaneForm::DruhyE},
      {{"A", "B", "Y", "a"}, "Bod Y ještě neexistuje!", PlaneForm::TretiE},
      {{"A", "B", "C", ""}, "Nejdříve něco zadej!", PlaneForm::JmenoE},
      {{"A", "B", "C", "a"}, "Tato rovina již existuje!", PlaneForm::JmenoE},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.AddScene();
    FormModel& form = f.plane();
    EXPECT_FALSE(test::PlayForm(form, "body", c.texts)) << c.message;
    EXPECT_EQ(form.State(), FormState::Failed);
    EXPECT_EQ(f.messages.Texts(), std::vector<std::string>{c.message});
    EXPECT_EQ(form.TakeFocusBack(), FormControl::FieldAt(c.focus)) << c.message;
    EXPECT_EQ(f.program.doc().PlaneCount(), 1);
    // Storno empties the edits; the next showing offers the next letter.
    form.Cancel();
    form.Show();
    EXPECT_EQ(form.Fields()[PlaneForm::PrvniE].text, "");
    EXPECT_EQ(form.Fields()[PlaneForm::JmenoE].text, "b");
  }
}

}  // namespace
}  // namespace tekra
