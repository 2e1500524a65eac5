// Tab in the command line: the word before the cursor completed from the
// script's words. The first word of a line is a dialog's word ("bod",
// "usecka", ...), the second the word of one of that dialog's modes. A word
// is matched as a keyword is, without regard to case and diacritics.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tekra {

struct LineCompletion {
  // The line with the word completed as far as every fitting word agrees;
  // one fitting word is completed whole and followed by a blank.
  std::string line;
  // Where the cursor goes: after the completed part (bytes).
  std::size_t cursor = 0;
  // The fitting words, when there is more than one.
  std::vector<std::string> choices;
};

// The word ending at cursor (a byte offset into line, UTF-8) completed;
// nothing when no word of the script fits there (another word of the line,
// or a word no dialog or mode begins with).
std::optional<LineCompletion> CompleteLine(std::string_view line, std::size_t cursor);

}  // namespace tekra
