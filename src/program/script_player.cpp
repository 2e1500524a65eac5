#include "program/script_player.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <utility>

#include "constructions/step_texts.h"
#include "document/cp1250.h"
#include "document/drawing_file.h"
#include "document/shown_names.h"
#include "program/document_listing.h"
#include "program/drawing_click.h"
#include "program/main_commands.h"
#include "program/problems.h"
#include "program/redraw.h"
#include "program/step_command.h"

namespace tekra {

namespace {

// A canvas that draws nothing: what a redraw keeps in the program is all a
// program without windows needs of it.
class NoCanvas : public Canvas {
 public:
  void SetPixel(int, int, Rgb) override {}
  void SetPixels(int, int, const CurveOutline&, Rgb) override {}
  void DrawCurve(int, int, const CurveOutline&, const CurveShape&, Rgb) override {}
  void TextOut(int, int, const std::string&) override {}
  int TextWidth(const std::string&) override { return 0; }

 protected:
  void DrawLine(int, int, int, int) override {}
};

NoCanvas& DrawingCanvas() {
  static NoCanvas canvas;
  return canvas;
}
NoCanvas& SpaceCanvas() {
  static NoCanvas canvas;
  return canvas;
}

// The script's word for a caption: "Zobrazit tučně" is zobrazit-tucne.
std::string WordOf(std::string_view caption) {
  std::string word = KeywordOf(caption);
  std::replace(word.begin(), word.end(), ' ', '-');
  return word;
}

// The toolbar button and the menu item that open a dialog.
std::pair<Control, Control> OpenersOf(ScriptDialog dialog) {
  switch (dialog) {
    case ScriptDialog::Point:
      return {Control::BodBitBtn, Control::Bod};
    case ScriptDialog::Segment:
      return {Control::UseckaBitBtn, Control::Usecka};
    case ScriptDialog::Line:
      return {Control::PrimkaBitBtn, Control::Primka};
    case ScriptDialog::Plane:
      return {Control::RovinaBitBtn, Control::Rovina};
    case ScriptDialog::Circle:
      return {Control::KruzniceBitBtn, Control::Kruznice};
    case ScriptDialog::Intersection:
      return {Control::PrunikBitBtn, Control::Prunik};
    case ScriptDialog::FoldRotate:
      return {Control::SklopOtocSpeedBtn, Control::SklopOtoc};
  }
  return {Control::kCount, Control::kCount};
}

constexpr Control kNone = Control::kCount;  // a menu item without a button, or the reverse

bool Enabled(const Program& program, Control c) {
  return c != kNone && program.commands.IsEnabled(c);
}

// One code point of well-formed UTF-8 at text[i]; i moves past it.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char b = byte(i);
  if (b < 0x80) {
    ++i;
    return b;
  }
  const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : 1;
  char32_t c = b & (0x3F >> extra);
  for (int k = 1; k <= extra && i + static_cast<std::size_t>(k) < text.size(); ++k)
    c = (c << 6) | (byte(i + static_cast<std::size_t>(k)) & 0x3F);
  i += static_cast<std::size_t>(extra) + 1;
  return c;
}

// The letters of the symbol font: the Greek letter shown for each Latin
// letter, and back.
struct SymbolLetters {
  std::array<char32_t, 52> latin{}, greek{};
  SymbolLetters() {
    const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (std::size_t k = 0; k < letters.size(); ++k) {
      latin[k] = static_cast<unsigned char>(letters[k]);
      const std::string shown = SymbolToGreek(letters.substr(k, 1));
      std::size_t i = 0;
      greek[k] = NextCodePoint(shown, i);
    }
  }
  // The Greek letter shown for a Latin one.
  char32_t Shown(char32_t c) const {
    for (std::size_t k = 0; k < latin.size(); ++k)
      if (latin[k] == c) return greek[k];
    return c;
  }
  // The Latin letter read back from a shown one; of two Latin letters
  // shown alike, the later one.
  char32_t Read(char32_t c) const {
    for (std::size_t k = latin.size(); k-- > 0;)
      if (greek[k] == c) return latin[k];
    return c;
  }
};

const SymbolLetters& Letters() {
  static const SymbolLetters letters;
  return letters;
}

// The longest text an edit holds, in UTF-16 code units.
constexpr std::size_t kEditMaxLength = 32767;

}  // namespace

