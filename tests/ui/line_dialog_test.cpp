// The line dialog offscreen: its controls and mode buttons, lines through two
// points, parallels and perpendiculars, principal and steepest lines of a
// plane, the perpendicular to a plane at once and step by step, the names of
// the drawing modes and the offered letter, the refusals with their focus,
// full tables, and Storno.
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "program/edit_commands.h"
#include "geometry/intersections.h"
#include "program/create_plane.h"
#include "support/fixtures.h"
#include "ui/dialog_test_support.h"
#include "ui/dialogs/line_dialog.h"

namespace tekra {

using test::Child;
using test::ClientRect;
using test::Type;

// Every slot runs against a fresh program built by init and thrown away by cleanup. The dialog is
// driven only through its children's object names, and results are read back from the document and
// the action log.
class LineDialogTest : public QObject {
  Q_OBJECT

  std::unique_ptr<test::RunningProgram> run;
  // Looked up again in every init, after run has been rebuilt, so it always belongs to the current
  // program.
  LineDialog* dialog = nullptr;
  // Snapshot of the action log just after AddScene. Tests compare Log() with log plus an exact
  // suffix to see what one action appended, or with log alone to show that nothing remained.
  QString log;  // the log of the scene

  Document& doc() { return run->doc(); }
  DialogEdit* Edit(const char* name) { return Child<DialogEdit>(dialog, name); }
  QRadioButton* Radio(const QString& name) {
    // Child takes a const char*. The radio names are plain ASCII, so the Latin-1 bytes are the
    // name itself.
    return Child<QRadioButton>(dialog, name.toLatin1().constData());
  }
  QCheckBox* Check(const char* name) { return Child<QCheckBox>(dialog, name); }
  QString Label(const char* name) { return Child<QLabel>(dialog, name)->text(); }
  QString Log() { return QString::fromStdString(doc().ActionLog.Text()); }
  // The line most recently appended. Line p is the only line in the scene, so after one accepted
  // OK this is the new line.
  const TLineRec& Last() { return doc().Lines.Last(); }

  // A (0,0,0) and B (4,0,4) on the line p (x = z, y = 0), which the segment
  // "A B" runs along; C (0,0,4) and D (3,4,4) at one elevation; the plane a
  // x + y + z = 6 through X, Y and Z, holding E (2,2,2) and F (2,1.5,2.5)
  // but not O (1,1,1); a circle k.
  void AddScene() {
    // Worked check of the plane: X, Y and Z give x + y + z = 6. E gives 2+2+2 = 6 and F gives
    // 2+1.5+2.5 = 6, so both lie in it. O gives 1+1+1 = 3, so it is off the plane, which the
    // steepest-line and principal-line cases rely on.
    for (const auto& [n, x, y, z] :
         {std::tuple{"A", 0.0, 0.0, 0.0}, std::tuple{"B", 4.0, 0.0, 4.0},
          std::tuple{"C", 0.0, 0.0, 4.0}, std::tuple{"D", 3.0, 4.0, 4.0},
          std::tuple{"E", 2.0, 2.0, 2.0}, std::tuple{"F", 2.0, 1.5, 2.5},
          std::tuple{"O", 1.0, 1.0, 1.0}, std::tuple{"X", 6.0, 0.0, 0.0},
          std::tuple{"Y", 0.0, 6.0, 0.0}, std::tuple{"Z", 0.0, 0.0, 6.0}})
      doc().Points.Append() = test::MakePoint(n, x, y, z);
    // Written straight into the table rather than through the dialog, so it adds nothing to the
    // log. It is the one line that refusals and undo expect LineCount() to return to.
    doc().Lines.Append() = test::MakeLine("p", test::MakePoint("A", 4, 0, 4), 4, 0, 4, "Pp");
    TSegmentRec& s = doc().Segments.Append();
    // The segment holds copies of A and B. Perpendicular and parallel cases typed as "A B" must
    // give the same results as line p, which the segment runs along.
    s.A = *FindPoint(doc(), "A");
    s.B = *FindPoint(doc(), "B");
    SetSegmentNames(s, "A", "B");
    s.Shown = 1;
    // The circle exists only so that "k" is refused as a line name in refusals.
    TCircleRec& k = doc().Circles.Append();
    k.Name = "k";
    k.R1 = Real48(1.0L);
    // The plane goes through CreatePlane and ShowCreated like a user's plane, so its log entries
    // land before log is captured. It is the only plane, read back later as Planes[1].
    PlaneRequest plane;
    plane.name = "a";
    plane.first = "X";
    plane.second = "Y";
    plane.third = "Z";
    QVERIFY(!ShowCreated(*run->program, run->main(), CreatePlane(*run->program, plane)));
    // Taken last, so every test measures only its own changes.
    log = Log();
  }
  // Clicked in list order. The order matters because a main mode radio checks and enables its own
  // sub-radios, as modeButtons shows.
  void Click(const QStringList& radios) {
    for (const QString& r : radios) Radio(r)->click();
  }
  // The point, the second object and the name; "-" leaves an edit as it is.
  void Fill(const QStringList& texts) {
    // Indices match Fill's texts: 0 is the point, 1 is the second object (point, line, segment or
    // plane), 2 is the name.
    const char* names[] = {"PrvniE", "DruhyE", "JmenoE"};
    // A shorter list leaves the remaining edits alone, and "-" skips one edit. An empty string is
    // still typed, which refusals use for empty fields.
    for (int i = 0; i < 3 && i < texts.size(); ++i)
      if (texts[i] != "-") Type(Edit(names[i]), texts[i]);
  }
  void Ok() { Child<QPushButton>(dialog, "OKBtn")->click(); }
  // Qt delivers focus-in and focus-out only inside the active window. The tests that depend on
  // leaving an edit open the dialog this way instead of with test::Open.
  void OpenActive() {
    dialog->show();
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
  }
  // Whether the stored point lies at (x, y, z).
  static bool At(const TPointRec& p, double x, double y, double z) {
    // qFuzzyCompare cannot compare against zero, so both sides are shifted by 1. For example,
    // At(p, 0, 0, 0) compares 1 + X with 1.
    return qFuzzyCompare(1 + double(p.X.Value()), 1 + x) &&
           qFuzzyCompare(1 + double(p.Y.Value()), 1 + y) &&
           qFuzzyCompare(1 + double(p.Z.Value()), 1 + z);
  }
  static bool Is(const TVector3& v, double x, double y, double z) {
    // The vector is copied into an empty point record so that At's tolerance applies to directions
    // too.
    TPointRec p{};
    p.X = v.X;
    p.Y = v.Y;
    p.Z = v.Z;
    return At(p, x, y, z);
  }

