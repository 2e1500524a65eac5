/*
 * Checks the command state that a window binds its buttons and menu items to, and the rule that
 * derives that state from facts about the program. A default CommandState is the starting state.
 * ApplyCommandRule writes a CommandFacts into a CommandState, and FactsOf reads those facts off a
 * Program, so a fresh program must derive exactly the default state. Changes are reported through
 * the onChange callback, one call for each control whose shown state actually changed.
 */
#include "program/command_state.h"
#include "program/command_rule.h"
#include "program/program.h"

#include <gtest/gtest.h>
#include <set>

namespace tekra {
namespace {

TEST(CommandState, StartsWithTheDocumentedControlsDisabled) {
  CommandState s;
  // Every control not in this set must start enabled; the loop below checks each Control value
  // from 0 to kControlCount - 1 against it.
  const std::set<Control> disabled = {
      Control::PrunikBitBtn,     Control::SklopOtocSpeedBtn,  Control::KrokSpeedBtn,
      Control::SmazPoslSpeedBtn, Control::SmazKonstrSpeedBtn, Control::SmazVseBitBtn,
      Control::Prunik,           Control::SklopOtoc,          Control::KrokKrok,
      Control::SmazPosl,         Control::SmazKonstr,         Control::SmazVse,
      Control::ObnovSmazane};
  for (int i = 0; i < kControlCount; ++i) {
    const auto c = static_cast<Control>(i);
    EXPECT_EQ(s.IsEnabled(c), !disabled.count(c)) << ControlName(c);
  }
  EXPECT_EQ(s.Mode(), DrawingMode::Normal);
  EXPECT_EQ(s.CheckedModeItem(), DrawingMode::Normal);
  // Axes start shown with the caption "Bez os"; once SetAxesShown(false) runs, the caption becomes
  // "Osy", as the change test checks.
  EXPECT_TRUE(s.AxesShown());
  EXPECT_EQ(s.OsyCaption(), "Bez os");
}

TEST(CommandState, EveryControlHasItsName) {
  std::set<std::string_view> names;
  for (int i = 0; i < kControlCount; ++i) names.insert(ControlName(static_cast<Control>(i)));
  // A set drops duplicates, so its size equals kControlCount only if no two controls share a name;
  // the two names checked match their enumerators' spelling.
  EXPECT_EQ(names.size(), static_cast<std::size_t>(kControlCount));
  EXPECT_EQ(ControlName(Control::SmazVseBitBtn), "SmazVseBitBtn");
  EXPECT_EQ(ControlName(Control::KrokKrok), "KrokKrok");
}

// A construction that waits for the step command locks the object and
// editing commands; delete all and the step command stay available.
TEST(CommandRule, AWaitingConstructionLocksTheObjectAndEditingCommands) {
  CommandFacts f;
  // Every offer is on, so any listed control that still comes out disabled is locked by the
  // waiting flag alone.
  f.offers.undo = f.offers.deleteAll = f.offers.intersection = f.offers.foldRotate = true;
  f.offers.ConstructionRecords(true);
  const Control lockable[] = {
      Control::Bod,        Control::BodBitBtn,         Control::Usecka,   Control::UseckaBitBtn,
      Control::Primka,     Control::PrimkaBitBtn,      Control::Rovina,   Control::RovinaBitBtn,
      Control::Kruznice,   Control::KruzniceBitBtn,    Control::Prunik,   Control::PrunikBitBtn,
      Control::SklopOtoc,  Control::SklopOtocSpeedBtn, Control::SmazPosl, Control::SmazPoslSpeedBtn,
      Control::SmazKonstr, Control::SmazKonstrSpeedBtn};
  // The same facts run twice, once waiting and once not, so each expectation below either flips
  // with the flag or holds in both passes.
  for (const bool waiting : {true, false}) {
    CommandState s;
    f.waiting = waiting;
    ApplyCommandRule(f, s);
    for (Control c : lockable) EXPECT_EQ(s.IsEnabled(c), !waiting) << ControlName(c);
    for (Control c : {Control::SmazVse, Control::SmazVseBitBtn, Control::OpenBitBtn})
      EXPECT_TRUE(s.IsEnabled(c)) << ControlName(c);
    // The step controls are the reverse of the locked ones: enabled only while a construction
    // waits.
    for (Control c : {Control::KrokKrok, Control::KrokSpeedBtn})
      EXPECT_EQ(s.IsEnabled(c), waiting) << ControlName(c);
  }
}

// Where a button and its menu item deliberately differ.
TEST(CommandRule, TheNamedExceptionsBetweenButtonAndMenuItem) {
  struct Case {
    const char* label;
    CommandFacts facts;
    Control button, item;
    bool buttonOn, itemOn;
  };
  // Each facts value changes a single field from its default, so each case isolates one exception.
  CommandFacts noAxes;
  noAxes.axesShown = false;
  CommandFacts smallest;
  smallest.unitAboveSmallest = false;
  CommandFacts foldMode;
  foldMode.offers.modeButton = DrawingMode::Fold;
  CommandFacts deleted;
  deleted.offers.constructionItem = true;  // delete construction took the button
  // Without axes, enlarge and reduce lose their buttons but keep their menu items, while a new
  // centre loses both; at the smallest unit, reduce loses both.
  const Case cases[] = {
      {"enlarge without axes", noAxes, Control::ZvetsitBitBtn, Control::Zvetsit, false, true},
      {"reduce without axes", noAxes, Control::ZmensitBitBtn, Control::Zmensit, false, true},
      {"centre without axes", noAxes, Control::JinyStredBitBtn, Control::JinyStred, false, false},
      {"reduce at the smallest unit", smallest, Control::ZmensitBitBtn, Control::Zmensit, false,
       false},
      {"plane in the fold mode", foldMode, Control::RovinaBitBtn, Control::Rovina, false, true},
      {"after delete construction", deleted, Control::SmazKonstrSpeedBtn, Control::SmazKonstr,
       false, true},
      {"nothing offered yet", CommandFacts{}, Control::PrunikBitBtn, Control::Prunik, false, false},
  };
  for (const Case& c : cases) {
    CommandState s;
    ApplyCommandRule(c.facts, s);
    EXPECT_EQ(s.IsEnabled(c.button), c.buttonOn) << c.label;
    EXPECT_EQ(s.IsEnabled(c.item), c.itemOn) << c.label;
  }
}

// The facts of a program as it starts give the controls it starts with.
TEST(CommandRule, AFreshProgramHasTheStartingState) {
  Program program;
  CommandState derived;
  // The facts come from a program just constructed, and the result is compared with a default
  // CommandState, so changing the rule or the constructor's starting values alone makes this fail.
  ApplyCommandRule(FactsOf(program), derived);
  const CommandState start;
  for (int i = 0; i < kControlCount; ++i) {
    const auto c = static_cast<Control>(i);
    EXPECT_EQ(derived.IsEnabled(c), start.IsEnabled(c)) << ControlName(c);
  }
}

TEST(CommandState, ReportsEachChangeOnce) {
  CommandState s;
  std::vector<Control> changed;
  s.onChange = [&](Control c) { changed.push_back(c); };
  // Bod starts enabled, so enabling it again reports nothing.
  s.SetEnabled(Control::Bod, true);  // no change
  s.SetEnabled(Control::Bod, false);
  // Switching the mode button reports the old button, NormalSpeedBtn, and then the new one,
  // SklopeniSpeedBtn; hiding the axes reports its two buttons and then the Osy menu item.
  s.SetModeButton(DrawingMode::Fold);
  s.SetAxesShown(false);
  EXPECT_EQ(changed,
            (std::vector<Control>{Control::Bod, Control::NormalSpeedBtn, Control::SklopeniSpeedBtn,
                                  Control::OsySpeedBtn, Control::BezosSpeedBtn, Control::Osy}));
  EXPECT_EQ(s.OsyCaption(), "Osy");
  EXPECT_EQ(s.CheckedModeItem(), DrawingMode::Normal);  // the menu keeps its mark
}

}  // namespace
}  // namespace tekra
