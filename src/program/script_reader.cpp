/*
 * Turns one line of a drawing script into a command, or into a Czech message that says what was
 * expected. ReadScriptLine checks the UTF-8, drops a leading byte order mark and splits the line
 * with SplitWords. It then compares the first word's keyword with the dialog words and after that
 * with the main window's command words, and hands the rest to ReadDialogLine or ReadMainCommand.
 * Those words come from one Vocabulary, built from the Czech captions by WordOfCaption on the
 * first call to Words(). ReadScriptText separately takes one bounded line from a stream.
 */
#include "program/script_reader.h"

#include <array>
#include <ios>
#include <utility>

#include "document/names.h"

namespace tekra {

namespace {

// Listed in ScriptDialog's order, which is also the order of dialogCaptions, because DialogWord
// indexes Words().dialogs by the enum value; ReadScriptLine tries the dialogs in this order.
constexpr std::array<ScriptDialog, 7> kDialogs = {
    ScriptDialog::Point,  ScriptDialog::Segment,      ScriptDialog::Line,      ScriptDialog::Plane,
    ScriptDialog::Circle, ScriptDialog::Intersection, ScriptDialog::FoldRotate};

// The main window's commands, in the order of their captions below.
enum class MainCommand {
  // Each value is the index of its caption in commandCaptions: ReadScriptLine casts a found index
  // back to MainCommand, and CommandWord casts the other way.
  Mode,
  Step,
  Undo,
  DeleteConstruction,
  DeleteAll,
  Click,
  Open,
  Save,
  Export,
  List,
  // ShowAll through OtherCentre must stay together and in kViewCommands' order, because
  // ReadMainCommand subtracts ShowAll from a command to index kViewCommands.
  ShowAll,
  Enlarge,
  Reduce,
  Axes,
  NoAxes,
  DefaultCross,
  DefaultCentre,
  OtherCentre,
};

// The view commands in the order of theirs in MainCommand, from ShowAll on.
constexpr std::array<ViewCommand, 8> kViewCommands = {
    ViewCommand::ShowAll,       ViewCommand::Enlarge,    ViewCommand::Reduce,
    ViewCommand::Axes,          ViewCommand::NoAxes,     ViewCommand::DefaultCross,
    ViewCommand::DefaultCentre, ViewCommand::OtherCentre};

// The drawing modes in the order of the main window's mode buttons.
constexpr std::array<DrawingMode, 4> kDrawingModes = {
    DrawingMode::Normal, DrawingMode::Construction, DrawingMode::Fold, DrawingMode::Rotation};

// Kept in the order of checkBoxCaptions, so that CheckBoxOf can return kCheckBoxes[k] for the k-th
// check box word.
constexpr std::array<ScriptCheckBox, 3> kCheckBoxes = {
    ScriptCheckBox::Bold, ScriptCheckBox::ResultOnly, ScriptCheckBox::StepByStep};

// Declared ahead because Vocabulary's constructor calls it, while its body comes after KeywordOf.
std::string WordOfCaption(std::string_view caption);

// The words a script uses: the captions of what they name, as a keyword
// reads them, words joined by hyphens ("Leží na přímce" is lezi-na-primce).
// A mode inside a frame is the frame's caption and its own.
struct Vocabulary {
  // dialogs, modeTexts and modes are all indexed by the ScriptDialog value, with the entries in
  // the order of kDialogs.
  std::array<std::string, 7> dialogs;  // in the order of kDialogs
  // Owns each dialog's mode words; modes only views them, so these vectors must not grow or
  // reallocate once modes is filled.
  std::array<std::vector<std::string>, 7> modeTexts;
  // The views that ModeWords hands out; they stay valid for as long as the static Vocabulary in
  // Words() lives.
  std::array<std::vector<std::string_view>, 7> modes;
  std::array<std::string, 18> commands;     // in the order of MainCommand
  std::array<std::string, 4> drawingModes;  // in the order of kDrawingModes
  std::array<std::string, 3> checkBoxes;    // in the order of kCheckBoxes

