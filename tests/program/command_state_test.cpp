#include "program/command_state.h"

#include <gtest/gtest.h>
#include <set>

namespace tekra {
namespace {

TEST(CommandState, StartsWithTheDocumentedControlsDisabled) {
  CommandState s;
  const std::set<Control> disabled = {
      Control::PrunikBitBtn,     Control::SklopOtocSpeedBtn,  Control::KrokSpeedBtn,
      Control::SmazPoslSpeedBtn, Control::SmazKonstrSpeedBtn, Control::SmazVseBitBtn,
      Control::Prunik,           Control::SklopOtoc,          Control::KrokKrok,
      Control::SmazPosl,         Control::SmazKonstr,         Control::SmazVse};
  for (int i = 0; i < kControlCount; ++i) {
    const auto c = static_cast<Control>(i);
    EXPECT_EQ(s.IsEnabled(c), !disabled.count(c)) << ControlName(c);
  }
  EXPECT_EQ(s.Mode(), DrawingMode::Normal);
  EXPECT_EQ(s.CheckedModeItem(), DrawingMode::Normal);
  EXPECT_TRUE(s.AxesShown());
  EXPECT_EQ(s.OsyCaption(), "Bez os");
}

TEST(CommandState, EveryControlHasItsName) {
  std::set<std::string_view> names;
  for (int i = 0; i < kControlCount; ++i) names.insert(ControlName(static_cast<Control>(i)));
  EXPECT_EQ(names.size(), static_cast<std::size_t>(kControlCount));
  EXPECT_EQ(ControlName(Control::SmazVseBitBtn), "SmazVseBitBtn");
  EXPECT_EQ(ControlName(Control::KrokKrok), "KrokKrok");
}

TEST(CommandState, LockAndUnlock) {
  CommandState s;
  s.Enable({Control::KrokSpeedBtn, Control::KrokKrok, Control::SmazVse});
  s.LockCommands();
  for (Control c :
       {Control::Bod, Control::BodBitBtn, Control::Usecka, Control::UseckaBitBtn, Control::Primka,
        Control::PrimkaBitBtn, Control::Rovina, Control::RovinaBitBtn, Control::Kruznice,
        Control::KruzniceBitBtn, Control::Prunik, Control::PrunikBitBtn, Control::SklopOtoc,
        Control::SklopOtocSpeedBtn, Control::SmazPosl, Control::SmazPoslSpeedBtn,
        Control::SmazKonstr, Control::SmazKonstrSpeedBtn})
    EXPECT_FALSE(s.IsEnabled(c)) << ControlName(c);
  // Delete all and the step commands stay as they were.
  EXPECT_TRUE(s.IsEnabled(Control::SmazVse));
  EXPECT_FALSE(s.IsEnabled(Control::SmazVseBitBtn));
  EXPECT_TRUE(s.IsEnabled(Control::KrokKrok));
  s.UnlockCommands();
  for (Control c : {Control::Bod, Control::SmazKonstrSpeedBtn, Control::SmazVse,
                    Control::SmazVseBitBtn, Control::PrunikBitBtn})
    EXPECT_TRUE(s.IsEnabled(c)) << ControlName(c);
  EXPECT_TRUE(s.IsEnabled(Control::KrokKrok));
}

TEST(CommandState, ReportsEachChangeOnce) {
  CommandState s;
  std::vector<Control> changed;
  s.onChange = [&](Control c) { changed.push_back(c); };
  s.SetEnabled(Control::Bod, true);  // no change
  s.SetEnabled(Control::Bod, false);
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
