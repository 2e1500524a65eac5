#include "ui/window_host.h"

namespace tekra {

void ShowWork(WindowHost& host, Program& program, const ScreenWork& work) {
  // Asking for a canvas queues its window's paint: only when it is drawn on.
  if (PaintsOver(work)) PaintOver(host.DrawingCanvas(), host.SpaceCanvas(), program, work);
  if (work.windows.clickMode) host.ClickModeChanged();
  if (work.windows.repaint) host.RepaintBoth();
}

void ShowWork(WindowHost& host, Program& program, const WindowChanges& windows) {
  ScreenWork work;
  work.windows = windows;
  ShowWork(host, program, work);
}

}  // namespace tekra
