// Drawing scripts played through the program's own dialogs and commands:
// what they store, what they refuse and how they report it, and that a
// script gives the file a user gets by typing the same into the dialogs.
#include <sys/resource.h>
#include <unistd.h>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <streambuf>

#include <sys/stat.h>

#include "dialog_test_support.h"
#include "document/drawing_file.h"
#include "document/names.h"
#include "program/document_listing.h"
#include "support/fixtures.h"
#include "ui/dialogs/fold_rotate_dialog.h"
#include "ui/dialogs/line_dialog.h"
#include "ui/dialogs/point_dialog.h"
#include "ui/script_runner.h"

namespace tekra {

namespace {

struct Outcome {
  int status = 0;
  std::string out, err;
};

// Runs a script written into a file of the folder, as "tekra1 --script".
Outcome Run(const std::string& folder, const std::string& script, bool keepGoing = false) {
  const std::string file = folder + "/script.txt";
  std::ofstream(file, std::ios::binary) << script;
  std::vector<std::string> args{"--script", file};
  if (keepGoing) args.push_back("--keep-going");
  std::istringstream in;
  std::ostringstream out, err;
  Outcome o;
  o.status = RunScript(args, in, out, err);
  o.out = out.str();
  o.err = err.str();
  return o;
}

std::string Bytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string PointText(const Document& doc, int i) {
  const TPointRec& p = doc.Points[i];
  char text[80];
  std::snprintf(text, sizeof text, "%s %.4f %.4f %.4f", p.Name.Bytes().c_str(), double(p.X.Value()),
                double(p.Y.Value()), double(p.Z.Value()));
  return text;
}

// A true-length exercise: the line through two points folded about its
// ground plan.
const char* const kFoldScript =
    "bod udanim-souradnic A 1 2 1\n"
    "bod udanim-souradnic B 4 5 3\n"
    "primka dvema-body A B p\n"
    "sklop-nebo-otoc sklopeni-primky p - jen-vysledek\n"
    "uloz fold.tkr\n";

struct Vec {
  long double x, y, z;
};
Vec operator-(Vec a, Vec b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
long double Dot(Vec a, Vec b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec Cross(Vec a, Vec b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
long double Norm(Vec a) {
  return std::sqrt(Dot(a, a));
}
Vec At(const TPointRec& p) {
  return {p.X.Value(), p.Y.Value(), p.Z.Value()};
}
Vec Dir(const TLineRec& l) {
  return {l.Dir.X.Value(), l.Dir.Y.Value(), l.Dir.Z.Value()};
}
// A plane x/a + y/b + z/c = 1 as its normal and right side.
struct InterceptPlane {
  long double a, b, c;
  Vec normal() const { return {1 / a, 1 / b, 1 / c}; }
  long double Off(Vec p) const { return Dot(normal(), p) - 1; }
};

Vec PointNamed(const Document& doc, const std::string& stored) {
  const auto p = FindPoint(doc, stored);
  if (!p) qFatal("no point %s", stored.c_str());
  return At(*p);
}

// Constructed points are kept to hundredths: a result agrees with the
// exact one to this.
constexpr long double kHundredths = 0.011L;

// Plays an example script of the README's folder with its drawing saved
// into the folder, and gives the drawing.
std::unique_ptr<Document> PlayExample(const test::TempFolder& folder, const std::string& name) {
  const std::string script = Bytes(std::string(TEKRA1_EXAMPLES_DIR) + "/" + name);
  if (script.empty()) qFatal("no example %s", name.c_str());
  const Outcome o = Run(folder.path(), script + "uloz example.tkr\n");
  if (o.status != 0 || !o.err.empty()) qFatal("%s: %s", name.c_str(), o.err.c_str());
  auto doc = std::make_unique<Document>();
  if (ReadDrawingFile(*doc, folder.path() + "/example.tkr")) qFatal("%s not saved", name.c_str());
  return doc;
}

// Runs "tekra1 --script FILE" on a file that is there already.
Outcome RunFile(const std::string& file, bool keepGoing = false) {
  std::vector<std::string> args{"--script", file};
  if (keepGoing) args.push_back("--keep-going");
  std::istringstream in;
  std::ostringstream out, err;
  Outcome o;
  o.status = RunScript(args, in, out, err);
  o.out = out.str();
  o.err = err.str();
  return o;
}

// The most memory the test has held so far, in kB.
long PeakMemory() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Whether anything is drawn on the pixel or next to it.
bool DrawnNear(const QImage& image, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (image.valid(x + dx, y + dy) && image.pixel(x + dx, y + dy) != qRgb(255, 255, 255))
        return true;
  return false;
}

// The drawn pixels' bounding box; null when nothing is drawn.
QRect DrawnBox(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) box |= QRect(x, y, 1, 1);
  return box;
}

// Resident memory now, in kB.
long ResidentMemory() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// A script's text made a line at a time from a block of lines repeated,
// with the resident memory taken when the runner asks for a given line
// (it asks only when it has played the line before).
class RepeatedScript : public std::streambuf {
 public:
  RepeatedScript(std::vector<std::string> block, std::size_t lines, std::vector<std::size_t> marks)
      : block_(std::move(block)), lines_(lines), marks_(std::move(marks)) {}
  std::vector<long> memory;  // kB at each mark

 protected:
  int_type underflow() override {
    if (std::find(marks_.begin(), marks_.end(), given_) != marks_.end())
      memory.push_back(ResidentMemory());
    if (given_ == lines_) return traits_type::eof();
    line_ = block_[given_++ % block_.size()] + "\n";
    setg(line_.data(), line_.data(), line_.data() + line_.size());
    return traits_type::to_int_type(line_[0]);
  }

 private:
  std::vector<std::string> block_;
  std::size_t lines_, given_ = 0;
  std::vector<std::size_t> marks_;
  std::string line_;
};

// The drawing window's client size, which an export without "--size" has.
constexpr QSize kDrawingWindow(799, 481);

}  // namespace

class ScriptTest : public QObject {
  Q_OBJECT

 private slots:
  void storesWhatTheLinesSayAndListsIt() {
    test::TempFolder folder("script-store");
    const Outcome o = Run(folder.path(),
                          "# two points and the line through them\n"
                          "\n"
                          "Bod Udáním-Souřadnic A 1 2 3\n"
                          "bod udanim-souradnic - 4 5,5 6   # the offered name: B\n"
                          "primka dvema-body A B p zobrazit-tucne\n"
                          "uloz out.tkr\n"
                          "vypis\n");
    QCOMPARE(o.err, std::string());
    QCOMPARE(o.status, 0);
    auto owned = std::make_unique<Document>();
    Document& doc = *owned;
    QCOMPARE(ReadDrawingFile(doc, folder.path() + "/out.tkr"), std::nullopt);
    QCOMPARE(doc.PointCount(), 2);
    QCOMPARE(PointText(doc, 1), std::string("A 1.0000 2.0000 3.0000"));
    QCOMPARE(PointText(doc, 2), std::string("B 4.0000 5.5000 6.0000"));
    QCOMPARE(doc.LineCount(), 1);
    QCOMPARE(doc.Lines[1].Name.Bytes(), std::string("p"));
    QCOMPARE(int(doc.Lines[1].Style), int(kStyleBold));
    // The listing is the drawing's, as saved.
    QCOMPARE(o.out, DocumentListing(doc));
  }

  // Names a construction derives never stop a script: after the plane of K,
  // L, M is rotated, the line p through K and L folds to (K'), (L'), and
  // standard output tells the new names. The rotation of a plane keeps the
  // user's principal line once, and turns the sides of a triangle to a
  // corner on the trace line into sides to that corner itself.
  void constructionsAfterRotatingAPlane() {
    const auto count = [](const std::string& text, const std::string& what) {
      int n = 0;
      for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
      return n;
    };
    test::TempFolder folder("script-names");
    Outcome o = Run(folder.path(),
                    "bod udanim-souradnic K 1 1 2\n"
                    "bod udanim-souradnic L 5 2 4\n"
                    "bod udanim-souradnic M 2 5 3\n"
                    "rovina body K L M a\n"
                    "primka dvema-body K L p\n"
                    "sklop-nebo-otoc otoceni-roviny a\n"
                    "sklop-nebo-otoc sklopeni-primky p -\n"
                    "vypis\n");
    QCOMPARE(o.err, std::string());
    QCOMPARE(o.status, 0);
    QCOMPARE(count(o.out, "Jména již existují, konstrukce použila jiná: (K) → (K'), (L) → (L')."),
             1);
    QCOMPARE(count(o.out, "přímka: (p): "), 1);
    QCOMPARE(count(o.out, "body na přímce (K'), (L')"), 1);

    o = Run(folder.path(),
            "bod udanim-souradnic A 1 2 3\n"
            "bod udanim-souradnic B 4 -1 5\n"
            "bod udanim-souradnic C -2 3 1\n"
            "rovina body A B C a\n"
            "primka roviny-hlavni A a -\n"
            "sklop-nebo-otoc otoceni-roviny a\n"
            "vypis\n");
    QCOMPARE(o.status, 0);
    QCOMPARE(count(o.out, "přímka: h(3)α: "), 1);

    o = Run(folder.path(),
            "bod udanim-souradnic A 10 6 5\n"
            "bod udanim-souradnic B 5 3 3\n"
            "bod udanim-souradnic C 7 11 0\n"
            "rovina body A B C a\n"
            "usecka body A B\n"
            "usecka body B C\n"
            "usecka body A C\n"
            "sklop-nebo-otoc otoceni-roviny a\n"
            "vypis\n");
    QCOMPARE(o.status, 0);
    // The length the listing gives a segment.
    const auto length = [&](const std::string& segment) {
      const auto at = o.out.find("úsečka: " + segment + ": ");
      if (at == std::string::npos) return -1.0;
      const auto end = o.out.find('\n', at);
      const std::string line = o.out.substr(at, end - at);
      return std::stod(line.substr(line.find("délka ") + std::string("délka ").size()));
    };
    // |AB| = √38, |BC| = √77, |AC| = √59; C stays where it is.
    QVERIFY(std::fabs(length("Ao Bo") - std::sqrt(38.0)) < 0.02);
    QVERIFY(std::fabs(length("Bo C") - std::sqrt(77.0)) < 0.02);
    QVERIFY(std::fabs(length("Ao C") - std::sqrt(59.0)) < 0.02);
    QCOMPARE(count(o.out, "; C (7.0000, 11.0000, 0.0000); délka"), 4);
    QCOMPARE(count(o.out, "bod: Co: "), 0);
  }

  void refusedLinesAreReportedAndStoreNothing_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("keepGoing");
    QTest::addColumn<QStringList>("errors");  // the start of each reported line
    QTest::addColumn<int>("points");          // points in the saved file, -1: not saved
    const QString ok = "bod udanim-souradnic A 1 2 3\n";
    const QString bad = "bod udanim-souradnic A 4 5 6\n";
    const QString last = "bod udanim-souradnic C 0 0 0\nuloz f.tkr\n";
    QTest::newRow("a name taken stops the run")
        << ok + bad + last << false << QStringList{"script.txt:2: A již existuje!"} << -1;
    QTest::newRow("with --keep-going the rest runs")
        << ok + bad + last << true << QStringList{"script.txt:2: A již existuje!"} << 2;
    QTest::newRow("malformed lines")
        << ok +
               "kreslit A\n"
               "bod\n"
               "bod udanim-souradnic B 1 2\n"
               "bod udanim-souradnic B 1 2 3 4\n"
               "bod udanim-souradnic \"B 1 2 3\n"
               "bod udanim-souradnic B 1 2 3 jen-vysledek\n" +
               last
        << true << QStringList{"script.txt:2: ",           "script.txt:3: ",
                               "script.txt:4: Chybí text", "script.txt:5: Slovo navíc",
                               "script.txt:6: ",           "script.txt:7: Slovo navíc"}
        << 2;
    QTest::newRow("a step with nothing waiting")
        << ok + "krok-za-krokem\n" + last << true
        << QStringList{"script.txt:2: Žádná konstrukce nečeká na další krok."} << 2;
    QTest::newRow("a click with nothing waiting")
        << ok + "klik 1 1\n" + last << true
        << QStringList{"script.txt:2: Na kliknutí do výkresu teď nic nečeká."} << 2;
    QTest::newRow("the unit no smaller than 10")
        << ok + "zmensit\nzmensit\nzmensit\n" + last << true
        << QStringList{"script.txt:4: Příkaz zmensit teď není k dispozici."} << 2;
    QTest::newRow("a box that is off cannot be ticked")
        << ok + "bod udanim-souradnic B 2 3 4\nprimka dvema-body A B p krok-po-kroku\n" + last
        << true << QStringList{"script.txt:3: Pole „Krok po kroku“ teď nelze zaškrtnout."} << 3;
    // Nothing waits for a click after the refusal.
    QTest::newRow("a new centre outside the window")
        << ok + "jiny-stred 100 0\nklik 1 1\n" + last << true
        << QStringList{"script.txt:2: Bod kliknutí leží mimo okno výkresu.",
                       "script.txt:3: Na kliknutí do výkresu teď nic nečeká."}
        << 2;
    QTest::newRow("undo with nothing to take back")
        << "smaz-posledni-akci\n" + last << true
        << QStringList{"script.txt:1: Příkaz smaz-posledni-akci teď není k dispozici."} << 1;
  }
  void refusedLinesAreReportedAndStoreNothing() {
    QFETCH(QString, script);
    QFETCH(bool, keepGoing);
    QFETCH(QStringList, errors);
    QFETCH(int, points);
    test::TempFolder folder("script-refused");
    const Outcome o = Run(folder.path(), script.toStdString(), keepGoing);
    QCOMPARE(o.status, 1);
    const QStringList reported = QString::fromStdString(o.err).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(reported.size(), errors.size());
    for (int i = 0; i < errors.size(); ++i) {
      const QString line = reported[i].mid(reported[i].indexOf("script.txt:"));
      QVERIFY2(line.startsWith(errors[i]), qPrintable(reported[i]));
      QVERIFY2(line.size() > errors[i].size() || errors[i].endsWith(' ') == false,
               qPrintable(reported[i]));
    }
    auto owned = std::make_unique<Document>();
    Document& doc = *owned;
    const std::string file = folder.path() + "/f.tkr";
    if (points < 0) {
      QVERIFY(!QFileInfo::exists(QString::fromStdString(file)));
    } else {
      QCOMPARE(ReadDrawingFile(doc, file), std::nullopt);
      QCOMPARE(doc.PointCount(), points);
      QCOMPARE(doc.Points[doc.PointCount()].Name.Bytes(), std::string("C"));
    }
  }

  // A check box ticked in one mode keeps its tick when the next mode turns
  // it off; the dialog does not read a box that is off, and the next line
  // is taken as the dialog takes it.
  void aBoxTurnedOffKeepsItsTickUnread_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("made");  // the listing's rows of the last object
    const QString planes =
        "rovina souradnicemi 6 4 5 a\n"
        "bod udanim-souradnic A 1 1 6\n"
        "bod udanim-souradnic B 3 2 -1\n";
    QTest::newRow("a line after a perpendicular result only")
        << planes +
               "primka kolmice-k-rovine A a k jen-vysledek\n"
               "primka dvema-body A B p\n"
               "primka rovnobezka B k q\n"
        << "přímka: q:";
    QTest::newRow("an intersection after planes step by step")
        << planes +
               "rovina souradnicemi 3 2 -4 b\n"
               "prunik rovin a b r krok-po-kroku\n"
               "krok-za-krokem\nkrok-za-krokem\nkrok-za-krokem\n"
               "primka dvema-body A B p\n"
               "prunik primky-s-rovinou p a R\n"
        << "bod: R:";
  }
  void aBoxTurnedOffKeepsItsTickUnread() {
    QFETCH(QString, script);
    QFETCH(QString, made);
    test::TempFolder folder("script-boxes");
    const Outcome o = Run(folder.path(), script.toStdString() + "vypis\n");
    QCOMPARE(QString::fromStdString(o.err), QString());
    QCOMPARE(o.status, 0);
    QVERIFY2(QString::fromStdString(o.out).contains("\n" + made), o.out.c_str());
  }