 private slots:
  // A new RunningProgram per slot keeps tests independent. A document, names or offer left by one
  // test never reaches the next.
  void init() {
    run = std::make_unique<test::RunningProgram>();
    dialog = run->Find<LineDialog>();
    QVERIFY(dialog);
    AddScene();
  }
  void cleanup() { run.reset(); }

  void hasItsCaptionPlaceAndControls() {
    test::Open(dialog);
    // The rectangles read as left, top, width, height. The edits start at x = 216, which
    // modeButtons later uses as the limit for the labels' right edge.
    const test::ControlPlace places[] = {
        {"ZadaniGB", {8, 8, 137, 177}, "Zadání"},
        {"BodyRB", {24, 24, 89, 17}, "Dvěma body"},
        {"RovnobezkaRB", {24, 48, 89, 17}, "Rovnoběžka"},
        {"KolmiceRB", {24, 72, 89, 17}, "Kolmice"},
        {"KolPrimRB", {48, 88, 73, 17}, "Na přímku"},
        {"KolRovRB", {48, 104, 73, 17}, "K rovině"},
        {"RovinaRB", {24, 120, 97, 17}, "Roviny"},
        {"HlavniRB", {48, 136, 81, 17}, "Hlavní"},
        {"SpadovaRB", {48, 152, 81, 17}, "Spádová"},
        {"PrvniE", {216, 16, 41, 21}},
        {"DruhyE", {216, 48, 41, 21}},
        {"JmenoE", {216, 80, 41, 21}},
        {"TucneCB", {160, 112, 97, 17}, "Zobrazit tučně"},
        {"VysledekCB", {160, 136, 97, 17}, "Jen výsledek"},
        {"KrokCB", {160, 160, 97, 17}, "Krok po kroku"},
        {"OKBtn", {56, 192, 75, 25}, "OK"},
        {"StornoBtn", {136, 192, 75, 25}, "Storno"},
    };
    const test::LabelPlace labels[] = {
        {"PrvniLbl", {160, 24}, "1. bod:"},
        {"DruhyLbl", {160, 56}, "2. bod:"},
        {"JmenoLbl", {160, 88}, "Jméno:"},
    };
    test::ExpectCaptionPlaceAndControls(dialog, "Přímka", {260, 223}, {2, 322}, places, labels);
    // A QVERIFY inside the helper leaves only the helper. This check stops the slot from piling
    // further failures onto a layout that is already wrong.
    if (QTest::currentTestFailed()) return;
    for (const test::ControlPlace& p : places) QVERIFY2(Child(dialog, p.name)->isVisible(), p.name);
    // The defaults of a fresh dialog: two-points mode, all sub-radios and step boxes disabled,
    // bold available, and "a" offered even though a plane named a exists.
    QVERIFY(Radio("BodyRB")->isChecked());
    for (const char* off : {"KolPrimRB", "KolRovRB", "HlavniRB", "SpadovaRB"})
      QVERIFY2(!Radio(off)->isEnabled(), off);
    QVERIFY(!Check("VysledekCB")->isEnabled());
    QVERIFY(!Check("KrokCB")->isEnabled());
    QVERIFY(Check("TucneCB")->isEnabled());
    QCOMPARE(Edit("JmenoE")->text(), QString("a"));
    QVERIFY(Edit("PrvniE")->Empty());
  }

