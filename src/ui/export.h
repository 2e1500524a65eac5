// The command line "tekra1 --export IN.tkr OUT [--view plan|3d] [--size WxH]
// [--no-axes]": works without a display and without message boxes.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tekra {

// True when the arguments (without the program name) ask for an export.
bool IsExportCommand(const std::vector<std::string>& args);

// Runs the export; messages go to err. Returns the exit status: 0 when OUT
// was written, 1 otherwise (and then OUT is not written).
int RunExport(const std::vector<std::string>& args, std::ostream& err);

}  // namespace tekra