  Vocabulary() {
    const std::array<std::string_view, 7> dialogCaptions = {
        "Bod", "Úsečka", "Přímka", "Rovina", "Kružnice", "Průnik", "Sklop nebo otoč"};
    const std::array<std::vector<std::string_view>, 7> modeCaptions = {{
        {"Udáním souřadnic", "Kurzorem", "Leží na přímce", "Leží v rovině", "Střed úsečky"},
        {"Body", "Velikostí na přímce", "Velikostí rovnoběžná", "Velikostí kolmá"},
        {"Dvěma body", "Rovnoběžka", "Kolmice na přímku", "Kolmice k rovině", "Roviny hlavní",
         "Roviny spádová"},
        {"Body", "Bodem a přímkou", "Souřadnicemi", "Rovnoběžná s přímkou", "Rovnoběžná s rovinou",
         "Kolmá na přímku", "Kolmá na rovinu"},
        {"Body", "Středem a bodem", "Středem a poloměrem", "Elipsa"},
        {"Přímek", "Přímky s kružnicí", "Přímky s rovinou", "Rovin", "Kružnic"},
        {"Sklopení bodu", "Sklopení přímky", "Otočení bodu", "Otočení přímky", "Otočení roviny"},
    }};
    const std::array<std::string_view, 18> commandCaptions = {"Režim",
                                                              "Krok za krokem",
                                                              "Smaž poslední akci",
                                                              "Smaž pomocnou konstrukci",
                                                              "Smaž vše",
                                                              "Klik",
                                                              "Otevři",
                                                              "Ulož",
                                                              "Export",
                                                              "Výpis",
                                                              "Zobrazit vše",
                                                              "Zvětšit",
                                                              "Zmenšit",
                                                              "Osy",
                                                              "Bez os",
                                                              "Základní kříž",
                                                              "Základní střed",
                                                              "Jiný střed"};
    const std::array<std::string_view, 4> drawingModeCaptions = {"Normální", "Konstrukce",
                                                                 "Sklopení", "Otočení"};
    const std::array<std::string_view, 3> checkBoxCaptions = {"Zobrazit tučně", "Jen výsledek",
                                                              "Krok po kroku"};
    // The dialog, the caption table and the mode arrays share the index d; modeCaptions[d] must
    // list a dialog's modes in the order its mode number counts them, for example "Sklop nebo
    // otoč" gives "sklop-nebo-otoc".
    for (std::size_t d = 0; d < dialogs.size(); ++d) {
      dialogs[d] = WordOfCaption(dialogCaptions[d]);
      for (std::string_view caption : modeCaptions[d])
        modeTexts[d].push_back(WordOfCaption(caption));
      // The texts are complete before the views onto them are taken.
      for (const std::string& text : modeTexts[d]) modes[d].push_back(text);
    }
    for (std::size_t k = 0; k < commands.size(); ++k)
      commands[k] = WordOfCaption(commandCaptions[k]);
    for (std::size_t k = 0; k < drawingModes.size(); ++k)
      drawingModes[k] = WordOfCaption(drawingModeCaptions[k]);
    for (std::size_t k = 0; k < checkBoxes.size(); ++k)
      checkBoxes[k] = WordOfCaption(checkBoxCaptions[k]);
  }
};

// Built on the first call only, so every table is filled before any word is compared, whatever the
// order of static initialisation across files.
const Vocabulary& Words() {
  static const Vocabulary vocabulary;
  return vocabulary;
}

// Valid only because each MainCommand value equals its caption's index in commands.
std::string_view CommandWord(MainCommand command) {
  return Words().commands[static_cast<std::size_t>(command)];
}

// The Czech letters with diacritics, upper and lower case, and the plain
// lower-case letter a keyword compares them as.
constexpr std::array<std::pair<std::string_view, char>, 30> kCzechLetters = {{
    {"á", 'a'}, {"Á", 'a'}, {"č", 'c'}, {"Č", 'c'}, {"ď", 'd'}, {"Ď", 'd'}, {"é", 'e'}, {"É", 'e'},
    {"ě", 'e'}, {"Ě", 'e'}, {"í", 'i'}, {"Í", 'i'}, {"ň", 'n'}, {"Ň", 'n'}, {"ó", 'o'}, {"Ó", 'o'},
    {"ř", 'r'}, {"Ř", 'r'}, {"š", 's'}, {"Š", 's'}, {"ť", 't'}, {"Ť", 't'}, {"ú", 'u'}, {"Ú", 'u'},
    {"ů", 'u'}, {"Ů", 'u'}, {"ý", 'y'}, {"Ý", 'y'}, {"ž", 'z'}, {"Ž", 'z'},
}};

// Only these three bytes separate words; a newline is not among them, and any other byte,
// non-ASCII spaces included, belongs to a word.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

std::string Quoted(std::string_view word) {
  return QuotedWord(word);
}

// "a, b nebo c".
template <typename Words>
std::string Alternatives(const Words& words) {
  // Takes arrays of strings and vectors of string views alike. With {"a", "b", "c"}: k=0 adds "a";
  // k=1 adds ", b" since 2 is not 3; k=2 adds " nebo c" since 3 equals n. One word gives just that
  // word, and no words give an empty text.
  std::string text;
  const std::size_t n = std::size(words);
  std::size_t k = 0;
  for (const auto& word : words) {
    if (k > 0) text += k + 1 == n ? " nebo " : ", ";
    text += word;
    ++k;
  }
  return text;
}

// Splits a line into words: blanks separate them, a word in double quotes
// may hold blanks and "#", a "#" outside quotes ends the line. Returns the
// message of a refusal, or an empty text.
std::string SplitWords(std::string_view line, std::vector<ScriptWord>& words) {
  std::size_t i = 0;
  while (i < line.size()) {
    if (IsBlank(line[i])) {
      ++i;
      continue;
    }
    // Reached only at the start of a word: an unquoted word stops at "#", so "ab#c" yields "ab"
    // and the next pass breaks here.
    if (line[i] == '#') break;
    ScriptWord word;
    const std::size_t start = i;
    // The whole of a word with a quote in it, for the message.
    const auto stray = [&] {
      std::size_t end = i;
      while (end < line.size() && !IsBlank(line[end])) ++end;
      return "Zbloudilá uvozovka ve slově " + Quoted(line.substr(start, end - start)) +
             ": uvozovky patří jen kolem celého slova.";
    };
    if (line[i] == '"') {
      // There is no escape, so a quoted word cannot contain a double quote; "" gives an empty text
      // that is marked quoted.
      const auto close = line.find('"', i + 1);
      if (close == std::string_view::npos)
        return "Neuzavřené uvozovky: slovo " + Quoted(line.substr(i)) + " nemá koncovou uvozovku.";
      word.text = line.substr(i + 1, close - i - 1);
      word.quoted = true;
      i = close + 1;
      // Only a blank, "#" or the end of the line may follow the closing quote; "a"b is refused.
      if (i < line.size() && !IsBlank(line[i]) && line[i] != '#') return stray();
    } else {
      while (i < line.size() && !IsBlank(line[i]) && line[i] != '#') {
        if (line[i] == '"') return stray();
        ++i;
      }
      word.text = line.substr(start, i - start);
    }
    words.push_back(std::move(word));
  }
  // An empty message means the split succeeded; words may still be empty for a blank or comment
  // line.
  return {};
}

// Refuse carries only a message, and Read only a command with an empty error; a result with
// neither (the {} of ReadScriptLine) means a line with nothing to do.
ScriptLineRead Refuse(std::string message) {
  return {std::nullopt, std::move(message)};
}
ScriptLineRead Read(ScriptCommand command) {
  return {std::move(command), {}};
}

// words[0] is the dialog's own word. The mode is compared as a keyword, and its index in ModeWords
// becomes DialogLine::mode.
ScriptLineRead ReadDialogLine(ScriptDialog dialog, const std::vector<ScriptWord>& words) {
  const std::vector<std::string_view>& modes = ModeWords(dialog);
  const std::string name(DialogWord(dialog));
  if (words.size() < 2)
    return Refuse("Chybí režim dialogu " + name + ": " + Alternatives(modes) + ".");
  const std::string mode = KeywordOf(words[1].text);
  for (std::size_t k = 0; k < modes.size(); ++k) {
    if (mode == modes[k]) {
      DialogLine line;
      line.dialog = dialog;
      line.mode = static_cast<int>(k);
      // The words after the mode are kept as written, with their quoted flags and without keyword
      // folding, for the runner to share out between edits and check boxes.
      line.words.assign(words.begin() + 2, words.end());
      return Read(std::move(line));
    }
  }
  return Refuse("Neznámý režim " + Quoted(words[1].text) + " dialogu " + name + ": čekám " +
                Alternatives(modes) + ".");
}

// A command of the main window that takes no word after it.
template <typename Command>
ScriptLineRead ReadBareCommand(std::string_view name, const std::vector<ScriptWord>& words) {
  // Command is default-constructed, so every bare command type needs no data.
  if (words.size() > 1)
    return Refuse("Příkaz " + std::string(name) + " nečeká žádné další slovo, " +
                  Quoted(words[1].text) + " je navíc.");
  return Read(Command{});
}

ScriptLineRead ReadModeLine(const std::vector<ScriptWord>& words) {
  const auto& modes = Words().drawingModes;
  // Exactly one word after the command: a missing mode and an extra word both get the same
  // message.
  if (words.size() != 2)
    return Refuse("Příkaz " + std::string(CommandWord(MainCommand::Mode)) +
                  " čeká jeden režim: " + Alternatives(modes) + ".");
  const std::string word = KeywordOf(words[1].text);
  for (std::size_t k = 0; k < modes.size(); ++k)
    if (word == modes[k]) return Read(ModeLine{kDrawingModes[k]});
  return Refuse("Neznámý režim " + Quoted(words[1].text) + ": čekám " + Alternatives(modes) + ".");
}

ScriptLineRead ReadClickLine(const std::vector<ScriptWord>& words) {
  const std::string expected =
      "Příkaz " + std::string(CommandWord(MainCommand::Click)) + " čeká dvě čísla X Y";
  // Only the texts are checked, so a quoted number is accepted like an unquoted one.
  if (words.size() != 3) return Refuse(expected + ".");
  for (std::size_t k = 1; k < 3; ++k)
    if (!IsNumber(words[k].text))
      return Refuse(expected + ", " + Quoted(words[k].text) + " není číslo.");
  return Read(ClickLine{ParseReal(words[1].text), ParseReal(words[2].text)});
}

// The one file word of a command; an empty text and the message otherwise.
std::string FileWord(std::string_view name, const std::vector<ScriptWord>& words,
                     std::string& problem) {
  // Requires exactly one non-empty word and returns it as written, with no keyword folding.
  // Callers test problem rather than the result, because an empty result can't tell failure apart.
  const std::string command(name);
  if (words.size() < 2) {
    problem = "Příkaz " + command + " čeká jméno souboru.";
  } else if (words.size() > 2) {
    problem = "Příkaz " + command + " čeká jen jméno souboru, slovo " + Quoted(words[2].text) +
              " je navíc.";
  } else if (words[1].text.empty()) {
    problem = "Příkaz " + command + " čeká jméno souboru, ne prázdné slovo.";
  } else {
    return words[1].text;
  }
  return {};
}

// "export FILE [--view plan|3d] [--size WxH] [--no-axes]": the options read
// as the command line reads them. A quoted word is always the file.
ScriptLineRead ReadExportLine(const std::vector<ScriptWord>& words) {
  const std::string name(CommandWord(MainCommand::Export));
  std::vector<std::string> texts;
  // texts[i] is words[i + 1], because the command word is left out.
  for (std::size_t k = 1; k < words.size(); ++k) texts.push_back(words[k].text);
  ExportLine line;
  std::vector<std::string> files;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    std::string problem;
    const std::size_t start = i;
    // A quoted word never goes to ReadExportOption, so a quoted "--size" is taken as a file name.
    const ExportOptionRead read = words[i + 1].quoted
                                      ? ExportOptionRead::NotOption
                                      : ReadExportOption(texts, i, line.options, problem);
    if (read == ExportOptionRead::Wrong) return Refuse(problem);
    // start keeps the index of the option's own word, so "--size" is recognised by that word
    // whatever ReadExportOption does with i.
    if (read == ExportOptionRead::Read && texts[start] == "--size") line.sized = true;
    if (read == ExportOptionRead::NotOption) files.push_back(texts[i]);
  }
  // No file word at all, or one empty quoted word, gets the full usage text rather than a narrower
  // complaint.
  if (files.empty() || (files.size() == 1 && files[0].empty()))
    return Refuse("Příkaz " + name + " čeká jméno souboru a volby " +
                  std::string(kExportOptionsUsage) + ".");
  // For "export a.png b.png" the refusal names b.png as the extra word.
  if (files.size() > 1)
    return Refuse("Příkaz " + name + " čeká jedno jméno souboru, slovo " + Quoted(files[1]) +
                  " je navíc.");
  // Whatever ExportFormatProblem reports for the file name becomes the refusal, before the line is
  // accepted.
  if (std::string problem = ExportFormatProblem(files[0]); !problem.empty())
    return Refuse(std::move(problem));
  line.file = files[0];
  return Read(std::move(line));
}

// "jiny-stred [X Y]": the new centre alone, or with the click it waits for.
ScriptLineRead ReadOtherCentreLine(std::string_view name, const std::vector<ScriptWord>& words) {
  ViewLine line{ViewCommand::OtherCentre};
  // Alone, the command leaves clicked false, so the new centre waits for a click.
  if (words.size() == 1) return Read(line);
  const std::string expected = "Příkaz " + std::string(name) +
                               " čeká buď nic (nový střed pak čeká na klik), nebo dvě čísla X Y";
  if (words.size() != 3) return Refuse(expected + ".");
  for (std::size_t k = 1; k < 3; ++k)
    if (!IsNumber(words[k].text))
      return Refuse(expected + ", " + Quoted(words[k].text) + " není číslo.");
  line.clicked = true;
  line.x = ParseReal(words[1].text);
  line.y = ParseReal(words[2].text);
  return Read(line);
}

// name is the command's keyword from the vocabulary, used only in messages.
ScriptLineRead ReadMainCommand(MainCommand command, std::string_view name,
                               const std::vector<ScriptWord>& words) {
  std::string problem;
  switch (command) {
    case MainCommand::Mode:
      return ReadModeLine(words);
    case MainCommand::Step:
      return ReadBareCommand<StepLine>(name, words);
    case MainCommand::Undo:
      return ReadBareCommand<UndoLine>(name, words);
    case MainCommand::DeleteConstruction:
      return ReadBareCommand<DeleteConstructionLine>(name, words);
    case MainCommand::DeleteAll:
      return ReadBareCommand<DeleteAllLine>(name, words);
    case MainCommand::List:
      return ReadBareCommand<ListLine>(name, words);
    case MainCommand::Click:
      return ReadClickLine(words);
    case MainCommand::Open:
      // The file and the problem come from the same FileWord call; only an empty problem lets the
      // file through.
      if (std::string file = FileWord(name, words, problem); problem.empty())
        return Read(OpenLine{std::move(file)});
      return Refuse(std::move(problem));
    case MainCommand::Save:
      if (std::string file = FileWord(name, words, problem); problem.empty())
        return Read(SaveLine{std::move(file)});
      return Refuse(std::move(problem));
    case MainCommand::Export:
      return ReadExportLine(words);
    case MainCommand::OtherCentre:
      return ReadOtherCentreLine(name, words);
    case MainCommand::ShowAll:
    case MainCommand::Enlarge:
    case MainCommand::Reduce:
    case MainCommand::Axes:
    case MainCommand::NoAxes:
    case MainCommand::DefaultCross:
    case MainCommand::DefaultCentre:
      if (words.size() > 1)
        return Refuse("Příkaz " + std::string(name) + " nečeká žádné další slovo, " +
                      Quoted(words[1].text) + " je navíc.");
      // For example, Axes is 13 and ShowAll is 10, so the index is 3, which is ViewCommand::Axes.
      return Read(ViewLine{kViewCommands[static_cast<std::size_t>(command) -
                                         static_cast<std::size_t>(MainCommand::ShowAll)]});
  }
  // Reached only for a value outside MainCommand, since every case above returns.
  return Refuse("Neznámý příkaz.");
}

}  // namespace

