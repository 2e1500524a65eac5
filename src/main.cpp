/*
 * Dispatches on the arguments after the program name. The export command is tested before the
 * script command, and each returns its own exit code. Anything else starts the application with
 * argc and argv unchanged.
 */
#include <iostream>
#include <string>
#include <vector>

#include "ui/application.h"
#include "ui/export.h"
#include "ui/script_runner.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (tekra::IsExportCommand(args)) return tekra::RunExport(args, std::cerr);
  if (tekra::IsScriptCommand(args)) return tekra::RunScript(args, std::cin, std::cout, std::cerr);
  return tekra::RunApplication(argc, argv);
}
