/*
 * Keeps, for each main-window control, whether it is enabled, plus which mode button is down,
 * which mode menu item is checked and whether the axes are shown, and reports each visible change
 * through onChange. Every setter compares with the stored value first and notifies only on a real
 * change; a mode or axes change notifies each control whose look moved. Reset restores the
 * start-up state and notifies every control, so a listener attached afterwards can rebuild all
 * widgets by calling it.
 */
#include "program/command_state.h"

namespace tekra {

namespace {

// Indexed by the numeric value of Control, so the entries must keep the enum's order; a control
// added to the enum needs its name at the same position.
constexpr std::array<std::string_view, kControlCount> kNames = {
    "OpenBitBtn",
    "SaveBitBtn",
    "TiskBitBtn",
    "VykresBitBtn",
    "Vykres3DSpeedBtn",
    "OsySpeedBtn",
    "BezosSpeedBtn",
    "JinyStredBitBtn",
    "ZaklStredBitBtn",
    "ZvetsitBitBtn",
    "ZmensitBitBtn",
    "NormalSpeedBtn",
    "SklopeniSpeedBtn",
    "OtoceniSpeedBtn",
    "KonstrSpeedBtn",
    "BodBitBtn",
    "UseckaBitBtn",
    "PrimkaBitBtn",
    "RovinaBitBtn",
    "KruzniceBitBtn",
    "PrunikBitBtn",
    "SklopOtocSpeedBtn",
    "KrokSpeedBtn",
    "SmazPoslSpeedBtn",
    "SmazKonstrSpeedBtn",
    "SmazVseBitBtn",
    "Soubor",
    "Novy",
    "Otevrit",
    "Ulozit",
    "UlozitJako",
    "Tisk",
    "Konec",
    "Osovykriz",
    "ZakladniKriz",
    "ZakladniStred",
    "JinyStred",
    "Jednotka",
    "Zvetsit",
    "Zmensit",
    "Zakladni",
    "Osy",
    "Rezimy",
    "Normal",
    "Sklopeni",
    "Otoceni",
    "Konstrukce",
    "Objekty",
    "Bod",
    "Usecka",
    "Primka",
    "Rovina",
    "Kruznice",
    "Operace",
    "Prunik",
    "SklopOtoc",
    "KrokKrok",
    "Upravy",
    "SmazPosl",
    "SmazKonstr",
    "SmazVse",
    "SeznamObjektu",
    "NaposledyOtevrene",
    "ObnovSmazane",
    "ZobrazitVse",
    "ExportObrazku",
    "NapovedaMenu",
    "Napoveda",
    "OProgramu",
    "PrikazovyRadek",
    "SpustitSkript",
};

// Disabled at start-up; everything else starts enabled.
constexpr std::array kInitiallyDisabled = {
    Control::PrunikBitBtn,     Control::SklopOtocSpeedBtn,  Control::KrokSpeedBtn,
    Control::SmazPoslSpeedBtn, Control::SmazKonstrSpeedBtn, Control::SmazVseBitBtn,
    Control::Prunik,           Control::SklopOtoc,          Control::KrokKrok,
    Control::SmazPosl,         Control::SmazKonstr,         Control::SmazVse,
    Control::ObnovSmazane,
};

// Maps a mode to its toolbar button; the return after the switch covers a value outside the four
// named modes.
Control ModeButton(DrawingMode m) {
  switch (m) {
    case DrawingMode::Normal:
      return Control::NormalSpeedBtn;
    case DrawingMode::Fold:
      return Control::SklopeniSpeedBtn;
    case DrawingMode::Rotation:
      return Control::OtoceniSpeedBtn;
    case DrawingMode::Construction:
      return Control::KonstrSpeedBtn;
  }
  return Control::NormalSpeedBtn;
}

Control ModeItem(DrawingMode m) {
  switch (m) {
    case DrawingMode::Normal:
      return Control::Normal;
    case DrawingMode::Fold:
      return Control::Sklopeni;
    case DrawingMode::Rotation:
      return Control::Otoceni;
    case DrawingMode::Construction:
      return Control::Konstrukce;
  }
  return Control::Normal;
}

}  // namespace

std::string_view ControlName(Control c) {
  const int i = static_cast<int>(c);
  // Out-of-range values, such as kCount, yield an empty view instead of reading past the array.
  return (i >= 0 && i < kControlCount) ? kNames[i] : std::string_view{};
}

void CommandState::Reset() {
  enabled_.fill(true);
  for (Control c : kInitiallyDisabled) enabled_[Index(c)] = false;
  mode_ = DrawingMode::Normal;
  checkedMode_ = DrawingMode::Normal;
  axesShown_ = true;
  // Inside the constructor onChange is still empty, so these calls do nothing there; later calls
  // reach the listener for all controls.
  for (int i = 0; i < kControlCount; ++i) Notify(static_cast<Control>(i));
}

void CommandState::SetEnabled(Control c, bool on) {
  if (enabled_[Index(c)] == on) return;
  enabled_[Index(c)] = on;
  Notify(c);
}

void CommandState::SetModeButton(DrawingMode m) {
  if (mode_ == m) return;
  const DrawingMode old = mode_;
  mode_ = m;
  // Both the released and the newly pressed button change their look, so both are reported; e.g.
  // Normal to Fold notifies NormalSpeedBtn and then SklopeniSpeedBtn.
  Notify(ModeButton(old));
  Notify(ModeButton(m));
}

void CommandState::SetCheckedModeItem(DrawingMode m) {
  if (checkedMode_ == m) return;
  const DrawingMode old = checkedMode_;
  checkedMode_ = m;
  Notify(ModeItem(old));
  Notify(ModeItem(m));
}

void CommandState::SetAxesShown(bool shown) {
  if (axesShown_ == shown) return;
  axesShown_ = shown;
  // The two toggle buttons and the Osy item, whose caption OsyCaption derives from axesShown_.
  Notify(Control::OsySpeedBtn);
  Notify(Control::BezosSpeedBtn);
  Notify(Control::Osy);
}

}  // namespace tekra