// Each lead byte sets how many continuation bytes follow and the allowed range of the first one.
// E0 needs A0..BF and F0 needs 90..BF, which rules out overlong forms; ED needs 80..9F, which
// rules out surrogates; F4 needs 80..8F, which caps the value at U+10FFFF. C0, C1, F5..FF and
// stray continuation bytes fall into the else branch.
bool IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    int more = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (c < 0x80) {
      ++i;
      continue;
    } else if (c >= 0xC2 && c <= 0xDF) {
      more = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
      more = 2;
      if (c == 0xE0) low = 0xA0;
      if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      more = 3;
      if (c == 0xF0) low = 0x90;
      if (c == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    // Fewer than more bytes remain after the lead byte; for example, a lone "\xC3" at the end
    // leaves 1, which is not more than 1.
    if (text.size() - i <= static_cast<std::size_t>(more)) return false;
    for (int k = 1; k <= more; ++k) {
      const auto b = static_cast<unsigned char>(text[i + k]);
      if (k == 1 ? (b < low || b > high) : (b < 0x80 || b > 0xBF)) return false;
    }
    i += more + 1;
  }
  return true;
}

// Lowers ASCII capitals and replaces each Czech letter's UTF-8 bytes with its plain lower-case
// letter; every other byte is copied as it is, so other accented letters keep their case. For
// example, "ŘEŠ" becomes "res".
std::string KeywordOf(std::string_view word) {
  std::string keyword;
  keyword.reserve(word.size());
  std::size_t i = 0;
  while (i < word.size()) {
    const char c = word[i];
    if (c >= 'A' && c <= 'Z') {
      keyword += static_cast<char>(c - 'A' + 'a');
      ++i;
      continue;
    }
    bool czech = false;
    if (static_cast<unsigned char>(c) >= 0x80) {
      for (const auto& [letter, plain] : kCzechLetters) {
        // substr stops at the end of the word, so a cut-off multibyte tail cannot match a letter
        // and is copied byte by byte.
        if (word.substr(i, letter.size()) == letter) {
          keyword += plain;
          i += letter.size();
          czech = true;
          break;
        }
      }
    }
    if (!czech) {
      keyword += c;
      ++i;
    }
  }
  return keyword;
}

