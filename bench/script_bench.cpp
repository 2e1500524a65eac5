// A long drawing script played as "tekra1 --script -" plays it: a block of
// mixed lines (points, segments, lines, planes, a circle, an intersection,
// folds, undo, delete construction, delete all, zooming) repeated up to
// the number of lines asked (100,000 by default). Prints, at 1,000, 10,000
// and 100,000 lines, the CPU time so far, the lines a second of CPU since
// the start and since the last mark, and the memory held (resident now and
// the most so far), so that a cost per line that grows, or memory that
// keeps growing, shows at once.
//
// With --player the same block is played on the program itself through
// the script player, as the runner plays it, without Qt: the figures are
// then also given for the dialog lines alone (the lines a second of CPU the
// dialog lines get when the CPU time of the whole block is charged to them).
//
//   build/bench/script_bench [--player] [LINES]
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <istream>
#include <map>
#include <sstream>
#include <streambuf>
#include <string>
#include <variant>
#include <vector>

#include "program/form_model.h"
#include "program/script_player.h"
#include "program/script_reader.h"
#include "ui/application.h"
#include "ui/script_runner.h"

namespace {

// Every line is accepted; the block ends with an empty drawing, so that
// its names are free again.
const char* const kBlock[] = {
    "bod udanim-souradnic A 1 2 3",
    "bod udanim-souradnic B 4 -1 5",
    "bod udanim-souradnic C -2 3 1",
    "usecka body A B",
    "smaz-posledni-akci",
    "usecka body A B",
    "primka dvema-body A B p",
    "rovina body A B C a",
    "primka roviny-hlavni A a -",
    "bod udanim-souradnic D 1 1 7",
    "bod udanim-souradnic E 3 2 -1",
    "primka dvema-body D E q",
    "prunik primky-s-rovinou q a R",
    "kruznice stredem-a-polomerem A 2 k",
    "sklop-nebo-otoc sklopeni-primky p - jen-vysledek",
    "smaz-posledni-akci",
    "sklop-nebo-otoc sklopeni-primky p -",
    "rezim konstrukce",
    "bod udanim-souradnic F 0 0",
    "rezim normalni",
    "smaz-pomocnou-konstrukci",
    "zvetsit",
    "zmensit",
    "smaz-vse",
};
constexpr std::size_t kBlockLines = sizeof kBlock / sizeof kBlock[0];

// Dialog lines of every dialog, then one "smaz-vse" that keeps the drawing
// far below the limits of its tables.
const char* const kDialogBlock[] = {
    "bod udanim-souradnic A 1 2 3",
    "bod udanim-souradnic B 4 -1 5",
    "bod udanim-souradnic C -2 3 1",
    "bod udanim-souradnic D 1 1 7",
    "bod udanim-souradnic E 3 2 -1",
    "bod udanim-souradnic G 2 5 3",
    "usecka body A B",
    "usecka body B C",
    "usecka body C A",
    "primka dvema-body A B p",
    "primka dvema-body D E q",
    "primka dvema-body A C r",
    "rovina body A B C a",
    "rovina souradnicemi 6 4 5 b",
    "rovina souradnicemi 3 2 -4 c",
    "primka roviny-hlavni A a -",
    "prunik primky-s-rovinou q a R",
    "prunik primky-s-rovinou p b S",
    "prunik rovin b c s",
    "kruznice stredem-a-polomerem A 2 k",
    "kruznice stredem-a-polomerem B 1 l",
    "sklop-nebo-otoc sklopeni-primky p - jen-vysledek",
    "sklop-nebo-otoc sklopeni-primky q -",
    "usecka body (A) (B) zobrazit-tucne",
    "bod udanim-souradnic H -1 -2 4 zobrazit-tucne",
    "bod udanim-souradnic K 2 -3 0",
    "smaz-vse",
};

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Resident memory now, in MB.
double ResidentMb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

// The most memory held so far, in MB.
double PeakMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The script's text, made a line at a time as the runner reads it. The
// runner asks for the next line only when it has played the last one, so
// a mark taken when line n + 1 is asked for measures n lines played.
class ScriptText : public std::streambuf {
 public:
  explicit ScriptText(std::size_t lines) : lines_(lines) {}

 protected:
  int_type underflow() override {
    const bool mark = given_ == 1000 || given_ == 10000 || given_ == 100000 || given_ == lines_;
    if (mark && given_ != lastLines_) Mark();
    if (given_ == lines_) return traits_type::eof();
    line_ = kBlock[given_ % kBlockLines];
    line_ += '\n';
    ++given_;
    setg(line_.data(), line_.data(), line_.data() + line_.size());
    return traits_type::to_int_type(line_[0]);
  }

 public:
  void Mark() {
    const double cpu = CpuSeconds() - start_;
    const double sinceLast = cpu - lastCpu_;
    std::printf(
        "%9zu lines  %8.2f s CPU  %8.0f lines/s  %8.0f lines/s since %zu  %7.1f MB now  "
        "%7.1f MB most\n",
        given_, cpu, static_cast<double>(given_) / cpu,
        static_cast<double>(given_ - lastLines_) / sinceLast, lastLines_, ResidentMb(), PeakMb());
    std::fflush(stdout);
    lastCpu_ = cpu;
    lastLines_ = given_;
  }
  void Start() { start_ = CpuSeconds(); }