  // A script's text is read a line at a time; what cannot be read as a
  // script is refused with a message and exit status 1.
  void whatCannotBeReadIsRefused_data() {
    QTest::addColumn<QString>("file");  // "FOLDER" for the test's own folder
    QTest::addColumn<QString>("message");
    QTest::newRow("a folder") << "FOLDER"
                              << "nelze číst: je to složka, ne soubor.";
    QTest::newRow("missing") << "FOLDER/chybi.txt"
                             << "nelze otevřít: soubor nebo složka neexistuje.";
    // Opens, even for root, but every read fails.
    QTest::newRow("a file whose reading fails")
        << "/proc/self/mem"
        << "/proc/self/mem:1: Skript nelze dál číst: chyba vstupu/výstupu";
    // An endless line: refused at its limit, not held.
    QTest::newRow("an endless stream") << "/dev/zero"
                                       << "/dev/zero:1: Řádek je delší než 65536 bajtů";
  }
  void whatCannotBeReadIsRefused() {
    QFETCH(QString, file);
    QFETCH(QString, message);
    test::TempFolder folder("script-unreadable");
    file.replace("FOLDER", QString::fromStdString(folder.path()));
    const long before = PeakMemory();
    const Outcome o = RunFile(file.toStdString(), true);
    QCOMPARE(o.status, 1);
    QVERIFY2(QString::fromStdString(o.err).contains(message), o.err.c_str());
    QVERIFY2(o.err.size() < 300, o.err.substr(0, 300).c_str());
    QCOMPARE(QString::fromStdString(o.err).count('\n'), 1);
    QVERIFY2(PeakMemory() - before < 32 * 1024, qPrintable(QString::number(PeakMemory() - before)));
  }

