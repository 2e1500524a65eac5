// The program's own texts are Czech with their diacritics. This reads every
// string literal in the sources and looks for words that are known to be
// written without them ("ješte" for "ještě", "prumetna" for "průmětna"), so
// that such a text cannot come back unnoticed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "program/command_state.h"

namespace tekra {
namespace {

struct Literal {
  std::string file;
  int line;
  std::string text;
};

// The string literals of a C++ source (comments and character literals
// skipped; escapes kept as written).
std::vector<Literal> LiteralsOf(const std::string& file, const std::string& code) {
  std::vector<Literal> out;
  int line = 1;
  std::size_t i = 0;
  const auto at = [&](std::size_t k) { return k < code.size() ? code[k] : '\0'; };
  while (i < code.size()) {
    const char c = code[i];
    if (c == '\n') {
      ++line;
      ++i;
    } else if (c == '/' && at(i + 1) == '/') {
      while (i < code.size() && code[i] != '\n') ++i;
    } else if (c == '/' && at(i + 1) == '*') {
      i += 2;
      while (i < code.size() && !(code[i] == '*' && at(i + 1) == '/')) line += code[i++] == '\n';
      i += 2;
    } else if (c == '\'') {
      ++i;
      while (i < code.size() && code[i] != '\'') i += code[i] == '\\' ? 2 : 1;
      ++i;
    } else if (c == '"') {
      ++i;
      std::string text;
      while (i < code.size() && code[i] != '"') {
        if (code[i] == '\\') text += code[i++];
        text += code[i++];
      }
      ++i;
      out.push_back({file, line, text});
    } else if (c == '#' && code.compare(i, 8, "#include") == 0) {
      while (i < code.size() && code[i] != '\n') ++i;
    } else {
      ++i;
    }
  }
  return out;
}

std::vector<Literal> ProgramLiterals() {
  std::vector<Literal> all;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(TEKRA1_SOURCE_DIR)) {
    const auto ext = entry.path().extension();
    if (ext != ".cpp" && ext != ".h") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string code{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto found = LiteralsOf(entry.path().string(), code);
    all.insert(all.end(), found.begin(), found.end());
  }
  return all;
}

// Words (lower case) of a text: runs of ASCII letters and of any bytes of
// UTF-8 letters outside ASCII.
std::vector<std::string> WordsOf(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (unsigned char c : text) {
    if (std::isalpha(c) || c >= 0x80) {
      word += static_cast<char>(std::tolower(c));
    } else {
      if (!word.empty()) words.push_back(word);
      word.clear();
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

// Czech words of the program's texts as they must not be written: without
// their diacritics, or with only some of them.
const std::set<std::string> kUndiacritised = {
    "jeste",      "ješte",      "jestě",      "nepripustny", "nepřipustny",  "nepripustný",
    "prumetna",   "prumetne",   "prumetnou",  "prumetnu",    "průmetna",     "prumětna",
    "neni",       "cislo",      "nazev",      "vhodny",      "jiz",          "primka",
    "primky",     "primku",     "primce",     "primek",      "primkou",      "usecka",
    "usecky",     "usecku",     "useckou",    "kruznice",    "kruznici",     "kruznic",
    "rovnobezna", "rovnobezne", "rovnobezny", "mimobezne",   "neprotina",    "neprotinaji",
    "nejdrive",   "stopnik",    "stopniku",   "stopnikem",   "prusecik",     "pudorys",
    "otocit",     "otoc",       "sklopeni",   "otoceni",     "kolma",        "kolme",
    "lezi",       "nelezi",     "spadova",    "spadove",     "musi",         "prilis",
    "zadny",      "zadne",      "zadna",      "souradnice",  "souradnicemi", "vysledek",
    "tucne",      "ulozit",     "otevrit",    "vetsi",       "nez",          "zaznamu",
    "vykresu",    "soucasne",   "tretiho",
};

TEST(MessageTexts, NoKnownWordLacksItsDiacritics) {
  // The names of controls and of the kinds of name checks are identifiers,
  // not texts: a literal that is exactly one of them is left alone.
  std::set<std::string> identifiers = {"Cislo", "Jmeno", "Bod", "Primka", "Rovina"};
  for (int c = 0; c < kControlCount; ++c)
    identifiers.insert(std::string(ControlName(static_cast<Control>(c))));

  const std::vector<Literal> literals = ProgramLiterals();
  ASSERT_GT(literals.size(), 500u) << "the sources were not found at " << TEKRA1_SOURCE_DIR;
  // The scan sees the texts it is about.
  const auto holds = [&](const std::string& text) {
    return std::ranges::any_of(literals, [&](const Literal& l) { return l.text == text; });
  };
  EXPECT_TRUE(holds("Nejdříve něco zadej!"));
  EXPECT_TRUE(holds("Přímky jsou mimoběžné"));

  for (const Literal& l : literals) {
    if (identifiers.contains(l.text)) continue;
    for (const std::string& w : WordsOf(l.text))
      EXPECT_FALSE(kUndiacritised.contains(w))
          << l.file << ":" << l.line << ": \"" << l.text << "\" writes \"" << w << "\"";
  }
}

TEST(MessageTexts, TheScanFindsWhatItLooksFor) {
  const auto literals = LiteralsOf("x.cpp",
                                   "// \"ješte\" in a comment\n"
                                   "f(\"Rovina \" + n + \" ješte neexistuje!\", '\"');\n"
                                   "/* \"prumetna\" */ g(\"a\\\"b\");\n");
  ASSERT_EQ(literals.size(), 3u);
  EXPECT_EQ(literals[0].text, "Rovina ");
  EXPECT_EQ(literals[1].text, " ješte neexistuje!");
  EXPECT_EQ(literals[1].line, 2);
  EXPECT_EQ(literals[2].text, "a\\\"b");
  EXPECT_EQ(literals[2].line, 3);
  const auto words = WordsOf(literals[1].text);
  EXPECT_TRUE(
      std::ranges::any_of(words, [](const std::string& w) { return kUndiacritised.contains(w); }));
  EXPECT_EQ(WordsOf("Vektor (0,0) je nepripustny"),
            (std::vector<std::string>{"vektor", "je", "nepripustny"}));
}

}  // namespace
}  // namespace tekra
