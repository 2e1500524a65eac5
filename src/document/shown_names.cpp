#include "document/shown_names.h"

#include "document/cp1250.h"

namespace tekra {

namespace {

// Greek letters for a..z and A..Z, in the order of the Latin alphabet, as
// the symbol font draws them.
constexpr std::u32string_view kLower = U"αβχδεφγηιϕκλμνοπθρστυϖωξψζ";
constexpr std::u32string_view kUpper = U"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";

// A character of a plane's name. Bytes of a multi-byte UTF-8 character are
// never ASCII, so texts are walked byte by byte.
bool InPlaneName(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

void AppendSymbol(std::string& out, char c) {
  if (c >= 'a' && c <= 'z')
    AppendUtf8(out, kLower[static_cast<std::size_t>(c - 'a')]);
  else if (c >= 'A' && c <= 'Z')
    AppendUtf8(out, kUpper[static_cast<std::size_t>(c - 'A')]);
  else
    out += c;
}

}  // namespace

std::string SymbolToGreek(std::string_view utf8) {
  std::string out;
  for (char c : utf8) AppendSymbol(out, c);
  return out;
}

std::vector<NamePiece> ShownPieces(std::string_view utf8) {
  std::vector<NamePiece> pieces;
  const auto piece = [&](bool greek) -> std::string& {
    if (pieces.empty() || pieces.back().greek != greek) pieces.push_back({{}, greek});
    return pieces.back().text;
  };
  std::size_t i = 0;
  while (i < utf8.size()) {
    const char c = utf8[i++];
    if (c != '&' || i == utf8.size() || !InPlaneName(utf8[i])) {
      piece(false) += c;
      continue;
    }
    std::string& greek = piece(true);
    while (i < utf8.size() && InPlaneName(utf8[i])) AppendSymbol(greek, utf8[i++]);
  }
  return pieces;
}

std::string ShownText(std::string_view utf8) {
  std::string out;
  for (const NamePiece& p : ShownPieces(utf8)) out += p.text;
  return out;
}

std::string ShownName(std::string_view stored) {
  return ShownText(Cp1250ToUtf8(stored));
}

std::string ShownPlaneName(std::string_view typed) {
  if (!typed.empty() && typed.front() == '&') typed.remove_prefix(1);
  return SymbolToGreek(typed);
}

}  // namespace tekra