  // Each row clicks radios in order, then states which one of the eight radios is checked, the two
  // label texts, whether DruhyE uses the symbol font, and three enable flags.
  void modeButtons_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("first");    // PrvniLbl
    QTest::addColumn<QString>("second");   // DruhyLbl
    QTest::addColumn<bool>("symbol");      // the font of DruhyE
    // Each of the three characters is '1' or '0'. For example, "011" means the principal and
    // steepest pair is off, the onto-a-line and to-a-plane pair is on, and the result and step
    // boxes are on.
    QTest::addColumn<QString>("enabled");  // Hlavní+Spádová, Na přímku+K rovině, step boxes
    QTest::newRow("two points") << QStringList{"RovnobezkaRB", "BodyRB"} << "BodyRB"
                                << "1. bod:"
                                << "2. bod:" << false << "000";
    QTest::newRow("parallel") << QStringList{"RovnobezkaRB"} << "RovnobezkaRB"
                              << "Bodem:"
                              << "S přímkou:" << false << "000";
    // Choosing perpendicular alone checks its first sub-choice, onto a line.
    QTest::newRow("perpendicular checks onto a line") << QStringList{"KolmiceRB"} << "KolPrimRB"
                                                      << "Bodem:"
                                                      << "Na přímku:" << false << "010";
    QTest::newRow("to a plane") << QStringList{"KolmiceRB", "KolRovRB"} << "KolRovRB"
                                << "Bodem:"
                                << "K rovině:" << true << "011";
    QTest::newRow("to a plane, then onto a line")
        << QStringList{"KolmiceRB", "KolRovRB", "KolPrimRB"} << "KolPrimRB"
        << "Bodem:"
        << "Na přímku:" << false << "010";
    // Clicking perpendicular again after to-a-plane falls back to onto a line, not to the last
    // sub-choice.
    QTest::newRow("to a plane, then perpendicular again")
        << QStringList{"KolmiceRB", "KolRovRB", "KolmiceRB"} << "KolPrimRB"
        << "Bodem:"
        << "Na přímku:" << false << "010";
    // Planes check the principal line by default. The second object becomes a plane, so DruhyE
    // switches to the symbol font.
    QTest::newRow("planes check the principal line") << QStringList{"RovinaRB"} << "HlavniRB"
                                                     << "Bod:"
                                                     << "Rovina:" << true << "100";
    QTest::newRow("steepest") << QStringList{"RovinaRB", "SpadovaRB"} << "SpadovaRB"
                              << "Bod:"
                              << "Rovina:" << true << "100";
    QTest::newRow("from a plane perpendicular to planes")
        << QStringList{"KolmiceRB", "KolRovRB", "RovinaRB"} << "HlavniRB"
        << "Bod:"
        << "Rovina:" << true << "100";
    QTest::newRow("from planes to parallel")
        << QStringList{"RovinaRB", "RovnobezkaRB"} << "RovnobezkaRB"
        << "Bodem:"
        << "S přímkou:" << false << "000";
  }
  void modeButtons() {
    QFETCH(QStringList, clicks);
    QFETCH(QString, checked);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, symbol);
    QFETCH(QString, enabled);
    test::Open(dialog);
    Click(clicks);
    // Exactly one of all eight radios is checked. When a sub-radio such as KolPrimRB is chosen,
    // its main radio KolmiceRB reads as unchecked.
    for (const char* r : {"BodyRB", "RovnobezkaRB", "KolmiceRB", "KolPrimRB", "KolRovRB",
                          "RovinaRB", "HlavniRB", "SpadovaRB"})
      QCOMPARE(Radio(r)->isChecked(), checked == r);
    QCOMPARE(Label("PrvniLbl"), first);
    QCOMPARE(Label("DruhyLbl"), second);
    QCOMPARE(Edit("DruhyE")->SymbolFont(), symbol);
    QCOMPARE(Radio("HlavniRB")->isEnabled(), enabled[0] == '1');
    QCOMPARE(Radio("SpadovaRB")->isEnabled(), enabled[0] == '1');
    QCOMPARE(Radio("KolPrimRB")->isEnabled(), enabled[1] == '1');
    QCOMPARE(Radio("KolRovRB")->isEnabled(), enabled[1] == '1');
    QCOMPARE(Check("VysledekCB")->isEnabled(), enabled[2] == '1');
    QCOMPARE(Check("KrokCB")->isEnabled(), enabled[2] == '1');
    // The labels stay where they are and show their whole text.
    for (const char* l : {"PrvniLbl", "DruhyLbl"}) {
      auto* label = Child<QLabel>(dialog, l);
      // Each label must be wide enough for its full text and must end before the edits at x = 216,
      // whatever text the mode gives it.
      QVERIFY(label->width() >= label->sizeHint().width());
      QVERIFY(ClientRect(label).right() < 216);
    }
  }

  // A lies at z = 0, so the line through A and B gets its trace exactly at A.
  void twoPointsTheFirstOnTheTrace() {
    test::Open(dialog);
    Fill({"A", "B", "-"});
    Ok();
    QCOMPARE(run->Messages(), QStringList{});
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->validationState(), ObjectDialog::ValidationState::Accepted);
    const TLineRec& L = Last();
    QCOMPARE(L.Name.Bytes(), std::string("a"));
    // Only B is listed on the line. A, at z = 0, is not listed and appears as the trace at (0,0,0)
    // instead.
    QCOMPARE(L.OnPointCount, 1);
    QCOMPARE(L.OnPoint(1).Name.Bytes(), std::string("B"));
    QVERIFY(At(L.Trace, 0, 0, 0));
    // The base was A, on the trace; one direction vector moves it off.
    QVERIFY(At(L.Base, 4, 0, 4));
    QCOMPARE(L.Base.Name.Bytes(), std::string("A"));
    QCOMPARE(doc().TracePointCount(), 1);
    // Each new object name is followed by "$": first the trace point Pa, then the line a.
    QCOMPARE(Log(), log + "Pa$a$");
    for (Control c : {Control::SklopOtocSpeedBtn, Control::PrunikBitBtn})
      QVERIFY(run->main().Button(c)->isEnabled());
    for (Control c : {Control::SklopOtoc, Control::Prunik})
      QVERIFY(run->main().Action(c)->isEnabled());
    // Hiding emptied the object edits; the next offer is b.
    QVERIFY(Edit("PrvniE")->Empty());
    QVERIFY(Edit("DruhyE")->Empty());
    // With a taken, the next offered letter is b.
    test::Open(dialog);
    QCOMPARE(Edit("JmenoE")->text(), QString("b"));
    // Undo takes the line and its trace point.
    UndoLastAction(*run->program);
    QCOMPARE(doc().LineCount(), 1);
    QCOMPARE(doc().TracePointCount(), 0);
    QCOMPARE(Log(), log);
  }

  // C and D both have z = 4, so the line never meets the ground plane. Its trace name is "+", no
  // trace point is stored, and the log gains only "q$".
  void aLineParallelToTheProjectionPlaneLogsOnlyItself() {
    test::Open(dialog);
    Fill({"C", "D", "q"});
    Ok();
    QCOMPARE(run->Messages(), QStringList{});
    QCOMPARE(Last().Trace.Name.Bytes(), std::string("+"));
    QCOMPARE(doc().TracePointCount(), 0);
    QCOMPARE(Log(), log + "q$");
    // With no point taken as trace, both C and D stay listed on the line, unlike A in the
    // two-points case.
    QCOMPARE(Last().OnPointCount, 2);
  }

  // Typing b leaves the offer at a. Once a is used, the offer skips b, which is now taken, and
  // moves to c.
  void theOfferSkipsTakenLettersAndATypedNameLeavesIt() {
    test::Open(dialog);
    Fill({"C", "D", "b"});
    Ok();
    test::Open(dialog);
    QCOMPARE(Edit("JmenoE")->text(), QString("a"));
    Fill({"C", "E", "-"});
    Ok();
    QCOMPARE(doc().Lines.Last().Name.Bytes(), std::string("a"));
    test::Open(dialog);
    QCOMPARE(Edit("JmenoE")->text(), QString("c"));
  }

  // Names in the drawing modes: mode, typed -> stored.
  void namesOfTheModes_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("fold wraps") << int(DrawingMode::Fold) << "b"
                                << "(b)";
    QTest::newRow("fold keeps") << int(DrawingMode::Fold) << "(b)"
                                << "(b)";
    QTest::newRow("rotation appends") << int(DrawingMode::Rotation) << "b"
                                      << "bo";
    QTest::newRow("rotation keeps") << int(DrawingMode::Rotation) << "bo"
                                    << "bo";
    QTest::newRow("trailing blank") << int(DrawingMode::Normal) << "b "
                                    << "b";
    QTest::newRow("fold, trailing blank") << int(DrawingMode::Fold) << "b "
                                          << "(b)";
    QTest::newRow("construction") << int(DrawingMode::Construction) << "b"
                                  << "b";
  }
  void namesOfTheModes() {
    QFETCH(int, mode);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    run->SetMode(static_cast<DrawingMode>(mode));
    test::Open(dialog);
    Fill({"C", "E", typed});
    Ok();
    QCOMPARE(run->Messages(), QStringList{});
    QCOMPARE(QString::fromStdString(Last().Name.Bytes()), stored);
    // C (0,0,4) and E (2,2,2) fall in z, so the line has a trace. The decorated name is logged
    // twice: in the trace point's "P" name and as the line.
    QCOMPARE(Log(), log + "P" + stored + "$" + stored + "$");
    const bool construction = mode == int(DrawingMode::Construction);
    // Only construction mode stores style 2, and only then does the command for deleting
    // construction lines become enabled.
    QCOMPARE(int(Last().Style), construction ? 2 : 0);
    QCOMPARE(run->program->commands.IsEnabled(Control::SmazKonstrSpeedBtn), construction);
  }

  // Leaving the name edit applies the fold decoration at once, so "b " becomes "(b)". QTRY_COMPARE
  // waits because focus changes are handled through the event loop.
  void leavingTheNameDecoratesItAndLeavingThePointChecksIt() {
    run->SetMode(DrawingMode::Fold);
    OpenActive();
    Edit("JmenoE")->setFocus();
    Type(Edit("JmenoE"), "b ");
    Edit("PrvniE")->setFocus();
    QTRY_COMPARE(Edit("JmenoE")->text(), QString("(b)"));
    // Leaving the point's edit empty is refused at once.
    Edit("DruhyE")->setFocus();
    QTRY_COMPARE(run->Messages(), QStringList{"Nejdříve něco zadej!"});
    QCOMPARE(dialog->focusWidget(), static_cast<QWidget*>(Edit("PrvniE")));
    QCOMPARE(dialog->validationState(), ObjectDialog::ValidationState::Failed);
  }

  // Principal-line mode names the line after the point's elevation as soon as the point edit is
  // left. E has z = 2, which gives "h(2)".
  void principalLineIsNamedAfterTheElevation() {
    OpenActive();
    Click({"RovinaRB"});
    Edit("PrvniE")->setFocus();
    Type(Edit("PrvniE"), "E");
    Edit("DruhyE")->setFocus();
    QTRY_COMPARE(Edit("JmenoE")->text(), QString("h(2)"));
    Type(Edit("DruhyE"), "a");
    // The symbol font shows the plane letter a as α, while the stored name keeps the plain letter
    // after "&".
    QCOMPARE(Edit("DruhyE")->text(), QString("α"));
    Ok();
    QCOMPARE(run->Messages(), QStringList{});
    QCOMPARE(Last().Name.Bytes(), std::string("h(2)&a"));
    // A principal line here is horizontal at elevation 2, so it has no trace ("+") and only the
    // line's own name is logged.
    QCOMPARE(Last().Trace.Name.Bytes(), std::string("+"));
    QCOMPARE(Log(), log + "h(2)&a$");
    QCOMPARE(doc().Planes[1].OnLineCount, 1);
    QCOMPARE(doc().Planes[1].OnLine(1).Name.Bytes(), std::string("h(2)&a"));
    // OK names the line as leaving the point's edit would.
    test::Open(dialog);
    QVERIFY(Radio("HlavniRB")->isChecked());
    QCOMPARE(Edit("JmenoE")->text(), QString("a"));
    Fill({"F", "a", "-"});
    Ok();
    QCOMPARE(run->Messages(), QStringList{});
    // Without leaving the edit, OK derives the name the same way. F has z = 2.5, which gives
    // "h(2.5)&a".
    QCOMPARE(Last().Name.Bytes(), std::string("h(2.5)&a"));
    QCOMPARE(doc().Planes[1].OnLineCount, 2);
    QCOMPARE(run->program->names.DefaultLineLetter, std::string("a"));
  }

  void steepestLineThroughAPointOffThePlane() {
    test::Open(dialog);
    Click({"RovinaRB", "SpadovaRB"});
    Fill({"O", "a", "s"});
    Ok();
    // Unlike the principal line, a point off the plane is only reported as information here. The
    // dialog still closes and the line is stored.
    QCOMPARE(run->Messages(), QStringList{"Zadaný bod neleží v zadané rovině."});
    QCOMPARE(run->messages.shown[0].kind, RecordingMessages::Shown::Information);
    QVERIFY(!dialog->isVisible());
    const TLineRec& L = Last();
    QCOMPARE(L.Name.Bytes(), std::string("s"));
    // The steepest line above O's ground plan: its trace point is where
    // that ground plan meets the trace x + y = 6, and it misses O.
    QVERIFY(At(L.Trace, 3, 3, 0));
    const double k = L.Dir.X.Value();
    QVERIFY(k > 0);
    // Over a horizontal step of (1,1), x + y + z = 6 forces z to drop by 2, so the direction is
    // (k,k,-2k) for some positive stored scale k.
    QVERIFY(Is(L.Dir, k, k, -2 * k));
    // The base lies one direction vector past the trace. For k = 1 it would be (4,4,-2), which
    // still satisfies 4+4-2 = 6.
    QVERIFY(At(L.Base, 3 + double(L.Dir.X.Value()), 3 + double(L.Dir.Y.Value()),
               double(L.Dir.Z.Value())));
    QVERIFY(!PointOnLine(*FindPoint(doc(), "O"), L));
    // O is not on the line, so nothing is listed, and the log holds the trace Ps and the line s.
    QCOMPARE(L.OnPointCount, 0);
    QCOMPARE(Log(), log + "Ps$s$");
    QCOMPARE(doc().Planes[1].OnLineCount, 1);
    QCOMPARE(doc().Planes[1].OnLine(1).Name.Bytes(), std::string("s"));
  }

  void perpendicularOntoALine_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("point");
    QTest::addColumn<QString>("line");
    // The direction is compared after scaling, as stored, so the row gives the stored numbers
    // rather than unit values.
    QTest::addColumn<QString>("dir");    // x y z, as stored
    QTest::addColumn<QString>("trace");  // x y z, or "+"
    // From C (0,0,4) onto p along (1,0,1), the direction is parallel to (1,0,-1). Going down 4
    // from C reaches the trace at (4,0,0).
    QTest::newRow("in space onto the line") << int(DrawingMode::Normal) << "C"
                                            << "p"
                                            << "64 0 -64"
                                            << "4 0 0";
    QTest::newRow("in space onto a segment") << int(DrawingMode::Normal) << "C"
                                             << "A B"
                                             << "64 0 -64"
                                             << "4 0 0";
    // In normal mode a point lying on the line is refused, as refusals shows. In fold mode it
    // gives a horizontal direction (0,4,0) with no trace.
    QTest::newRow("fold mode from a point on the line") << int(DrawingMode::Fold) << "B"
                                                        << "p"
                                                        << "0 4 0"
                                                        << "+";
    QTest::newRow("fold mode from a point on the segment") << int(DrawingMode::Fold) << "B"
                                                           << "A B"
                                                           << "0 4 0"
                                                           << "+";
  }
  void perpendicularOntoALine() {
    QFETCH(int, mode);
    QFETCH(QString, point);
    QFETCH(QString, line);
    QFETCH(QString, dir);
    QFETCH(QString, trace);
    run->SetMode(static_cast<DrawingMode>(mode));
    test::Open(dialog);
    Click({"KolmiceRB"});
    Fill({point, line, "q"});
    Ok();
    QCOMPARE(run->Messages(), QStringList{});
    QVERIFY(!dialog->isVisible());
    const TLineRec& L = Last();
    const QStringList d = dir.split(' ');
    QVERIFY(Is(L.Dir, d[0].toDouble(), d[1].toDouble(), d[2].toDouble()));
    if (trace == "+") {
      QCOMPARE(L.Trace.Name.Bytes(), std::string("+"));
    } else {
      const QStringList t = trace.split(' ');
      QVERIFY(At(L.Trace, t[0].toDouble(), t[1].toDouble(), t[2].toDouble()));
    }
  }

  void parallelToASegment() {
    test::Open(dialog);
    Click({"RovnobezkaRB"});
    Fill({"C", "A B", "q"});
    Ok();
    QCOMPARE(run->Messages(), QStringList{});
    // Through C (0,0,4) parallel to A B, stored as (4,0,4): stepping back one vector reaches z = 0
    // at (-4,0,0).
    QVERIFY(At(Last().Trace, -4, 0, 0));
    QCOMPARE(double(Last().Dir.X.Value()), 4.0);
    QCOMPARE(double(Last().Dir.Z.Value()), 4.0);
  }

  // Each row must leave the dialog open and Failed, focus the edit at fault, and store nothing.
  // That means line p alone, no trace point, no line on plane a, and an unchanged log.
  void refusals_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("empty point") << QStringList{} << QStringList{"", "B", "q"}
                                 << "Nejdříve něco zadej!"
                                 << "PrvniE";
    QTest::newRow("unknown point")
        << QStringList{} << QStringList{"Q", "B", "q"} << "Bod Q ještě neexistuje!"
        << "PrvniE";
    QTest::newRow("empty second") << QStringList{} << QStringList{"A", "", "q"}
                                  << "Nejdříve něco zadej!"
                                  << "DruhyE";
    QTest::newRow("unknown second point")
        << QStringList{} << QStringList{"A", "Q", "q"} << "Bod Q ještě neexistuje!"
        << "DruhyE";
    QTest::newRow("one point twice")
        << QStringList{} << QStringList{"B", "B", "q"} << "Přímka není jednoznačně zadaná!"
        << "DruhyE";
    QTest::newRow("unknown line") << QStringList{"RovnobezkaRB"} << QStringList{"C", "q", "q"}
                                  << "Přímka nebo úsečka q ještě neexistuje!"
                                  << "DruhyE";
    // Plane a is not accepted where a line or segment is expected, so it is reported as an unknown
    // line.
    QTest::newRow("a plane is no line") << QStringList{"KolmiceRB"} << QStringList{"C", "a", "q"}
                                        << "Přímka nebo úsečka a ještě neexistuje!"
                                        << "DruhyE";
    // Typed "c" reaches the message as χ, the symbol-font letter shown in DruhyE.
    QTest::newRow("unknown plane") << QStringList{"RovinaRB", "SpadovaRB"}
                                   << QStringList{"E", "c", "q"} << "Rovina χ ještě neexistuje!"
                                   << "DruhyE";
    QTest::newRow("point on the line") << QStringList{"KolmiceRB"} << QStringList{"B", "p", "q"}
                                       << "Přímka není jednoznačně zadaná!"
                                       << "DruhyE";
    QTest::newRow("point on the segment")
        << QStringList{"KolmiceRB"} << QStringList{"B", "A B", "q"}
        << "Přímka není jednoznačně zadaná!"
        << "DruhyE";
    QTest::newRow("empty name") << QStringList{} << QStringList{"A", "B", ""}
                                << "Nejdříve něco zadej!"
                                << "JmenoE";
    QTest::newRow("name breaks the rule")
        << QStringList{} << QStringList{"A", "B", "Q"} << "Q není vhodný název přímky."
        << "JmenoE";
    QTest::newRow("line exists") << QStringList{} << QStringList{"A", "B", "p"} << "p již existuje!"
                                 << "JmenoE";
    QTest::newRow("circle exists")
        << QStringList{} << QStringList{"A", "B", "k"} << "k již existuje!"
        << "JmenoE";
    // Here a point off the plane is refused with focus on the point, unlike the steepest line,
    // which stores the line anyway.
    QTest::newRow("principal line off the plane")
        << QStringList{"RovinaRB"} << QStringList{"O", "a", "-"}
        << "Zadaný bod neleží v zadané rovině."
        << "PrvniE";
    QTest::newRow("perpendicular to a plane under a taken name")
        << QStringList{"KolmiceRB", "KolRovRB"} << QStringList{"O", "a", "p"} << "p již existuje!"
        << "JmenoE";
  }
  void refusals() {
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, texts);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    test::Open(dialog);
    Click(clicks);
    Fill(texts);
    Ok();
    QCOMPARE(run->Messages(), QStringList{message});
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->validationState(), ObjectDialog::ValidationState::Failed);
    QCOMPARE(dialog->focusWidget()->objectName(), focus);
    QCOMPARE(doc().LineCount(), 1);
    QCOMPARE(doc().TracePointCount(), 0);
    QCOMPARE(doc().Planes[1].OnLineCount, 0);
    QCOMPARE(Log(), log);
  }

  void fullTablesAreRefusedAndNothingIsStored_data() {
    // Both cases try the steepest line through O, which in steepestLineThroughAPointOffThePlane
    // stores one line and one trace point. Either full table is therefore enough to refuse it.
    QTest::addColumn<int>("table");  // 0 Lines, 1 TracePoints
    QTest::addColumn<QString>("message");
    QTest::newRow("lines") << 0 << "Výkres už má největší možný počet přímek (50).";
    QTest::newRow("trace points") << 1 << "Výkres už má největší možný počet stopníků přímek (50).";
  }
  void fullTablesAreRefusedAndNothingIsStored() {
    QFETCH(int, table);
    QFETCH(QString, message);
    if (table == 0) {
      // The names x0, x1, … keep every filler line distinct until Full() reports the table has no
      // room left.
      for (int i = 0; !doc().Lines.Full(); ++i)
        doc().Lines.Append() =
            test::MakeLine("x" + std::to_string(i), test::MakePoint("", 0, i, 1), 1, 0, 0, "+");
    } else {
      while (!doc().TracePoints.Full()) doc().TracePoints.Append() = test::MakePoint("T", 0, 0, 0);
    }
    const int lines = doc().LineCount();
    test::Open(dialog);
    Click({"RovinaRB", "SpadovaRB"});
    Fill({"O", "a", "q"});
    Ok();
    QCOMPARE(run->Messages(), QStringList{message});
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->validationState(), ObjectDialog::ValidationState::Failed);
    QCOMPARE(doc().LineCount(), lines);
    // Trace points exist only in the row that filled that table, 50 of them. Nothing is added in
    // either row.
    QCOMPARE(doc().TracePointCount(), table == 1 ? 50 : 0);
    QCOMPARE(doc().Planes[1].OnLineCount, 0);
    QCOMPARE(Log(), log);
  }

  void perpendicularToAPlaneAtOnce() {
    test::Open(dialog);
    Click({"KolmiceRB", "KolRovRB"});
    Fill({"O", "a", "-"});
    Ok();
    QCOMPARE(run->Messages(), QStringList{});
    QVERIFY(!dialog->isVisible());
    // Left at "-", the name stays the offered "a". Through O along the plane's normal (1,1,1), the
    // line reaches the origin, which is its trace.
    const auto L = FindLine(doc(), "a");
    QVERIFY(L);
    QVERIFY(At(L->record.Trace, 0, 0, 0));
    // The piercing point with the plane is stored under a name built from the line's name.
    QVERIFY(FindPoint(doc(), "Rsa"));
    QVERIFY(!run->main().Button(Control::KrokSpeedBtn)->isEnabled());
    QVERIFY(run->main().Button(Control::SklopOtocSpeedBtn)->isEnabled());
    QVERIFY(run->main().Button(Control::PrimkaBitBtn)->isEnabled());
    // Using the offered letter moves the offer on to b, unlike the principal line's h(...) names.
    QCOMPARE(run->program->names.DefaultLineLetter, std::string("b"));
  }

  void perpendicularToAPlaneStepByStep() {
    test::Open(dialog);
    Click({"KolmiceRB", "KolRovRB"});
    Check("VysledekCB")->setChecked(true);
    Check("KrokCB")->setChecked(true);
    Fill({"O", "a", "q"});
    Ok();
    QCOMPARE(run->Messages(), QStringList{});
    QVERIFY(!dialog->isVisible());
    // With step by step checked, OK leaves the construction waiting for steps instead of finishing
    // it.
    QToolButton* step = run->main().Button(Control::KrokSpeedBtn);
    QVERIFY(step->isEnabled());
    QVERIFY(run->main().Action(Control::KrokKrok)->isEnabled());
    // The commands stay locked while the construction waits for its steps.
    for (Control c : {Control::PrimkaBitBtn, Control::SklopOtocSpeedBtn, Control::PrunikBitBtn})
      QVERIFY(!run->main().Button(c)->isEnabled());
    int steps = 0;
    // Capped at 20 clicks so that a step button that never turns off fails the test instead of
    // hanging it. More than one step must be needed.
    while (step->isEnabled() && steps < 20) {
      step->click();
      ++steps;
    }
    QVERIFY(!step->isEnabled());
    QVERIFY(steps > 1);
    for (Control c : {Control::PrimkaBitBtn, Control::SklopOtocSpeedBtn, Control::PrunikBitBtn})
      QVERIFY(run->main().Button(c)->isEnabled());
    const auto L = FindLine(doc(), "q");
    QVERIFY(L);
    QCOMPARE(L->record.Trace.Name.Bytes(), std::string("Pq"));
    // Undo, action by action, takes everything back.
    for (int undone = 0; Log() != log; ++undone) {
      QVERIFY(undone < 50 && Log().size() > log.size());
      run->main().Button(Control::SmazPoslSpeedBtn)->click();
    }
    QCOMPARE(doc().LineCount(), 1);
    QCOMPARE(doc().TracePointCount(), 0);
    // Undo leaves exactly the scene's ten points, one segment and line p.
    QCOMPARE(doc().PointCount(), 10);
    QCOMPARE(doc().SegmentCount(), 1);
  }

  void constructionModeUnchecksBold() {
    test::Open(dialog);
    // The bold box is checked, then the dialog is rejected. Reopening in construction mode must
    // both clear it and disable it, and normal mode enables it again.
    Check("TucneCB")->setChecked(true);
    dialog->reject();
    run->SetMode(DrawingMode::Construction);
    test::Open(dialog);
    QVERIFY(!Check("TucneCB")->isChecked());
    QVERIFY(!Check("TucneCB")->isEnabled());
    dialog->reject();
    run->SetMode(DrawingMode::Normal);
    test::Open(dialog);
    QVERIFY(Check("TucneCB")->isEnabled());
  }

  void stornoLeavesNoTrace() {
    test::Open(dialog);
    Click({"RovnobezkaRB"});
    Fill({"C", "p", "q"});
    Child<QPushButton>(dialog, "StornoBtn")->click();
    QVERIFY(!dialog->isVisible());
    // Storno leaves Cancelled and stores nothing. Reopening keeps the chosen mode and its label
    // but clears the object edits and offers a again.
    QCOMPARE(dialog->validationState(), ObjectDialog::ValidationState::Cancelled);
    QCOMPARE(doc().LineCount(), 1);
    QCOMPARE(doc().TracePointCount(), 0);
    QCOMPARE(Log(), log);
    QCOMPARE(run->Messages(), QStringList{});
    test::Open(dialog);
    QVERIFY(Radio("RovnobezkaRB")->isChecked());
    QCOMPARE(Label("DruhyLbl"), QString("S přímkou:"));
    QVERIFY(Edit("PrvniE")->Empty());
    QVERIFY(Edit("DruhyE")->Empty());
    QCOMPARE(Edit("JmenoE")->text(), QString("a"));
  }

  void theShortcutOpensTheModalDialog() {
    // The zero timer fires inside the modal loop that trigger() enters. Without it, trigger()
    // would not return. A failing QCOMPARE here leaves only the lambda.
    QTimer::singleShot(0, [this] {
      QCOMPARE(QApplication::activeModalWidget(), dialog);
      Fill({"C", "E", "-"});
      Ok();
    });
    QCOMPARE(run->main().Action(Control::Primka)->shortcut(), QKeySequence("Ctrl+F3"));
    run->main().Action(Control::Primka)->trigger();
    // trigger() returns only after the dialog's OK has closed it, so the new line is already
    // stored.
    QCOMPARE(doc().LineCount(), 2);
    QVERIFY(run->main().Button(Control::SklopOtocSpeedBtn)->isEnabled());
  }
};

}  // namespace tekra

int main(int argc, char** argv) {
  // Runs without a display by defaulting to the offscreen platform, while a platform set by the
  // caller is kept.
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  // One setup call runs before QApplication is constructed and the other after, and that order is
  // kept.
  tekra::PrepareQtApplication();
  QApplication app(argc, argv);
  tekra::SetUpQtApplication();
  tekra::LineDialogTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "line_dialog_test.moc"
