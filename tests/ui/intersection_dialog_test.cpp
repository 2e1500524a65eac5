// The intersection dialog offscreen: its controls and modes, the five kinds
// of intersection, what happens when nothing meets, the refusals with their
// focus, the step boxes of the planes and undo of what was created.
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "support/fixtures.h"
#include "ui/dialog_test_support.h"
#include "ui/dialogs/intersection_dialog.h"

namespace tekra {

using test::Child;
using test::ClientRect;
using test::Type;

// Each test starts a fresh RunningProgram, adds the scene, drives its intersection dialog, and
// then checks the messages, the document's tables and the action log.
class IntersectionDialogTest : public QObject {
  Q_OBJECT

  std::unique_ptr<test::RunningProgram> run;
  IntersectionDialog* dialog = nullptr;

  Document& doc() { return run->doc(); }
  // The helpers find the dialog's controls by their object names.
  DialogEdit* Edit(const char* name) { return Child<DialogEdit>(dialog, name); }
  QRadioButton* Radio(const QString& name) {
    return Child<QRadioButton>(dialog, name.toLatin1().constData());
  }
  QCheckBox* Check(const char* name) { return Child<QCheckBox>(dialog, name); }
  QString LabelText(const char* name) { return Child<QLabel>(dialog, name)->text(); }

  // Lines p (x, 0, x + 2) and q (0, y, 2) meet at (0, 0, 2), r (0, y, 5)
  // crosses p in the ground plan only, h (x, 1, 5) runs parallel to plane b,
  // t (x, 10, 0) misses circle k1; segments "A B" on p and "C D" on q;
  // circles k1 (0, 0) and k2 (0, 6) of radius 5, k3 (20, 0) of radius 1;
  // planes a z = 6 - 3x - 2y, b z = y, c z = 2y - 4 (trace parallel to b's).
  void AddScene() {
    // Q1 at (9, 9, 0) takes the name that a circle intersection named "Q" derives for its first
    // point, which the name refusals rely on.
    for (const auto& [n, x, y, z] :
         {std::tuple{"A", -2, 0, 0}, std::tuple{"B", 2, 0, 4}, std::tuple{"C", 0, -3, 2},
          std::tuple{"D", 0, 3, 2}, std::tuple{"Q1", 9, 9, 0}})
      doc().Points.Append() = test::MakePoint(n, x, y, z);
    // Each line is given by an unnamed base point and a direction.
    for (const auto& [n, x, y, z, dx, dy, dz] :
         {std::tuple{"p", -2, 0, 0, 1, 0, 1}, std::tuple{"q", 0, -3, 2, 0, 1, 0},
          std::tuple{"r", 0, -3, 5, 0, 1, 0}, std::tuple{"h", 0, 1, 5, 1, 0, 0},
          std::tuple{"t", 0, 10, 0, 1, 0, 0}})
      doc().Lines.Append() = test::MakeLine(n, test::MakePoint("", x, y, z), dx, dy, dz, "+");
    // The segment ends are copied from the points appended just above, so FindPoint finds them.
    for (const auto& [a, b] : {std::pair{"A", "B"}, std::pair{"C", "D"}}) {
      TSegmentRec& s = doc().Segments.Append();
      s.A = *FindPoint(doc(), a);
      s.B = *FindPoint(doc(), b);
      SetSegmentNames(s, a, b);
      s.Shown = 1;
    }
    for (const auto& [n, x, y, radius] :
         {std::tuple{"k1", 0, 0, 5}, std::tuple{"k2", 0, 6, 5}, std::tuple{"k3", 20, 0, 1}}) {
      TCircleRec& k = doc().Circles.Append();
      k.Name = n;
      k.Centre = test::MakePoint("S", x, y, 0);
      k.R1 = Real48(radius);
      k.R2 = Real48(radius);
      k.Shown = 1;
    }
    // Each with its trace line through (x, y) along (dx, dy).
    using V = std::array<long double, 3>;
    using T = std::array<long double, 4>;
    // Planes are stored as a base point and two spanning vectors. For a, base (0, 0, 6) plus u
    // reaches (2, 0, 0) and plus v reaches (0, 3, 0); both points satisfy z = 6 − 3x − 2y, and the
    // trace through (2, 0) along (2, −3) joins them.
    for (const auto& [n, base, u, v, trace] :
         {std::tuple{"a", V{0, 0, 6}, V{2, 0, -6}, V{0, 3, -6}, T{2, 0, 2, -3}},
          std::tuple{"b", V{0, 0, 0}, V{1, 0, 0}, V{0, 1, 1}, T{0, 0, 1, 0}},
          std::tuple{"c", V{0, 2, 0}, V{1, 0, 0}, V{0, 1, 2}, T{0, 2, 1, 0}}}) {
      TPlaneRec& e = doc().Planes.Append();
      e.Name = std::string("&") + n;
      e.Base = test::MakePoint("", base[0], base[1], base[2]);
      e.U = {Real48(u[0]), Real48(u[1]), Real48(u[2])};
      e.V = {Real48(v[0]), Real48(v[1]), Real48(v[2])};
      // Each trace line is named "p&" followed by the plane's letter and lies at height 0.
      e.Trace = test::MakeLine(std::string("p&") + n, test::MakePoint("", trace[0], trace[1], 0),
                               trace[2], trace[3], 0, "+");
      e.Shown = 1;
    }
  }
  void Fill(const QStringList& texts) {
    // At most three texts are typed; a shorter list leaves the later edits untouched.
    const char* names[] = {"PrvniE", "DruhyE", "TretiE"};
    for (int i = 0; i < 3 && i < texts.size(); ++i) Type(Edit(names[i]), texts[i]);
  }
  void Ok() { Child<QPushButton>(dialog, "OKBtn")->click(); }
  void Open(const char* radio) {
    test::Open(dialog);
    Radio(radio)->click();
  }
  // Shown and active, so that leaving an edit runs its check.
  void OpenActive(const char* radio) {
    // The dialog must be the active window for a focus change to run the check of the edit being
    // left.
    dialog->show();
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    Radio(radio)->click();
  }
  // After OK: closed, accepted, the edits emptied for the next time.
  void ExpectClosed() {
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->validationState(), ObjectDialog::ValidationState::Accepted);
    for (const char* e : {"PrvniE", "DruhyE", "TretiE"}) QVERIFY(Edit(e)->Empty());
  }
  QString Log() { return QString::fromStdString(doc().ActionLog.Text()); }
  // The index is 1-based: with the five scene points, the first created point is 6.
  void ExpectPoint(int i, const char* name, double x, double y, double z) {
    const TPointRec& P = doc().Points[i];
    QCOMPARE(QString::fromStdString(P.Name.Bytes()), QString(name));
    QCOMPARE(double(P.X.Value()), x);
    QCOMPARE(double(P.Y.Value()), y);
    QCOMPARE(double(P.Z.Value()), z);
  }
  // FindLine and FindPlane give the index of the named record, which is read back from the table.
  const TLineRec& Line(const char* name) { return doc().Lines[FindLine(doc(), name)->index]; }
  const TPlaneRec& Plane(const char* name) { return doc().Planes[FindPlane(doc(), name)->index]; }

