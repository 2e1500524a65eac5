// The segment dialog offscreen: its controls and modes, segments between
// points, segments by a size with the side chosen by a click in the drawing
// window, the perpendicular to the foot, the refusals with their focus, and
// what becomes of a segment whose click never comes.
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "document/drawing_file.h"
#include "support/fixtures.h"
#include "ui/dialog_test_support.h"
#include "ui/dialogs/point_dialog.h"
#include "ui/dialogs/segment_dialog.h"
#include "ui/windows/space_window.h"

namespace tekra {

using test::Child;
using test::ClientRect;
using test::Type;

// QtTest fixture for the segment dialog: QtTest calls init before every slot and every data row,
// so each test starts from a fresh RunningProgram holding the same five points and two lines, and
// cleanup drops it all again.
class SegmentDialogTest : public QObject {
  Q_OBJECT

  std::unique_ptr<test::RunningProgram> run;
  // Owned by run, not by the fixture; it dangles once cleanup resets run, which is why init looks
  // it up again for every test.
  SegmentDialog* dialog = nullptr;

  Document& doc() { return run->doc(); }
  DialogEdit* Edit(const char* name) { return Child<DialogEdit>(dialog, name); }
  QRadioButton* Radio(const QString& name) {
    // Child takes a plain C string, so the QString name is turned into Latin-1 bytes; the object
    // names used here are ASCII.
    return Child<QRadioButton>(dialog, name.toLatin1().constData());
  }
  // Uses isHidden rather than isVisible, so it reports whether the dialog hid the control itself,
  // even while the dialog is closed.
  bool Shown(const char* name) { return !Child(dialog, name)->isHidden(); }

  // A (0, 0, 0), B (3, 4, 12), K (0, 0, 1), L (6, 8, 2), H (2, 3, 7); the line
  // p along (3, 4), r rising along x.
  void AddScene() {
    // Points are appended in this order, so A gets index 1 and H index 5; the tests that expect
    // five points, or a new end point at index 6, rely on this count.
    for (const auto& [n, x, y, z] :
         {std::tuple{"A", 0, 0, 0}, std::tuple{"B", 3, 4, 12}, std::tuple{"K", 0, 0, 1},
          std::tuple{"L", 6, 8, 2}, std::tuple{"H", 2, 3, 7}})
      doc().Points.Append() = test::MakePoint(n, x, y, z);
    // Direction (3, 4, 0) has plan length 5, so from K at the origin a size of 10 along p ends at
    // (6, 8), and a size of 7.5 ends at (4.5, 6).
    doc().Lines.Append() = test::MakeLine("p", test::MakePoint("", 0, 0, 0), 3, 4, 0, "+");
    // r climbs one unit in z per unit in x, so at x = 2 it is at height 2; the foot test below
    // relies on this.
    doc().Lines.Append() = test::MakeLine("r", test::MakePoint("", 0, 0, 0), 1, 0, 1, "+");
  }
  // A line perpendicular to the projection plane (which the drawing cannot
  // draw; it says so when the windows are repainted).
  void AddVerticalLine() {
    // Direction (0, 0, 1) has no plan component, which is why the rows using v are refused with
    // "kolmá k průmětně".
    doc().Lines.Append() = test::MakeLine("v", test::MakePoint("", 1, 1, 0), 0, 0, 1, "+");
  }
  // Order matters: the three sub-mode radios are disabled until "VelikostRB" has been clicked, so
  // they must follow it in the list.
  void Click(const QStringList& radios) {
    for (const QString& r : radios) Radio(r)->click();
  }
  void Fill(const QStringList& texts) {
    // Texts go to the edits in this fixed order; "-" skips an edit, an empty string is still
    // passed to Type, and edits beyond the list are left alone.
    const char* names[] = {"Bod1E", "Bod2E", "PrimE", "VelikostE"};
    for (int i = 0; i < 4 && i < texts.size(); ++i)
      if (texts[i] != "-") Type(Edit(names[i]), texts[i]);
  }
  void Ok() { Child<QPushButton>(dialog, "OKBtn")->click(); }
  // A click in the drawing window at a world position.
  void ClickDrawing(double x, double y) {
    // The pixel is worked out from the program's current view, so the click lands on the same
    // world point whatever the zoom or pan.
    const auto [px, py] = WorldToScreen(run->program->view, x, y);
    QTest::mouseClick(&run->windows->drawing(), Qt::LeftButton, {}, QPoint(px, py));
  }