// Typed text as an edit keeps it and the program reads it back: at most
// kEditMaxLength UTF-16 units (half of a pair cut in two reads as "?"), an
// edit in the symbol font showing the Greek letter of every
// Latin letter, and every Greek letter of the symbol font read as its Latin
// letter.
std::string TypedIntoEdit(std::string_view typed, bool symbolFont) {
  std::string text;
  text.reserve(typed.size());
  const SymbolLetters& letters = Letters();
  std::size_t units = 0;
  for (std::size_t i = 0; i < typed.size();) {
    const std::size_t start = i;
    const char32_t c = NextCodePoint(typed, i);
    const std::size_t width = c >= 0x10000 ? 2 : 1;
    if (units + width > kEditMaxLength) {
      if (units < kEditMaxLength) text += '?';
      break;
    }
    units += width;
    const char32_t read = letters.Read(symbolFont ? letters.Shown(c) : c);
    if (read == c)
      text.append(typed.substr(start, i - start));
    else
      AppendUtf8(text, read);  // a letter of the symbol font, below U+10000
  }
  return text;
}

void ScriptHost::Show(Program& program, const ScreenWork& work) {
  if (PaintsOver(work)) PaintOver(DrawingCanvas(), SpaceCanvas(), program, work);
  if (work.windows.repaint) {
    PaintDrawing(DrawingCanvas(), program);
    Paint3D(SpaceCanvas(), program);
  }
}

ClickResult ScriptHost::Click(Program& program, int px, int py) {
  return ClickInDrawing(DrawingCanvas(), program, px, py);
}

std::optional<std::string> ScriptHost::PlayWithoutModel(const DialogLine& line) {
  return "Dialog " + std::string(DialogWord(line.dialog)) + " není k dispozici.";
}

void SetUpWithoutWindows(Program& program) {
  ResetDocument(program.doc());
  // The drawing window of 799 x 481 pixels, its view at the middle with the
  // base unit, drawn once; then the 3D view of 371 x 300.
  program.view.ViewWidth = 799;
  program.view.ViewHeight = 481;
  ResetView(DrawingCanvas(), program, true, true);
  program.view3d.ClientWidth = 371;
  program.view3d.ClientHeight = 300;
  Redraw3D(SpaceCanvas(), program, true);
}

ScriptPlayer::ScriptPlayer(Program& program, FormSet& forms, ScriptHost& host)
    : program_(program), forms_(forms), host_(host) {}

std::optional<std::string> ScriptPlayer::Run(const ScriptCommand& command) {
  messages_.errors.clear();
  messages_.told.clear();
  Messages* const kept = std::exchange(program_.messages, &messages_);
  std::optional<std::string> refused = std::visit([this](const auto& c) { return Do(c); }, command);
  host_.CommandDone();
  CheckAfterCommand(program_);
  program_.messages = kept;
  if (!refused && !messages_.errors.empty()) refused = messages_.errors.front();
  return refused;
}

void ScriptPlayer::Show(const ScreenWork& work) {
  host_.Show(program_, work);
}

void ScriptPlayer::ShowFormWork(FormModel& form) {
  for (const ScreenWork& work : form.TakeWork()) Show(work);
}

std::optional<std::string> ScriptPlayer::Refusal() const {
  if (!messages_.errors.empty()) return messages_.errors.front();
  return std::string("Dialog odmítl zadání.");
}

std::optional<std::string> ScriptPlayer::Do(const DialogLine& line) {
  const auto [button, item] = OpenersOf(line.dialog);
  const std::string word(DialogWord(line.dialog));
  if (!Enabled(program_, button) && !Enabled(program_, item))
    return "Dialog " + word + " teď nelze otevřít (jeho příkaz je vypnutý).";
  FormModel* form = forms_.Of(line.dialog);
  if (!form) return host_.PlayWithoutModel(line);
  // As the main window opens a dialog: a point still waiting for its click
  // is given up first.
  Show(GiveUpPlacement(program_));
  form->Show();
  ShowFormWork(*form);
  auto refused = Play(*form, line);
  // "Storno" after a refusal.
  if (form->State() != FormState::Accepted) {
    form->Cancel();
    ShowFormWork(*form);
  }
  return refused;
}

