// Drawing scripts played through the program's own dialogs and commands:
// what they store, what they refuse and how they report it, and that a
// script gives the file a user gets by typing the same into the dialogs.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>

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

  // Files are named relative to the script's folder; a script read from
  // standard input names them as it likes.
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
