/*
 * Builds the point dialog: five mode buttons in the frame named "ZadaniRG", the name edit and
 * three coordinate edits with their labels, one check box, and OK and Storno. Each control sits at
 * a fixed client-area place under the model's name for it, and Bind then ties them to the model.
 */
#include "ui/dialogs/point_dialog.h"

namespace tekra {

PointDialog::PointDialog(PointForm& model, Program& program, WindowHost& host, QWidget* parent)
    : FormView(model, program, host, 0, 342, 273, 201, parent), form_(model) {
  QButtonGroup* modes = NewGroup();
  AddFrame("ZadaniRG", "Zadání", 8, 8, 145, 153);
  AddRadio(modes, "SouradniceRB", "Udáním souřadnic", 24, 32, 113, 17);
  AddRadio(modes, "MysRB", "Kurzorem", 24, 56, 113, 17);
  AddRadio(modes, "PrimkaRB", "Leží na přímce", 24, 80, 113, 17);
  AddRadio(modes, "RovinaRB", "Leží v rovině", 24, 104, 113, 17);
  AddRadio(modes, "UseckaRB", "Střed úsečky", 24, 128, 113, 17);

  AddLabel("JmenoLbl", "Jméno:", 168, 24);
  AddEdit("JmenoE", 224, 16, 41, 21);
  AddLabel("PrvniLbl", "Osa X:", 168, 56);
  AddEdit("PrvniE", 224, 48, 41, 21);
  AddLabel("DruhyLbl", "Osa Y:", 168, 88);
  AddEdit("DruhyE", 224, 80, 41, 21);
  AddLabel("TretiLbl", "Osa Z:", 168, 120);
  AddEdit("TretiE", 224, 112, 41, 21);
  AddCheck("TucneCB", "Zobrazit tučně", 168, 144, 97, 17);
  // Side by side at y 168, just below the frame, which ends at 8+153 = 161.
  AddOkAndStorno(56, 168, 136, 168);
  // Binds by the names given above and shows the model's state.
  Bind();
}

}  // namespace tekra