  // A line beyond the limit ends the run there, with --keep-going too; a
  // long word is quoted cut short.
  void longLinesAndWords_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("message");
    const QString x(70000, 'x'), y(60000, 'y');
    QTest::newRow("a line beyond the limit")
        << x << "script.txt:2: Řádek je delší než 65536 bajtů; takový skript se dál nečte.";
    QTest::newRow("a long command")
        << y.left(50000) << "script.txt:2: Neznámý příkaz „" + y.left(40) + "…“: čekám bod";
    QTest::newRow("a long extra word")
        << "bod udanim-souradnic B 1 2 3 " + y
        << "script.txt:2: Slovo navíc „" + y.left(40) + "…“: režim udanim-souradnic";
  }
  void longLinesAndWords() {
    QFETCH(QString, line);
    QFETCH(QString, message);
    test::TempFolder folder("script-long");
    const bool stops = message.contains("nečte");
    const Outcome o = Run(folder.path(),
                          "bod udanim-souradnic A 1 2 3\n" + line.toStdString() +
                              "\nbod udanim-souradnic C 0 0 0\nuloz f.tkr\n",
                          true);
    QCOMPARE(o.status, 1);
    QVERIFY2(QString::fromStdString(o.err).contains("/" + message), o.err.substr(0, 300).c_str());
    QVERIFY2(o.err.size() < 600, o.err.substr(0, 600).c_str());
    QCOMPARE(QString::fromStdString(o.err).count('\n'), 1);
    // The lines after a refused word run; nothing after a line too long.
    QCOMPARE(QFileInfo::exists(QString::fromStdString(folder.path() + "/f.tkr")), !stops);
  }