namespace {

// Folds the caption to a keyword, then turns each run of spaces into one hyphen. A hyphen is never
// put first, and a trailing one is dropped, so " Jiný  střed " gives "jiny-stred". Tabs are not
// treated as spaces.
std::string WordOfCaption(std::string_view caption) {
  std::string word;
  for (char c : KeywordOf(caption)) {
    if (c != ' ') {
      word += c;
    } else if (!word.empty() && word.back() != '-') {
      word += '-';
    }
  }
  if (!word.empty() && word.back() == '-') word.pop_back();
  return word;
}

}  // namespace

// Counts characters rather than bytes, so a multibyte letter is never split. For example, a
// 41-character word stops after 40, end stays below the size, and "…" goes in before the closing
// quote.
std::string QuotedWord(std::string_view word) {
  constexpr int kShownCharacters = 40;
  // Cut after whole UTF-8 characters: a character's later bytes are
  // 10xxxxxx.
  std::size_t end = 0;
  int characters = 0;
  while (end < word.size() && characters < kShownCharacters) {
    ++end;
    while (end < word.size() && (static_cast<unsigned char>(word[end]) & 0xC0) == 0x80) ++end;
    ++characters;
  }
  const bool cut = end < word.size();
  return "„" + std::string(word.substr(0, end)) + (cut ? "…" : "") + "“";
}

