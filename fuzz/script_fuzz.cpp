// Feeds arbitrary bytes to the script reader as the lines of a script.
// Whatever a line holds, it is read as nothing, one command or one refusal
// with a message, never both; a dialog line names one of its dialog's modes;
// and a keyword, once made, stays the same when made again.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "program/script_reader.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

void CheckWord(const tekra::ScriptWord& word) {
  const std::string keyword = tekra::KeywordOf(word.text);
  Check(tekra::KeywordOf(keyword) == keyword);
  Check(!tekra::IsValidUtf8(word.text) || tekra::IsValidUtf8(keyword));
  const auto box = tekra::CheckBoxOf(word);
  Check(!box || !word.quoted);
}

void CheckLine(std::string_view line) {
  const tekra::ScriptLineRead read = tekra::ReadScriptLine(line);
  if (!read.error.empty()) {
    Check(!read.command);
    Check(tekra::IsValidUtf8(read.error));
    return;
  }
  if (!read.command) return;
  Check(tekra::IsValidUtf8(line));
  if (const auto* dialog = std::get_if<tekra::DialogLine>(&*read.command)) {
    const auto& modes = tekra::ModeWords(dialog->dialog);
    Check(dialog->mode >= 0 && static_cast<std::size_t>(dialog->mode) < modes.size());
    for (const tekra::ScriptWord& word : dialog->words) CheckWord(word);
  } else if (const auto* click = std::get_if<tekra::ClickLine>(&*read.command)) {
    Check(std::isfinite(click->x) && std::isfinite(click->y));
  } else if (const auto* exported = std::get_if<tekra::ExportLine>(&*read.command)) {
    Check(!exported->file.empty() && exported->options.width > 0 && exported->options.height > 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view script(reinterpret_cast<const char*>(data), size);
  while (!script.empty()) {
    const auto end = script.find('\n');
    CheckLine(script.substr(0, end));
    if (end == std::string_view::npos) break;
    script.remove_prefix(end + 1);
  }
  // The whole input as one word, too: keywords are made of any bytes.
  CheckWord({std::string(reinterpret_cast<const char*>(data), size), false});
  return 0;
}
