#include "program/script_reader.h"

#include <array>
#include <utility>

#include "document/names.h"

namespace tekra {

namespace {

constexpr std::array<ScriptDialog, 7> kDialogs = {
    ScriptDialog::Point,  ScriptDialog::Segment,      ScriptDialog::Line,      ScriptDialog::Plane,
    ScriptDialog::Circle, ScriptDialog::Intersection, ScriptDialog::FoldRotate};

// The drawing modes in the order of the main window's mode buttons.
constexpr std::array<std::pair<std::string_view, DrawingMode>, 4> kModes = {{
    {"normalni", DrawingMode::Normal},
    {"konstrukce", DrawingMode::Construction},
    {"sklopeni", DrawingMode::Fold},
    {"otoceni", DrawingMode::Rotation},
}};

// The main window's commands; the words of the dialogs come first.
enum class MainCommand {
  Mode,
  Step,
  Undo,
  DeleteConstruction,
  DeleteAll,
  Click,
  Open,
  Save,
  Export,
  List
};
constexpr std::array<std::pair<std::string_view, MainCommand>, 10> kMainCommands = {{
    {"rezim", MainCommand::Mode},
    {"krok-za-krokem", MainCommand::Step},
    {"smaz-posledni-akci", MainCommand::Undo},
    {"smaz-pomocnou-konstrukci", MainCommand::DeleteConstruction},
    {"smaz-vse", MainCommand::DeleteAll},
    {"klik", MainCommand::Click},
    {"otevri", MainCommand::Open},
    {"uloz", MainCommand::Save},
    {"export", MainCommand::Export},
    {"vypis", MainCommand::List},
}};

constexpr std::array<std::pair<std::string_view, ScriptCheckBox>, 3> kCheckBoxes = {{
    {"zobrazit-tucne", ScriptCheckBox::Bold},
    {"jen-vysledek", ScriptCheckBox::ResultOnly},
    {"krok-po-kroku", ScriptCheckBox::StepByStep},
}};

// The Czech letters with diacritics, upper and lower case, and the plain
// lower-case letter a keyword compares them as.
constexpr std::array<std::pair<std::string_view, char>, 30> kCzechLetters = {{
    {"á", 'a'}, {"Á", 'a'}, {"č", 'c'}, {"Č", 'c'}, {"ď", 'd'}, {"Ď", 'd'}, {"é", 'e'}, {"É", 'e'},
    {"ě", 'e'}, {"Ě", 'e'}, {"í", 'i'}, {"Í", 'i'}, {"ň", 'n'}, {"Ň", 'n'}, {"ó", 'o'}, {"Ó", 'o'},
    {"ř", 'r'}, {"Ř", 'r'}, {"š", 's'}, {"Š", 's'}, {"ť", 't'}, {"Ť", 't'}, {"ú", 'u'}, {"Ú", 'u'},
    {"ů", 'u'}, {"Ů", 'u'}, {"ý", 'y'}, {"Ý", 'y'}, {"ž", 'z'}, {"Ž", 'z'},
}};

// Well-formed UTF-8: no stray continuation byte, no overlong form, no
// surrogate, nothing above U+10FFFF.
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
    if (text.size() - i <= static_cast<std::size_t>(more)) return false;
    for (int k = 1; k <= more; ++k) {
      const auto b = static_cast<unsigned char>(text[i + k]);
      if (k == 1 ? (b < low || b > high) : (b < 0x80 || b > 0xBF)) return false;
    }
    i += more + 1;
  }
  return true;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

// A word as a message quotes it.
std::string Quoted(std::string_view word) {
  return "„" + std::string(word) + "“";
}

// "a, b nebo c".
template <typename Words>
std::string Alternatives(const Words& words) {
  std::string text;
  const std::size_t n = std::size(words);
  std::size_t k = 0;
  for (const auto& word : words) {
    if (k > 0) text += k + 1 == n ? " nebo " : ", ";
    if constexpr (requires { word.first; }) {
      text += word.first;
    } else {
      text += word;
    }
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
      const auto close = line.find('"', i + 1);
      if (close == std::string_view::npos)
        return "Neuzavřené uvozovky: slovo " + Quoted(line.substr(i)) + " nemá koncovou uvozovku.";
      word.text = line.substr(i + 1, close - i - 1);
      word.quoted = true;
      i = close + 1;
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
  return {};
}

ScriptLineRead Refuse(std::string message) {
  return {std::nullopt, std::move(message)};
}
ScriptLineRead Read(ScriptCommand command) {
  return {std::move(command), {}};
}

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
  if (words.size() > 1)
    return Refuse("Příkaz " + std::string(name) + " nečeká žádné další slovo, " +
                  Quoted(words[1].text) + " je navíc.");
  return Read(Command{});
}

ScriptLineRead ReadModeLine(const std::vector<ScriptWord>& words) {
  if (words.size() != 2)
    return Refuse("Příkaz rezim čeká jeden režim: " + Alternatives(kModes) + ".");
  const std::string word = KeywordOf(words[1].text);
  for (const auto& [keyword, mode] : kModes)
    if (word == keyword) return Read(ModeLine{mode});
  return Refuse("Neznámý režim " + Quoted(words[1].text) + ": čekám " + Alternatives(kModes) + ".");
}

ScriptLineRead ReadClickLine(const std::vector<ScriptWord>& words) {
  constexpr std::string_view kExpected = "Příkaz klik čeká dvě čísla X Y";
  if (words.size() != 3) return Refuse(std::string(kExpected) + ".");
  for (std::size_t k = 1; k < 3; ++k)
    if (!IsNumber(words[k].text))
      return Refuse(std::string(kExpected) + ", " + Quoted(words[k].text) + " není číslo.");
  return Read(ClickLine{ParseReal(words[1].text), ParseReal(words[2].text)});
}

// The one file word of a command; an empty text and the message otherwise.
std::string FileWord(std::string_view name, const std::vector<ScriptWord>& words,
                     std::string& problem) {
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
  std::vector<std::string> texts;
  for (std::size_t k = 1; k < words.size(); ++k) texts.push_back(words[k].text);
  ExportLine line;
  std::vector<std::string> files;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    std::string problem;
    const ExportOptionRead read = words[i + 1].quoted
                                      ? ExportOptionRead::NotOption
                                      : ReadExportOption(texts, i, line.options, problem);
    if (read == ExportOptionRead::Wrong) return Refuse(problem);
    if (read == ExportOptionRead::NotOption) files.push_back(texts[i]);
  }
  if (files.empty() || (files.size() == 1 && files[0].empty()))
    return Refuse("Příkaz export čeká jméno souboru a volby " + std::string(kExportOptionsUsage) +
                  ".");
  if (files.size() > 1)
    return Refuse("Příkaz export čeká jedno jméno souboru, slovo " + Quoted(files[1]) +
                  " je navíc.");
  if (std::string problem = ExportFormatProblem(files[0]); !problem.empty())
    return Refuse(std::move(problem));
  line.file = files[0];
  return Read(std::move(line));
}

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
      if (std::string file = FileWord(name, words, problem); problem.empty())
        return Read(OpenLine{std::move(file)});
      return Refuse(std::move(problem));
    case MainCommand::Save:
      if (std::string file = FileWord(name, words, problem); problem.empty())
        return Read(SaveLine{std::move(file)});
      return Refuse(std::move(problem));
    case MainCommand::Export:
      return ReadExportLine(words);
  }
  return Refuse("Neznámý příkaz.");
}

}  // namespace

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

