#include "program/line_completion.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "program/script_reader.h"

namespace tekra {
namespace {

// A line with "|" where the cursor stands, and what Tab makes of it: the
// line with the cursor, and the words offered ("" when none or one).
struct Case {
  const char* before;
  const char* after;  // nullptr: nothing to complete
  const char* choices;
};

std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& w : words) text += (text.empty() ? "" : " ") + w;
  return text;
}

TEST(LineCompletion, CompletesDialogAndModeWords) {
  const Case cases[] = {
      // The first word: a dialog.
      {"bo|", "bod |", ""},
      {"BO|", "bod |", ""},
      {"ús|", "usecka |", ""},
      {"s|", "sklop-nebo-otoc |", ""},
      {"p|", "pr|", "primka prunik"},
      {"pr|", "pr|", "primka prunik"},
      {"pri|", "primka |", ""},
      {"|", "|", "bod usecka primka rovina kruznice prunik sklop-nebo-otoc"},
      {"  ro|", "  rovina |", ""},
      // The second word: a mode of the dialog the first names.
      {"bod u|", "bod udanim-souradnic |", ""},
      {"bod l|", "bod lezi-|", "lezi-na-primce lezi-v-rovine"},
      {"Bod Leží-v|", "Bod lezi-v-rovine |", ""},
      {"primka k|", "primka kolmice-|", "kolmice-na-primku kolmice-k-rovine"},
      {"sklop-nebo-otoc otoceni-r|", "sklop-nebo-otoc otoceni-roviny |", ""},
      {"prunik |", "prunik |", "primek primky-s-kruznici primky-s-rovinou rovin kruznic"},
      // The cursor inside the line: what follows stays, the cursor goes
      // over the blank to the next word.
      {"bo| udanim-souradnic A", "bod |udanim-souradnic A", ""},
      {"bod ku| A", "bod kurzorem |A", ""},
      // Nothing fits.
      {"x|", nullptr, ""},
      {"bod x|", nullptr, ""},
      {"krok-za-krokem a|", nullptr, ""},
      {"bod udanim-souradnic A|", nullptr, ""},
      {"bod udanim-souradnic |", nullptr, ""},
  };
  for (const Case& c : cases) {
    std::string line = c.before;
    const std::size_t cursor = line.find('|');
    line.erase(cursor, 1);
    const auto got = CompleteLine(line, cursor);
    if (!c.after) {
      EXPECT_FALSE(got) << c.before;
      continue;
    }
    ASSERT_TRUE(got) << c.before;
    std::string shown = got->line;
    shown.insert(got->cursor, "|");
    EXPECT_EQ(shown, c.after) << c.before;
    EXPECT_EQ(Joined(got->choices), c.choices) << c.before;
  }
}

// Every mode word, from any of its beginnings, completes towards itself: to
// the whole word, or as far as the words it is offered among agree; the
// whole word read back names that dialog and mode.
TEST(LineCompletion, EveryModeWordCompletesTowardsItself) {
  for (ScriptDialog d :
       {ScriptDialog::Point, ScriptDialog::Segment, ScriptDialog::Line, ScriptDialog::Plane,
        ScriptDialog::Circle, ScriptDialog::Intersection, ScriptDialog::FoldRotate}) {
    const std::string dialog = std::string(DialogWord(d)) + " ";
    const std::vector<std::string_view>& modes = ModeWords(d);
    for (std::size_t m = 0; m < modes.size(); ++m) {
      const std::string word(modes[m]);
      for (std::size_t k = 1; k <= word.size(); ++k) {
        const std::string line = dialog + word.substr(0, k);
        const auto got = CompleteLine(line, line.size());
        ASSERT_TRUE(got) << line;
        if (got->choices.empty()) {
          EXPECT_EQ(got->line, dialog + word + " ") << line;
        } else {
          EXPECT_EQ(word.rfind(got->line.substr(dialog.size()), 0), 0u) << line;
          EXPECT_GE(got->line.size(), line.size()) << line;
          EXPECT_NE(std::find(got->choices.begin(), got->choices.end(), word), got->choices.end())
              << line;
        }
      }
      const ScriptLineRead read = ReadScriptLine(dialog + word);
      ASSERT_TRUE(read.command) << read.error;
      const auto* played = std::get_if<DialogLine>(&*read.command);
      ASSERT_TRUE(played);
      EXPECT_EQ(played->dialog, d);
      EXPECT_EQ(played->mode, static_cast<int>(m));
    }
  }
}

}  // namespace
}  // namespace tekra
