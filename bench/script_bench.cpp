// A long drawing script played as "tekra1 --script -" plays it: a block of
// mixed lines (points, segments, lines, planes, a circle, an intersection,
// folds, undo, delete construction, delete all, zooming) repeated up to
// the number of lines asked (100,000 by default). Prints, at 1,000, 10,000
// and 100,000 lines, the CPU time so far, the lines a second of CPU since
// the start and since the last mark, and the memory held (resident now and
// the most so far), so that a cost per line that grows, or memory that
// keeps growing, shows at once.
//
//   build/bench/script_bench [LINES]
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <istream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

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

}  // namespace

int main(int argc, char** argv) {
  const std::size_t lines = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 100000;
  if (lines == 0) {
    std::fprintf(stderr, "Použití: script_bench [ŘÁDKY]\n");
    return 2;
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