ScriptTextRead ReadScriptText(std::istream& in, std::string& line) {
  line.clear();
  // A stream that already hit its end on the previous call gives End without reading again.
  if (in.bad()) return ScriptTextRead::Failed;
  if (in.eof()) return ScriptTextRead::End;
  // Room for the longest line, a "\r" before its line end and one byte
  // more: a line that fills the buffer is too long. The buffer is kept from
  // line to line.
  static thread_local std::string buffer;
  // The buffer is kMaxScriptLineBytes + 3 = 65539 bytes; getline stores at most one byte less than
  // that and then its terminating null. A thread_local buffer is shared by one thread's calls
  // only.
  buffer.resize(kMaxScriptLineBytes + 3);
  in.getline(buffer.data(), static_cast<std::streamsize>(buffer.size()));
  if (in.bad()) return ScriptTextRead::Failed;
  const auto got = static_cast<std::size_t>(in.gcount());
  // No line end within the buffer: the line goes on beyond it.
  if (in.fail() && !in.eof()) return ScriptTextRead::TooLong;
  // Nothing at all was extracted, such as after a final "\n" or for an empty stream, so there is
  // no further line.
  if (got == 0) return ScriptTextRead::End;
  // getline counts the line end it takes but does not store it; the last
  // line of a text may have none.
  std::size_t stored = in.eof() ? got : got - 1;
  if (stored > 0 && buffer[stored - 1] == '\r') --stored;
  // A line of 65537 bytes with no "\r" before its "\n" gets through getline but is refused here.
  if (stored > kMaxScriptLineBytes) return ScriptTextRead::TooLong;
  line.assign(buffer.data(), stored);
  return ScriptTextRead::Line;
}

