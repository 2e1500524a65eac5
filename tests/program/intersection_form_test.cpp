#include "program/intersection_form.h"

#include <gtest/gtest.h>

#include "program/plane_form.h"
#include "program/point_form.h"
#include "program/script_reader.h"
#include "support/form_play.h"

namespace tekra {
namespace {

struct Fixture {
  Program program;
  RecordingMessages messages;
  FormSet forms{program};
  Fixture() {
    program.messages = &messages;
    // α through three points; β and χ by their intercepts, with parallel
    // traces (their line is built by the construction).
    for (const std::vector<std::string>& p :
         {std::vector<std::string>{"A", "1", "2", "1"}, {"B", "4", "5", "3"}, {"C", "2", "6", "2"}})
      EXPECT_TRUE(test::PlayForm(forms.As<PointForm>(ScriptDialog::Point), "udanim-souradnic", p));
    PlaneForm& plane = forms.As<PlaneForm>(ScriptDialog::Plane);
    EXPECT_TRUE(test::PlayForm(plane, "body", {"A", "B", "C", "a"}));
    EXPECT_TRUE(test::PlayForm(plane, "souradnicemi", {"2", "3", "4", "b"}));
    EXPECT_TRUE(test::PlayForm(plane, "souradnicemi", {"4", "6", "2", "c"}));
    messages.shown.clear();
  }
  IntersectionForm& form() { return forms.As<IntersectionForm>(ScriptDialog::Intersection); }
  // The controls through the base: the model's enums name them.
  const FormModel& model() { return form(); }
  const FormBox& Box(int box) { return model().Boxes()[static_cast<std::size_t>(box)]; }
  // The planes typed and the second edit left for the third.
  void NamePlanes(const char* first, const char* second) {
    form().SetText(IntersectionForm::PrvniE, first);
    form().SetText(IntersectionForm::DruhyE, second);
    form().LeaveField(IntersectionForm::DruhyE, FormControl::FieldAt(IntersectionForm::TretiE));
  }
};

// "Jen výsledek" and "Krok po kroku" are offered while the two planes named
// meet in a line the construction builds; a mode button leaves them as they
// are, a showing turns them off, and a box that is off takes no click.
TEST(IntersectionForm, StepBoxesFollowThePlanesNamed) {
  Fixture f;
  IntersectionForm& form = f.form();
  using I = IntersectionForm;
  form.Show();
  EXPECT_FALSE(f.Box(I::VysledekCB).enabled);
  EXPECT_FALSE(f.Box(I::KrokCB).enabled);
  form.ClickBox(I::VysledekCB);
  EXPECT_FALSE(f.Box(I::VysledekCB).checked);

  form.ClickRadio(I::RovinyRB);
  EXPECT_FALSE(f.Box(I::VysledekCB).enabled);
  f.NamePlanes("b", "c");
  EXPECT_NE(form.State(), FormState::Failed);
  EXPECT_TRUE(f.Box(I::VysledekCB).enabled);
  EXPECT_TRUE(f.Box(I::KrokCB).enabled);
  form.ClickBox(I::VysledekCB);
  EXPECT_TRUE(f.Box(I::VysledekCB).checked);

  form.ClickRadio(I::PrimkyRB);
  EXPECT_TRUE(f.Box(I::VysledekCB).enabled);
  EXPECT_TRUE(f.Box(I::VysledekCB).checked);

  form.ClickRadio(I::RovinyRB);
  f.NamePlanes("b", "a");
  EXPECT_FALSE(f.Box(I::VysledekCB).enabled);
  EXPECT_FALSE(f.Box(I::KrokCB).enabled);
  // The tick stays, unread while the box is off.
  EXPECT_TRUE(f.Box(I::VysledekCB).checked);

  f.NamePlanes("b", "c");
  EXPECT_TRUE(f.Box(I::KrokCB).enabled);
  form.Cancel();
  form.Show();
  EXPECT_FALSE(f.Box(I::VysledekCB).enabled);
  EXPECT_FALSE(f.Box(I::KrokCB).enabled);
  EXPECT_EQ(f.model().Fields()[I::DruhyE].text, "");
  EXPECT_TRUE(f.messages.shown.empty());
}

// A tick on a box that is off is not read: the planes meet at once, with no
// steps left for the step command.
TEST(IntersectionForm, OkReadsOnlyTheBoxesThatAreOn) {
  for (const bool parallel : {false, true}) {
    Fixture f;
    IntersectionForm& form = f.form();
    using I = IntersectionForm;
    form.Show();
    form.ClickRadio(I::RovinyRB);
    f.NamePlanes("b", "c");
    form.ClickBox(I::KrokCB);
    if (!parallel) f.NamePlanes("b", "a");
    form.SetText(I::TretiE, "s");
    EXPECT_TRUE(form.PressOk(FormControl::FieldAt(I::TretiE)));
    EXPECT_EQ(form.State(), FormState::Accepted);
    EXPECT_EQ(f.program.step.phase, parallel ? 1 : 0) << parallel;
    EXPECT_TRUE(f.messages.shown.empty());
  }
}

// Outside normal mode the plane modes are off and a form left in one falls
// back to two lines; in construction mode bold is off and unticked.
TEST(IntersectionForm, PlanesOnlyInNormalMode) {
  using I = IntersectionForm;
  for (const DrawingMode mode :
       {DrawingMode::Construction, DrawingMode::Fold, DrawingMode::Rotation}) {
    Fixture f;
    IntersectionForm& form = f.form();
    form.Show();
    form.ClickRadio(I::PrimRovRB);
    form.ClickBox(I::TucneCB);
    EXPECT_TRUE(f.model().Fields()[I::DruhyE].symbolFont);
    form.Cancel();
    f.program.commands.SetModeButton(mode);
    form.Show();
    EXPECT_EQ(form.Mode(), IntersectionMode::Lines);
    EXPECT_EQ(f.model().Fields()[I::PrvniE].caption, "1. přímka:");
    EXPECT_EQ(f.model().Fields()[I::DruhyE].caption, "2. přímka:");
    EXPECT_FALSE(f.model().Fields()[I::DruhyE].symbolFont);
    EXPECT_FALSE(f.model().Radios()[I::PrimRovRB].enabled);
    EXPECT_FALSE(f.model().Radios()[I::RovinyRB].enabled);
    const bool construction = mode == DrawingMode::Construction;
    EXPECT_EQ(f.Box(I::TucneCB).enabled, !construction);
    EXPECT_EQ(f.Box(I::TucneCB).checked, !construction);
    form.ClickRadio(I::RovinyRB);
    EXPECT_EQ(form.Mode(), IntersectionMode::Lines);
  }
}

}  // namespace
}  // namespace tekra