  // "Zobrazit vše" brings far objects into the drawing window, and an
  // export without a size is the window as the script left it.
  void anExportShowsTheViewTheScriptChose() {
    test::TempFolder folder("script-show-all");
    const Outcome o = Run(folder.path(),
                          "bod udanim-souradnic A 30 20 0\n"
                          "bod udanim-souradnic B -25 -12 1\n"
                          "export before.png --no-axes\n"
                          "zobrazit-vse\n"
                          "export after.png --no-axes\n"
                          "export sized.png --no-axes --size 800x480\n");
    QCOMPARE(QString::fromStdString(o.err), QString());
    const QImage before(QString::fromStdString(folder.path() + "/before.png"));
    const QImage after(QString::fromStdString(folder.path() + "/after.png"));
    const QImage sized(QString::fromStdString(folder.path() + "/sized.png"));
    QCOMPARE(before.size(), kDrawingWindow);
    QCOMPARE(after.size(), kDrawingWindow);
    // Both points lie beyond the window at first.
    QVERIFY(DrawnBox(before).isNull());
    // Then B is near the top left corner and A near the bottom right one.
    const QRect box = DrawnBox(after);
    QVERIFY2(box.left() < 100 && box.top() < 100, qPrintable(QString::number(box.left())));
    QVERIFY2(box.right() > 700 && box.bottom() > 380, qPrintable(QString::number(box.right())));
    // A size given keeps the centre in the middle at the base unit.
    QCOMPARE(sized.size(), QSize(800, 480));
    QVERIFY(DrawnBox(sized).isNull());
  }

