// Names as the user reads them. A plane's name is stored with a leading "&"
// and shown in Greek: the letter that the classic symbol font shows for each
// Latin letter. Names made from a plane's name keep its "&" inside them (the
// slope line s&a, the point R&a&b where two planes meet, the contour line
// h(3)&a) and read sα, Rαβ, h(3)α. Stored names never change; only what is
// written on screen, on paper and in messages does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tekra {

// Every Latin letter a-z, A-Z turned into its Greek letter of the symbol
// font; anything else stays as it is. Text is UTF-8.
std::string SymbolToGreek(std::string_view utf8);

// A run of a shown name: plain text, or a plane's name in Greek (which the
// drawing writes in its Greek font).
struct NamePiece {
  std::string text;  // UTF-8
  bool greek = false;
};

// A name (UTF-8) cut into the runs the user reads. A "&" followed by a
// Latin letter or a digit begins a plane's name: the "&" goes, and the
// letters and digits after it, up to the next other character, form a Greek
// run (digits stay digits). A "&" followed by anything else (nothing,
// another "&", a blank, a letter with a diacritic) is written as it is.
std::vector<NamePiece> ShownPieces(std::string_view utf8);

// The same runs joined: the text of a name as the user reads it.
std::string ShownText(std::string_view utf8);

// A stored name (Windows-1250 bytes) as the user reads it, in UTF-8.
std::string ShownName(std::string_view stored);

// A plane's name as typed into a plane edit (UTF-8, without its "&"; a
// leading "&" is dropped) as the edit shows it: wholly Greek.
std::string ShownPlaneName(std::string_view typed);

}  // namespace tekra