namespace {

// Clicks the radio buttons of a mode as a user does: in their order, and a
// button that is off until another one is chosen (the fold of a point after
// the rotation of a plane) after that one. The caption of a button that
// stays off, or nothing.
std::optional<std::string> ChooseMode(FormModel& form, const FormMode& mode,
                                      const std::function<void()>& afterClick) {
  std::vector<int> radios;
  for (const char* name : mode.radios) {
    const int r = form.RadioIndex(name);
    if (r < 0) return QuotedWord(name);
    radios.push_back(r);
  }
  const auto radio = [&](int r) -> const FormRadio& {
    return form.Radios().at(static_cast<std::size_t>(r));
  };
  const auto usable = [&](int r) { return radio(r).shown && radio(r).enabled; };
  const auto caption = [&](int r) {
    std::string text = radio(r).caption;
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.back())) text.pop_back();
    std::size_t start = 0;
    while (start < text.size() && blank(text[start])) ++start;
    return QuotedWord(text.substr(start));
  };
  std::vector<int> later;
  for (int r : radios) {
    if (usable(r)) {
      form.ClickRadio(r);
      afterClick();
    } else {
      later.push_back(r);
    }
  }
  for (int r : later) {
    if (!usable(r)) return caption(r);
    form.ClickRadio(r);
    afterClick();
  }
  // Buttons of different groups all hold their check; within one group the
  // last one clicked does.
  for (int r : radios)
    if ((r == radios.back() || radio(r).group != radio(radios.back()).group) && !radio(r).checked)
      return caption(r);
  return std::nullopt;
}

// The caption a message gives an edit: its label's, or the edit's name when
// it has no label.
std::string FieldCaption(const FormField& field) {
  return *field.label ? field.caption : std::string(field.edit);
}

}  // namespace

std::optional<std::string> ScriptPlayer::Play(FormModel& form, const DialogLine& line) {
  const auto& modes = form.Modes();
  const std::size_t modeIndex = static_cast<std::size_t>(line.mode);
  const std::string modeWord(ModeWords(line.dialog).at(modeIndex));
  if (modeIndex >= modes.size())
    return "Dialog " + form.Caption() + " nemá režim " + modeWord + ".";
  if (auto refused = ChooseMode(form, modes[modeIndex], [&] { ShowFormWork(form); }))
    return "Režim " + modeWord + " teď nelze zvolit (volba " + *refused + " je vypnutá).";
  std::vector<int> edits;
  for (std::size_t i = 0; i < form.Fields().size(); ++i)
    if (form.Fields()[i].shown) edits.push_back(static_cast<int>(i));
  const auto field = [&](std::size_t i) -> const FormField& {
    return form.Fields().at(static_cast<std::size_t>(edits[i]));
  };
  if (line.words.size() < edits.size()) {
    std::string missing;
    for (std::size_t i = line.words.size(); i < edits.size(); ++i)
      missing += (missing.empty() ? "" : ", ") + QuotedWord(FieldCaption(field(i)));
    return "Chybí text pro " + missing + " (režim " + modeWord + " čeká " +
           std::to_string(edits.size()) + " textů, pro nezměněný text napište -).";
  }
  // The check boxes the words after the edits tick; every other box of the
  // dialog ends unticked.
  std::vector<int> ticked;
  for (std::size_t i = edits.size(); i < line.words.size(); ++i) {
    const auto box = CheckBoxOf(line.words[i]);
    const int index = box ? form.BoxIndex(CheckBoxName(*box)) : -1;
    if (index < 0)
      return "Slovo navíc " + QuotedWord(line.words[i].text) + ": režim " + modeWord + " čeká " +
             std::to_string(edits.size()) + " textů, pak jen zaškrtávací pole dialogu (" +
             WordOf("Zobrazit tučně") + ", " + WordOf("Jen výsledek") + ", " +
             WordOf("Krok po kroku") + ").";
    ticked.push_back(index);
  }
  // Each edit typed in turn and left for the next one.
  for (std::size_t i = 0; i < edits.size(); ++i) {
    if (!(line.words[i].text == "-" && !line.words[i].quoted))
      form.SetText(edits[i], TypedIntoEdit(line.words[i].text, field(i).symbolFont));
    if (i + 1 < edits.size()) {
      form.LeaveField(edits[i], FormControl::FieldAt(edits[i + 1]));
      ShowFormWork(form);
      if (form.State() == FormState::Failed) return Refusal();
    }
  }
  FormControl focus = edits.empty() ? FormControl{} : FormControl::FieldAt(edits.back());
  for (std::size_t b = 0; b < form.Boxes().size(); ++b) {
    const int index = static_cast<int>(b);
    const bool wanted = std::find(ticked.begin(), ticked.end(), index) != ticked.end();
    if (form.Boxes()[b].checked == wanted) continue;
    // A box that is off keeps the tick of an earlier mode; the dialog does
    // not read it, and a user cannot untick it and need not.
    const auto usable = [&] { return form.Boxes()[b].shown && form.Boxes()[b].enabled; };
    if (!usable() && !wanted) continue;
    // The focus goes from the last edit to the box first (its check may
    // offer the box), then the box is clicked.
    if (focus.kind == FormControl::Kind::Field) {
      form.LeaveField(focus.index, FormControl::BoxAt(index));
      ShowFormWork(form);
      if (form.State() == FormState::Failed) return Refusal();
      focus = FormControl::BoxAt(index);
    }
    if (!usable()) return "Pole " + QuotedWord(form.Boxes()[b].caption) + " teď nelze zaškrtnout.";
    form.ClickBox(index);
    ShowFormWork(form);
    focus = FormControl::BoxAt(index);
  }
  form.PressOk(focus);
  ShowFormWork(form);
  if (form.State() != FormState::Accepted) return Refusal();
  return std::nullopt;
}