 private slots:
  void init() {
    run = std::make_unique<test::RunningProgram>();
    dialog = run->Find<IntersectionDialog>();
    QVERIFY(dialog);
    AddScene();
  }
  void cleanup() { run.reset(); }

  void hasItsCaptionPlaceAndControls() {
    test::Open(dialog);
    // Each entry gives an object name, its rectangle and its caption, checked by the shared helper
    // together with the labels' positions.
    const test::ControlPlace places[] = {
        {"ZadaniGB", {8, 8, 137, 145}, "Zadání"},
        {"PrimkyRB", {24, 24, 97, 17}, "Přímek"},
        {"PrimKruzRB", {24, 48, 105, 17}, "Přímky s kružnicí"},
        {"PrimRovRB", {24, 72, 105, 17}, "Přímky s rovinou"},
        {"RovinyRB", {24, 96, 97, 17}, "Rovin"},
        {"KruzniceRB", {24, 120, 97, 17}, "Kružnic"},
        {"PrvniE", {216, 16, 41, 21}},
        {"DruhyE", {216, 48, 41, 21}},
        {"TretiE", {216, 80, 41, 21}},
        {"TucneCB", {160, 120, 97, 17}, "Zobrazit tučně"},
        {"VysledekCB", {160, 144, 97, 17}, "Jen výsledek"},
        {"KrokCB", {160, 168, 97, 17}, "Krok po kroku"},
        {"OKBtn", {0, 160, 75, 25}, "OK"},
        {"StornoBtn", {80, 160, 75, 25}, "Storno"},
    };
    const test::LabelPlace labels[] = {
        {"PrvniLbl", {160, 24}, "1. přímka:"},
        {"DruhyLbl", {160, 56}, "2. přímka:"},
        {"TretiLbl", {160, 88}, "Bod:"},
    };
    test::ExpectCaptionPlaceAndControls(dialog, "Průnik", {268, 194}, {3, 351}, places, labels);
    if (QTest::currentTestFailed()) return;
    // The dialog opens in the two-lines mode. The step boxes stay off until two planes with
    // parallel traces are named.
    QVERIFY(Radio("PrimkyRB")->isChecked());
    QVERIFY(!Check("VysledekCB")->isEnabled());
    QVERIFY(!Check("KrokCB")->isEnabled());
    for (const char* e : {"PrvniE", "DruhyE", "TretiE"}) QVERIFY(Edit(e)->Empty());
  }