  // The view words press the view commands of the main window; the point
  // P(4, 3) shows where the view put it (the window's centre is at pixel
  // (399, 240), the base unit 30).
  void viewWordsMoveTheView_data() {
    QTest::addColumn<QString>("words");
    QTest::addColumn<QPoint>("at");    // P's pixel
    QTest::addColumn<int>("axisRow");  // the row of the x axis; -1: no axes
    QTest::newRow("as it starts") << "" << QPoint(519, 330) << 240;
    QTest::newRow("zvetsit") << "zvetsit" << QPoint(559, 360) << 240;
    QTest::newRow("zmensit") << "zmensit" << QPoint(479, 300) << 240;
    QTest::newRow("zakladni-kriz")
        << "zvetsit\njiny-stred 2 1\nzakladni-kriz" << QPoint(519, 330) << 240;
    QTest::newRow("jiny-stred X Y") << "jiny-stred 2 1" << QPoint(579, 360) << 270;
    QTest::newRow("jiny-stred, then klik") << "jiny-stred\nklik 2 1" << QPoint(579, 360) << 270;
    QTest::newRow("jiny-stred at another unit")
        << "zvetsit\njiny-stred 2 1" << QPoint(639, 400) << 280;
    QTest::newRow("zakladni-stred")
        << "zvetsit\njiny-stred 2 1\nzakladni-stred" << QPoint(559, 360) << 240;
    QTest::newRow("bez-os") << "bez-os" << QPoint(519, 330) << -1;
    QTest::newRow("osy") << "bez-os\nosy" << QPoint(519, 330) << 240;
  }
  void viewWordsMoveTheView() {
    QFETCH(QString, words);
    QFETCH(QPoint, at);
    QFETCH(int, axisRow);
    test::TempFolder folder("script-view");
    const Outcome o = Run(folder.path(), "bod udanim-souradnic P 4 3 0\n" + words.toStdString() +
                                             "\nexport p.png --no-axes\nexport axes.png\n");
    QCOMPARE(QString::fromStdString(o.err), QString());
    const QImage p(QString::fromStdString(folder.path() + "/p.png"));
    QCOMPARE(p.size(), kDrawingWindow);
    QVERIFY2(DrawnNear(p, at.x(), at.y()), qPrintable(words));
    for (const QPoint other :
         {QPoint(519, 330), QPoint(559, 360), QPoint(479, 300), QPoint(579, 360), QPoint(639, 400)})
      if (other != at) QVERIFY2(!DrawnNear(p, other.x(), other.y()), qPrintable(words));
    // The x axis along the window's left edge, away from P and the labels.
    const QImage axes(QString::fromStdString(folder.path() + "/axes.png"));
    for (const int row : {240, 270, 280})
      QCOMPARE(axes.pixel(30, row) != qRgb(255, 255, 255), row == axisRow);
  }

