#include "constructions/step_state.h"

namespace tekra {

void EnableStepping(CommandState& commands) {
  commands.Enable({Control::KrokSpeedBtn, Control::KrokKrok});
  commands.LockCommands();
}

void EndStepping(CommandState& commands) {
  commands.Disable({Control::KrokSpeedBtn, Control::KrokKrok});
  commands.UnlockCommands();
}

bool SteppingEnabled(const CommandState& commands) {
  return commands.IsEnabled(Control::KrokSpeedBtn);
}

}  // namespace tekra
