/*
 * Lays out the circle dialog at fixed pixel places: four mode buttons in one group, three point
 * edits, a name edit, a bold check and the OK and Storno buttons. Bind then looks each control up
 * by the object name given here, so these names must match the circle form's lists.
 */
#include "ui/dialogs/circle_dialog.h"

namespace tekra {

CircleDialog::CircleDialog(CircleForm& model, Program& program, WindowHost& host, QWidget* parent)
    : FormView(model, program, host, 1, 341, 264, 204, parent), form_(model) {
  QButtonGroup* modes = NewGroup();
  AddFrame("ZadaniRG", "Zadání", 8, 8, 145, 129);
  AddRadio(modes, "BodyRB", "Body", 24, 32, 113, 17);
  AddRadio(modes, "StredaBodRB", "Středem a bodem", 24, 56, 113, 17);
  AddRadio(modes, "StredaPolRB", "Středem a poloměrem", 24, 80, 121, 17);
  AddRadio(modes, "ElipsaRB", "Elipsa", 24, 104, 113, 17);

  AddLabel("PrvniLbl", "1. bod:", 168, 24);
  AddEdit("PrvniE", 216, 16, 41, 21);
  AddLabel("DruhyLbl", "2. bod:", 168, 56);
  AddEdit("DruhyE", 216, 48, 41, 21);
  AddLabel("TretiLbl", "3. bod:", 168, 88);
  AddEdit("TretiE", 216, 80, 41, 21);
  AddLabel("JmenoLbl", "Jméno:", 168, 120);
  AddEdit("JmenoE", 216, 112, 41, 21);
  AddCheck("TucneCB", "Zobrazit tučně", 16, 144, 97, 17);
  AddOkAndStorno(56, 168, 136, 168);
  // Bound last, once every control it looks up exists.
  Bind();
}

}  // namespace tekra
