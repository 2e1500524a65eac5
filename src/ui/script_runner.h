// The command line "tekra1 --script SCRIPT [--keep-going]": the lines of a
// drawing script played, without a display, on an empty drawing through the
// dialogs' form models and the main window's commands, as a user would click
// and type them (see program/script_reader.h for a line's words and
// program/script_player.h for how they are played). Qt is started only for
// a picture export.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace tekra {

// True when the arguments (without the program name) ask for a script.
bool IsScriptCommand(const std::vector<std::string>& args);

// Runs the script named in args ("-": the script is read from in). A refused
// line is reported on err as "SCRIPT:LINE: message"; other messages of the
// program (information boxes) go to out in the same form, and so does the
// listing of "vypis". Without "--keep-going" the run stops at the first
// refused line. Returns the exit status: 0 when every line was accepted,
// 1 otherwise.
int RunScript(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
              std::ostream& err);

}  // namespace tekra