  void modeButtons_data() {
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QStringList>("labels");  // PrvniLbl, DruhyLbl, TretiLbl
    QTest::addColumn<bool>("firstSymbol");
    QTest::addColumn<bool>("secondSymbol");
    // The rows list the three labels of each mode. Only the plane edits use the symbol font: both
    // edits for two planes, and the second edit for a line and a plane.
    QTest::newRow("lines") << "PrimkyRB" << QStringList{"1. přímka:", "2. přímka:", "Bod:"} << false
                           << false;
    QTest::newRow("line and circle")
        << "PrimKruzRB" << QStringList{"Přímka:", "Kružnice:", "Bod:"} << false << false;
    QTest::newRow("line and plane")
        << "PrimRovRB" << QStringList{"Přímka:", "Rovina:", "Bod:"} << false << true;
    QTest::newRow("planes") << "RovinyRB" << QStringList{"1. rovina:", "2. rovina:", "Přímka:"}
                            << true << true;
    QTest::newRow("circles") << "KruzniceRB" << QStringList{"1. kružnice:", "2. kružnice:", "Bod:"}
                             << false << false;
  }
  void modeButtons() {
    QFETCH(QString, radio);
    QFETCH(QStringList, labels);
    QFETCH(bool, firstSymbol);
    QFETCH(bool, secondSymbol);
    test::Open(dialog);
    // From the planes, whose edits use the symbol font, to the mode.
    Radio("RovinyRB")->click();
    Radio(radio)->click();
    QCOMPARE(LabelText("PrvniLbl"), labels[0]);
    QCOMPARE(LabelText("DruhyLbl"), labels[1]);
    QCOMPARE(LabelText("TretiLbl"), labels[2]);
    QCOMPARE(Edit("PrvniE")->SymbolFont(), firstSymbol);
    QCOMPARE(Edit("DruhyE")->SymbolFont(), secondSymbol);
    // The whole text shows.
    for (const char* l : {"PrvniLbl", "DruhyLbl", "TretiLbl"}) {
      auto* label = Child<QLabel>(dialog, l);
      // A label at least as wide as its size hint shows its whole text.
      QVERIFY(label->width() >= label->sizeHint().width());
    }
  }

  void planesOnlyInNormalMode_data() {
    QTest::addColumn<int>("mode");
    QTest::newRow("fold") << int(DrawingMode::Fold);
    QTest::newRow("rotation") << int(DrawingMode::Rotation);
    QTest::newRow("construction") << int(DrawingMode::Construction);
  }
  void planesOnlyInNormalMode() {
    QFETCH(int, mode);
    Open("RovinyRB");
    // Leaving the dialog in the planes' mode checks that a mode without planes moves the choice
    // back to two lines.
    dialog->reject();
    run->SetMode(static_cast<DrawingMode>(mode));
    test::Open(dialog);
    QVERIFY(!Radio("PrimRovRB")->isEnabled());
    QVERIFY(!Radio("RovinyRB")->isEnabled());
    // The planes' mode gave way to two lines, with their labels.
    QVERIFY(Radio("PrimkyRB")->isChecked());
    QCOMPARE(LabelText("PrvniLbl"), QString("1. přímka:"));
    QVERIFY(!Edit("PrvniE")->SymbolFont());
    // Bold is offered in every mode but construction.
    QCOMPARE(Check("TucneCB")->isEnabled(), mode != int(DrawingMode::Construction));
    dialog->reject();
    run->SetMode(DrawingMode::Normal);
    test::Open(dialog);
    QVERIFY(Radio("PrimRovRB")->isEnabled());
    QVERIFY(Radio("RovinyRB")->isEnabled());
    QVERIFY(Check("TucneCB")->isEnabled());
  }