 private:
  std::size_t lines_, given_ = 0, lastLines_ = 0;
  double start_ = 0, lastCpu_ = 0;
  std::string line_;
};

// The player's host of a script without windows: the listing and the
// files go nowhere.
class BenchHost : public tekra::ScriptHost {
 public:
  std::string PathOf(const std::string& file) override { return file; }
  std::optional<std::string> ExportPicture(const tekra::Program&,
                                           const tekra::ScriptPicture&) override {
    return std::string("export se neměří");
  }
  void Print(const std::string&) override {}
};

// The block's lines played through the player, LINES in all; only the
// lines of dialogs that have a form model (the others are left out and
// named).
template <std::size_t N>
int RunPlayer(const char* const (&lines_of_block)[N], const char* name, std::size_t lines) {
  tekra::Program program;
  tekra::FormSet forms(program);
  tekra::SetUpWithoutWindows(program);
  BenchHost host;
  tekra::ScriptPlayer player(program, forms, host);
  std::vector<tekra::ScriptCommand> block;
  std::vector<bool> dialogLine;
  std::vector<std::string> lineText;
  std::string left;
  for (const char* text : lines_of_block) {
    const tekra::ScriptLineRead read = tekra::ReadScriptLine(text);
    const auto* dialog = std::get_if<tekra::DialogLine>(&*read.command);
    if (dialog && !forms.Of(dialog->dialog)) {
      left += std::string(left.empty() ? "" : ", ") + text;
      continue;
    }
    block.push_back(*read.command);
    dialogLine.push_back(dialog != nullptr);
    lineText.emplace_back(text);
  }
  if (!left.empty()) std::printf("left out (no form model yet): %s\n", left.c_str());
  std::printf("%zu lines of the %zu-line %s through the script player\n", lines, block.size(),
              name);
  const double start = CpuSeconds();
  double lastCpu = 0;
  std::size_t lastLines = 0, dialogs = 0;
  // Where the time goes: the CPU time of each kind of line (the dialog
  // lines by dialog, the main window's commands by their word).
  std::map<std::string, std::pair<std::size_t, double>> byKind;
  std::vector<std::string> kindOf;
  for (std::size_t i = 0; i < block.size(); ++i) {
    if (const auto* dialog = std::get_if<tekra::DialogLine>(&block[i]))
      kindOf.push_back("dialog " + std::string(tekra::DialogWord(dialog->dialog)));
    else
      kindOf.push_back(lineText[i]);
  }
  for (std::size_t n = 0; n < lines; ++n) {
    const std::size_t i = n % block.size();
    const double before = CpuSeconds();
    if (auto refused = player.Run(block[i])) {
      std::fprintf(stderr, "line %zu refused: %s\n", n + 1, refused->c_str());
      return 1;
    }
    auto& kind = byKind[kindOf[i]];
    ++kind.first;
    kind.second += CpuSeconds() - before;
    if (dialogLine[i]) ++dialogs;
    const std::size_t done = n + 1;
    if (done == 1000 || done == 10000 || done == 100000 || done == lines) {
      if (done == lastLines) continue;
      const double cpu = CpuSeconds() - start;
      const double since = cpu - lastCpu;
      std::printf(
          "%9zu lines  %8.2f s CPU  %8.0f lines/s  %8.0f dialog lines/s  %8.0f lines/s since %zu"
          "  %7.1f MB now  %7.1f MB most\n",
          done, cpu, static_cast<double>(done) / cpu, static_cast<double>(dialogs) / cpu,
          static_cast<double>(done - lastLines) / since, lastLines, ResidentMb(), PeakMb());
      std::fflush(stdout);
      lastCpu = cpu;
      lastLines = done;
    }
  }
  for (const auto& [kind, spent] : byKind)
    std::printf("  %-40s %9zu lines  %8.1f us CPU each  %5.1f %% of the time\n", kind.c_str(),
                spent.first, spent.second / static_cast<double>(spent.first) * 1e6,
                spent.second / (CpuSeconds() - start) * 100);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  bool player = false;
  int first = 1;
  if (argc > 1 && std::string(argv[1]) == "--player") {
    player = true;
    first = 2;
  }
  const std::size_t lines = argc > first ? std::strtoull(argv[first], nullptr, 10) : 100000;
  if (lines == 0) {
    std::fprintf(stderr, "Použití: script_bench [--player] [ŘÁDKY]\n");
    return 2;
  }
  if (player) {
    if (const int status = RunPlayer(kBlock, "mixed block", lines)) return status;
    return RunPlayer(kDialogBlock, "dialog block", lines);
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  tekra::PrepareQtApplication();
  QApplication app(argc, argv);
  tekra::SetUpQtApplication();

  ScriptText text(lines);
  std::istream in(&text);
  std::ostringstream listing;
  std::ostringstream refused;
  std::printf("%zu lines of a %zu-line block, as \"tekra1 --script -\"\n", lines, kBlockLines);
  text.Start();
  const int status = tekra::RunScript({"--script", "-"}, in, listing, refused);
  if (status != 0) {
    std::fprintf(stderr, "%s", refused.str().substr(0, 2000).c_str());
    return 1;
  }
  return 0;
}
