#include "program/command_rule.h"

#include "drawing/view.h"
#include "program/program.h"

namespace tekra {

void ApplyCommandRule(const CommandFacts& f, CommandState& c) {
  const bool free = !f.waiting;
  const auto set = [&](std::initializer_list<Control> controls, bool on) {
    for (Control k : controls) c.SetEnabled(k, on);
  };

  // Always available: the file commands, printing, the windows, the axes
  // switches, the mode buttons and the menus themselves.
  set({Control::OpenBitBtn,
       Control::SaveBitBtn,
       Control::TiskBitBtn,
       Control::VykresBitBtn,
       Control::Vykres3DSpeedBtn,
       Control::OsySpeedBtn,
       Control::BezosSpeedBtn,
       Control::NormalSpeedBtn,
       Control::SklopeniSpeedBtn,
       Control::OtoceniSpeedBtn,
       Control::KonstrSpeedBtn,
       Control::Soubor,
       Control::Novy,
       Control::Otevrit,
       Control::Ulozit,
       Control::UlozitJako,
       Control::Tisk,
       Control::Konec,
       Control::Osovykriz,
       Control::Zakladni,
       Control::Osy,
       Control::Rezimy,
       Control::Normal,
       Control::Sklopeni,
       Control::Otoceni,
       Control::Konstrukce,
       Control::Objekty,
       Control::Operace,
       Control::Upravy,
       Control::SeznamObjektu,
       Control::NaposledyOtevrene},
      true);
  // Fitting the view, exporting a picture and the help read the drawing
  // only: always available.
  set({Control::ZobrazitVse, Control::ExportObrazku, Control::NapovedaMenu, Control::Napoveda,
       Control::OProgramu},
      true);
  // The command line and a script file play lines that are refused, each
  // by its own rule, while their command is not available.
  set({Control::PrikazovyRadek, Control::SpustitSkript}, true);

  // The view commands that need the axis cross. Exceptions: the menu items
  // "Zvětšit" and "Zmenšit" stay available without the axes; "Zmenšit" in
  // both forms ends at the smallest unit.
  set({Control::ZakladniKriz, Control::ZaklStredBitBtn, Control::ZakladniStred,
       Control::JinyStredBitBtn, Control::JinyStred, Control::ZvetsitBitBtn, Control::Jednotka},
      f.axesShown);
  c.SetEnabled(Control::Zvetsit, true);
  c.SetEnabled(Control::ZmensitBitBtn, f.axesShown && f.unitAboveSmallest);
  c.SetEnabled(Control::Zmensit, f.unitAboveSmallest);

  // The object commands are locked while a construction waits for its next
  // step. Exception: the plane button is offered after the normal mode's
  // button only, its menu item in every mode.
  set({Control::BodBitBtn, Control::Bod, Control::UseckaBitBtn, Control::Usecka,
       Control::PrimkaBitBtn, Control::Primka, Control::Rovina, Control::KruzniceBitBtn,
       Control::Kruznice},
      free);
  c.SetEnabled(Control::RovinaBitBtn, free && f.offers.modeButton == DrawingMode::Normal);
  set({Control::PrunikBitBtn, Control::Prunik}, free && f.offers.intersection);
  set({Control::SklopOtocSpeedBtn, Control::SklopOtoc}, free && f.offers.foldRotate);
  set({Control::KrokSpeedBtn, Control::KrokKrok}, f.waiting);

  // Editing. Delete all stays available during a construction: it ends it.
  set({Control::SmazPoslSpeedBtn, Control::SmazPosl},
      free && (f.offers.undo || f.placementWaiting));
  c.SetEnabled(Control::SmazKonstrSpeedBtn, free && f.offers.constructionButton);
  c.SetEnabled(Control::SmazKonstr, free && f.offers.constructionItem);
  set({Control::SmazVseBitBtn, Control::SmazVse}, f.offers.deleteAll);
  c.SetEnabled(Control::ObnovSmazane, free && f.redo);
}

void CommandOffers::PlaybackEnded() {
  undo = deleteAll = intersection = foldRotate = true;
  constructionButton = constructionItem = true;
}

CommandFacts FactsOf(const Program& program) {
  CommandFacts f;
  f.waiting = program.step.waiting;
  f.axesShown = program.commands.AxesShown();
  f.unitAboveSmallest = program.view.Unit > kSmallestUnit;
  f.offers = program.offers;
  f.redo = program.removed.Available(*program.document);
  f.placementWaiting = program.placement.has_value();
  return f;
}

void UpdateCommands(Program& program) {
  ApplyCommandRule(FactsOf(program), program.commands);
}

}  // namespace tekra