  // A long script holds no more memory after its first few hundred lines:
  // nothing a line leaves behind (Qt's events, histories) piles up.
  void aLongScriptsMemoryStaysLevel() {
    RepeatedScript script(
        {"bod udanim-souradnic A 1 2 3", "bod udanim-souradnic B 4 -1 5", "usecka body A B",
         "primka dvema-body A B p", "smaz-posledni-akci", "smaz-vse"},
        3000, {600, 3000});
    std::istream in(&script);
    std::ostringstream out, err;
    QCOMPARE(RunScript({"--script", "-"}, in, out, err), 0);
    QCOMPARE(err.str(), std::string());
    QCOMPARE(script.memory.size(), std::size_t{2});
    // About 3 kB a line would be some 7 MB.
    const long grown = script.memory[1] - script.memory[0];
    QVERIFY2(grown < 1536, qPrintable(QString("%1 kB more").arg(grown)));
  }

  // A point made "Kurzorem" waits for its click; the click at a world point
  // places it there (the default unit puts whole numbers on pixels).
  void aClickPlacesTheWaitingPoint() {
    test::TempFolder folder("script-click");
    const Outcome o = Run(folder.path(),
                          "bod kurzorem P 2\n"
                          "klik 1 -2\n"
                          "uloz f.tkr\n");
    QCOMPARE(o.err, std::string());
    auto owned = std::make_unique<Document>();
    Document& doc = *owned;
    QCOMPARE(ReadDrawingFile(doc, folder.path() + "/f.tkr"), std::nullopt);
    QCOMPARE(doc.PointCount(), 1);
    QCOMPARE(PointText(doc, 1), std::string("P 1.0000 -2.0000 2.0000"));
  }

  // A point or a segment end that waits for its click and never gets it
  // leaves the drawing as it was: the same listing, the same file.
  void anAbandonedPlacementLeavesTheDrawingAsItWas_data() {
    QTest::addColumn<QString>("waiting");
    QTest::addColumn<QString>("abandon");
    QTest::newRow("along a line, click outside") << "usecka velikosti-na-primce A D p 3.51\n"
                                                 << "klik 500 500\n";
    QTest::newRow("parallel, click outside") << "usecka velikosti-rovnobezna A D p 2\n"
                                             << "klik -500 0\n";
    QTest::newRow("perpendicular, click outside") << "usecka velikosti-kolma A D p 2\n"
                                                  << "klik 0 300\n";
    QTest::newRow("by cursor, click outside") << "bod kurzorem Q 2\n"
                                              << "klik 100 100\n";
    QTest::newRow("along a line, another dialog") << "usecka velikosti-na-primce A D p 3.51\n"
                                                  << "bod udanim-souradnic A 1 1 1\n";
    QTest::newRow("by cursor, undo") << "bod kurzorem Q 2\n"
                                     << "smaz-posledni-akci\n";
  }
  void anAbandonedPlacementLeavesTheDrawingAsItWas() {
    QFETCH(QString, waiting);
    QFETCH(QString, abandon);
    test::TempFolder folder("script-abandoned");
    const std::string scene =
        "bod udanim-souradnic A 1 2 3\n"
        "bod udanim-souradnic B 4 0 1\n"
        "primka dvema-body A B p\n";
    const Outcome before = Run(folder.path(), scene + "vypis\nuloz before.tkr\n");
    QCOMPARE(before.err, std::string());
    const Outcome after = Run(
        folder.path(),
        scene + waiting.toStdString() + abandon.toStdString() + "vypis\nuloz after.tkr\n", true);
    QCOMPARE(after.out, before.out);
    QVERIFY(Bytes(folder.path() + "/after.tkr") == Bytes(folder.path() + "/before.tkr"));
  }

  // The step command plays a construction that was started step by step;
  // its end is the same drawing as the construction made at once.
  void stepsPlayAConstructionToItsEnd() {
    test::TempFolder folder("script-steps");
    const std::string start =
        "bod udanim-souradnic A 1 2 1\n"
        "bod udanim-souradnic B 4 5 3\n"
        "primka dvema-body A B p\n";
    std::string stepped = start + "sklop-nebo-otoc sklopeni-primky p - krok-po-kroku\n";
    for (int i = 0; i < 12; ++i) stepped += "krok-za-krokem\n";
    const Outcome o = Run(folder.path(), stepped + "uloz f.tkr\n", true);
    // The presses after the end are refused, nothing else.
    QVERIFY(!o.err.empty());
    for (const QString& line : QString::fromStdString(o.err).split('\n', Qt::SkipEmptyParts))
      QVERIFY2(line.endsWith("Žádná konstrukce nečeká na další krok."), qPrintable(line));
    const Outcome once =
        Run(folder.path(), start + "sklop-nebo-otoc sklopeni-primky p -\nuloz g.tkr\n");
    QCOMPARE(once.err, std::string());
    auto a = std::make_unique<Document>(), b = std::make_unique<Document>();
    QCOMPARE(ReadDrawingFile(*a, folder.path() + "/f.tkr"), std::nullopt);
    QCOMPARE(ReadDrawingFile(*b, folder.path() + "/g.tkr"), std::nullopt);
    QCOMPARE(DocumentListing(*a), DocumentListing(*b));
  }

