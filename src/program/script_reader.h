// The lines of a drawing script ("tekra1 --script"): one command a line, as
// a user would click and type it. This reader only takes a line apart and
// names what it asks for; the script runner plays it through the dialogs and
// the main window's commands. Keywords are matched without regard to case
// and diacritics ("usecka" and "Úsečka" are the same word).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "program/command_state.h"
#include "program/export_options.h"

namespace tekra {

// The object dialogs, in the order of the main window's buttons.
enum class ScriptDialog { Point, Segment, Line, Plane, Circle, Intersection, FoldRotate };

// The check boxes a dialog line may tick, by caption.
enum class ScriptCheckBox { Bold, ResultOnly, StepByStep };

// A word of a line: as written, without its quotes.
struct ScriptWord {
  std::string text;
  bool quoted = false;
};

// "bod udanim-souradnic A 1 2 3 zobrazit-tucne": the dialog, the mode (its
// place in the dialog's list of modes, counted from 0, in the order of the
// table in the README), and the words after the mode: the texts of the edits
// the mode shows, then check box words. Which of the words are edits is for
// the runner to tell, since it depends on the drawing mode; a word "-"
// leaves an edit as the dialog offers it.
struct DialogLine {
  ScriptDialog dialog = ScriptDialog::Point;
  int mode = 0;
  std::vector<ScriptWord> words;
};

// The main window's commands.
struct ModeLine {  // "rezim normalni|konstrukce|sklopeni|otoceni"
  DrawingMode mode = DrawingMode::Normal;
};
struct StepLine {};                // "krok-za-krokem"
struct UndoLine {};                // "smaz-posledni-akci"
struct DeleteConstructionLine {};  // "smaz-pomocnou-konstrukci"
struct DeleteAllLine {};           // "smaz-vse"
struct ClickLine {                 // "klik X Y": a world point of the drawing window
  long double x = 0, y = 0;
};
struct OpenLine {  // "otevri FILE", as written (relative to the script's folder)
  std::string file;
};
struct SaveLine {  // "uloz FILE"
  std::string file;
};
struct ExportLine {  // "export FILE [--view plan|3d] [--size WxH] [--no-axes]"
  std::string file;
  ExportOptions options;
};
struct ListLine {};  // "vypis"

using ScriptCommand =
    std::variant<DialogLine, ModeLine, StepLine, UndoLine, DeleteConstructionLine, DeleteAllLine,
                 ClickLine, OpenLine, SaveLine, ExportLine, ListLine>;

// A line read: nothing to do (blank or comment), a command, or a refusal
// with the Czech message that says what was expected.
struct ScriptLineRead {
  std::optional<ScriptCommand> command;
  std::string error;  // empty unless the line is malformed
};
ScriptLineRead ReadScriptLine(std::string_view line);

// Well-formed UTF-8 (no overlong form, no surrogate, nothing above
// U+10FFFF), as a script's lines must be.
bool IsValidUtf8(std::string_view text);

// A word as keywords are compared: lower case, Czech diacritics removed
// ("Úsečka" -> "usecka"). Other text is kept as it is.
std::string KeywordOf(std::string_view word);

// The check box a word names, if it names one.
std::optional<ScriptCheckBox> CheckBoxOf(const ScriptWord& word);

// The words of a dialog and of its modes, as the README's table lists them.
std::string_view DialogWord(ScriptDialog dialog);
const std::vector<std::string_view>& ModeWords(ScriptDialog dialog);

}  // namespace tekra
