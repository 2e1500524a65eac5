/*
 * Builds the line dialog: eight mode buttons in the "Zadání" frame, three labelled edits, three
 * check boxes, and OK and Storno, each at a fixed client-area place and named as the form model
 * names it. The buttons at x 48 are the sub-options of "Kolmice" and "Roviny", which sit at x 24.
 * Bind then ties the controls to the model.
 */
#include "ui/dialogs/line_dialog.h"

namespace tekra {

LineDialog::LineDialog(LineForm& model, Program& program, WindowHost& host, QWidget* parent)
    : FormView(model, program, host, 2, 322, 260, 223, parent), form_(model) {
  // One group: checking a sub-option takes the check from the option above it.
  QButtonGroup* modes = NewGroup();
  AddFrame("ZadaniGB", "Zadání", 8, 8, 137, 177);
  AddRadio(modes, "BodyRB", "Dvěma body", 24, 24, 89, 17);
  AddRadio(modes, "RovnobezkaRB", "Rovnoběžka", 24, 48, 89, 17);
  AddRadio(modes, "KolmiceRB", "Kolmice", 24, 72, 89, 17);
  // Indented 24 pixels under "Kolmice", but still in the same group as the other seven.
  AddRadio(modes, "KolPrimRB", "Na přímku", 48, 88, 73, 17);
  AddRadio(modes, "KolRovRB", "K rovině", 48, 104, 73, 17);
  AddRadio(modes, "RovinaRB", "Roviny", 24, 120, 97, 17);
  AddRadio(modes, "HlavniRB", "Hlavní", 48, 136, 81, 17);
  AddRadio(modes, "SpadovaRB", "Spádová", 48, 152, 81, 17);

  AddLabel("PrvniLbl", "1. bod:", 160, 24);
  AddEdit("PrvniE", 216, 16, 41, 21);
  AddLabel("DruhyLbl", "2. bod:", 160, 56);
  AddEdit("DruhyE", 216, 48, 41, 21);
  AddLabel("JmenoLbl", "Jméno:", 160, 88);
  AddEdit("JmenoE", 216, 80, 41, 21);
  AddCheck("TucneCB", "Zobrazit tučně", 160, 112, 97, 17);
  AddCheck("VysledekCB", "Jen výsledek", 160, 136, 97, 17);
  AddCheck("KrokCB", "Krok po kroku", 160, 160, 97, 17);
  // Both buttons at y 192, below the frame, which ends at 8+177 = 185.
  AddOkAndStorno(56, 192, 136, 192);
  // Must come after every control is made, since the binding finds them by name.
  Bind();
}

}  // namespace tekra