std::optional<std::string> ScriptPlayer::Do(const ModeLine& line) {
  Control button = kNone, item = kNone;
  std::string_view caption;
  switch (line.mode) {
    case DrawingMode::Normal:
      button = Control::NormalSpeedBtn, item = Control::Normal, caption = "Normální";
      break;
    case DrawingMode::Construction:
      button = Control::KonstrSpeedBtn, item = Control::Konstrukce, caption = "Konstrukce";
      break;
    case DrawingMode::Fold:
      button = Control::SklopeniSpeedBtn, item = Control::Sklopeni, caption = "Sklopení";
      break;
    case DrawingMode::Rotation:
      button = Control::OtoceniSpeedBtn, item = Control::Otoceni, caption = "Otočení";
      break;
  }
  // The toolbar button, else the menu item, whichever a user finds enabled.
  if (Enabled(program_, button))
    ModeButtonPressed(program_, line.mode);
  else if (Enabled(program_, item))
    ModeMenuChosen(program_, line.mode);
  else
    return "Příkaz " + WordOf("Režim") + " " + WordOf(caption) + " teď není k dispozici.";
  return std::nullopt;
}

namespace {

// A command run from its button or its menu item, whichever a user finds
// enabled; the refusal when neither is.
template <typename Run>
std::optional<std::string> Press(Program& program, Control button, Control item,
                                 const std::string& word, Run run) {
  if (!Enabled(program, button) && !Enabled(program, item))
    return "Příkaz " + word + " teď není k dispozici.";
  run();
  return std::nullopt;
}

constexpr const char* kClickOutside = "Bod kliknutí leží mimo okno výkresu.";

}  // namespace

std::optional<std::string> ScriptPlayer::Do(const StepLine&) {
  if (!program_.step.waiting) return std::string("Žádná konstrukce nečeká na další krok.");
  if (auto refused = Press(program_, Control::KrokSpeedBtn, Control::KrokKrok, "krok-za-krokem",
                           [&] { Show(StepCommand(program_)); }))
    return refused;
  // What the phase was, as the main window shows it while it waits.
  if (std::string text = PerformedStepText(program_.step); !text.empty())
    messages_.told.push_back(text);
  return std::nullopt;
}

std::optional<std::string> ScriptPlayer::Do(const UndoLine&) {
  return Press(program_, Control::SmazPoslSpeedBtn, Control::SmazPosl, "smaz-posledni-akci",
               [&] { Show(UndoCommand(program_)); });
}

std::optional<std::string> ScriptPlayer::Do(const DeleteConstructionLine&) {
  return Press(program_, Control::SmazKonstrSpeedBtn, Control::SmazKonstr,
               "smaz-pomocnou-konstrukci", [&] { Show(DeleteConstructionCommand(program_)); });
}

std::optional<std::string> ScriptPlayer::Do(const DeleteAllLine&) {
  return Press(program_, Control::SmazVseBitBtn, Control::SmazVse, "smaz-vse",
               [&] { Show(DeleteAllCommand(program_)); });
}

bool ScriptPlayer::InDrawingWindow(long double x, long double y) const {
  const ViewState& view = program_.view;
  const auto [px, py] = WorldToScreen(view, x, y);
  return px >= 0 && py >= 0 && px < view.ViewWidth && py < view.ViewHeight;
}

