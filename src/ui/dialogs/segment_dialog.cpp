/*
 * Builds the segment dialog: five mode buttons in one group inside the "Zadání" frame, four
 * labelled edits, a check box, and OK and Storno. "Na přímce", "Rovnoběžná" and "Kolmá" are
 * indented under "Velikostí" as the ways of giving the size. Bind then ties the named controls to
 * the model.
 */
#include "ui/dialogs/segment_dialog.h"

namespace tekra {

SegmentDialog::SegmentDialog(SegmentForm& model, Program& program, WindowHost& host,
                             QWidget* parent)
    : FormView(model, program, host, 2, 347, 267, 198, parent), form_(model) {
  // One group: the ways of giving the size take the check from "Velikostí".
  QButtonGroup* modes = NewGroup();
  AddFrame("ZadaniGB", "Zadání", 8, 8, 137, 129);
  AddRadio(modes, "BodyRB", "Body", 16, 24, 81, 17);
  AddRadio(modes, "VelikostRB", "Velikostí", 16, 48, 113, 17);
  AddRadio(modes, "PrimkaRB", "Na přímce", 40, 64, 89, 17);
  AddRadio(modes, "RovnobeznaRB", "Rovnoběžná", 40, 80, 89, 17);
  AddRadio(modes, "KolmaRB", "Kolmá", 40, 96, 81, 17);

  AddLabel("Bod1Lbl", "Z bodu:", 160, 16);
  AddEdit("Bod1E", 216, 8, 41, 21);
  AddLabel("Bod2Lbl", "Do bodu:", 160, 48);
  AddEdit("Bod2E", 216, 40, 41, 21);
  AddLabel("PrimLbl", "Na přímce:", 160, 80);
  AddEdit("PrimE", 216, 72, 41, 21);
  AddLabel("VelikostLbl", "Velikost:", 160, 112);
  // Wider than the other edits: 57 pixels from x 208, so it ends at 265 inside the client width of
  // 267.
  AddEdit("VelikostE", 208, 104, 57, 21);
  // Under the frame (8+129 = 137) on the left, not in the column of edits.
  AddCheck("TucneCB", "Zobrazit tučně", 24, 144, 97, 17);
  AddOkAndStorno(56, 168, 136, 168);
  // Last step, once all the named controls exist.
  Bind();
}

}  // namespace tekra
