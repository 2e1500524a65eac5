// The form model's events without any widget, on the point dialog's model:
// when leaving an edit runs its check, what OK checks first, where the
// focus goes back after a refusal, and that a refused OK stores nothing.
#include "program/form_model.h"

#include <gtest/gtest.h>

#include "document/names.h"
#include "program/point_form.h"
#include "program/script_reader.h"

namespace tekra {
namespace {

struct Fixture {
  Program program;
  RecordingMessages said;
  FormSet forms{program};
  PointForm& point = forms.As<PointForm>(ScriptDialog::Point);
  Fixture() { program.messages = &said; }
  Document& doc() { return program.doc(); }
  std::vector<std::string> Said() const { return said.Texts(); }
};

using Kind = FormControl::Kind;

// The name edit holds a taken name; the focus leaves it for another
// control. The check runs unless the focus goes to "Storno" or OK, or the
// edit is empty and the focus goes to a button.
TEST(FormModel, LeavingAnEditRunsItsCheckByTheLeavingRules) {
  struct Case {
    const char* name;
    FormControl next;
    bool empty;
    bool checked;
  };
  const Case cases[] = {
      {"to the next edit", FormControl::FieldAt(PointForm::PrvniE), false, true},
      {"to a mode button", FormControl::RadioAt(PointForm::MysRB), false, true},
      {"to a check box", FormControl::BoxAt(PointForm::TucneCB), false, true},
      {"to Storno", FormControl::Cancel(), false, false},
      {"to OK, which runs it", FormControl::Ok(), false, false},
      {"empty, to the next edit", FormControl::FieldAt(PointForm::PrvniE), true, true},
      {"empty, to a mode button", FormControl::RadioAt(PointForm::MysRB), true, false},
      {"empty, to a check box", FormControl::BoxAt(PointForm::TucneCB), true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    f.point.Show();
    f.point.SetText(PointForm::JmenoE, "A");
    f.point.SetText(PointForm::PrvniE, "1");
    f.point.SetText(PointForm::DruhyE, "2");
    f.point.SetText(PointForm::TretiE, "3");
    ASSERT_TRUE(f.point.PressOk(FormControl::FieldAt(PointForm::JmenoE)));
    ASSERT_EQ(f.point.State(), FormState::Accepted);
    f.said.shown.clear();
    f.point.Show();
    f.point.SetText(PointForm::JmenoE, c.empty ? "" : "A");
    f.point.LeaveField(PointForm::JmenoE, c.next);
    const std::vector<std::string> expected =
        !c.checked ? std::vector<std::string>{}
                   : std::vector<std::string>{c.empty ? "Nejdříve něco zadej!" : "A již existuje!"};
    EXPECT_EQ(f.Said(), expected);
    EXPECT_EQ(f.point.State(), c.checked ? FormState::Failed : FormState::Pending);
    const auto focus = f.point.TakeFocusBack();
    EXPECT_EQ(focus.has_value(), c.checked);
    if (focus) {
      EXPECT_EQ(*focus, FormControl::FieldAt(PointForm::JmenoE));
    }
  }
}

// OK with the focus in the name edit runs its check first: a refusal
// there stops OK before its own checks, and nothing is stored.
TEST(FormModel, OkRunsTheCheckOfTheFocusedEditFirst) {
  Fixture f;
  f.point.Show();
  f.point.SetText(PointForm::JmenoE, "A");
  f.point.SetText(PointForm::PrvniE, "1");
  f.point.SetText(PointForm::DruhyE, "2");
  f.point.SetText(PointForm::TretiE, "3");
  ASSERT_TRUE(f.point.PressOk(FormControl::FieldAt(PointForm::TretiE)));
  ASSERT_EQ(f.doc().PointCount(), 1);

  f.point.Show();
  f.point.SetText(PointForm::JmenoE, "A");  // taken
  f.point.SetText(PointForm::PrvniE, "x");  // not a number either
  f.said.shown.clear();
  EXPECT_FALSE(f.point.PressOk(FormControl::FieldAt(PointForm::JmenoE)));
  EXPECT_EQ(f.Said(), std::vector<std::string>{"A již existuje!"});
  EXPECT_EQ(f.point.State(), FormState::Failed);
  EXPECT_EQ(f.doc().PointCount(), 1);

  // From OK itself the edits are checked from the top: the number first.
  f.said.shown.clear();
  EXPECT_TRUE(f.point.PressOk(FormControl::Ok()));
  EXPECT_EQ(f.Said(), std::vector<std::string>{"x není číslo!"});
  EXPECT_EQ(f.point.TakeFocusBack(), FormControl::FieldAt(PointForm::PrvniE));
  EXPECT_EQ(f.doc().PointCount(), 1);
}

// A creation's refusal puts the focus on the edit of its field; a
// refusal that concerns no edit on OK.
TEST(FormModel, ACreationsRefusalFocusesItsField) {
  Fixture f;
  f.point.Show();
  f.point.ClickRadio(PointForm::PrimkaRB);
  EXPECT_EQ(f.point.Fields()[PointForm::PrvniE].caption, "Na přímce:");
  EXPECT_FALSE(f.point.Fields()[PointForm::DruhyE].shown);
  f.point.SetText(PointForm::JmenoE, "P");
  f.point.SetText(PointForm::PrvniE, "q");
  f.point.SetText(PointForm::TretiE, "1");
  f.point.PressOk(FormControl::Ok());
  EXPECT_EQ(f.Said(), std::vector<std::string>{"Přímka nebo úsečka q ještě neexistuje!"});
  EXPECT_EQ(f.point.TakeFocusBack(), FormControl::FieldAt(PointForm::PrvniE));
  EXPECT_EQ(f.doc().PointCount(), 0);
}

// A disabled button takes no click: outside normal mode the plane mode is
// off, and the showing falls back to coordinates.
TEST(FormModel, ADisabledButtonTakesNoClick) {
  Fixture f;
  f.point.ClickRadio(PointForm::RovinaRB);
  ASSERT_TRUE(f.point.Radios()[PointForm::RovinaRB].checked);
  f.program.commands.SetModeButton(DrawingMode::Construction);
  f.point.Show();
  EXPECT_TRUE(f.point.Radios()[PointForm::SouradniceRB].checked);
  EXPECT_FALSE(f.point.Radios()[PointForm::RovinaRB].enabled);
  f.point.ClickRadio(PointForm::RovinaRB);
  EXPECT_FALSE(f.point.Radios()[PointForm::RovinaRB].checked);
  EXPECT_EQ(f.point.Mode(), PointMode::Coordinates);
}

// "Storno" empties the edits and leaves the form cancelled.
TEST(FormModel, StornoEmptiesTheEdits) {
  Fixture f;
  f.point.Show();
  f.point.SetText(PointForm::PrvniE, "5");
  f.point.Cancel();
  EXPECT_EQ(f.point.State(), FormState::Cancelled);
  for (const FormField& field : f.point.Fields()) EXPECT_EQ(field.text, "") << field.edit;
}

}  // namespace
}  // namespace tekra
