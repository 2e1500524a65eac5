// The lines of a drawing script ("tekra1 --script"): one command a line, as
// a user would click and type it. This reader only takes a line apart and
// names what it asks for; the script runner plays it through the dialogs and
// the main window's commands. Keywords are matched without regard to case
// and diacritics ("usecka" and "Úsečka" are the same word).
#pragma once

#include <cstddef>
#include <istream>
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
  // "--size" given; without it a picture of the drawing window is of the
  // window's size, centre and unit.
  bool sized = false;
};
struct ListLine {};  // "vypis"

// The view commands of the main window's "Osový kříž" menu and toolbar.
enum class ViewCommand {
  ShowAll,        // "zobrazit-vse"
  Enlarge,        // "zvetsit"
  Reduce,         // "zmensit"
  Axes,           // "osy"
  NoAxes,         // "bez-os"
  DefaultCross,   // "zakladni-kriz"
  DefaultCentre,  // "zakladni-stred"
  OtherCentre,    // "jiny-stred [X Y]": the new centre waits for a click,
                  // or takes the click at the world point X, Y at once
};
struct ViewLine {
  ViewCommand command = ViewCommand::ShowAll;
  bool clicked = false;  // OtherCentre with X Y
  long double x = 0, y = 0;
};

using ScriptCommand =
    std::variant<DialogLine, ModeLine, StepLine, UndoLine, DeleteConstructionLine, DeleteAllLine,
                 ClickLine, OpenLine, SaveLine, ExportLine, ViewLine, ListLine>;

// A line read: nothing to do (blank or comment), a command, or a refusal
// with the Czech message that says what was expected.
struct ScriptLineRead {
  std::optional<ScriptCommand> command;
  std::string error;  // empty unless the line is malformed
};
ScriptLineRead ReadScriptLine(std::string_view line);

// The longest line a script may have, in bytes, its line end not counted.
inline constexpr std::size_t kMaxScriptLineBytes = 65536;

// How reading the next line of a script's text went.
enum class ScriptTextRead {
  Line,     // line holds the next line, without its line end ("\n", "\r\n")
  End,      // the text ended before another line
  TooLong,  // the line has more than kMaxScriptLineBytes; nothing is kept of it
  Failed,   // the stream could not be read (errno may tell why)
};
// Reads one line of a script's text. Never holds more than the longest line
// allowed, however long the line in the stream is (an endless stream of
// bytes without a line end included).
ScriptTextRead ReadScriptText(std::istream& in, std::string& line);

// A word as a message quotes it: in Czech quotes, a long word cut to its
// first 40 characters and "…".
std::string QuotedWord(std::string_view word);

// Well-formed UTF-8 (no overlong form, no surrogate, nothing above
// U+10FFFF), as a script's lines must be.
bool IsValidUtf8(std::string_view text);

// A word as keywords are compared: lower case, Czech diacritics removed
// ("Úsečka" -> "usecka"). Other text is kept as it is.
std::string KeywordOf(std::string_view word);

// The check box a word names, if it names one.
std::optional<ScriptCheckBox> CheckBoxOf(const ScriptWord& word);
// The control a check box word ticks, as the dialogs name it ("TucneCB").
const char* CheckBoxName(ScriptCheckBox box);

// The words of a dialog and of its modes, as the README's table lists them.
std::string_view DialogWord(ScriptDialog dialog);
const std::vector<std::string_view>& ModeWords(ScriptDialog dialog);

}  // namespace tekra
