// The constructions as the dialogs start them: the typed names looked up,
// the construction run on the program's document and step state, and what
// the main window shows afterwards.
#pragma once

#include <string>

#include "constructions/fold_rotate.h"
#include "program/program.h"

namespace tekra {

// The work behind "Sklop nebo otoč" (see RunFoldOrRotation). Both windows
// are to be repainted when the construction starts; on refusal nothing
// changes.
Refused StartFoldOrRotation(Program& program, const FoldRotateRequest& request);

// The line dialog's "K rovině" (see RunPerpendicularToPlane). n is as typed
// (UTF-8), already decorated as the drawing mode wants it; style is the
// style of the result (2 in construction mode, 1 bold, else 0). The caller
// has nothing more to store or log. Does not repaint.
Refused StartPerpendicularToPlane(Program& program, const TPointRec& A, const TPlaneRec& rho,
                                  const std::string& n, int style, DriveMode drive);

// The intersection dialog's "Rovin" when the traces were found parallel
// (see RunPlanesIntersection). Parallel planes are said through the
// program's messages as an intersection that does not exist: nothing is
// stored and nothing is returned. n is as typed (UTF-8). Does not repaint.
Refused StartPlanesIntersection(Program& program, int i1, int i2, const std::string& n, int style,
                                DriveMode drive);

}  // namespace tekra
