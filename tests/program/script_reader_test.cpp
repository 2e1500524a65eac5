/*
 * Tests the script reader, which turns one line of a script into a command, into nothing, or into
 * an error message. Describe flattens each alternative of the ScriptCommand variant to a short
 * text, so ReadAs can compare a line with its expected reading in tables of rows. Other tests
 * check how keywords drop case and Czech diacritics, how check-box words and each dialog's mode
 * words are matched, and how UTF-8 is checked. They also cover the bounded line-at-a-time reading
 * of ReadScriptText, including a stream that throws, and the export option parser that the command
 * line shares.
 */
#include "program/script_reader.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tekra {
namespace {

// A command as one line of text, so that a table can say what each line
// must read as.
std::string Describe(const ScriptCommand& command) {
  // Collects the description; each branch below writes its alternative's fields in a fixed order,
  // so two commands read alike exactly when their texts match.
  std::ostringstream out;
  // The generic lambda is instantiated once per alternative, and the if-constexpr chain picks the
  // branch from the decayed type at compile time.
  std::visit(
      [&out](const auto& c) {
        using T = std::decay_t<decltype(c)>;
        // Dialog keyword, then the mode as its index in that dialog's mode words, then each word
        // in brackets. A quoted word gets a leading q, so a quoted empty word reads q[] and a
        // quoted - reads q[-], apart from the bare [-].
        if constexpr (std::is_same_v<T, DialogLine>) {
          out << "dialog " << DialogWord(c.dialog) << " " << c.mode;
          for (const ScriptWord& w : c.words) out << (w.quoted ? " q[" : " [") << w.text << "]";
        } else if constexpr (std::is_same_v<T, ModeLine>) {
          // The mode as a number; the rows map normalni to 0, sklopeni to 1, otoceni to 2 and
          // konstrukce to 3.
          out << "mode " << static_cast<int>(c.mode);
        } else if constexpr (std::is_same_v<T, StepLine>) {
          out << "step";
        } else if constexpr (std::is_same_v<T, UndoLine>) {
          out << "undo";
        } else if constexpr (std::is_same_v<T, DeleteConstructionLine>) {
          out << "delete construction";
        } else if constexpr (std::is_same_v<T, DeleteAllLine>) {
          out << "delete all";
        } else if constexpr (std::is_same_v<T, ClickLine>) {
          // Printed as doubles, so a decimal comma in the script shows as a point and a trailing
          // point drops: "1,5" reads 1.5 and "3." reads 3.
          out << "click " << static_cast<double>(c.x) << " " << static_cast<double>(c.y);
        } else if constexpr (std::is_same_v<T, OpenLine>) {
          out << "open [" << c.file << "]";
        } else if constexpr (std::is_same_v<T, SaveLine>) {
          out << "save [" << c.file << "]";
        } else if constexpr (std::is_same_v<T, ExportLine>) {
          // Export shows the file, plan or 3d, the size as WxH, whether axes are drawn, and
          // "sized" only when --size was given. Without it the rows show the 800x480 default.
          out << "export [" << c.file << "] "
              << (c.options.view == ExportView::Space ? "3d" : "plan") << " " << c.options.width
              << "x" << c.options.height << (c.options.axes ? " axes" : " no axes")
              << (c.sized ? " sized" : "");
        } else if constexpr (std::is_same_v<T, ViewLine>) {
          // The view command's number; the click position is added only when the line gave one, as
          // "jiny-stred 2,5 -1" does.
          out << "view " << static_cast<int>(c.command);
          if (c.clicked)
            out << " at " << static_cast<double>(c.x) << " " << static_cast<double>(c.y);
        } else {
          // Makes the final else accept only ListLine. A new ScriptCommand alternative without a
          // branch here fails to compile instead of being described as "list".
          static_assert(std::is_same_v<T, ListLine>);
          out << "list";
        }
      },
      command);
  return out.str();
}

// What a line reads as: the command, "nothing", or "error: " and the message.
std::string ReadAs(std::string_view line) {
  // An error wins over everything; a line that carries an error must carry no command, which the
  // EXPECT_FALSE checks.
  const ScriptLineRead read = ReadScriptLine(line);
  if (!read.error.empty()) {
    EXPECT_FALSE(read.command) << line;
    return "error: " + read.error;
  }
  // No error and no command means a blank or comment line.
  return read.command ? Describe(*read.command) : "nothing";
}

TEST(ScriptReader, EachKindOfCommandIsRead) {
  struct Row {
    const char* line;
    const char* read;
  } rows[] = {
      {"bod udanim-souradnic A 1 2,5 -3", "dialog bod 0 [A] [1] [2,5] [-3]"},
      {"usecka body A B zobrazit-tucne", "dialog usecka 0 [A] [B] [zobrazit-tucne]"},
      {"prunik rovin", "dialog prunik 3"},
      {"rezim normalni", "mode 0"},
      {"rezim sklopeni", "mode 1"},
      {"rezim otoceni", "mode 2"},
      {"rezim konstrukce", "mode 3"},
      {"krok-za-krokem", "step"},
      {"smaz-posledni-akci", "undo"},
      {"smaz-pomocnou-konstrukci", "delete construction"},
      {"smaz-vse", "delete all"},
      {"klik 1,5 -2", "click 1.5 -2"},
      {"klik -0.25 3.", "click -0.25 3"},
      {"otevri vykresy/dum.tkr", "open [vykresy/dum.tkr]"},
      {"uloz \"muj vykres.tkr\"", "save [muj vykres.tkr]"},
      {"export out.png", "export [out.png] plan 800x480 axes"},
      {"export --size 400x300 out.svg --view 3d --no-axes",
       "export [out.svg] 3d 400x300 no axes sized"},
      {"export \"plan a.PDF\" --view plan", "export [plan a.PDF] plan 800x480 axes"},
      {"export \"--size.png\" --size 10x20", "export [--size.png] plan 10x20 axes sized"},
      {"vypis", "list"},
      // The view commands, by their captions.
      {"zobrazit-vse", "view 0"},
      {"Zvětšit", "view 1"},
      {"zmensit", "view 2"},
      {"osy", "view 3"},
      {"bez-os", "view 4"},
      {"zakladni-kriz", "view 5"},
      {"zakladni-stred", "view 6"},
      {"jiny-stred", "view 7"},
      {"jiny-stred 2,5 -1", "view 7 at 2.5 -1"},
  };
  // The failing line is streamed with each mismatch so the row can be found.
  for (const Row& r : rows) EXPECT_EQ(ReadAs(r.line), r.read) << r.line;
}

TEST(ScriptReader, EveryModeWordMapsToItsPlaceInTheDialog) {
  // Dialogs in the order dialogWords lists them; a mode's index is its position in that dialog's
  // list.
  const std::vector<std::pair<ScriptDialog, std::vector<std::string_view>>> dialogs = {
      {ScriptDialog::Point,
       {"udanim-souradnic", "kurzorem", "lezi-na-primce", "lezi-v-rovine", "stred-usecky"}},
      {ScriptDialog::Segment,
       {"body", "velikosti-na-primce", "velikosti-rovnobezna", "velikosti-kolma"}},
      {ScriptDialog::Line,
       {"dvema-body", "rovnobezka", "kolmice-na-primku", "kolmice-k-rovine", "roviny-hlavni",
        "roviny-spadova"}},
      {ScriptDialog::Plane,
       {"body", "bodem-a-primkou", "souradnicemi", "rovnobezna-s-primkou", "rovnobezna-s-rovinou",
        "kolma-na-primku", "kolma-na-rovinu"}},
      {ScriptDialog::Circle, {"body", "stredem-a-bodem", "stredem-a-polomerem", "elipsa"}},
      {ScriptDialog::Intersection,
       {"primek", "primky-s-kruznici", "primky-s-rovinou", "rovin", "kruznic"}},
      {ScriptDialog::FoldRotate,
       {"sklopeni-bodu", "sklopeni-primky", "otoceni-bodu", "otoceni-primky", "otoceni-roviny"}},
  };
  // Indexed by d as the loop walks the dialogs above, so the two lists must stay in the same
  // order.
  const char* dialogWords[] = {"bod",      "usecka", "primka",         "rovina",
                               "kruznice", "prunik", "sklop-nebo-otoc"};
  int d = 0;
  for (const auto& [dialog, modes] : dialogs) {
    EXPECT_EQ(DialogWord(dialog), dialogWords[d++]);
    EXPECT_EQ(ModeWords(dialog), modes) << DialogWord(dialog);
    for (std::size_t k = 0; k < modes.size(); ++k) {
      // For example, ScriptDialog::Point with k = 1 builds "bod kurzorem X", which must read as
      // mode 1 with the single word X.
      const std::string line = std::string(DialogWord(dialog)) + " " + std::string(modes[k]) + " X";
      const ScriptLineRead read = ReadScriptLine(line);
      ASSERT_TRUE(read.command) << line << ": " << read.error;
      // A null result means the line read as some other kind of command.
      const auto* dialogLine = std::get_if<DialogLine>(&*read.command);
      ASSERT_NE(dialogLine, nullptr) << line;
      EXPECT_EQ(dialogLine->dialog, dialog) << line;
      EXPECT_EQ(dialogLine->mode, static_cast<int>(k)) << line;
      ASSERT_EQ(dialogLine->words.size(), 1u) << line;
      EXPECT_EQ(dialogLine->words[0].text, "X");
    }
  }
}

TEST(ScriptReader, KeywordsIgnoreCaseAndCzechDiacritics) {
  struct Row {
    const char* word;
    const char* keyword;
  } words[] = {
      {"Úsečka", "usecka"},
      {"áčďéěíňóřšťúůýž", "acdeeinorstuuyz"},
      {"ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ", "acdeeinorstuuyz"},
      {"Přímky-S-Kružnicí", "primky-s-kruznici"},
      {"äöαΒ", "äöαΒ"},  // other letters stay as they are
      {"A1-Z9", "a1-z9"},
      {"", ""},
  };
  // KeywordOf lowers case and strips only the Czech marks listed; other letters such as ä or α
  // pass through unchanged, and the empty word stays empty.
  for (const Row& r : words) EXPECT_EQ(KeywordOf(r.word), r.keyword) << r.word;

  struct LineRow {
    const char* line;
    const char* read;
  } lines[] = {
      {"Úsečka Velikosti-Na-Přímce AB 3", "dialog usecka 1 [AB] [3]"},
      {"SKLOP-NEBO-OTOČ Otočení-Roviny a", "dialog sklop-nebo-otoc 4 [a]"},
      {"Průnik Přímky-s-Rovinou p", "dialog prunik 2 [p]"},
      {"Režim Konstrukce", "mode 3"},
      {"Smaž-Vše", "delete all"},
      {"VÝPIS", "list"},
      {"Otevři a.tkr", "open [a.tkr]"},
  };
  // Only the keywords fold; the words after them keep their case, as "AB" and "a.tkr" show.
  for (const LineRow& r : lines) EXPECT_EQ(ReadAs(r.line), r.read) << r.line;
}

TEST(ScriptReader, CheckBoxesAreNamedByUnquotedWordsOnly) {
  struct Row {
    ScriptWord word;
    std::optional<ScriptCheckBox> box;
  } rows[] = {
      {{"zobrazit-tucne", false}, ScriptCheckBox::Bold},
      {{"Zobrazit-Tučně", false}, ScriptCheckBox::Bold},
      {{"jen-výsledek", false}, ScriptCheckBox::ResultOnly},
      {{"KROK-PO-KROKU", false}, ScriptCheckBox::StepByStep},
      {{"zobrazit-tucne", true}, std::nullopt},
      {{"zobrazit tucne", false}, std::nullopt},
      {{"tucne", false}, std::nullopt},
  };
  // A box is named only by an unquoted word whose folded form equals a box keyword in full. A
  // quoted word, a word holding a space, or a part of a name gives no box.
  for (const Row& r : rows) EXPECT_EQ(CheckBoxOf(r.word), r.box) << r.word.text;
}

TEST(ScriptReader, QuotesBlanksAndComments) {
  struct Row {
    const char* line;
    const char* read;
  } rows[] = {
      {"", "nothing"},
      {" \t \r", "nothing"},
      {"# a comment", "nothing"},
      {"   #bod kurzorem", "nothing"},
      {"\xEF\xBB\xBF# the first line of a file with a byte order mark", "nothing"},
      {"\tbod  kurzorem\tA   B \r", "dialog bod 1 [A] [B]"},
      {"bod kurzorem A # B C", "dialog bod 1 [A]"},
      {"bod kurzorem A#B", "dialog bod 1 [A]"},
      {"bod kurzorem \"A # B\" \"\" - \"-\"", "dialog bod 1 q[A # B] q[] [-] q[-]"},
      {"bod kurzorem \"zobrazit-tucne\" zobrazit-tucne",
       "dialog bod 1 q[zobrazit-tucne] [zobrazit-tucne]"},
      {"bod kurzorem \"A\"#x", "dialog bod 1 q[A]"},
      {"\"bod\" \"kurzorem\" \"Úsečka 😀\"", "dialog bod 1 q[Úsečka 😀]"},
  };
  // A # outside quotes starts a comment even with no blank before it, while a # inside quotes
  // stays in the word. A byte order mark before a comment is skipped, tabs and \r count as blanks,
  // and quoted words are still matched as keywords.
  for (const Row& r : rows) EXPECT_EQ(ReadAs(r.line), r.read) << r.line;
}

// Each message states what the command expected. ReadAs adds the "error: " prefix, which the final
// loop adds back before comparing.
TEST(ScriptReader, MalformedLinesAreRefusedSayingWhatWasExpected) {
  struct Row {
    const char* line;
    const char* message;
  } rows[] = {
      {"foo 1 2",
       "Neznámý příkaz „foo“: čekám bod, usecka, primka, rovina, kruznice, prunik, "
       "sklop-nebo-otoc nebo příkaz hlavního okna (rezim, krok-za-krokem, smaz-posledni-akci, "
       "smaz-pomocnou-konstrukci, smaz-vse, klik, otevri, uloz, export, vypis, zobrazit-vse, "
       "zvetsit, zmensit, osy, bez-os, zakladni-kriz, zakladni-stred, jiny-stred)."},
      {"\"\"",
       "Neznámý příkaz „“: čekám bod, usecka, primka, rovina, kruznice, prunik, "
       "sklop-nebo-otoc nebo příkaz hlavního okna (rezim, krok-za-krokem, smaz-posledni-akci, "
       "smaz-pomocnou-konstrukci, smaz-vse, klik, otevri, uloz, export, vypis, zobrazit-vse, "
       "zvetsit, zmensit, osy, bez-os, zakladni-kriz, zakladni-stred, jiny-stred)."},
      {"bod",
       "Chybí režim dialogu bod: udanim-souradnic, kurzorem, lezi-na-primce, lezi-v-rovine nebo "
       "stred-usecky."},
      {"bod # kurzorem",
       "Chybí režim dialogu bod: udanim-souradnic, kurzorem, lezi-na-primce, lezi-v-rovine nebo "
       "stred-usecky."},
      {"kruznice stredem S 2",
       "Neznámý režim „stredem“ dialogu kruznice: čekám body, stredem-a-bodem, "
       "stredem-a-polomerem nebo elipsa."},
      {"primka roviny a",
       "Neznámý režim „roviny“ dialogu primka: čekám dvema-body, rovnobezka, kolmice-na-primku, "
       "kolmice-k-rovine, roviny-hlavni nebo roviny-spadova."},
      {"rezim", "Příkaz rezim čeká jeden režim: normalni, konstrukce, sklopeni nebo otoceni."},
      {"rezim normalni konstrukce",
       "Příkaz rezim čeká jeden režim: normalni, konstrukce, sklopeni nebo otoceni."},
      {"rezim 3d", "Neznámý režim „3d“: čekám normalni, konstrukce, sklopeni nebo otoceni."},
      {"klik 1", "Příkaz klik čeká dvě čísla X Y."},
      {"klik 1 2 3", "Příkaz klik čeká dvě čísla X Y."},
      {"klik 1 x", "Příkaz klik čeká dvě čísla X Y, „x“ není číslo."},
      {"klik 1.2.3 4", "Příkaz klik čeká dvě čísla X Y, „1.2.3“ není číslo."},
      {"klik 1 -", "Příkaz klik čeká dvě čísla X Y, „-“ není číslo."},
      {"klik 1 3000000000", "Příkaz klik čeká dvě čísla X Y, „3000000000“ není číslo."},
      {"otevri", "Příkaz otevri čeká jméno souboru."},
      {"uloz a.tkr b.tkr", "Příkaz uloz čeká jen jméno souboru, slovo „b.tkr“ je navíc."},
      {"uloz \"\"", "Příkaz uloz čeká jméno souboru, ne prázdné slovo."},
      {"export",
       "Příkaz export čeká jméno souboru a volby [--view plan|3d] [--size ŠxV] [--no-axes]."},
      {"export --no-axes",
       "Příkaz export čeká jméno souboru a volby [--view plan|3d] [--size ŠxV] [--no-axes]."},
      {"export a.png b.png", "Příkaz export čeká jedno jméno souboru, slovo „b.png“ je navíc."},
      {"export a.png \"--no-axes\"",
       "Příkaz export čeká jedno jméno souboru, slovo „--no-axes“ je navíc."},
      {"export a.png --view side", "Neznámý pohled \"side\"."},
      {"export a.png --size 80x", "Chybná velikost \"80x\", má být například 800x480."},
      {"export a.png --size 0x10", "Chybná velikost \"0x10\", má být například 800x480."},
      {"export a.png --size 30000x30000",
       "Velikost \"30000x30000\" je příliš velká, obrázek smí mít nejvýše 10000x10000 pixelů."},
      {"export a.svg --size 800x1234567",
       "Velikost \"800x1234567\" je příliš velká, obrázek smí mít nejvýše 10000x10000 pixelů."},
      {"export a.png --fast", "Neznámá volba \"--fast\"."},
      {"export a.png --view", "Neznámá volba \"--view\"."},
      {"export a.doc", "Neznámý formát výstupu \"a.doc\": použijte .tkr, .png, .svg nebo .pdf."},
      {"vypis vse", "Příkaz vypis nečeká žádné další slovo, „vse“ je navíc."},
      {"zobrazit-vse 2", "Příkaz zobrazit-vse nečeká žádné další slovo, „2“ je navíc."},
      {"jiny-stred 1",
       "Příkaz jiny-stred čeká buď nic (nový střed pak čeká na klik), nebo dvě čísla X Y."},
      {"jiny-stred 1 y",
       "Příkaz jiny-stred čeká buď nic (nový střed pak čeká na klik), nebo dvě čísla X Y, „y“ "
       "není číslo."},
      // A long word is quoted cut to forty characters.
      {"vypis 12345678901234567890123456789012345678901234567890",
       "Příkaz vypis nečeká žádné další slovo, „1234567890123456789012345678901234567890…“ je "
       "navíc."},
      {"klik 1 ěščřžýáíéůúňťďěščřžýáíéůúňťďěščřžýáíéůúňťď",
       "Příkaz klik čeká dvě čísla X Y, „ěščřžýáíéůúňťďěščřžýáíéůúňťďěščřžýáíéůúň…“ není číslo."},
      {"krok-za-krokem \"\"", "Příkaz krok-za-krokem nečeká žádné další slovo, „“ je navíc."},
      {"bod kurzorem A\"B C",
       "Zbloudilá uvozovka ve slově „A\"B“: uvozovky patří jen kolem celého slova."},
      {"bod kurzorem \"A\"B",
       "Zbloudilá uvozovka ve slově „\"A\"B“: uvozovky patří jen kolem "
       "celého slova."},
      {"bod kurzorem \"A\"\"B\"",
       "Zbloudilá uvozovka ve slově „\"A\"\"B\"“: uvozovky patří jen kolem celého slova."},
      {"bod kurzorem \"A", "Neuzavřené uvozovky: slovo „\"A“ nemá koncovou uvozovku."},
      {"bod \"kurzorem A # B",
       "Neuzavřené uvozovky: slovo „\"kurzorem A # B“ nemá koncovou uvozovku."},
  };
  // The long-word rows show that a quoted word is cut to forty characters, not bytes. The Czech
  // row keeps forty two-byte letters before the ellipsis.
  for (const Row& r : rows) EXPECT_EQ(ReadAs(r.line), std::string("error: ") + r.message) << r.line;
}

// Each bad sequence, even one inside a comment, gives the same single error rather than a partial
// reading.
TEST(ScriptReader, TextThatIsNotUtf8IsRefused) {
  const char* lines[] = {
      "bod kurzorem \xC3",              // cut short
      "bod kurzorem \xFF",              // never in UTF-8
      "bod kurzorem \x80",              // a continuation byte alone
      "bod kurzorem \xC0\xAF",          // an overlong "/"
      "bod kurzorem \xE0\x80\xAF",      // an overlong "/" in three bytes
      "bod kurzorem \xED\xA0\x80",      // a surrogate
      "bod kurzorem \xF4\x90\x80\x80",  // above U+10FFFF
      "# \xFE in a comment",
  };
  // Every refused line must read as exactly this error, whatever the bad sequence.
  for (const char* line : lines)
    EXPECT_EQ(ReadAs(line), "error: Řádek není platný text v kódování UTF-8.") << line;
  // The edges of what is allowed.
  for (const char* text : {"\x7F", "\xC2\x80", "\xED\x9F\xBF", "\xEE\x80\x80", "\xEF\xBF\xBF",
                           "\xF0\x90\x80\x80", "\xF4\x8F\xBF\xBF", "ř😀"})
    EXPECT_TRUE(IsValidUtf8(text)) << text;
}

// A script's text is read a line at a time, each line bounded, so that an
// endless line is refused without being held.
TEST(ScriptText, LinesAreReadOneAtATimeWithinTheLimit) {
  // Exactly at the limit, which is still accepted; one byte more before the line end gives
  // TooLong.
  const std::string longest(kMaxScriptLineBytes, 'x');
  struct Row {
    std::string text;
    std::vector<std::string> lines;  // the lines read before the last result
    // The result that ended the reading: End after the last line, or TooLong or Failed.
    ScriptTextRead last;
  } rows[] = {
      {"", {}, ScriptTextRead::End},
      {"a\n\nb c", {"a", "", "b c"}, ScriptTextRead::End},
      {"a\r\nb\r\n", {"a", "b"}, ScriptTextRead::End},
      {longest + "\n" + longest, {longest, longest}, ScriptTextRead::End},
      {longest + "\r\n", {longest}, ScriptTextRead::End},
      {"a\n" + longest + "x\nb\n", {"a"}, ScriptTextRead::TooLong},
      {longest + "\rx\n", {}, ScriptTextRead::TooLong},
      {"a\n" + std::string(3 * kMaxScriptLineBytes, '\0'), {"a"}, ScriptTextRead::TooLong},
  };
  // A fresh stream per row; reading continues while Line is returned.
  for (const Row& r : rows) {
    std::istringstream in(r.text);
    std::string line;
    std::vector<std::string> lines;
    ScriptTextRead got;
    while ((got = ReadScriptText(in, line)) == ScriptTextRead::Line) lines.push_back(line);
    EXPECT_EQ(lines, r.lines) << r.text.substr(0, 20);
    EXPECT_EQ(got, r.last) << r.text.substr(0, 20);
  }
}

// A stream whose reading fails after its first bytes, as a device or a
// folder read as a file does.
class FailingBuffer : public std::streambuf {
 public:
  // The get area covers the given bytes only, so they are read normally before the first
  // underflow.
  explicit FailingBuffer(std::string start) : start_(std::move(start)) {
    setg(start_.data(), start_.data(), start_.data() + start_.size());
  }

