// The rules the program's state keeps between commands, with those of the
// document: what the tests run after every operation and a debug build (or
// one configured with TEKRA_CHECK_DOCUMENT) after every command.
#pragma once

#include <string>
#include <vector>

#include "program/program.h"

namespace tekra {

// The rule of the step-by-step playback: a phase is set only while a
// construction waits for the step command, and a construction that waits
// has a phase and a kind.
std::vector<std::string> StepProblems(const Program& program);

// DocumentProblems of the program's document and StepProblems; empty when
// everything is sound.
std::vector<std::string> ProgramProblems(const Program& program);

// Whether CheckAfterCommand checks anything: in a build without NDEBUG or
// with TEKRA_CHECK_DOCUMENT, or when the environment variable
// TEKRA_CHECK_DOCUMENT is set to something other than 0.
bool CheckingAfterCommands();

// Called by the shell after every command: in a checking build, a broken rule
// ends the program with the problems on standard error; otherwise nothing.
void CheckAfterCommand(const Program& program);

}  // namespace tekra