const char* CheckBoxName(ScriptCheckBox box) {
  switch (box) {
    case ScriptCheckBox::Bold:
      return "TucneCB";
    case ScriptCheckBox::ResultOnly:
      return "VysledekCB";
    case ScriptCheckBox::StepByStep:
      return "KrokCB";
  }
  // Reached only for a value outside ScriptCheckBox.
  return "";
}

std::optional<ScriptCheckBox> CheckBoxOf(const ScriptWord& word) {
  // A quoted word never names a check box, so it stays an edit text even when it spells a check
  // box's caption.
  if (word.quoted) return std::nullopt;
  const std::string keyword = KeywordOf(word.text);
  for (std::size_t k = 0; k < kCheckBoxes.size(); ++k)
    if (keyword == Words().checkBoxes[k]) return kCheckBoxes[k];
  return std::nullopt;
}

std::string_view DialogWord(ScriptDialog dialog) {
  return Words().dialogs[static_cast<std::size_t>(dialog)];
}

// The returned reference points into the static vocabulary and stays valid for the whole run.
const std::vector<std::string_view>& ModeWords(ScriptDialog dialog) {
  return Words().modes[static_cast<std::size_t>(dialog)];
}

ScriptLineRead ReadScriptLine(std::string_view line) {
  // Checked before anything else, so every later step works on valid UTF-8; the byte order mark is
  // itself valid UTF-8 (U+FEFF).
  if (!IsValidUtf8(line)) return Refuse("Řádek není platný text v kódování UTF-8.");
  // A byte order mark in front of the first line is no part of the text.
  if (line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
  std::vector<ScriptWord> words;
  if (std::string problem = SplitWords(line, words); !problem.empty())
    return Refuse(std::move(problem));
  // A blank or comment-only line: no command and no error.
  if (words.empty()) return {};
  const std::string first = KeywordOf(words[0].text);
  for (ScriptDialog dialog : kDialogs)
    if (first == DialogWord(dialog)) return ReadDialogLine(dialog, words);
  const auto& commands = Words().commands;
  for (std::size_t k = 0; k < commands.size(); ++k)
    if (first == commands[k])
      return ReadMainCommand(static_cast<MainCommand>(k), commands[k], words);
  std::string expected;
  for (ScriptDialog dialog : kDialogs) expected += std::string(DialogWord(dialog)) + ", ";
  // Drops the ", " after the last dialog; kDialogs is never empty, so there are always two bytes
  // to remove.
  expected.resize(expected.size() - 2);
  std::string listed;
  for (const std::string& command : commands) listed += (listed.empty() ? "" : ", ") + command;
  return Refuse("Neznámý příkaz " + Quoted(words[0].text) + ": čekám " + expected +
                " nebo příkaz hlavního okna (" + listed + ").");
}

}  // namespace tekra
