#include "ui/dialogs/plane_dialog.h"

namespace tekra {

PlaneDialog::PlaneDialog(PlaneForm& model, Program& program, WindowHost& host, QWidget* parent)
    : FormView(model, program, host, 2, 314, 273, 231, parent), form_(model) {
  QButtonGroup* modes = NewGroup();     // the seven in the frame
  QButtonGroup* families = NewGroup();  // "Rovnoběžná" and "Kolmá" on the form
  QGroupBox* frame = AddFrame("ZadaniGB", "Zadání:", 8, 8, 145, 217);
  AddRadio(modes, "BodyRB", "Body", 24, 24, 113, 17);
  AddRadio(modes, "BodaprimkaRB", "Bodem a přímkou", 24, 48, 105, 17);
  AddRadio(modes, "SouradniceRB", "Souřadnicemi", 24, 72, 105, 17);
  // The sub-options sit in the frame, below the two buttons on the form
  // that lead to them; read as places in the client area they would cover
  // those buttons.
  AddRadio(families, "RovnobeznaRB", "Rovnoběžná", 24, 104, 105, 17);
  AddRadio(modes, "RovPrimRB", "s přímkou", 48, 112, 89, 17, frame);
  AddRadio(modes, "RovRovRB", "s rovinou", 48, 128, 89, 17, frame);
  AddRadio(families, "KolmaRB", "Kolmá", 24, 160, 105, 17);
  AddRadio(modes, "KolPrimRB", "na přímku", 48, 168, 89, 17, frame);
  AddRadio(modes, "KolRovRB", "na rovinu", 48, 184, 89, 17, frame);

  AddLabel("PrvniLbl", "1. bod:", 168, 24);
  AddEdit("PrvniE", 224, 16, 41, 21);
  AddLabel("DruhyLbl", "2. bod:", 168, 56);
  AddEdit("DruhyE", 224, 48, 41, 21);
  AddLabel("TretiLbl", "3. bod:", 168, 88);
  AddEdit("TretiE", 224, 80, 41, 21);
  AddLabel("Jmenolbl", "Jméno:", 168, 120);
  AddEdit("JmenoE", 224, 112, 41, 21);
  AddCheck("TucneCB", "Zobrazit tučně", 168, 144, 97, 17);
  AddOkAndStorno(176, 168, 176, 200);
  Bind();
}

}  // namespace tekra