 private slots:
  void init() {
    run = std::make_unique<test::RunningProgram>();
    // The dialog already exists inside the running program; the test only finds it and never
    // creates it.
    dialog = run->Find<SegmentDialog>();
    QVERIFY(dialog);
    AddScene();
  }
  void cleanup() { run.reset(); }

  // Checks the layout and the starting state: points mode, with the line and size controls hidden
  // and the sub-mode radios off.
  void hasItsCaptionPlaceAndControls() {
    test::Open(dialog);
    const test::ControlPlace places[] = {
        {"ZadaniGB", {8, 8, 137, 129}, "Zadání"},
        {"BodyRB", {16, 24, 81, 17}, "Body"},
        {"VelikostRB", {16, 48, 113, 17}, "Velikostí"},
        {"PrimkaRB", {40, 64, 89, 17}, "Na přímce"},
        {"RovnobeznaRB", {40, 80, 89, 17}, "Rovnoběžná"},
        {"KolmaRB", {40, 96, 81, 17}, "Kolmá"},
        {"Bod1E", {216, 8, 41, 21}},
        {"Bod2E", {216, 40, 41, 21}},
        {"PrimE", {216, 72, 41, 21}},
        {"VelikostE", {208, 104, 57, 21}},
        {"TucneCB", {24, 144, 97, 17}, "Zobrazit tučně"},
        {"OKBtn", {56, 168, 75, 25}, "OK"},
        {"StornoBtn", {136, 168, 75, 25}, "Storno"},
    };
    const test::LabelPlace labels[] = {
        {"Bod1Lbl", {160, 16}, "Z bodu:"},
        {"Bod2Lbl", {160, 48}, "Do bodu:"},
        {"PrimLbl", {160, 80}, "Na přímce:"},
        {"VelikostLbl", {160, 112}, "Velikost:"},
    };
    test::ExpectCaptionPlaceAndControls(dialog, "Úsečka", {267, 198}, {2, 347}, places, labels);
    // The helper's failed checks only return from the helper itself, so the test has to stop here
    // on its own.
    if (QTest::currentTestFailed()) return;
    QVERIFY(Radio("BodyRB")->isChecked());
    for (const char* hidden : {"PrimLbl", "PrimE", "VelikostLbl", "VelikostE"})
      QVERIFY(!Shown(hidden));
    for (const char* sub : {"PrimkaRB", "RovnobeznaRB", "KolmaRB"})
      QVERIFY(!Radio(sub)->isEnabled());
  }

  // "label" is the text PrimLbl should show; an empty label means the line and size controls are
  // hidden and the sub-mode radios are disabled.
  void modeButtons_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("label");  // PrimLbl; "" = line and size hidden
    // Choosing a size moves the check onto "PrimkaRB", so "VelikostRB" itself does not stay
    // checked.
    QTest::newRow("size moves the check on") << QStringList{"VelikostRB"} << "PrimkaRB"
                                             << "Na přímce:";
    QTest::newRow("parallel") << QStringList{"VelikostRB", "RovnobeznaRB"} << "RovnobeznaRB"
                              << "S přímkou:";
    QTest::newRow("perpendicular") << QStringList{"VelikostRB", "KolmaRB"} << "KolmaRB"
                                   << "Na přímku:";
    // Coming back to a size after points starts at "PrimkaRB" again, not at the "KolmaRB" chosen
    // before.
    QTest::newRow("perpendicular, points, size again")
        << QStringList{"VelikostRB", "KolmaRB", "BodyRB", "VelikostRB"} << "PrimkaRB"
        << "Na přímce:";
    QTest::newRow("back to points") << QStringList{"VelikostRB", "BodyRB"} << "BodyRB"
                                    << "";
  }
  // Compares all five radios, so exactly one of them may be checked.
  void modeButtons() {
    QFETCH(QStringList, clicks);
    QFETCH(QString, checked);
    QFETCH(QString, label);
    test::Open(dialog);
    Click(clicks);
    for (const char* r : {"BodyRB", "VelikostRB", "PrimkaRB", "RovnobeznaRB", "KolmaRB"})
      QCOMPARE(Radio(r)->isChecked(), checked == r);
    for (const char* sub : {"PrimkaRB", "RovnobeznaRB", "KolmaRB"})
      QCOMPARE(Radio(sub)->isEnabled(), !label.isEmpty());
    for (const char* w : {"PrimLbl", "PrimE", "VelikostLbl", "VelikostE"})
      QCOMPARE(Shown(w), !label.isEmpty());
    if (!label.isEmpty()) QCOMPARE(Child<QLabel>(dialog, "PrimLbl")->text(), label);
  }

