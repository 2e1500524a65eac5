// Feeds arbitrary bytes to the script reader as the lines of a script, and
// plays what it reads on a fresh program through the script player, as
// "tekra1 --script --keep-going" plays it: dialog lines on the form models
// (creations, constructions at once, result only and step by step), the
// main window's commands (undo, delete construction, delete all, the view,
// clicks, the step command). A comment line "#redo" runs "Obnov smazané",
// which has no script word. After every line the program's rules are
// checked (DocumentProblems and the step rule); a broken one aborts.
//
// The reader's own checks: whatever a line holds, it is read as nothing,
// one command or one refusal with a message, never both; a dialog line
// names one of its dialog's modes; and a keyword, once made, stays the same
// when made again.
//
// Files: "otevri", "uloz" and "export FILE.tkr" read and write only inside
// a temporary folder of this process (every name is mapped into it);
// pictures ("export" to .png, .svg, .pdf) are refused, since they need Qt.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "program/form_model.h"
#include "program/main_commands.h"
#include "program/problems.h"
#include "program/script_player.h"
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

void CheckRead(std::string_view line, const tekra::ScriptLineRead& read) {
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

// The folder every file of a played script lives in, made once a run.
const std::string& Folder() {
  static const std::string folder = [] {
    char name[] = "/tmp/tekra-script-fuzz-XXXXXX";
    if (!mkdtemp(name)) std::abort();
    return std::string(name);
  }();
  return folder;
}

class FuzzHost : public tekra::ScriptHost {
 public:
  // Any name is a file of the folder: its letters, digits, dots, hyphens
  // and underscores, at most 40 of them, never "." or "..".
  std::string PathOf(const std::string& file) override {
    std::string name;
    for (char c : file) {
      const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                         (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
      if (plain && name.size() < 40) name += c;
    }
    if (name.empty() || name == "." || name == "..") name = "file";
    return Folder() + "/" + name;
  }
  std::optional<std::string> ExportPicture(const tekra::Program&,
                                           const tekra::ScriptPicture&) override {
    return std::string("Obrázek se při fuzzingu nekreslí.");
  }
  void Print(const std::string& text) override { Check(tekra::IsValidUtf8(text)); }
};

void CheckProgram(const tekra::Program& program) {
  const std::vector<std::string> problems = tekra::ProgramProblems(program);
  if (problems.empty()) return;
  for (const std::string& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tekra::Program program;
  tekra::FormSet forms(program);
  tekra::SetUpWithoutWindows(program);
  FuzzHost host;
  tekra::ScriptPlayer player(program, forms, host);
  CheckProgram(program);

  std::string_view script(reinterpret_cast<const char*>(data), size);
  while (!script.empty()) {
    const auto end = script.find('\n');
    std::string_view line = script.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const tekra::ScriptLineRead read = tekra::ReadScriptLine(line);
    CheckRead(line, read);
    if (line == "#redo") {
      // As "Obnov smazané" does from the menu, when it is enabled.
      if (program.commands.IsEnabled(tekra::Control::ObnovSmazane)) {
        tekra::NullMessages silent;
        tekra::Messages* kept = std::exchange(program.messages, &silent);
        host.Show(program, tekra::RedoCommand(program));
        program.messages = kept;
      }
    } else if (read.command) {
      const auto refused = player.Run(*read.command);
      Check(!refused || tekra::IsValidUtf8(*refused));
      for (const std::string& told : player.told()) Check(tekra::IsValidUtf8(told));
    }
    CheckProgram(program);
    if (end == std::string_view::npos) break;
    script.remove_prefix(end + 1);
  }
  // The whole input as one word, too: keywords are made of any bytes.
  CheckWord({std::string(reinterpret_cast<const char*>(data), size), false});
  return 0;
}
