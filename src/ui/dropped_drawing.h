// What a drag brings onto the main window or the drawing window.
#pragma once

#include <QString>

class QMimeData;

namespace tekra {

// The drawing file a drag carries: one local file whose name ends in ".tkr";
// empty for anything else, which the windows do not take.
QString DroppedDrawing(const QMimeData* data);

}  // namespace tekra
