// Elevations written as the drawing's labels and the names of principal
// lines write them.
#pragma once

#include <string>

namespace tekra {

// An elevation as its label shows it: whole numbers without decimals, others
// with one decimal ("3", "2.5", "-1").
std::string ElevationText(long double z);
// The elevation text of an earlier point in a row of coincident labels, which
// decides whether to write decimals from z rounded to one decimal: 2.04
// gives "2" there.
std::string RowElevationText(long double z);

}  // namespace tekra