  // Two points from circles or a line and a circle, named by the mode.
  void twoPoints_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("points");  // x y of the two
    // The log wraps each created name in "$". The derived names add 1 and 2, decorated with "o" in
    // rotation and brackets in fold. In the last rotation row the plain X gets its "o" from the
    // dialog. k1 (0, 0) and k2 (0, 6), both of radius 5, meet where y = 3 and x = ±4.
    QTest::newRow("circles") << int(DrawingMode::Normal) << "KruzniceRB"
                             << QStringList{"k1", "k2", "X"} << "$X1$X2$"
                             << "4 3 -4 3";
    QTest::newRow("rotation") << int(DrawingMode::Rotation) << "KruzniceRB"
                              << QStringList{"k1", "k2", "Xo"} << "$X1o$X2o$"
                              << "4 3 -4 3";
    QTest::newRow("fold") << int(DrawingMode::Fold) << "KruzniceRB"
                          << QStringList{"k1", "k2", "(X)"} << "$(X1)$(X2)$"
                          << "4 3 -4 3";
    QTest::newRow("rotation, decorated by the dialog")
        << int(DrawingMode::Rotation) << "KruzniceRB" << QStringList{"k1", "k2", "X"} << "$X1o$X2o$"
        << "4 3 -4 3";
    // p lies over y = 0 in the plan and cuts k1 of radius 5 at x = ±5.
    QTest::newRow("line and circle")
        << int(DrawingMode::Normal) << "PrimKruzRB" << QStringList{"p", "k1", "Y"} << "$Y1$Y2$"
        << "5 0 -5 0";
  }
  void twoPoints() {
    QFETCH(int, mode);
    QFETCH(QString, radio);
    QFETCH(QStringList, texts);
    QFETCH(QString, log);
    QFETCH(QString, points);
    run->SetMode(static_cast<DrawingMode>(mode));
    Open(radio.toLatin1().constData());
    Fill(texts);
    Ok();
    QCOMPARE(run->Messages(), QStringList{});
    ExpectClosed();
    QCOMPARE(Log(), log);
    const QStringList xy = points.split(' ');
    // "$X1$X2$".mid(1) is "X1$X2$", which splits into X1 and X2 with the empty tail dropped.
    const QStringList names = log.mid(1).split('$', Qt::SkipEmptyParts);
    // Every row expects the two points at height 0, the height of the circles' centres.
    ExpectPoint(6, names[0].toLatin1().constData(), xy[0].toDouble(), xy[1].toDouble(), 0);
    ExpectPoint(7, names[1].toLatin1().constData(), xy[2].toDouble(), xy[3].toDouble(), 0);
    // A successful intersection enables the undo button.
    QVERIFY(run->main().Button(Control::SmazPoslSpeedBtn)->isEnabled());
  }

  void linesMeet_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<double>("z");
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("listed");  // in p's and q's OnPoints
    // p (x, 0, x + 2) meets q (0, y, 2) at x = 0, that is (0, 0, 2). The rows expect bold normal
    // mode to give style 1 and list X on both lines. Construction mode gives height 0, style 2 and
    // no listing. Segments AB and DC give style 0 and no listing.
    QTest::newRow("normal") << int(DrawingMode::Normal) << QStringList{"p", "q", "X"} << true << 2.0
                            << 1 << true;
    QTest::newRow("construction") << int(DrawingMode::Construction) << QStringList{"p", "q", "X"}
                                  << false << 0.0 << 2 << false;
    QTest::newRow("segments for the lines")
        << int(DrawingMode::Normal) << QStringList{"A B", "D C", "X"} << false << 2.0 << 0 << false;
  }
  void linesMeet() {
    QFETCH(int, mode);
    QFETCH(QStringList, texts);
    QFETCH(bool, bold);
    QFETCH(double, z);
    QFETCH(int, style);
    QFETCH(bool, listed);
    run->SetMode(static_cast<DrawingMode>(mode));
    Open("PrimkyRB");
    Check("TucneCB")->setChecked(bold);
    Fill(texts);
    Ok();
    QCOMPARE(run->Messages(), QStringList{});
    ExpectClosed();
    // Five scene points plus the one new point.
    QCOMPARE(doc().PointCount(), 6);
    ExpectPoint(6, "X", 0, 0, z);
    QCOMPARE(int(doc().Points[6].Style), style);
    QCOMPARE(Log(), QString("$X$"));
    for (const char* l : {"p", "q"}) QCOMPARE(int(Line(l).OnPointCount), listed ? 1 : 0);
    // The delete-constructions button follows whether a construction-style point (style 2) was
    // made.
    QCOMPARE(run->main().Button(Control::SmazKonstrSpeedBtn)->isEnabled(), style == 2);
  }

  void nothingMeets_data() {
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("error");
    // p and r both pass over (0, 0) in the plan, but there p is at height 2 and r at height 5, so
    // the lines are skew. This is the only case reported as an error; the others are information.
    QTest::newRow("skew lines") << "PrimkyRB" << QStringList{"p", "r", "X"}
                                << "Přímky jsou mimoběžné" << true;
    // t runs along y = 10 and stays 5 away from k1. h's direction (1, 0, 0) keeps y, and with it
    // b's z = y, constant. k1 and k3 have centres 20 apart but radii adding up to only 6.
    QTest::newRow("line misses circle")
        << "PrimKruzRB" << QStringList{"t", "k1", "X"} << "Přímka kružnici neprotíná!" << false;
    QTest::newRow("line parallel to plane")
        << "PrimRovRB" << QStringList{"h", "b", "X"} << "Přímka je s rovinou rovnoběžná!" << false;
    QTest::newRow("circles apart")
        << "KruzniceRB" << QStringList{"k1", "k3", "X"} << "Kružnice se neprotínají!" << false;
  }
  void nothingMeets() {
    QFETCH(QString, radio);
    QFETCH(QStringList, texts);
    QFETCH(QString, message);
    QFETCH(bool, error);
    Open(radio.toLatin1().constData());
    Fill(texts);
    Ok();
    QCOMPARE(run->Messages(), QStringList{message});
    QCOMPARE(run->messages.shown[0].kind,
             error ? RecordingMessages::Shown::Error : RecordingMessages::Shown::Information);
    // Even when nothing meets, the dialog closes as accepted; no point or line is added and the
    // log stays at its bare "$".
    ExpectClosed();
    QCOMPARE(doc().PointCount(), 5);
    QCOMPARE(doc().LineCount(), 5);
    QCOMPARE(int(Plane("b").OnPointCount), 0);
    QCOMPARE(Log(), QString("$"));
  }

  void linePiercesPlane() {
    Open("PrimRovRB");
    Fill({"p", "b", "X"});
    Ok();
    QCOMPARE(run->Messages(), QStringList{});
    ExpectClosed();
    // On p, y = 0, so b's z = y gives z = 0 = x + 2, that is x = −2. The point is listed on plane
    // b but not on line p.
    ExpectPoint(6, "X", -2, 0, 0);
    QCOMPARE(Log(), QString("$X$"));
    QCOMPARE(int(Plane("b").OnPointCount), 1);
    QCOMPARE(int(Line("p").OnPointCount), 0);
  }

  void planesMeetInALineWithItsTracePoint() {
    Open("RovinyRB");
    Fill({"a", "b", "m"});
    Ok();
    QCOMPARE(run->Messages(), QStringList{});
    ExpectClosed();
    // z = y and z = 6 − 3x − 2y give y = 2 − x. At z = 0, y = 0 and x = 2, which is where the
    // trace point Pm lies; it is logged before m.
    QCOMPARE(Log(), QString("$Pm$m$"));
    QCOMPARE(doc().TracePointCount(), 1);
    QCOMPARE(doc().TracePoints[1].Name.Bytes(), std::string("Pm"));
    QCOMPARE(double(doc().TracePoints[1].X.Value()), 2.0);
    QCOMPARE(doc().LineCount(), 6);
    QCOMPARE(doc().Lines[6].Name.Bytes(), std::string("m"));
    for (const char* plane : {"a", "b"}) {
      // Both planes list m as their line.
      QCOMPARE(int(Plane(plane).OnLineCount), 1);
      QCOMPARE(Plane(plane).OnLine(1).Name.Bytes(), std::string("m"));
    }
  }

  // The undo command takes back exactly what an intersection created.
  void undoRemovesWhatWasCreated() {
    Open("RovinyRB");
    Fill({"a", "b", "m"});
    Ok();
    Open("KruzniceRB");
    Fill({"k1", "k2", "X"});
    Ok();
    QCOMPARE(Log(), QString("$Pm$m$X1$X2$"));
    QAction* undo = run->main().Action(Control::SmazPosl);
    QVERIFY(undo->isEnabled());
    // One press per OK: both points of the circles, then the line with its
    // trace point.
    undo->trigger();
    // The first undo removes both circle points together, and the second removes line m with its
    // trace point Pm.
    QCOMPARE(doc().PointCount(), 5);
    QCOMPARE(Log(), QString("$Pm$m$"));
    undo->trigger();
    QCOMPARE(doc().LineCount(), 5);
    QCOMPARE(doc().TracePointCount(), 0);
    QCOMPARE(Log(), QString("$"));
    // Once the log is back to "$", undo is off.
    QVERIFY(!undo->isEnabled());
  }

  // Leaving the second edit offers the step boxes exactly while the two
  // planes named have parallel traces.
  void stepBoxesFollowTheSecondPlane() {
    // b's trace runs along x through (0, 0) and c's along x through (0, 2), so they are parallel;
    // a's trace runs along (2, −3) and is not.
    OpenActive("RovinyRB");
    Type(Edit("PrvniE"), "b");
    Type(Edit("TretiE"), "m");
    Edit("DruhyE")->setFocus();
    Type(Edit("DruhyE"), "c");
    Edit("TretiE")->setFocus();
    // QTRY waits because the check runs only after the focus has moved to TretiE.
    QTRY_VERIFY(Check("VysledekCB")->isEnabled());
    QVERIFY(Check("KrokCB")->isEnabled());
    Edit("DruhyE")->setFocus();
    Type(Edit("DruhyE"), "a");
    Edit("TretiE")->setFocus();
    QTRY_VERIFY(!Check("VysledekCB")->isEnabled());
    QVERIFY(!Check("KrokCB")->isEnabled());
    QCOMPARE(run->Messages(), QStringList{});
    // Shown again: off until the planes are named.
    Child<QPushButton>(dialog, "StornoBtn")->click();
    // A new opening starts with the boxes off again.
    Open("RovinyRB");
    QVERIFY(!Check("VysledekCB")->isEnabled());
  }

  // Planes with parallel traces: the construction builds the line at once,
  // alone ("Jen výsledek") or step by step with the main window's step
  // command. b and c meet in the line y = 4, z = 4. Whatever stays is
  // logged, and undo takes all of it back.
  void parallelTracesGoToTheConstruction_data() {
    QTest::addColumn<bool>("resultOnly");
    QTest::addColumn<bool>("stepByStep");
    QTest::newRow("all at once") << false << false;
    QTest::newRow("result only") << true << false;
    QTest::newRow("step by step") << false << true;
    QTest::newRow("step by step, result only") << true << true;
  }
  void parallelTracesGoToTheConstruction() {
    QFETCH(bool, resultOnly);
    QFETCH(bool, stepByStep);
    // G (1, 2, 2) satisfies b's z = y and H (2, 3, 2) satisfies c's z = 2y − 4. Each is listed on
    // its plane, which brings the points to 7. y = 2y − 4 gives y = 4 and z = 4.
    for (const auto& [plane, name, x, y, z] :
         {std::tuple{"b", "G", 1, 2, 2}, std::tuple{"c", "H", 2, 3, 2}}) {
      doc().Points.Append() = test::MakePoint(name, x, y, z);
      AppendOnPoint(doc().Planes[FindPlane(doc(), plane)->index], doc().Points.Last());
    }
    OpenActive("RovinyRB");
    Type(Edit("PrvniE"), "b");
    Type(Edit("TretiE"), "m");
    Edit("DruhyE")->setFocus();
    Type(Edit("DruhyE"), "c");
    Edit("TretiE")->setFocus();
    QTRY_VERIFY(Check("VysledekCB")->isEnabled());
    Check("VysledekCB")->setChecked(resultOnly);
    Check("KrokCB")->setChecked(stepByStep);
    Ok();
    QCOMPARE(run->Messages(), QStringList{});
    ExpectClosed();

    QAction* step = run->main().Action(Control::KrokKrok);
    QAction* point = run->main().Action(Control::Bod);
    if (stepByStep) {
      // Phase 1 means the construction is waiting for the step command, and the object commands
      // stay off until it ends.
      QCOMPARE(run->program->step.phase, 1);
      QVERIFY(step->isEnabled());
      QVERIFY(run->main().Button(Control::KrokSpeedBtn)->isEnabled());
      QVERIFY(!point->isEnabled());  // the object commands wait for the end
      // At most ten presses, so a step command that never turns off cannot loop forever.
      for (int press = 0; press < 10 && step->isEnabled(); ++press) step->trigger();
    }
    QVERIFY(!step->isEnabled());
    QVERIFY(point->isEnabled());
    QCOMPARE(run->program->step.phase, 0);

    const auto m = FindLine(doc(), "m");
    QVERIFY(m);
    QVERIFY(qAbs(double(m->record.Base.Y.Value()) - 4) < 0.01);
    QVERIFY(qAbs(double(m->record.Base.Z.Value()) - 4) < 0.01);
    // m is horizontal: its direction has no z component.
    QCOMPARE(double(m->record.Dir.Z.Value()), 0.0);
    for (const char* plane : {"b", "c"}) {
      const TPlaneRec& e = Plane(plane);
      QVERIFY(e.OnLineCount >= 1);
      // m is the last line each plane lists, after any the construction added earlier.
      QCOMPARE(e.OnLine(e.OnLineCount).Name.Bytes(), std::string("m"));
    }
    // Only "result only" without steps is expected to leave nothing but m; the other rows may keep
    // helper records.
    if (resultOnly && !stepByStep) QCOMPARE(Log(), QString("$m$"));

    // Every record the construction left is logged, so undo takes it all.
    int points = 0, lines = 0, traces = 0, segments = 0;
    for (const LogEntry& e : doc().ActionLog.Entries()) {
      points += e.table == TableId::Points;
      lines += e.table == TableId::Lines;
      traces += e.table == TableId::TracePoints;
      segments += e.table == TableId::Segments;
    }
    // Records beyond the scene (7 points, 5 lines, no trace points, 2 segments) must each have a
    // log entry of their table.
    QCOMPARE(points, doc().PointCount() - 7);
    QCOMPARE(lines, doc().LineCount() - 5);
    QCOMPARE(traces, doc().TracePointCount());
    QCOMPARE(segments, doc().SegmentCount() - 2);
    QAction* undo = run->main().Action(Control::SmazPosl);
    // Undo is pressed until it turns off, at most 50 times, which must bring every table back to
    // the scene.
    for (int press = 0; press < 50 && undo->isEnabled(); ++press) undo->trigger();
    QCOMPARE(doc().PointCount(), 7);
    QCOMPARE(doc().LineCount(), 5);
    QCOMPARE(doc().TracePointCount(), 0);
    QCOMPARE(doc().SegmentCount(), 2);
  }

  // Leaving the name edit decorates the name and checks it.
  void leavingTheNameDecoratesIt() {
    // In fold mode, leaving the name edit puts the name in brackets.
    run->SetMode(DrawingMode::Fold);
    OpenActive("KruzniceRB");
    Edit("TretiE")->setFocus();
    Type(Edit("TretiE"), "Q");
    Edit("PrvniE")->setFocus();
    QTRY_COMPARE(Edit("TretiE")->text(), QString("(Q)"));
    QCOMPARE(run->Messages(), QStringList{});
    // In normal mode the derived name Q1 is taken.
    Child<QPushButton>(dialog, "StornoBtn")->click();
    run->SetMode(DrawingMode::Normal);
    OpenActive("KruzniceRB");
    Edit("TretiE")->setFocus();
    Type(Edit("TretiE"), "Q");
    Edit("PrvniE")->setFocus();
    // In normal mode, "Q" derives Q1, which the scene already has, so an error is shown and the
    // focus returns to the name edit.
    QTRY_COMPARE(run->Messages(), QStringList{"Q1 již existuje!"});
    QTRY_COMPARE(dialog->focusWidget(), static_cast<QWidget*>(Edit("TretiE")));
  }

  void refusals_data() {
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    // Each row gives the message expected and the edit that must take the focus: the one whose
    // text was refused.
    QTest::newRow("empty first") << "PrimkyRB" << QStringList{"", "q", "X"}
                                 << "Nejdříve něco zadej!"
                                 << "PrvniE";
    QTest::newRow("unknown line") << "PrimkyRB" << QStringList{"x", "q", "X"}
                                  << "Přímka nebo úsečka x ještě neexistuje!"
                                  << "PrvniE";
    // A circle's name is not accepted where a line or segment is asked for.
    QTest::newRow("a circle for a line")
        << "PrimKruzRB" << QStringList{"k1", "k2", "X"} << "Přímka nebo úsečka k1 ještě neexistuje!"
        << "PrvniE";
    QTest::newRow("unknown first plane")
        << "RovinyRB" << QStringList{"x", "b", "m"} << "Rovina ξ ještě neexistuje!"
        << "PrvniE";
    QTest::newRow("empty second") << "KruzniceRB" << QStringList{"k1", "", "X"}
                                  << "Nejdříve něco zadej!"
                                  << "DruhyE";
    QTest::newRow("unknown second circle")
        << "KruzniceRB" << QStringList{"k1", "k9", "X"} << "Kružnice k9 ještě neexistuje!"
        << "DruhyE";
    QTest::newRow("unknown plane")
        << "PrimRovRB" << QStringList{"p", "x", "X"} << "Rovina ξ ještě neexistuje!"
        << "DruhyE";
    QTest::newRow("empty name") << "PrimkyRB" << QStringList{"p", "q", ""} << "Nejdříve něco zadej!"
                                << "TretiE";
    QTest::newRow("not a point name")
        << "PrimkyRB" << QStringList{"p", "q", "X-"} << "X- není vhodný název bodu!"
        << "TretiE";
    QTest::newRow("point exists") << "PrimkyRB" << QStringList{"p", "q", "A"} << "A již existuje!"
                                  << "TretiE";
    QTest::newRow("derived point exists")
        << "KruzniceRB" << QStringList{"k1", "k2", "Q"} << "Q1 již existuje!"
        << "TretiE";
    QTest::newRow("not a line name")
        << "RovinyRB" << QStringList{"a", "b", "M"} << "M není vhodný název přímky."
        << "TretiE";
    QTest::newRow("line exists") << "RovinyRB" << QStringList{"a", "b", "p"} << "p již existuje!"
                                 << "TretiE";
  }
  void refusals() {
    QFETCH(QString, radio);
    QFETCH(QStringList, texts);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    Open(radio.toLatin1().constData());
    Fill(texts);
    Ok();
    QCOMPARE(run->Messages(), QStringList{message});
    QCOMPARE(run->messages.shown[0].kind, RecordingMessages::Shown::Error);
    // A refusal keeps the dialog open and Failed, and nothing reaches the tables or the log.
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->validationState(), ObjectDialog::ValidationState::Failed);
    QCOMPARE(dialog->focusWidget()->objectName(), focus);
    QCOMPARE(doc().PointCount(), 5);
    QCOMPARE(doc().LineCount(), 5);
    QCOMPARE(Log(), QString("$"));
  }

  void aFullTableKeepsTheDialogOpen() {
    while (!doc().Points.Full()) doc().Points.Append() = test::MakePoint("F", 9, 9, 0);
    Open("PrimkyRB");
    Fill({"p", "q", "X"});
    Ok();
    QCOMPARE(run->Messages(), QStringList{"Výkres už má největší možný počet bodů (50)."});
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->validationState(), ObjectDialog::ValidationState::Failed);
    // The refused intersection leaves nothing listed on p.
    QCOMPARE(int(Line("p").OnPointCount), 0);
    QCOMPARE(Log(), QString("$"));
  }

  void stornoCreatesNothing() {
    Open("KruzniceRB");
    Fill({"k1", "k2", "X"});
    Child<QPushButton>(dialog, "StornoBtn")->click();
    QVERIFY(!dialog->isVisible());
    // Storno closes the dialog as Cancelled. The next opening keeps the chosen mode, with its
    // edits emptied.
    QCOMPARE(dialog->validationState(), ObjectDialog::ValidationState::Cancelled);
    QCOMPARE(doc().PointCount(), 5);
    test::Open(dialog);
    QVERIFY(Radio("KruzniceRB")->isChecked());  // the mode is kept
    for (const char* e : {"PrvniE", "DruhyE", "TretiE"}) QVERIFY(Edit(e)->Empty());
  }

  void theShortcutOpensTheModalDialog() {
    // The intersection command is offered and the commands are updated before its action is
    // triggered.
    run->program->offers.intersection = true;
    UpdateCommands(*run->program);
    // The zero-time shot runs inside the modal dialog's event loop, after trigger has opened the
    // dialog. It fills the dialog and presses OK, so when trigger returns the two points exist.
    QTimer::singleShot(0, [this] {
      QCOMPARE(QApplication::activeModalWidget(), dialog);
      Radio("KruzniceRB")->click();
      Fill({"k1", "k2", "X"});
      Ok();
    });
    QCOMPARE(run->main().Action(Control::Prunik)->shortcut(), QKeySequence("Ctrl+F6"));
    run->main().Action(Control::Prunik)->trigger();
    QCOMPARE(doc().PointCount(), 7);
  }
};

}  // namespace tekra

int main(int argc, char** argv) {
  // A platform already set in the environment is kept; otherwise the test runs offscreen.
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  // PrepareQtApplication runs before the QApplication is built and SetUpQtApplication after it.
  tekra::PrepareQtApplication();
  QApplication app(argc, argv);
  tekra::SetUpQtApplication();
  tekra::IntersectionDialogTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "intersection_dialog_test.moc"
