#include "drawing/canvas.h"

#include <string_view>

#include "document/cp1250.h"

namespace tekra {

namespace {
// Greek letters for a..z and A..Z, in the order of the Latin alphabet.
constexpr std::u32string_view kLower = U"αβχδεφγηιϕκλμνοπθρστυϖωξψζ";
constexpr std::u32string_view kUpper = U"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";

}  // namespace

std::string SymbolToGreek(const std::string& latinUtf8) {
  std::string out;
  for (char ch : latinUtf8) {
    if (ch >= 'a' && ch <= 'z') {
      AppendUtf8(out, kLower[static_cast<std::size_t>(ch - 'a')]);
    } else if (ch >= 'A' && ch <= 'Z') {
      AppendUtf8(out, kUpper[static_cast<std::size_t>(ch - 'A')]);
    } else {
      out += ch;
    }
  }
  return out;
}

}  // namespace tekra
