// The enabled state of every button and menu item of the main window, the
// down state of the toggle buttons, the check marks of the mode menu and the
// caption of the axes menu item. The core changes this model; the shell
// mirrors it onto the real widgets. A button and the menu item with the same
// command are separate entries, because the rules sometimes treat them apart.
#pragma once

#include <array>
#include <functional>
#include <string_view>

namespace tekra {

enum class Control {
  // Toolbar
  OpenBitBtn,
  SaveBitBtn,
  TiskBitBtn,
  VykresBitBtn,
  Vykres3DSpeedBtn,
  OsySpeedBtn,
  BezosSpeedBtn,
  JinyStredBitBtn,
  ZaklStredBitBtn,
  ZvetsitBitBtn,
  ZmensitBitBtn,
  NormalSpeedBtn,
  SklopeniSpeedBtn,
  OtoceniSpeedBtn,
  KonstrSpeedBtn,
  BodBitBtn,
  UseckaBitBtn,
  PrimkaBitBtn,
  RovinaBitBtn,
  KruzniceBitBtn,
  PrunikBitBtn,
  SklopOtocSpeedBtn,
  KrokSpeedBtn,
  SmazPoslSpeedBtn,
  SmazKonstrSpeedBtn,
  SmazVseBitBtn,
  // Menu
  Soubor,
  Novy,
  Otevrit,
  Ulozit,
  UlozitJako,
  Tisk,
  Konec,
  Osovykriz,
  ZakladniKriz,
  ZakladniStred,
  JinyStred,
  Jednotka,
  Zvetsit,
  Zmensit,
  Zakladni,
  Osy,
  Rezimy,
  Normal,
  Sklopeni,
  Otoceni,
  Konstrukce,
  Objekty,
  Bod,
  Usecka,
  Primka,
  Rovina,
  Kruznice,
  Operace,
  Prunik,
  SklopOtoc,
  KrokKrok,
  Upravy,
  SmazPosl,
  SmazKonstr,
  SmazVse,
  SeznamObjektu,
  NaposledyOtevrene,
  ObnovSmazane,
  // Added after the original menus: "Zobrazit vše" in "Osový kříž", "Export
  // obrázku…" in "Soubor", and the last menu "Nápověda" with its two items.
  ZobrazitVse,
  ExportObrazku,
  NapovedaMenu,
  Napoveda,
  OProgramu,
  // "Příkazový řádek" at the end of "Objekty", "Spustit skript…" at the end
  // of "Soubor".
  PrikazovyRadek,
  SpustitSkript,
  kCount
};

inline constexpr int kControlCount = static_cast<int>(Control::kCount);

// The control's name as the program's documents spell it.
std::string_view ControlName(Control c);

// The drawing mode is the mode button that is down.
enum class DrawingMode { Normal, Fold, Rotation, Construction };

class CommandState {
 public:
  CommandState() { Reset(); }
  // Everything as at start-up.
  void Reset();

  bool IsEnabled(Control c) const { return enabled_[Index(c)]; }
  void SetEnabled(Control c, bool on);
  void Enable(std::initializer_list<Control> cs) {
    for (Control c : cs) SetEnabled(c, true);
  }
  void Disable(std::initializer_list<Control> cs) {
    for (Control c : cs) SetEnabled(c, false);
  }

  // Which mode button is down.
  DrawingMode Mode() const { return mode_; }
  void SetModeButton(DrawingMode m);
  // Which item of the mode menu carries the check mark; it follows the menu,
  // not the buttons.
  DrawingMode CheckedModeItem() const { return checkedMode_; }
  void SetCheckedModeItem(DrawingMode m);

  // OsySpeedBtn down (axes shown) or BezosSpeedBtn down.
  bool AxesShown() const { return axesShown_; }
  void SetAxesShown(bool shown);
  // The caption of the menu item Osy: the opposite of the current state.
  std::string_view OsyCaption() const { return axesShown_ ? "Bez os" : "Osy"; }

  // Called after every change, with the control that changed (for the
  // toggles, mode items and the Osy caption: the control whose look changed).
  std::function<void(Control)> onChange;

 private:
  static int Index(Control c) { return static_cast<int>(c); }
  void Notify(Control c) {
    if (onChange) onChange(c);
  }

  std::array<bool, kControlCount> enabled_{};
  DrawingMode mode_ = DrawingMode::Normal;
  DrawingMode checkedMode_ = DrawingMode::Normal;
  bool axesShown_ = true;
};

}  // namespace tekra