  // Between two points: main-window mode, texts -> names, length, elevations.
  void segmentBetweenPoints_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("texts");
    // Underscores in the name stand for spaces, because the field is split on spaces. Lengths are
    // plan distances: A to B is 5 from the (3, 4) difference, although the full 3D difference,
    // with 12 in z, would give 13.
    QTest::addColumn<QString>("stored");  // name, length, A.Z, B.Z, style
    QTest::newRow("length 5 in the ground plan")
        << int(DrawingMode::Normal) << QStringList{"A", "B"} << "A_B 5 0 12 0";
    // L (6, 8) to B (3, 4) is again 5 in plan; B's stored height becomes 0.
    QTest::newRow("fold: the second end in the plane")
        << int(DrawingMode::Fold) << QStringList{"L", "B"} << "L_B 5 2 0 0";
    // In construction mode the bold box is disabled and the stored style is 2.
    QTest::newRow("construction") << int(DrawingMode::Construction) << QStringList{"B", "A"}
                                  << "B_A 5 12 0 2";
  }
  void segmentBetweenPoints() {
    QFETCH(int, mode);
    QFETCH(QStringList, texts);
    QFETCH(QString, stored);
    run->SetMode(static_cast<DrawingMode>(mode));
    test::Open(dialog);
    QCOMPARE(Child<QCheckBox>(dialog, "TucneCB")->isEnabled(),
             mode != int(DrawingMode::Construction));
    Fill(texts);
    Ok();
    QCOMPARE(run->Messages(), QStringList{});
    QVERIFY(!dialog->isVisible());
    QCOMPARE(doc().SegmentCount(), 1);
    // Segments are indexed from 1, like points.
    const TSegmentRec& s = doc().Segments[1];
    const QStringList f = stored.split(' ');
    const QString name = QString(f[0]).replace('_', ' ');
    QCOMPARE(QString::fromStdString(s.Name.Bytes()), name);
    QCOMPARE(double(s.Length.Value()), f[1].toDouble());
    QCOMPARE(double(s.A.Z.Value()), f[2].toDouble());
    QCOMPARE(double(s.B.Z.Value()), f[3].toDouble());
    QCOMPARE(int(s.Style), f[4].toInt());
    // A segment between points adds one "$"-delimited entry naming it; an empty log reads "$".
    QCOMPARE(QString::fromStdString(doc().ActionLog.Text()), "$" + name + "$");
    // Once a segment exists, the intersection command is enabled.
    QVERIFY(run->program->commands.IsEnabled(Control::PrunikBitBtn));
  }

  // By a size: the click on either side of the first point places the end.
  void segmentBySizeWaitsForTheSide_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("texts");
    // 1 or -1: which side of the first point the click falls on.
    QTest::addColumn<double>("side");
    QTest::addColumn<QString>("end");  // x y of the new end point
    QTest::newRow("along p, plus side")
        << QStringList{"VelikostRB"} << QStringList{"K", "C", "p", "10"} << 1.0 << "6 8";
    QTest::newRow("along p, minus side")
        << QStringList{"VelikostRB"} << QStringList{"K", "C", "p", "10"} << -1.0 << "-6 -8";
    QTest::newRow("along p, size with a decimal comma")
        << QStringList{"VelikostRB"} << QStringList{"K", "C", "p", "7,5"} << 1.0 << "4.5 6";
    // "A L" gives a size of 10, which is the plan distance between A and L (6 and 8 apart in x and
    // y); their 2 units apart in z do not count.
    QTest::newRow("parallel, size from two points")
        << QStringList{"VelikostRB", "RovnobeznaRB"} << QStringList{"K", "C", "p", "A L"} << 1.0
        << "6 8";
    // A lies on p, so the perpendicular runs along (-4, 3), turned from p's (3, 4), and a size of
    // 5 ends at (-4, 3).
    QTest::newRow("perpendicular from a point on the line")
        << QStringList{"VelikostRB", "KolmaRB"} << QStringList{"A", "C", "p", "5"} << 1.0 << "-4 3";
  }
  void segmentBySizeWaitsForTheSide() {
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, texts);
    QFETCH(double, side);
    QFETCH(QString, end);
    test::Open(dialog);
    Click(clicks);
    Fill(texts);
    Ok();
    QCOMPARE(run->Messages(), QStringList{});
    QVERIFY(!dialog->isVisible());
    // OK only arms the view: the dialog closes, the drawing cursor changes, and nothing is stored
    // until the click.
    QCOMPARE(run->program->view.clickMode, ClickMode::ChooseSide);
    QCOMPARE(run->windows->drawing().cursor().shape(), Qt::WhatsThisCursor);
    // The click stores the segment and its end point.
    QCOMPARE(doc().PointCount(), 5);
    QCOMPARE(doc().SegmentCount(), 0);
    // The click point is built from the program's own pick direction, so it falls on the intended
    // side whatever direction the program chooses.
    const double dx = run->program->view.PickDirX, dy = run->program->view.PickDirY;
    ClickDrawing(side * dx, side * dy);
    QCOMPARE(run->program->view.clickMode, ClickMode::None);
    const int last = doc().PointCount();
    QCOMPARE(last, 6);
    QCOMPARE(doc().Points[last].Name.Bytes(), std::string("C"));
    // One log entry names the segment and another names its new end point C.
    QCOMPARE(QString::fromStdString(doc().ActionLog.Text()), "$" + texts[0] + " C$C$");
    const QStringList e = end.split(' ');
    QCOMPARE(double(doc().Points[last].X.Value()), e[0].toDouble());
    QCOMPARE(double(doc().Points[last].Y.Value()), e[1].toDouble());
    QCOMPARE(double(doc().Segments[1].B.X.Value()), e[0].toDouble());
    QCOMPARE(double(doc().Segments[1].B.Y.Value()), e[1].toDouble());
  }

  // H (2, 3) projects onto r in plan at (2, 0), where r is at height 2; so F is (2, 0, 2) and the
  // segment's length 3 is H's plan distance from the foot.
  void thePerpendicularFromAPointOffTheLineGoesToTheFoot() {
    // The window is shown and activated instead of opened with test::Open, because the size
    // decision hangs on focus moving between edits, and that needs an active window.
    dialog->show();
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    Click({"VelikostRB", "KolmaRB"});
    Fill({"H", "F"});
    Edit("PrimE")->setFocus();
    Type(Edit("PrimE"), "r");
    Edit("Bod1E")->setFocus();  // leaving the line edit decides about the size
    // QTRY_VERIFY keeps processing events until the focus change has hidden the size edit.
    QTRY_VERIFY(!Shown("VelikostE"));
    QVERIFY(!Shown("VelikostLbl"));
    Ok();
    QCOMPARE(run->Messages(), QStringList{});
    QCOMPARE(run->program->view.clickMode, ClickMode::None);
    const TPointRec& F = doc().Points[doc().PointCount()];
    QCOMPARE(F.Name.Bytes(), std::string("F"));
    QCOMPARE(double(F.X.Value()), 2.0);
    QCOMPARE(double(F.Y.Value()), 0.0);
    QCOMPARE(double(F.Z.Value()), 2.0);
    QCOMPARE(double(doc().Segments[1].Length.Value()), 3.0);
    // From a point on the line the size is asked for again.
    test::Open(dialog);
    QVERIFY(Radio("KolmaRB")->isChecked());
    Edit("Bod1E")->setFocus();
    Type(Edit("Bod1E"), "K");
    Edit("PrimE")->setFocus();
    Type(Edit("PrimE"), "r");
    Edit("Bod2E")->setFocus();
    QTRY_VERIFY(Shown("VelikostE"));
  }

  void refusals_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("message");
    // The object name of the edit that should get the focus after the refusal.
    QTest::addColumn<QString>("focus");
    QTest::newRow("empty first") << QStringList{} << QStringList{"", "B"} << "Nejdříve něco zadej!"
                                 << "Bod1E";
    QTest::newRow("unknown first")
        << QStringList{} << QStringList{"X", "B"} << "Bod X ještě neexistuje!"
        << "Bod1E";
    QTest::newRow("unknown second")
        << QStringList{} << QStringList{"A", "X"} << "Bod X ještě neexistuje!"
        << "Bod2E";
    QTest::newRow("one point twice")
        << QStringList{} << QStringList{"A", "A"} << "Úsečka musí mít dva různé krajní body!"
        << "Bod2E";
    // K already exists, so it cannot be the new end point; the focus goes to the second edit.
    QTest::newRow("new end point exists")
        << QStringList{"VelikostRB"} << QStringList{"A", "K", "p", "5"} << "Bod K již existuje!"
        << "Bod2E";
    QTest::newRow("size neither number nor points")
        << QStringList{"VelikostRB"} << QStringList{"A", "C", "p", "K"}
        << "K není číslo ani existující úsečka!"
        << "VelikostE";
    // A comma is accepted as a decimal mark only in a single number, as in 7,5 above; "1,2,3" is
    // refused.
    QTest::newRow("size with commas, neither number nor points")
        << QStringList{"VelikostRB"} << QStringList{"A", "C", "p", "1,2,3"}
        << "1,2,3 není číslo ani existující úsečka!"
        << "VelikostE";
    QTest::newRow("size with an unknown point")
        << QStringList{"VelikostRB"} << QStringList{"A", "C", "p", "K X"}
        << "K X není číslo ani existující úsečka!"
        << "VelikostE";
    QTest::newRow("empty line") << QStringList{"VelikostRB"} << QStringList{"A", "C", "", "5"}
                                << "Nejdříve něco zadej!"
                                << "PrimE";
    QTest::newRow("unknown line") << QStringList{"VelikostRB"} << QStringList{"A", "C", "q", "5"}
                                  << "Přímka nebo úsečka q ještě neexistuje!"
                                  << "PrimE";
    QTest::newRow("vertical line") << QStringList{"VelikostRB", "RovnobeznaRB"}
                                   << QStringList{"A", "C", "v", "5"} << "v je kolmá k průmětně!"
                                   << "PrimE";
    QTest::newRow("vertical line, perpendicular")
        << QStringList{"VelikostRB", "KolmaRB"} << QStringList{"A", "C", "v", "5"}
        << "v je kolmá k průmětně!"
        << "PrimE";
    QTest::newRow("size 0") << QStringList{"VelikostRB"} << QStringList{"A", "C", "p", "0"}
                            << "Velikost musí být větší než nula!"
                            << "VelikostE";
    QTest::newRow("negative size")
        << QStringList{"VelikostRB"} << QStringList{"A", "C", "p", "-2.5"}
        << "Velikost musí být větší než nula!"
        << "VelikostE";
  }
  void refusals() {
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, texts);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    // v is added for every row, so there are 3 lines while the point count stays at 5 for the
    // checks below.
    AddVerticalLine();
    test::Open(dialog);
    Click(clicks);
    Fill(texts);
    Ok();
    QCOMPARE(run->Messages(), QStringList{message});
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->validationState(), ObjectDialog::ValidationState::Failed);
    QCOMPARE(dialog->focusWidget()->objectName(), focus);
    QCOMPARE(doc().SegmentCount(), 0);
    QCOMPARE(doc().PointCount(), 5);
    // Besides the message, a refusal keeps the dialog open with a failed state, adds no point or
    // segment, leaves the log empty and does not arm the view.
    QCOMPARE(QString::fromStdString(doc().ActionLog.Text()), QString("$"));
    QCOMPARE(run->program->view.clickMode, ClickMode::None);
  }

  void stornoLeavesNoTraceAndTheEditsAreEmptiedOnShow() {
    test::Open(dialog);
    Click({"VelikostRB", "RovnobeznaRB"});
    Fill({"A", "C", "p", "5"});
    Child<QPushButton>(dialog, "StornoBtn")->click();
    QVERIFY(!dialog->isVisible());
    // Storno leaves the mode radios as they were but empties all four edits the next time the
    // dialog is shown.
    QCOMPARE(dialog->validationState(), ObjectDialog::ValidationState::Cancelled);
    QCOMPARE(doc().SegmentCount(), 0);
    QCOMPARE(doc().PointCount(), 5);
    QCOMPARE(run->program->view.clickMode, ClickMode::None);
    test::Open(dialog);
    QVERIFY(Radio("RovnobeznaRB")->isChecked());
    for (const char* e : {"Bod1E", "Bod2E", "PrimE", "VelikostE"}) QVERIFY(Edit(e)->Empty());
  }

  void anotherDialogBeforeTheClickGivesTheSegmentUp() {
    test::Open(dialog);
    Click({"VelikostRB"});
    Fill({"A", "C", "p", "5"});
    Ok();
    QCOMPARE(run->program->view.clickMode, ClickMode::ChooseSide);
    // Opening another dialog while the side click is awaited gives the segment up at once, not
    // when that dialog closes.
    auto* point = run->Find<PointDialog>();
    test::Open(point);
    QCOMPARE(doc().SegmentCount(), 0);
    QCOMPARE(doc().PointCount(), 5);
    QCOMPARE(QString::fromStdString(doc().ActionLog.Text()), QString("$"));
    QCOMPARE(run->program->view.clickMode, ClickMode::None);
    point->reject();
    // The click that would have placed C now does nothing.
    ClickDrawing(1, 1);
    QCOMPARE(doc().PointCount(), 5);
  }

  // A point "Kurzorem" or a segment of given size that the user gives up
  // before its click leaves everything as it was before its OK: the file,
  // the log, the unsaved mark, the commands and the offered letter.
  void anAbandonedPlacementLeavesTheDrawingAsItWas_data() {
    QTest::addColumn<bool>("byCursor");  // the point dialog's "Kurzorem"
    QTest::addColumn<QString>("abandon");
    // Two loops build eight rows: each way of giving up is tried both for a point placed by cursor
    // and for a segment of given size.
    for (const bool byCursor : {false, true}) {
      for (const char* abandon : {"Esc", "click in the 3D view", "another dialog", "undo"}) {
        const QString row =
            (byCursor ? "point by cursor, " : "segment by size, ") + QString::fromLatin1(abandon);
        // Row names are built from ASCII literals, so converting them to Latin-1 loses nothing.
        QTest::newRow(row.toLatin1().constData()) << byCursor << QString::fromLatin1(abandon);
      }
    }
  }
  void anAbandonedPlacementLeavesTheDrawingAsItWas() {
    QFETCH(bool, byCursor);
    QFETCH(QString, abandon);
    // Something for undo to take back: the segment A B.
    test::Open(dialog);
    Click({"BodyRB"});
    Fill({"A", "B"});
    Ok();
    // Clearing the unsaved mark lets the snapshot show whether giving up marks the drawing as
    // changed.
    run->program->unsaved = false;  // as after saving
    // Snapshot of everything that must come back: the serialized records as hex, the log, the
    // unsaved mark, the undo, delete-all and intersection commands, and the offered point letter.
    const auto seen = [this] {
      const CommandState& c = run->program->commands;
      return QStringList{
          QString::fromLatin1(QByteArray::fromStdString(SerializeDrawing(doc())).toHex()),
          QString::fromStdString(doc().ActionLog.Text()),
          QString::number(run->program->unsaved),
          QString::number(c.IsEnabled(Control::SmazPosl)),
          QString::number(c.IsEnabled(Control::SmazVseBitBtn)),
          QString::number(c.IsEnabled(Control::PrunikBitBtn)),
          QString::fromStdString(run->program->names.DefaultPointLetter)};
    };
    const QStringList before = seen();

    auto* point = run->Find<PointDialog>();
    if (byCursor) {
      test::Open(point);
      Child<QRadioButton>(point, "MysRB")->click();
      Type(Child<DialogEdit>(point, "JmenoE"), "Q");
      Type(Child<DialogEdit>(point, "TretiE"), "2");
      Child<QPushButton>(point, "OKBtn")->click();
      QCOMPARE(run->program->view.clickMode, ClickMode::PlacePoint);
    } else {
      test::Open(dialog);
      Click({"VelikostRB"});
      Fill({"A", "C", "p", "5"});
      Ok();
      QCOMPARE(run->program->view.clickMode, ClickMode::ChooseSide);
    }
    QCOMPARE(run->Messages(), QStringList{});
    // Waiting for the click, nothing is stored yet; undo is there to give
    // the waiting object up.
    QStringList waiting = before;
    // While a click is awaited, only entry 3, the undo command, differs from the state before.
    waiting[3] = QStringLiteral("1");
    QCOMPARE(seen(), waiting);

    if (abandon == "Esc") {
      QTest::keyClick(&run->windows->drawing(), Qt::Key_Escape);
    } else if (abandon == "click in the 3D view") {
      QTest::mouseClick(&run->windows->space(), Qt::LeftButton, {}, QPoint(20, 20));
    } else if (abandon == "another dialog") {
      test::Open(point);
      point->reject();
    } else {
      // Undo here gives up the waiting object instead of taking back the segment A B.
      run->main().Button(Control::SmazPoslSpeedBtn)->click();
    }
    // A click in the 3D view does not end the wait; this row ends here with the placement still
    // pending.
    if (abandon == "click in the 3D view") {  // the drawing window still waits
      QCOMPARE(seen(), waiting);
      return;
    }
    QCOMPARE(seen(), before);
    QCOMPARE(run->program->view.clickMode, ClickMode::None);
    QCOMPARE(run->windows->drawing().cursor().shape(), Qt::ArrowCursor);
    // A later click in the drawing completes nothing.
    ClickDrawing(1, 1);
    QCOMPARE(seen(), before);
  }

  // The tick the dialog shows is the one OK reads, however it got there.
  void okReadsTheBoldTickTheDialogShows() {
    test::Open(dialog);
    // setChecked changes the box without a click, so this checks that OK reads the box's actual
    // state.
    Child<QCheckBox>(dialog, "TucneCB")->setChecked(true);
    Fill({"A", "B"});
    Ok();
    QCOMPARE(run->Messages(), QStringList{});
    QCOMPARE(doc().SegmentCount(), 1);
    QCOMPARE(int(doc().Segments[1].Style), int(kStyleBold));
  }

  void theShortcutOpensTheModalDialog() {
    // The dialog runs modally inside trigger(), so filling it and pressing OK must be queued to
    // run inside that modal loop.
    QTimer::singleShot(0, [this] {
      QCOMPARE(QApplication::activeModalWidget(), dialog);
      Fill({"A", "B"});
      Ok();
    });
    QCOMPARE(run->main().Action(Control::Usecka)->shortcut(), QKeySequence("Ctrl+F2"));
    run->main().Action(Control::Usecka)->trigger();
    // trigger() returns only after OK closes the modal dialog, so the segment is already stored
    // here.
    QCOMPARE(doc().SegmentCount(), 1);
    QVERIFY(run->main().Button(Control::PrunikBitBtn)->isEnabled());
  }
};

}  // namespace tekra

int main(int argc, char** argv) {
  // Offscreen is used unless the environment already names a platform, so the windows can run
  // without a display.
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  // Called before the QApplication exists; SetUpQtApplication is called after it.
  tekra::PrepareQtApplication();
  QApplication app(argc, argv);
  tekra::SetUpQtApplication();
  tekra::SegmentDialogTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "segment_dialog_test.moc"