  // Every press of the step command says on standard output what the phase
  // was, as the main window shows it while the construction waits; the
  // last press tells the last phase.
  void theStepCommandTellsWhatEachPhaseWas() {
    test::TempFolder folder("script-step-texts");
    const Outcome o = Run(folder.path(),
                          "bod udanim-souradnic A 1 2 1\n"
                          "bod udanim-souradnic B 4 5 3\n"
                          "primka dvema-body A B p\n"
                          "sklop-nebo-otoc otoceni-primky p - jen-vysledek krok-po-kroku\n"
                          "krok-za-krokem\n"
                          "krok-za-krokem\n"
                          "krok-za-krokem\n"
                          "krok-za-krokem\n");
    QCOMPARE(o.err, std::string());
    QCOMPARE(o.status, 0);
    const std::string at = folder.path() + "/script.txt:";
    QCOMPARE(o.out, at + "5: Krok 2 z 5: sklopení přímky p do polohy (p)\n" + at +
                        "6: Krok 3 z 5: otočení sklopených bodů kolem stopníku přímky p na její "
                        "půdorys\n" +
                        at + "7: Krok 4 z 5: otočená přímka po procházející otočenými body\n" + at +
                        "8: Krok 5 z 5: odstranění pomocné konstrukce, zůstává jen výsledek\n");
  }

  // Files are named relative to the script's folder; a script read from
  // standard input names them as it likes.
  // "uloz" does not replace a read-only file, as the save command does not.
  void aReadOnlyFileIsNotSavedOver() {
    test::TempFolder folder("script-readonly");
    const std::string file = folder.path() + "/ro.tkr";
    std::ofstream(file, std::ios::binary) << "old";
    QCOMPARE(::chmod(file.c_str(), 0444), 0);
    const Outcome o = Run(folder.path(), "bod udanim-souradnic A 1 2 3\nuloz ro.tkr\n");
    QCOMPARE(o.status, 1);
    const QString err = QString::fromStdString(o.err);
    QCOMPARE(err.mid(err.indexOf("script.txt:")),
             QString::fromStdString("script.txt:2: Soubor " + file + " je jen pro čtení.\n"));
    QCOMPARE(Bytes(file), std::string("old"));
  }

  void opensSavesAndExportsFiles() {
    test::TempFolder folder("script-files");
    const Outcome o = Run(folder.path(),
                          "bod udanim-souradnic A 1 2 3\n"
                          "uloz a.tkr\n"
                          "smaz-vse\n"
                          "otevri a.tkr\n"
                          "export a.png --size 200x100 --no-axes\n"
                          "export a.svg --view 3d\n"
                          "otevri chybi.tkr\n"
                          "vypis\n",
                          true);
    const QStringList err = QString::fromStdString(o.err).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(err.size(), 1);
    QVERIFY2(err[0].contains("script.txt:7: "), qPrintable(err[0]));
    // A refused file leaves an empty drawing, as the open command does.
    QCOMPARE(o.out, std::string());
    const QImage png(QString::fromStdString(folder.path() + "/a.png"));
    QCOMPARE(png.size(), QSize(200, 100));
    QVERIFY(QFileInfo(QString::fromStdString(folder.path() + "/a.svg")).size() > 0);

    std::istringstream in("otevri " + folder.path() + "/a.tkr\nvypis\n");
    std::ostringstream out, errors;
    QCOMPARE(RunScript({"--script", "-"}, in, out, errors), 0);
    QCOMPARE(errors.str(), std::string());
    QCOMPARE(out.str(), std::string("bod: A: (1.0000, 2.0000, 3.0000)\n"));
  }

