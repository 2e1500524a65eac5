#include "program/edit_commands.h"

namespace tekra {

void FollowLog(const LogChange& change, CommandState& commands) {
  if (!change.logEmpty) return;
  commands.Disable({Control::SmazPoslSpeedBtn, Control::SmazPosl});
  // The objects of an opened drawing are in no log: while they are there,
  // there is still something to delete.
  if (!change.recordsLeft)
    commands.Disable({Control::SmazVseBitBtn, Control::SmazVse, Control::SmazKonstrSpeedBtn,
                      Control::SmazKonstr});
}

void UndoLastAction(Document& doc, CommandState& commands) {
  FollowLog(UndoLastAction(doc), commands);
}

void DeleteConstruction(Document& doc, CommandState& commands) {
  DeleteConstruction(doc);
  commands.SetEnabled(Control::SmazKonstrSpeedBtn, false);
}

void DeleteAll(Document& doc, CommandState& commands, DefaultNames& names) {
  DeleteAll(doc);
  commands.Disable({Control::SmazPoslSpeedBtn, Control::SmazPosl, Control::SmazKonstrSpeedBtn,
                    Control::SmazKonstr, Control::SmazVseBitBtn, Control::SmazVse,
                    Control::SklopOtocSpeedBtn, Control::SklopOtoc, Control::KrokSpeedBtn,
                    Control::KrokKrok, Control::PrunikBitBtn, Control::Prunik});
  names.Reset();
}

}  // namespace tekra
