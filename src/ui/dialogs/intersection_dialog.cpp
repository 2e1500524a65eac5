/*
 * Builds the intersection dialog: five mode buttons in one exclusive group inside the "Zadání"
 * frame, three labelled edits, three check boxes, and OK and Storno. Each control sits at a fixed
 * place in the client area and is named as the form model names it; Bind then ties them to the
 * model and shows its state.
 */
#include "ui/dialogs/intersection_dialog.h"

namespace tekra {

IntersectionDialog::IntersectionDialog(IntersectionForm& model, Program& program, WindowHost& host,
                                       QWidget* parent)
    : FormView(model, program, host, 3, 351, 268, 194, parent), form_(model) {
  // One group for all five, so checking any mode takes the check from the other four.
  QButtonGroup* modes = NewGroup();
  AddFrame("ZadaniGB", "Zadání", 8, 8, 137, 145);
  AddRadio(modes, "PrimkyRB", "Přímek", 24, 24, 97, 17);
  AddRadio(modes, "PrimKruzRB", "Přímky s kružnicí", 24, 48, 105, 17);
  AddRadio(modes, "PrimRovRB", "Přímky s rovinou", 24, 72, 105, 17);
  AddRadio(modes, "RovinyRB", "Rovin", 24, 96, 97, 17);
  AddRadio(modes, "KruzniceRB", "Kružnic", 24, 120, 97, 17);

  AddLabel("PrvniLbl", "1. přímka:", 160, 24);
  AddEdit("PrvniE", 216, 16, 41, 21);
  AddLabel("DruhyLbl", "2. přímka:", 160, 56);
  AddEdit("DruhyE", 216, 48, 41, 21);
  AddLabel("TretiLbl", "Bod:", 160, 88);
  AddEdit("TretiE", 216, 80, 41, 21);
  AddCheck("TucneCB", "Zobrazit tučně", 160, 120, 97, 17);
  AddCheck("VysledekCB", "Jen výsledek", 160, 144, 97, 17);
  AddCheck("KrokCB", "Krok po kroku", 160, 168, 97, 17);
  // OK at (0,160) and Storno at (80,160), each 75 by 25; below the frame, which ends at 8+145 =
  // 153.
  AddOkAndStorno(0, 160, 80, 160);
  // Last step: Bind matches the controls made above to the model by their names.
  Bind();
}

}  // namespace tekra