 protected:
  // Any read past the start bytes throws; ReadScriptText must report this as Failed, not let the
  // exception escape.
  int_type underflow() override { throw std::ios_base::failure("read error"); }

 private:
  std::string start_;
};

TEST(ScriptText, AStreamThatCannotBeReadFails) {
  FailingBuffer buffer("a\nb");
  std::istream in(&buffer);
  std::string line;
  // "a" and its newline lie in the buffered start, so the first line arrives before any throw.
  EXPECT_EQ(ReadScriptText(in, line), ScriptTextRead::Line);
  EXPECT_EQ(line, "a");
  // Reading "b" runs past the buffer and throws; a second call gives Failed again instead of a
  // line.
  EXPECT_EQ(ReadScriptText(in, line), ScriptTextRead::Failed);
  EXPECT_EQ(ReadScriptText(in, line), ScriptTextRead::Failed);
}

// The command line and the script read the options of an export alike.
TEST(ExportOptions, OptionsInAnyOrderAndTheFilesBetweenThem) {
  ExportOptions options;
  std::vector<std::string> files;
  // An empty result means success; options and file names may interleave, and the files are
  // collected in the order given.
  EXPECT_EQ(ParseExportOptions({"--no-axes", "a.tkr", "--size", "12x34", "b.png", "--view", "3d"},
                               options, files),
            "");
  EXPECT_EQ(files, (std::vector<std::string>{"a.tkr", "b.png"}));
  EXPECT_EQ(options.view, ExportView::Space);
  EXPECT_EQ(options.width, 12);
  EXPECT_EQ(options.height, 34);
  EXPECT_FALSE(options.axes);

  int w = 0, h = 0;
  // ParseExportSize alone accepts 99999, so the 10000 limit is checked by ParseExportOptions, as
  // the next test shows.
  EXPECT_TRUE(ParseExportSize("99999x1", w, h));
  EXPECT_EQ(w, 99999);
  // Refused: six digits, a missing side, three parts, a sign, a capital X, non-ASCII digits and
  // the multiplication sign.
  for (const char* bad : {"100000x1", "1x", "x1", "1x1x1", "-1x5", "1X5", "١x5", "800×480"})
    EXPECT_FALSE(ParseExportSize(bad, w, h)) << bad;
  // The extension is taken from the last path part and lowered, so a dot in a folder name does not
  // count.
  EXPECT_EQ(FileExtension("dir.v2/OUT.Png"), "png");
  EXPECT_EQ(FileExtension("dir.v2/out"), "");
}

// A picture has at most 10000 pixels each way; a larger size is refused with
// the largest one, before anything is drawn.
TEST(ExportOptions, ASizeBeyondTheLargestPictureIsRefusedWithTheLimit) {
  // Each size with whether ParseExportOptions accepts it; leading zeros do not hide a value over
  // the limit.
  const struct {
    const char* size;
    bool accepted;
  } cases[] = {
      {"10000x10000", true},  {"1x10000", true},      {"10001x1", false},  {"1x10001", false},
      {"30000x30000", false}, {"99999x99999", false}, {"100000x5", false}, {"5x0001000000", false},
  };
  for (const auto& c : cases) {
    ExportOptions options;
    std::vector<std::string> files;
    const std::string problem = ParseExportOptions({"--size", c.size, "a.png"}, options, files);
    // An accepted size must land in the options exactly as ParseExportSize reads it.
    if (c.accepted) {
      EXPECT_EQ(problem, "") << c.size;
      int w = 0, h = 0;
      ASSERT_TRUE(ParseExportSize(c.size, w, h));
      EXPECT_EQ(options.width, w) << c.size;
      EXPECT_EQ(options.height, h) << c.size;
    } else {
      EXPECT_EQ(problem, "Velikost \"" + std::string(c.size) +
                             "\" je příliš velká, obrázek smí mít nejvýše 10000x10000 pixelů.")
          << c.size;
      EXPECT_EQ(options.width, 800) << c.size;  // the options stay as they were
    }
  }
}

}  // namespace
}  // namespace tekra
