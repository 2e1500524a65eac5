/*
 * Completes the word under the cursor in a script command line. The first word is completed from
 * the dialog words and the second from the mode words of the dialog the first word names; later
 * words get nothing. CompleteLine splits the text before the word into blank-separated words and
 * filters the candidates by the typed prefix. It then extends the word to the candidates' longest
 * common prefix, adding a blank when only one candidate fits.
 */
#include "program/line_completion.h"

#include <array>

#include "program/script_reader.h"

namespace tekra {

namespace {

constexpr std::array<ScriptDialog, 7> kDialogs = {
    ScriptDialog::Point,  ScriptDialog::Segment,      ScriptDialog::Line,      ScriptDialog::Plane,
    ScriptDialog::Circle, ScriptDialog::Intersection, ScriptDialog::FoldRotate};

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// The words before position end, as blanks separate them.
std::vector<std::string_view> WordsBefore(std::string_view line, std::size_t end) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < end) {
    while (i < end && IsBlank(line[i])) ++i;
    const std::size_t start = i;
    while (i < end && !IsBlank(line[i])) ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// The words that may stand at a place after these words.
std::vector<std::string_view> Candidates(const std::vector<std::string_view>& before) {
  std::vector<std::string_view> words;
  // An empty line, or a cursor in the first word, offers the dialog words; a third or later word
  // gets no candidates.
  if (before.empty()) {
    for (ScriptDialog d : kDialogs) words.push_back(DialogWord(d));
  } else if (before.size() == 1) {
    const std::string first = KeywordOf(before[0]);
    // The first word is passed through KeywordOf before it is compared, and if no dialog matches,
    // the list stays empty.
    for (ScriptDialog d : kDialogs)
      if (first == DialogWord(d)) words = ModeWords(d);
  }
  return words;
}

}  // namespace

std::optional<LineCompletion> CompleteLine(std::string_view line, std::size_t cursor) {
  if (cursor > line.size()) return std::nullopt;
  std::size_t start = cursor;
  while (start > 0 && !IsBlank(line[start - 1])) --start;
  const std::string typed = KeywordOf(line.substr(start, cursor - start));

  std::vector<std::string> fitting;
  for (std::string_view word : Candidates(WordsBefore(line, start)))
    if (word.substr(0, typed.size()) == typed) fitting.emplace_back(word);
  if (fitting.empty()) return std::nullopt;

  // As far as every fitting word agrees.
  std::string common = fitting.front();
  // The common prefix is cut down against each word in turn: "abc" and "abd" leave "ab".
  for (const std::string& word : fitting) {
    std::size_t n = 0;
    while (n < common.size() && n < word.size() && common[n] == word[n]) ++n;
    common.resize(n);
  }
  const bool whole = fitting.size() == 1;
  // A word typed with capitals or diacritics keeps them while nothing is
  // added to it.
  std::string completed = common.size() > typed.size() || whole
                              ? common
                              : std::string(line.substr(start, cursor - start));
  const bool blankFollows = cursor < line.size() && IsBlank(line[cursor]);
  // A single fitting word gets a blank after it unless a blank is already there, in which case the
  // cursor moves past that blank instead.
  if (whole && !blankFollows) completed += ' ';

  LineCompletion result;
  result.line = std::string(line.substr(0, start)) + completed + std::string(line.substr(cursor));
  result.cursor = start + completed.size() + (whole && blankFollows ? 1 : 0);
  // Choices are listed only while more than one word fits.
  if (!whole) result.choices = std::move(fitting);
  return result;
}

}  // namespace tekra
