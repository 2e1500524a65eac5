// The script player plays a script on the program itself: this binary links
// the core only, so no Qt (no application object, no display) can be
// involved in what it plays.
#include "program/script_player.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <random>
#include <sstream>
#include <variant>

#include "program/document_listing.h"
#include "program/form_model.h"

namespace tekra {
namespace {

// A host without windows and without files: the listing is kept.
class NoWindows : public ScriptHost {
 public:
  std::string PathOf(const std::string& file) override { return file; }
  std::optional<std::string> ExportPicture(const Program&, const ScriptPicture&) override {
    return std::string("no pictures here");
  }
  void Print(const std::string& text) override { printed += text; }
  std::string printed;
};

struct Played {
  Program program;
  FormSet forms{program};
  NoWindows host;
  ScriptPlayer player{program, forms, host};
  Played() { SetUpWithoutWindows(program); }

  std::optional<std::string> Run(const std::string& line) {
    const ScriptLineRead read = ReadScriptLine(line);
    if (!read.error.empty()) return read.error;
    if (!read.command) return std::nullopt;
    return player.Run(*read.command);
  }
};

std::string Coordinates(int x, int y, int z) {
  char text[80];
  std::snprintf(text, sizeof text, "(%d.0000, %d.0000, %d.0000)", x, y, z);
  return text;
}

// Ten thousand lines of points, undo, delete all and zooming in and out, generated
// from a seed; what the drawing should hold is kept alongside, and at the
// end the listing of "vypis" must be exactly that.
TEST(ScriptPlayer, PlaysTenThousandLinesOnTheCoreAlone) {
  Played p;
  Messages* const own = p.program.messages;
  std::mt19937 random(2028);
  std::uniform_int_distribution<int> coordinate(-9, 9), choice(0, 99);
  struct Point {
    std::string name;
    int x, y, z;
  };
  std::vector<Point> drawing;  // in the order of the point table
  std::map<std::string, bool> taken;
  bool lastWasCreation = false;
  int lines = 0;
  const auto play = [&](const std::string& line) {
    ++lines;
    const auto refused = p.Run(line);
    ASSERT_EQ(refused, std::nullopt) << "line " << lines << ": " << line;
    ASSERT_EQ(p.program.messages, own);  // the player's messages are put back
  };
  while (lines < 9999) {
    const int what = choice(random);
    if (what < 80 && drawing.size() < 40) {
      std::string name;
      do {
        name = std::string(1, static_cast<char>('A' + choice(random) % 26)) +
               std::to_string(choice(random) % 10);
      } while (taken[name]);
      const Point point{name, coordinate(random), coordinate(random), coordinate(random)};
      play("bod udanim-souradnic " + name + " " + std::to_string(point.x) + " " +
           std::to_string(point.y) + " " + std::to_string(point.z));
      drawing.push_back(point);
      taken[name] = true;
      lastWasCreation = true;
      continue;
    }
    if (what < 88 && lastWasCreation) {
      play("smaz-posledni-akci");
      taken[drawing.back().name] = false;
      drawing.pop_back();
    } else if ((what < 92 || drawing.size() >= 40) && !drawing.empty()) {
      play("smaz-vse");
      drawing.clear();
      taken.clear();
    } else if (lines < 9998) {
      play("zvetsit");
      play("zmensit");
    }
    lastWasCreation = false;
    if (HasFatalFailure()) return;
  }
  play("vypis");
  std::string expected;
  for (const Point& point : drawing)
    expected += "bod: " + point.name + ": " + Coordinates(point.x, point.y, point.z) + "\n";
  EXPECT_EQ(p.host.printed, expected);
  EXPECT_EQ(lines, 10000);
}

// The refusals of a dialog line name the edits by their labels, as the
// dialog shows them in the mode chosen.
TEST(ScriptPlayer, RefusesAShortOrLongDialogLineByTheDialogsCaptions) {
  Played p;
  EXPECT_EQ(p.Run("bod udanim-souradnic A 1"),
            "Chybí text pro „Osa Y:“, „Osa Z:“ (režim udanim-souradnic čeká 4 textů, pro "
            "nezměněný text napište -).");
  EXPECT_EQ(p.Run("bod udanim-souradnic A 1 2 3 jen-vysledek"),
            "Slovo navíc „jen-vysledek“: režim udanim-souradnic čeká 4 textů, pak jen "
            "zaškrtávací pole dialogu (zobrazit-tucne, jen-vysledek, krok-po-kroku).");
  EXPECT_EQ(p.program.doc().PointCount(), 0);
  // The dialog was left with "Storno": the next line plays it afresh.
  EXPECT_EQ(p.Run("bod udanim-souradnic A 1 2 3"), std::nullopt);
  EXPECT_EQ(p.program.doc().PointCount(), 1);
}

// What an edit keeps of a typed word, and how the program reads it back.
TEST(ScriptPlayer, TypedWordsAreReadAsTheEditsKeepThem) {
  const std::string many(40000, 'x');
  const std::string smile = "\xF0\x9F\x98\x80";  // U+1F600, two UTF-16 units
  struct Case {
    std::string typed;
    bool symbol;
    std::string read;
  } cases[] = {
      {"A", false, "A"},
      {"Žluť 1,5", false, "Žluť 1,5"},
      {"a", true, "a"},
      {"\xCE\xB1\xCE\xB2", false, "ab"},  // αβ read as the Latin letters of the symbol font
      {"\xCE\xB1\xCE\xB2", true, "ab"},
      {many, false, std::string(32767, 'x')},
      {std::string(32766, 'x') + smile, false, std::string(32766, 'x') + "?"},
      {std::string(32765, 'x') + smile, false, std::string(32765, 'x') + smile},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TypedIntoEdit(c.typed, c.symbol), c.read) << c.typed.substr(0, 20);
}

}  // namespace
}  // namespace tekra