std::optional<ScriptCheckBox> CheckBoxOf(const ScriptWord& word) {
  if (word.quoted) return std::nullopt;
  const std::string keyword = KeywordOf(word.text);
  for (const auto& [name, box] : kCheckBoxes)
    if (keyword == name) return box;
  return std::nullopt;
}

std::string_view DialogWord(ScriptDialog dialog) {
  switch (dialog) {
    case ScriptDialog::Point:
      return "bod";
    case ScriptDialog::Segment:
      return "usecka";
    case ScriptDialog::Line:
      return "primka";
    case ScriptDialog::Plane:
      return "rovina";
    case ScriptDialog::Circle:
      return "kruznice";
    case ScriptDialog::Intersection:
      return "prunik";
    case ScriptDialog::FoldRotate:
      return "sklop-nebo-otoc";
  }
  return {};
}

const std::vector<std::string_view>& ModeWords(ScriptDialog dialog) {
  static const std::vector<std::string_view> kPoint = {
      "udanim-souradnic", "kurzorem", "lezi-na-primce", "lezi-v-rovine", "stred-usecky"};
  static const std::vector<std::string_view> kSegment = {"body", "velikosti-na-primce",
                                                         "velikosti-rovnobezna", "velikosti-kolma"};
  static const std::vector<std::string_view> kLine = {"dvema-body",        "rovnobezka",
                                                      "kolmice-na-primku", "kolmice-k-rovine",
                                                      "roviny-hlavni",     "roviny-spadova"};
  static const std::vector<std::string_view> kPlane = {"body",
                                                       "bodem-a-primkou",
                                                       "souradnicemi",
                                                       "rovnobezna-s-primkou",
                                                       "rovnobezna-s-rovinou",
                                                       "kolma-na-primku",
                                                       "kolma-na-rovinu"};
  static const std::vector<std::string_view> kCircle = {"body", "stredem-a-bodem",
                                                        "stredem-a-polomerem", "elipsa"};
  static const std::vector<std::string_view> kIntersection = {
      "primek", "primky-s-kruznici", "primky-s-rovinou", "rovin", "kruznic"};
  static const std::vector<std::string_view> kFoldRotate = {
      "sklopeni-bodu", "sklopeni-primky", "otoceni-bodu", "otoceni-primky", "otoceni-roviny"};
  switch (dialog) {
    case ScriptDialog::Point:
      return kPoint;
    case ScriptDialog::Segment:
      return kSegment;
    case ScriptDialog::Line:
      return kLine;
    case ScriptDialog::Plane:
      return kPlane;
    case ScriptDialog::Circle:
      return kCircle;
    case ScriptDialog::Intersection:
      return kIntersection;
    case ScriptDialog::FoldRotate:
      return kFoldRotate;
  }
  return kPoint;
}

ScriptLineRead ReadScriptLine(std::string_view line) {
  if (!IsValidUtf8(line)) return Refuse("Řádek není platný text v kódování UTF-8.");
  // A byte order mark in front of the first line is no part of the text.
  if (line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
  std::vector<ScriptWord> words;
  if (std::string problem = SplitWords(line, words); !problem.empty())
    return Refuse(std::move(problem));
  if (words.empty()) return {};
  const std::string first = KeywordOf(words[0].text);
  for (ScriptDialog dialog : kDialogs)
    if (first == DialogWord(dialog)) return ReadDialogLine(dialog, words);
  for (const auto& [name, command] : kMainCommands)
    if (first == name) return ReadMainCommand(command, name, words);
  std::string expected;
  for (ScriptDialog dialog : kDialogs) expected += std::string(DialogWord(dialog)) + ", ";
  expected.resize(expected.size() - 2);
  std::string commands;
  for (const auto& [name, command] : kMainCommands)
    commands += (commands.empty() ? "" : ", ") + std::string(name);
  return Refuse("Neznámý příkaz " + Quoted(words[0].text) + ": čekám " + expected +
                " nebo příkaz hlavního okna (" + commands + ").");
}

}  // namespace tekra
