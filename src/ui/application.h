// Start-up of the windowed program.
#pragma once

namespace tekra {

// Runs the program with its windows; argv may name one drawing to open.
int RunApplication(int argc, char** argv);

}  // namespace tekra
