/*
 * Lays out the fold/rotate dialog at fixed pixel places: one button group for the operation and a
 * second for the object, three edits with labels, three check boxes and OK/Storno. Bind then ties
 * the controls to the form model by the object names given here.
 */
#include "ui/dialogs/fold_rotate_dialog.h"

namespace tekra {

FoldRotateDialog::FoldRotateDialog(FoldRotateForm& model, Program& program, WindowHost& host,
                                   QWidget* parent)
    : FormView(model, program, host, 2, 322, 248, 250, parent), form_(model) {
  // Two separate groups, so an operation and an object are each checked at the same time.
  QButtonGroup* operation = NewGroup();
  AddFrame("ZadaniRG", "Zadání", 8, 8, 121, 81);
  AddRadio(operation, "SklopeniRB", "Sklopení", 32, 32, 81, 17);
  AddRadio(operation, "OtoceniRB", "Otočení", 32, 56, 73, 17);

  // The object buttons sit in their frame.
  QButtonGroup* object = NewGroup();
  QGroupBox* ObjektGB = AddFrame("ObjektGB", "Objekt", 8, 96, 121, 105);
  // These coordinates are within the frame, since the frame is their parent: 24,24 lies inside the
  // frame placed at 8,96.
  AddRadio(object, "BodRB", "Bodu", 24, 24, 81, 17, ObjektGB);
  AddRadio(object, "PrimkaRB", "Přímky", 24, 48, 73, 17, ObjektGB);
  AddRadio(object, "RovinaRB", "Roviny", 24, 72, 73, 17, ObjektGB);

  AddLabel("PrvniLbl", "Bod:", 144, 24);
  AddEdit("PrvniE", 200, 16, 41, 21);
  AddLabel("DruhyLbl", "Na přímce:", 144, 56);
  AddEdit("DruhyE", 200, 48, 41, 21);
  AddLabel("JmenoLbl", "Jméno:", 144, 88);
  AddEdit("JmenoE", 200, 80, 41, 21);
  AddCheck("TucneCB", "Zobrazit tučně", 144, 136, 89, 17);
  AddCheck("VysledekCB", "Jen výsledek", 144, 160, 89, 17);
  AddCheck("KrokCB", "Krok po kroku", 144, 184, 89, 17);
  AddOkAndStorno(48, 216, 128, 216);
  // Bound last, after every named control exists.
  Bind();
}

}  // namespace tekra