  // The examples of the README give the classical results, checked here by
  // vector algebra of their own.
  void theExamplesSolveTheirExercises() {
    test::TempFolder folder("script-examples");
    {
      // The fold shows the true length of AB in the projection plane.
      const auto doc = PlayExample(folder, "skutecna-delka-usecky.txt");
      const Vec a = PointNamed(*doc, "A"), b = PointNamed(*doc, "B");
      const Vec fa = PointNamed(*doc, "(A)"), fb = PointNamed(*doc, "(B)");
      QCOMPARE(double(fa.z), 0.0);
      QCOMPARE(double(fb.z), 0.0);
      QVERIFY(std::fabs(Norm(fb - fa) - Norm(b - a)) < 1e-3L);
    }
    {
      // R lies on the line AB and in the plane with intercepts 6, 4, 5.
      const auto doc = PlayExample(folder, "prusecik-primky-s-rovinou.txt");
      const Vec a = PointNamed(*doc, "A"), b = PointNamed(*doc, "B"), r = PointNamed(*doc, "R");
      const InterceptPlane alpha{6, 4, 5};
      const long double t = -alpha.Off(a) / Dot(alpha.normal(), b - a);
      const Vec exact{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)};
      QVERIFY2(Norm(r - exact) < kHundredths * std::sqrt(3.0L), "R is not the piercing point");
    }
    {
      // The rotated triangle has the sides of ABC, in the projection plane.
      const auto doc = PlayExample(folder, "skutecny-tvar-trojuhelniku.txt");
      const char* names[][2] = {{"A", "Ao"}, {"B", "Bo"}, {"C", "Co"}};
      for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        const Vec p = PointNamed(*doc, names[i][0]), q = PointNamed(*doc, names[j][0]);
        const Vec po = PointNamed(*doc, names[i][1]), qo = PointNamed(*doc, names[j][1]);
        QCOMPARE(double(po.z), 0.0);
        QVERIFY2(std::fabs(Norm(qo - po) - Norm(q - p)) < 1e-3L, names[i][1]);
      }
    }
    {
      // The line r lies in both planes: along both normals' cross product,
      // through a point of both.
      const auto doc = PlayExample(folder, "prusecnice-rovin.txt");
      const TLineRec* r = nullptr;
      for (int i = 1; i <= doc->LineCount(); ++i)
        if (doc->Lines[i].Name.Bytes() == "r") r = &doc->Lines[i];
      QVERIFY(r);
      const InterceptPlane alpha{6, 4, 5}, beta{3, 2, -4};
      const Vec along = Cross(alpha.normal(), beta.normal());
      QVERIFY(Norm(Cross(along, Dir(*r))) < 1e-6L * Norm(along) * Norm(Dir(*r)));
      const Vec base = At(r->Base);
      QVERIFY(std::fabs(alpha.Off(base)) < kHundredths);
      QVERIFY(std::fabs(beta.Off(base)) < kHundredths);
    }
  }

  // The same script twice gives the same bytes, and so does a user typing
  // it into the dialogs.
  void aScriptGivesTheFileOfTheDialogs() {
    test::TempFolder folder("script-same");
    QCOMPARE(Run(folder.path(), kFoldScript).err, std::string());
    const std::string first = Bytes(folder.path() + "/fold.tkr");
    QVERIFY(!first.empty());
    QCOMPARE(Run(folder.path(), kFoldScript).err, std::string());
    QVERIFY(Bytes(folder.path() + "/fold.tkr") == first);

    test::RunningProgram run;
    auto typeInto = [&](ObjectDialog* dialog, std::initializer_list<const char*> radios,
                        std::initializer_list<std::pair<const char*, const char*>> edits,
                        std::initializer_list<const char*> checks) {
      test::OpenActive(dialog);
      for (const char* r : radios) test::Child<QRadioButton>(dialog, r)->click();
      for (const auto& [name, text] : edits) {
        auto* edit = test::Child<DialogEdit>(dialog, name);
        edit->setFocus();
        if (text) test::Type(edit, QString::fromUtf8(text));
        QCoreApplication::processEvents();
      }
      for (const char* c : checks) {
        auto* check = test::Child<QCheckBox>(dialog, c);
        check->setFocus();
        QCoreApplication::processEvents();
        if (!check->isChecked()) check->click();
      }
      test::Child<QPushButton>(dialog, "OKBtn")->setFocus();
      QCoreApplication::processEvents();
      test::Child<QPushButton>(dialog, "OKBtn")->click();
      QCoreApplication::processEvents();
      QVERIFY2(!dialog->isVisible(), qPrintable(run.Messages().join('\n')));
    };
    auto* point = run.Find<PointDialog>();
    typeInto(point, {"SouradniceRB"},
             {{"JmenoE", "A"}, {"PrvniE", "1"}, {"DruhyE", "2"}, {"TretiE", "1"}}, {});
    typeInto(point, {"SouradniceRB"},
             {{"JmenoE", "B"}, {"PrvniE", "4"}, {"DruhyE", "5"}, {"TretiE", "3"}}, {});
    typeInto(run.Find<LineDialog>(), {"BodyRB"},
             {{"PrvniE", "A"}, {"DruhyE", "B"}, {"JmenoE", "p"}}, {});
    typeInto(run.Find<FoldRotateDialog>(), {"SklopeniRB", "PrimkaRB"},
             {{"PrvniE", "p"}, {"JmenoE", nullptr}}, {"VysledekCB"});
    QVERIFY(run.main().SaveTo(QString::fromStdString(folder.path() + "/typed.tkr")));
    QVERIFY(Bytes(folder.path() + "/typed.tkr") == first);
  }
};

}  // namespace tekra

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  tekra::PrepareQtApplication();
  QApplication app(argc, argv);
  tekra::SetUpQtApplication();
  tekra::ScriptTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "script_test.moc"
