// The names the dialogs offer for the next new point, line and plane.
#pragma once

#include <string>

namespace tekra {

struct DefaultNames {
  std::string DefaultPointLetter = "A";
  std::string DefaultLineLetter = "a";
  std::string DefaultPlaneLetter = "a";

  void Reset() { *this = DefaultNames{}; }
};

}  // namespace tekra