std::optional<std::string> ScriptPlayer::Do(const ClickLine& line) {
  const ViewState& view = program_.view;
  if (view.clickMode == ClickMode::None)
    return std::string("Na kliknutí do výkresu teď nic nečeká.");
  if (!InDrawingWindow(line.x, line.y)) return kClickOutside;
  const auto [px, py] = WorldToScreen(view, line.x, line.y);
  // The press at that pixel of the drawing window; a point it places is
  // shown by repainting both windows.
  if (host_.Click(program_, px, py) == ClickResult::PointPlaced) Show(ScreenWork::Repaint());
  return std::nullopt;
}

std::optional<std::string> ScriptPlayer::Do(const OpenLine& line) {
  Show(GiveUpPlacement(program_));
  const auto error = OpenDrawing(program_, host_.PathOf(line.file));
  Show(ScreenWork::Repaint());
  if (error) program_.Say().Error(*error);
  return std::nullopt;  // a refused file said so
}

std::optional<std::string> ScriptPlayer::Do(const SaveLine& line) {
  Show(GiveUpPlacement(program_));
  if (auto error = SaveDrawing(program_, host_.PathOf(line.file))) program_.Say().Error(*error);
  return std::nullopt;  // a failed write said so
}

std::optional<std::string> ScriptPlayer::Do(const ExportLine& line) {
  if (std::string problem = ExportFormatProblem(line.file); !problem.empty()) return problem;
  const std::string file = host_.PathOf(line.file);
  const std::string ext = FileExtension(line.file);
  if (ext == "tkr") return WriteDrawingFile(program_.doc(), file);
  // The windows' view and the records stay as they are.
  ScriptPicture picture;
  picture.file = file;
  picture.extension = ext;
  picture.view = line.options.view;
  picture.width = line.options.width;
  picture.height = line.options.height;
  picture.axes = line.options.axes;
  if (picture.view == ExportView::Plan && !line.sized) {
    // The drawing window as the script left it: its size, centre, unit and
    // axes.
    picture.shownView = true;
    picture.width = program_.view.ViewWidth;
    picture.height = program_.view.ViewHeight;
    picture.axes = line.options.axes && program_.commands.AxesShown();
  }
  return host_.ExportPicture(program_, picture);
}

std::optional<std::string> ScriptPlayer::Do(const ViewLine& line) {
  const auto show = [this](ScreenWork (*command)(Program&)) {
    return [this, command] { Show(command(program_)); };
  };
  switch (line.command) {
    case ViewCommand::ShowAll:
      return Press(program_, kNone, Control::ZobrazitVse, WordOf("Zobrazit vše"),
                   show(ShowEverything));
    case ViewCommand::Enlarge:
      return Press(program_, Control::ZvetsitBitBtn, Control::Zvetsit, WordOf("Zvětšit"),
                   show(EnlargeUnit));
    case ViewCommand::Reduce:
      return Press(program_, Control::ZmensitBitBtn, Control::Zmensit, WordOf("Zmenšit"),
                   show(ReduceUnit));
    case ViewCommand::Axes:
      return Press(program_, Control::OsySpeedBtn, kNone, WordOf("Osy"), [this] {
        if (!program_.commands.AxesShown()) Show(ShowAxes(program_));
      });
    case ViewCommand::NoAxes:
      return Press(program_, Control::BezosSpeedBtn, kNone, WordOf("Bez os"), [this] {
        if (program_.commands.AxesShown()) Show(HideAxes(program_));
      });
    case ViewCommand::DefaultCross:
      return Press(program_, kNone, Control::ZakladniKriz, WordOf("Základní kříž"),
                   show(DefaultCross));
    case ViewCommand::DefaultCentre:
      return Press(program_, Control::ZaklStredBitBtn, Control::ZakladniStred,
                   WordOf("Základní střed"), show(DefaultCentre));
    case ViewCommand::OtherCentre:
      // A click that cannot be made leaves the view as it was, not waiting
      // for a click.
      if (line.clicked && !InDrawingWindow(line.x, line.y)) return kClickOutside;
      if (auto refused = Press(program_, Control::JinyStredBitBtn, Control::JinyStred,
                               WordOf("Jiný střed"), show(OtherCentre)))
        return refused;
      if (!line.clicked) return std::nullopt;
      return Do(ClickLine{line.x, line.y});
  }
  return std::nullopt;
}

std::optional<std::string> ScriptPlayer::Do(const ListLine&) {
  host_.Print(DocumentListing(program_.doc()));
  return std::nullopt;
}

}  // namespace tekra
