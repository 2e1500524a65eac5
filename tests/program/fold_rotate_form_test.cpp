// The "Sklop nebo otoč" form without any widget: OK's checks in their order
// with their messages and the edit each gives the focus back to, and a whole
// use played on the model alone, as a script or the command line plays it.
#include "program/fold_rotate_form.h"

#include <gtest/gtest.h>

#include "constructions/new_records.h"
#include "document/names.h"
#include "support/fixtures.h"

namespace tekra {
namespace {

using test::MakePoint;

class Said : public Messages {
 public:
  void Error(const std::string& text) override { errors.push_back(text); }
  void Information(const std::string& text) override { errors.push_back("i: " + text); }
  Answer Question(const std::string& text) override {
    errors.push_back("q: " + text);
    return Answer::Cancel;
  }
  std::vector<std::string> errors;
};

// A (2, 3, 4) on the horizontal line p; B (3, 0, 4) on q through the origin;
// (B) taken; the plane a and Ao, a rotated point of it.
struct Scene {
  Program program;
  Said said;
  FoldRotateForm form{program};
  Document& doc() { return program.doc(); }
  // The form as every model shows itself (its enums hide the names).
  const FormModel& model() const { return form; }

  Scene() {
    program.messages = &said;
    for (const auto& [n, x, y, z] : {std::tuple{"A", 2, 3, 4}, std::tuple{"B", 3, 0, 4},
                                     std::tuple{"(B)", 9, 9, 0}, std::tuple{"Ao", -2, 2, 0}}) {
      doc().Points.Append() = MakePoint(n, x, y, z);
      doc().ActionLog.Append(n, TableId::Points);
    }
    AddLine("p", MakePoint("", 0, 3, 4), 1, 0, 0, "A");
    AddLine("q", MakePoint("", 3, 0, 4), 3, 0, 4, "B");
    auto a = std::make_unique<TPlaneRec>();
    a->Name = StoredPlaneName("a");
    a->Base = MakePoint("", 0, 0, 4);
    a->U = {Real48(2.0L), Real48(0.0L), Real48(-4.0L)};
    a->V = {Real48(0.0L), Real48(-2.0L), Real48(-4.0L)};
    RegisterTraceLine(doc(), *a);
    doc().Planes.Append() = *a;
    doc().ActionLog.Append(a->Name.View(), TableId::Planes, true);
    program.offers.foldRotate = true;
    UpdateCommands(program);
  }
  void AddLine(const std::string& name, TPointRec base, long double dx, long double dy,
               long double dz, const char* point) {
    TLineRec L = test::MakeLine(name, base, dx, dy, dz, "+");
    const bool trace = RegisterTracePoint(doc(), L) != nullptr;
    if (trace) doc().ActionLog.Append(L.Trace.Name.View(), TableId::TracePoints);
    AppendOnPoint(L, *FindPoint(doc(), point));
    doc().Lines.Append() = L;
    doc().ActionLog.Append(name, TableId::Lines, trace);
  }
  // The mode by its script word, clicked as the script clicks it.
  void Choose(std::string_view word) {
    for (const FormMode& m : form.Modes())
      if (m.word == word)
        for (const char* r : m.radios) form.ClickRadio(form.RadioIndex(r));
  }
  // The edits the mode shows.
  std::vector<int> Shown() const {
    std::vector<int> shown;
    for (int i = 0; i < static_cast<int>(model().Fields().size()); ++i)
      if (model().Fields()[static_cast<std::size_t>(i)].shown) shown.push_back(i);
    return shown;
  }
  // The texts typed into the shown edits, and OK pressed with the focus on
  // a check box: only OK's own checks run.
  void FillAndOk(std::string_view mode, const std::vector<std::string>& texts) {
    form.Show();
    Choose(mode);
    const std::vector<int> shown = Shown();
    ASSERT_EQ(shown.size(), texts.size());
    for (std::size_t i = 0; i < shown.size(); ++i) form.SetText(shown[i], texts[i]);
    form.PressOk(FormControl::BoxAt(FoldRotateForm::TucneCB));
  }
  // The texts typed into the shown edits in turn, each left for the next,
  // and OK pressed in the last.
  void Play(std::string_view mode, const std::vector<std::string>& texts) {
    form.Show();
    Choose(mode);
    const std::vector<int> shown = Shown();
    ASSERT_EQ(shown.size(), texts.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
      form.SetText(shown[i], texts[i]);
      if (i + 1 < shown.size()) {
        form.LeaveField(shown[i], FormControl::FieldAt(shown[i + 1]));
        ASSERT_NE(form.State(), FormState::Failed);
      }
    }
    form.PressOk(FormControl::FieldAt(shown.back()));
  }
};

struct OkCase {
  const char* label;
  const char* mode;
  std::vector<std::string> texts;
  const char* message;  // the first one said
  int focus;            // the field the focus goes back to
  const char* nameAfter;
};

class FoldRotateOk : public ::testing::TestWithParam<OkCase> {};

TEST_P(FoldRotateOk, RefusesAtTheFirstFailedCheck) {
  const OkCase& c = GetParam();
  Scene s;
  const int points = s.doc().PointCount();
  s.FillAndOk(c.mode, c.texts);
  ASSERT_EQ(s.form.State(), FormState::Failed);
  ASSERT_FALSE(s.said.errors.empty());
  EXPECT_EQ(s.said.errors.front(), c.message);
  EXPECT_EQ(s.form.TakeFocusBack(), FormControl::FieldAt(c.focus));
  EXPECT_EQ(s.model().Fields()[FoldRotateForm::JmenoE].text, c.nameAfter);
  EXPECT_EQ(s.doc().PointCount(), points);
}

using F = FoldRotateForm;
INSTANTIATE_TEST_SUITE_P(
    Cases, FoldRotateOk,
    ::testing::Values(
        // The second edit first, then the name, then the first edit.
        OkCase{"all_empty", "sklopeni-bodu", {"", "", ""}, "Nejdříve něco zadej!", F::DruhyE, ""},
        OkCase{"unknown_line",
               "sklopeni-bodu",
               {"", "x", "K"},
               "Přímka nebo úsečka x ještě neexistuje!",
               F::DruhyE,
               "K"},
        OkCase{"empty_name", "sklopeni-bodu", {"", "q", ""}, "Nejdříve něco zadej!", F::JmenoE, ""},
        OkCase{
            "empty_first", "sklopeni-bodu", {"", "q", "K"}, "Nejdříve něco zadej!", F::PrvniE, "K"},
        OkCase{"off_the_line",
               "sklopeni-bodu",
               {"A", "q", "(A)"},
               "A neleží na přímce q!",
               F::DruhyE,
               "(A)"},
        OkCase{"folded_name_taken",
               "sklopeni-bodu",
               {"B", "q", "B"},
               "(B) již existuje!",
               F::JmenoE,
               "(B)"},
        OkCase{"rotated_name_taken",
               "otoceni-bodu",
               {"B", "q", "A"},
               "Ao již existuje!",
               F::JmenoE,
               "Ao"},
        // The construction refuses what the form let through: the name as
        // typed; the typed name comes back.
        OkCase{"construction_refuses",
               "otoceni-bodu",
               {"B", "q", "B"},
               "B již existuje!",
               F::JmenoE,
               "B"},
        OkCase{
            "unknown_plane", "otoceni-roviny", {"c"}, "Rovina χ ještě neexistuje!", F::PrvniE, ""}),
    [](const auto& info) { return std::string(info.param.label); });

// A rotated point goes back into its plane: the second edit names the plane
// (Greek) while the first names a rotated point, and not after the form is
// put away. The form alone runs the construction and empties its edits.
TEST(FoldRotateForm, PlaysACounterRotationAloneAndEmptiesItsEdits) {
  Scene s;
  s.form.Show();
  s.Choose("otoceni-bodu");
  s.form.SetText(F::PrvniE, "Ao");
  s.form.LeaveField(F::PrvniE, FormControl::FieldAt(F::DruhyE));
  EXPECT_EQ(s.model().Fields()[F::JmenoE].text, "A");
  EXPECT_EQ(s.model().Fields()[F::DruhyE].caption, "Do roviny:");
  EXPECT_TRUE(s.model().Fields()[F::DruhyE].symbolFont);
  s.form.Cancel();
  EXPECT_EQ(s.model().Fields()[F::DruhyE].caption, "Na přímce:");
  EXPECT_FALSE(s.model().Fields()[F::DruhyE].symbolFont);
  EXPECT_EQ(s.model().Fields()[F::PrvniE].text, "");
  EXPECT_TRUE(s.model().Radios()[F::OtoceniRB].checked);

  s.form.ClickBox(F::VysledekCB);
  s.Play("otoceni-bodu", {"Ao", "a", "K"});
  EXPECT_EQ(s.form.State(), FormState::Accepted);
  EXPECT_EQ(s.said.errors, std::vector<std::string>{});
  EXPECT_EQ(s.doc().Points.Last().Name.Bytes(), "K");
  EXPECT_NEAR(double(s.doc().Points.Last().X.Value()), 0.0, 1e-9);
  EXPECT_NEAR(double(s.doc().Points.Last().Y.Value()), 0.0, 1e-9);
  EXPECT_NEAR(double(s.doc().Points.Last().Z.Value()), 4.0, 1e-9);
  for (const FormField& f : s.model().Fields()) EXPECT_EQ(f.text, "");
  EXPECT_EQ(s.model().Fields()[F::DruhyE].caption, "Na přímce:");
  bool repaint = false;
  for (const ScreenWork& w : s.form.TakeWork()) repaint = repaint || w.windows.repaint;
  EXPECT_TRUE(repaint);
}

}  // namespace
}  // namespace tekra
