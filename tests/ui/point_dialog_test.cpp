// The point dialog offscreen: its controls, the modes, the checks in their
// order with their messages and focus, the created points, the offered
// letter, the cursor mode with the click in the drawing window.
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "document/names.h"
#include "support/fixtures.h"
#include "ui/dialog_test_support.h"
#include "ui/dialogs/point_dialog.h"

namespace tekra {

using test::Child;
using test::ClientRect;
using test::Type;

// Each test gets a fresh program from init, so the dialog pointer and the document are never
// shared between tests; the helpers below look controls up by object name on every call.
class PointDialogTest : public QObject {
  Q_OBJECT

  std::unique_ptr<test::RunningProgram> run;
  // Set in init from the running program and left dangling after cleanup until the next init
  // replaces it.
  PointDialog* dialog = nullptr;

  Document& doc() { return run->doc(); }
  DialogEdit* Edit(const char* name) { return Child<DialogEdit>(dialog, name); }
  QRadioButton* Radio(const char* name) { return Child<QRadioButton>(dialog, name); }
  QString LabelText(const char* name) { return Child<QLabel>(dialog, name)->text(); }
  // Uses isHidden rather than isVisible, so an edit that the dialog has not explicitly hidden
  // counts as shown even when the dialog itself is closed and every child reports not visible.
  bool Visible(const char* name) { return !Child(dialog, name)->isHidden(); }

  // The objects the rows refer to, none of them logged: a line p through
  // the origin with direction (1, 2, 2), a horizontal line h, a segment
  // from K (0, 0, 0) to L (2, 4, 6), the plane a with intercepts 4, 3, 6,
  // the vertical plane b (y = 0), and the point B.
  void AddScene() {
    // Line p has elevation 2t at parameter t, so a typed elevation z gives t = z / 2; for z = 4.5
    // that is (2.25, 4.5, 4.5).
    doc().Lines.Append() = test::MakeLine("p", test::MakePoint("", 0, 0, 0), 1, 2, 2, "+");
    // Direction (1, 1, 0) never changes z, which is what the horizontal-line refusal row relies
    // on.
    doc().Lines.Append() = test::MakeLine("h", test::MakePoint("", 0, 0, 2), 1, 1, 0, "+");
    TSegmentRec& s = doc().Segments.Append();
    s.A = test::MakePoint("K", 0, 0, 0);
    s.B = test::MakePoint("L", 2, 4, 6);
    SetSegmentNames(s, "K", "L");
    // From the base (0, 0, 6), U and V reach (4, 0, 0) and (0, 3, 0), so the plane is x/4 + y/3 +
    // z/6 = 1.
    TPlaneRec& a = doc().Planes.Append();
    a.Name = StoredPlaneName("a");
    a.Base = test::MakePoint("", 0, 0, 6);
    a.U = {Real48(4.0L), Real48(0.0L), Real48(-6.0L)};
    a.V = {Real48(0.0L), Real48(3.0L), Real48(-6.0L)};
    // U and V span x and z with no y part, so the plane is vertical and is refused in the plane
    // mode.
    TPlaneRec& b = doc().Planes.Append();
    b.Name = StoredPlaneName("b");
    b.U = {Real48(1.0L), Real48(0.0L), Real48(0.0L)};
    b.V = {Real48(0.0L), Real48(0.0L), Real48(1.0L)};
    // An existing B makes that name taken and makes the offered letter skip B.
    doc().Points.Append() = test::MakePoint("B", 7, 7, 7);
  }

  // A missing or disabled radio fails with its name as the message, which matters outside normal
  // mode where RovinaRB is disabled.
  void Choose(const QString& radio) {
    QRadioButton* r = dialog->findChild<QRadioButton*>(radio);
    QVERIFY2(r && r->isEnabled(), qPrintable(radio));
    r->click();
  }

  // Fills the visible edits in the order name, first, second, third.
  void Fill(const QStringList& texts) {
    const char* names[] = {"JmenoE", "PrvniE", "DruhyE", "TretiE"};
    // Fewer texts fill only the first edits, so a three-text row leaves TretiE untouched, as
    // needed in fold mode where it is hidden.
    for (int i = 0; i < 4 && i < texts.size(); ++i) {
      if (texts[i] == "-") continue;  // left as it is
      Type(Edit(names[i]), texts[i]);
    }
  }

 private slots:
  void init() {
    // A new program starts with an empty document and normal drawing mode unless a test calls
    // SetMode.
    run = std::make_unique<test::RunningProgram>();
    dialog = run->Find<PointDialog>();
    QVERIFY(dialog);
  }
  // Destroying the program also destroys the dialog, so nothing typed or stored leaks into the
  // next test.
  void cleanup() { run.reset(); }

  void hasItsCaptionPlaceAndControls() {
    test::Open(dialog);
    QVERIFY(dialog->isModal());
    const test::ControlPlace places[] = {
        {"ZadaniRG", {8, 8, 145, 153}, "Zadání"},
        {"SouradniceRB", {24, 32, 113, 17}, "Udáním souřadnic"},
        {"MysRB", {24, 56, 113, 17}, "Kurzorem"},
        {"PrimkaRB", {24, 80, 113, 17}, "Leží na přímce"},
        {"RovinaRB", {24, 104, 113, 17}, "Leží v rovině"},
        {"UseckaRB", {24, 128, 113, 17}, "Střed úsečky"},
        {"JmenoE", {224, 16, 41, 21}},
        {"PrvniE", {224, 48, 41, 21}},
        {"DruhyE", {224, 80, 41, 21}},
        {"TretiE", {224, 112, 41, 21}},
        {"TucneCB", {168, 144, 97, 17}, "Zobrazit tučně"},
        {"OKBtn", {56, 168, 75, 25}, "OK"},
        {"StornoBtn", {136, 168, 75, 25}, "Storno"},
    };
    const test::LabelPlace labels[] = {
        {"JmenoLbl", {168, 24}, "Jméno:"},
        {"PrvniLbl", {168, 56}, "Osa X:"},
        {"DruhyLbl", {168, 88}, "Osa Y:"},
        {"TretiLbl", {168, 120}, "Osa Z:"},
    };
    test::ExpectCaptionPlaceAndControls(dialog, "Bod", {273, 201}, {0, 342}, places, labels);
    // Stops before the state checks, so a dialog whose layout did not match does not pile up
    // follow-on failures.
    if (QTest::currentTestFailed()) return;
    QVERIFY(Radio("SouradniceRB")->isChecked());
    QCOMPARE(Edit("JmenoE")->text(), QString("A"));
    QVERIFY(!Child<QCheckBox>(dialog, "TucneCB")->isChecked());
    // One exclusive group.
    Radio("UseckaRB")->click();
    QVERIFY(!Radio("SouradniceRB")->isChecked());
    QCOMPARE(dialog->focusWidget(), Radio("SouradniceRB"));  // the frame has the focus
  }

  // Mode button, main-window mode -> labels and which edits are shown.
  void modeButtonsSetLabelsAndEdits_data() {
    QTest::addColumn<QString>("radio");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("labels");  // Jmeno, Prvni, Druhy, Treti ("" = hidden)
    QTest::addColumn<bool>("greek");          // TretiE in the symbol font
    // Stored as ints because the data column is int; the test casts them back to DrawingMode.
    const int normal = int(DrawingMode::Normal), fold = int(DrawingMode::Fold);
    QTest::newRow("coordinates") << "SouradniceRB" << normal
                                 << QStringList{"Jméno:", "Osa X:", "Osa Y:", "Osa Z:"} << false;
    QTest::newRow("coordinates fold")
        << "SouradniceRB" << fold << QStringList{"Jméno:", "Osa X:", "Osa Y:", ""} << false;
    QTest::newRow("cursor") << "MysRB" << normal << QStringList{"Jméno:", "", "", "Osa Z:"}
                            << false;
    QTest::newRow("cursor fold") << "MysRB" << fold << QStringList{"Jméno:", "", "", ""} << false;
    QTest::newRow("line") << "PrimkaRB" << normal
                          << QStringList{"Jméno:", "Na přímce:", "", "Osa Z:"} << false;
    QTest::newRow("line fold") << "PrimkaRB" << fold << QStringList{"Jméno:", "Na přímce:", "", ""}
                               << false;
    QTest::newRow("plane") << "RovinaRB" << normal
                           << QStringList{"Jméno:", "Osa X:", "Osa Y:", "V rovině:"} << true;
    QTest::newRow("midpoint") << "UseckaRB" << normal << QStringList{"Střed:", "Úsečka:", "", ""}
                              << false;
  }
  void modeButtonsSetLabelsAndEdits() {
    QFETCH(QString, radio);
    QFETCH(int, mode);
    QFETCH(QStringList, labels);
    QFETCH(bool, greek);
    // The mode is set before the dialog opens so the dialog picks its layout for that mode when
    // shown.
    run->SetMode(static_cast<DrawingMode>(mode));
    test::Open(dialog);
    // Come from another mode, from the plane mode where it is available.
    const bool normalMode = mode == int(DrawingMode::Normal);
    // Clicking the already-checked radio would change nothing, so another radio is chosen first;
    // outside normal mode, and when the target is RovinaRB itself, the detour is UseckaRB, because
    // RovinaRB is enabled only in normal mode.
    Choose(radio == "RovinaRB" || !normalMode ? "UseckaRB" : "RovinaRB");
    Choose(radio);
    const char* label[] = {"JmenoLbl", "PrvniLbl", "DruhyLbl", "TretiLbl"};
    const char* edit[] = {"JmenoE", "PrvniE", "DruhyE", "TretiE"};
    for (int i = 0; i < 4; ++i) {
      // An empty expected label means both the label and its edit must be hidden.
      QCOMPARE(Visible(label[i]), !labels[i].isEmpty());
      QCOMPARE(Visible(edit[i]), !labels[i].isEmpty());
      if (!labels[i].isEmpty()) QCOMPARE(LabelText(label[i]), labels[i]);
    }
    // The symbol-font check runs only when TretiE is shown, since the hidden-edit rows leave the
    // greek column unused.
    if (Visible("TretiE")) QCOMPARE(Edit("TretiE")->SymbolFont(), greek);
  }

  // Main-window mode, mode button, typed texts -> the stored point.
  void okStoresThePoint_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QStringList>("texts");  // name, first, second, third
    QTest::addColumn<bool>("bold");
    // Split on single spaces at the check, so the expected name can contain no space; the row with
    // "Q7 " expects the trailing blank dropped.
    QTest::addColumn<QString>("stored");  // name x y z style
    QTest::addColumn<QStringList>("enabled");
    const int normal = int(DrawingMode::Normal);
    QTest::newRow("coordinates") << normal << "SouradniceRB" << QStringList{"A", "1", "2", "3"}
                                 << false << "A 1 2 3 0" << QStringList{"SmazPosl", "SmazVse"};
    QTest::newRow("coordinates bold, trailing blank dropped")
        << normal << "SouradniceRB" << QStringList{"Q7 ", "-0.5", "2.25", "-3"} << true
        << "Q7 -0.5 2.25 -3 1" << QStringList{"SmazPoslSpeedBtn", "SmazVseBitBtn"};
    // In fold mode the name is wrapped in parentheses, and with no third edit the elevation is
    // stored as 0.
    QTest::newRow("fold: (A), no elevation")
        << int(DrawingMode::Fold) << "SouradniceRB" << QStringList{"A", "1", "2"} << false
        << "(A) 1 2 0 0" << QStringList{"SmazPosl"};
    QTest::newRow("rotation: Ao") << int(DrawingMode::Rotation) << "SouradniceRB"
                                  << QStringList{"Ao", "1", "2"} << false << "Ao 1 2 0 0"
                                  << QStringList{"SmazPosl"};
    // Construction mode stores style 2 and also enables the construction delete controls listed in
    // this row.
    QTest::newRow("construction: style 2")
        << int(DrawingMode::Construction) << "SouradniceRB" << QStringList{"A", "1", "2"} << false
        << "A 1 2 0 2" << QStringList{"SmazPosl", "SmazKonstr", "SmazKonstrSpeedBtn"};
    // A Czech user types a decimal comma.
    QTest::newRow("coordinates with decimal commas")
        << normal << "SouradniceRB" << QStringList{"A", "2,5", "-0,25", ",5"} << false
        << "A 2.5 -0.25 0.5 0" << QStringList{"SmazPosl"};
    QTest::newRow("on line p at 4,5") << normal << "PrimkaRB" << QStringList{"A", "p", "-", "4,5"}
                                      << false << "A 2.25 4.5 4.5 0" << QStringList{"SmazPosl"};
    QTest::newRow("on line p at 4") << normal << "PrimkaRB" << QStringList{"A", "p", "-", "4"}
                                    << false << "A 2 4 4 0" << QStringList{"SmazPosl"};
    // The plane's name goes in TretiE and z is computed from x and y through the plane a.
    QTest::newRow("in plane a") << normal << "RovinaRB" << QStringList{"A", "0.333", "0", "a"}
                                << false << "A 0.333 0 5.5 0" << QStringList{"SmazPosl"};
    QTest::newRow("in plane a, decimal comma")
        << normal << "RovinaRB" << QStringList{"A", "0,333", "0", "a"} << false << "A 0.333 0 5.5 0"
        << QStringList{"SmazPosl"};
    // K L and L K give the same midpoint ((0 + 2) / 2, (0 + 4) / 2, (0 + 6) / 2) = (1, 2, 3).
    QTest::newRow("midpoint of K L") << normal << "UseckaRB" << QStringList{"A", "K L"} << false
                                     << "A 1 2 3 0" << QStringList{"SmazPosl"};
    QTest::newRow("midpoint of L K") << normal << "UseckaRB" << QStringList{"M", "L K"} << false
                                     << "M 1 2 3 0" << QStringList{"SmazPosl"};
  }
  void okStoresThePoint() {
    QFETCH(int, mode);
    QFETCH(QString, radio);
    QFETCH(QStringList, texts);
    QFETCH(bool, bold);
    QFETCH(QString, stored);
    QFETCH(QStringList, enabled);
    // The scene adds point B first, so the new point is the second one and sits at index 2 of the
    // one-based list.
    AddScene();
    run->SetMode(static_cast<DrawingMode>(mode));
    test::Open(dialog);
    Choose(radio);
    Fill(texts);
    if (bold) Child<QCheckBox>(dialog, "TucneCB")->click();
    Child<QPushButton>(dialog, "OKBtn")->click();

    QCOMPARE(run->Messages(), QStringList{});
    QCOMPARE(dialog->validationState(), ObjectDialog::ValidationState::Accepted);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(doc().PointCount(), 2);
    const TPointRec& p = doc().Points[2];
    const QStringList f = stored.split(' ');
    QCOMPARE(QString::fromStdString(p.Name.Utf8()), f[0]);
    // Typed numbers are read as the program reads them.
    QCOMPARE(double(p.X.Value()), double(ParseReal(f[1].toStdString())));
    QCOMPARE(double(p.Y.Value()), double(ParseReal(f[2].toStdString())));
    QCOMPARE(double(p.Z.Value()), double(ParseReal(f[3].toStdString())));
    QCOMPARE(int(p.Style), f[4].toInt());
    // An empty log reads "$", and each stored point appends its name followed by "$".
    QCOMPARE(QString::fromStdString(doc().ActionLog.Text()), "$" + f[0] + "$");
    for (const QString& c : enabled) {
      bool found = false;
      // Each expected name is matched against every control's name; the found flag makes a
      // misspelt expectation fail instead of passing without any check.
      for (int i = 0; i < kControlCount; ++i) {
        const auto k = static_cast<Control>(i);
        if (QString::fromUtf8(ControlName(k).data()) == c) {
          found = true;
          QVERIFY2(run->program->commands.IsEnabled(k), qPrintable(c));
        }
      }
      QVERIFY2(found, qPrintable(c));
    }
    // A single new point must not enable PrunikBitBtn.
    QVERIFY(!run->program->commands.IsEnabled(Control::PrunikBitBtn));
    // The edits are emptied; the name edit keeps the name until shown again.
    QVERIFY(Edit("PrvniE")->text().isEmpty());
    QVERIFY(Edit("TretiE")->text().isEmpty());
  }

  void pointsOnALineAndInAPlaneAreListedThere() {
    AddScene();
    test::Open(dialog);
    Choose("PrimkaRB");
    Fill({"A", "p", "-", "4"});
    Child<QPushButton>(dialog, "OKBtn")->click();
    // Lines[1] is p, the first line the scene appends.
    QCOMPARE(int(doc().Lines[1].OnPointCount), 1);
    QCOMPARE(doc().Lines[1].OnPoint(1).Name.Bytes(), std::string("A"));
    test::Open(dialog);
    Choose("RovinaRB");
    Fill({"-", "1", "1", "a"});
    QCOMPARE(Edit("TretiE")->text(), QString("α"));  // the plane's letter shows as Greek
    Child<QPushButton>(dialog, "OKBtn")->click();
    QCOMPARE(QString::fromStdString(doc().Points[3].Name.Bytes()), QString("C"));
    // On plane a, x = 1 and y = 1 give z = 6 × (1 − 1/4 − 1/3) = 6 × 5/12 = 2.5.
    QCOMPARE(double(doc().Points[3].Z.Value()), 2.5);
    QCOMPARE(int(doc().Planes[1].OnPointCount), 1);
    // Only the plane that was named records the point; Planes[2] is b.
    QCOMPARE(int(doc().Planes[2].OnPointCount), 0);
  }

  // Texts that are refused: the message, the edit that gets the focus, and
  // nothing stored.
  void refusalsKeepTheDialogOpen_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    const int normal = int(DrawingMode::Normal);
    // Each row fails at exactly one check; the expected message and focused edit tell which check
    // ran first.
    QTest::newRow("empty name") << normal << "SouradniceRB" << QStringList{"", "1", "2", "3"}
                                << "Nejdříve něco zadej!"
                                << "JmenoE";
    QTest::newRow("empty x") << normal << "SouradniceRB" << QStringList{"A", "", "2", "3"}
                             << "Nejdříve něco zadej!"
                             << "PrvniE";
    QTest::newRow("x not a number")
        << normal << "SouradniceRB" << QStringList{"A", "x", "2", "3"} << "x není číslo!"
        << "PrvniE";
    QTest::newRow("two commas") << normal << "SouradniceRB" << QStringList{"A", "1", "1,,5", "3"}
                                << "1,,5 není číslo!"
                                << "DruhyE";
    QTest::newRow("a list, not a number")
        << normal << "SouradniceRB" << QStringList{"A", "1", "2", "1,2,3"} << "1,2,3 není číslo!"
        << "TretiE";
    QTest::newRow("elevation on a line, comma and point")
        << normal << "PrimkaRB" << QStringList{"A", "p", "-", "1,5.5"} << "1,5.5 není číslo!"
        << "TretiE";
    QTest::newRow("empty z") << normal << "SouradniceRB" << QStringList{"A", "1", "2", ""}
                             << "Nejdříve něco zadej!"
                             << "TretiE";
    // Both the name Ř and the x text 1e3 are bad, yet only the number is reported, so the numbers
    // are checked before the name's form; exponent notation is refused.
    QTest::newRow("edits before the name")
        << normal << "SouradniceRB" << QStringList{"Ř", "1e3", "2", "3"} << "1e3 není číslo!"
        << "PrvniE";
    QTest::newRow("name with a diacritic")
        << normal << "SouradniceRB" << QStringList{"Ř", "1", "2", "3"}
        << "Ř není vhodný název bodu!"
        << "JmenoE";
    // B is taken by the scene's point.
    QTest::newRow("name taken") << normal << "SouradniceRB" << QStringList{"B", "1", "2", "3"}
                                << "B již existuje!"
                                << "JmenoE";
    // A name with only an opening parenthesis is refused in fold mode.
    QTest::newRow("fold: a half-wrapped name")
        << int(DrawingMode::Fold) << "SouradniceRB" << QStringList{"(B", "1", "2"}
        << "(B není vhodný název bodu!"
        << "JmenoE";
    QTest::newRow("horizontal line") << normal << "PrimkaRB" << QStringList{"A", "h", "-", "1"}
                                     << "Přímka je rovnoběžná s průmětnou!"
                                     << "PrvniE";
    QTest::newRow("unknown line") << normal << "PrimkaRB" << QStringList{"A", "q", "-", "1"}
                                  << "Přímka nebo úsečka q ještě neexistuje!"
                                  << "PrvniE";
    // The message shows the plane's letter as the Greek letter the symbol font displays for it.
    QTest::newRow("unknown plane")
        << normal << "RovinaRB" << QStringList{"A", "1", "1", "c"} << "Rovina χ ještě neexistuje!"
        << "TretiE";
    QTest::newRow("vertical plane") << normal << "RovinaRB" << QStringList{"A", "1", "1", "b"}
                                    << "Rovina β je kolmá k průmětně!"
                                    << "TretiE";
    QTest::newRow("midpoint of a line")
        << normal << "UseckaRB" << QStringList{"A", "p"} << "Střed má jen úsečka, p je přímka!"
        << "PrvniE";
  }
  void refusalsKeepTheDialogOpen() {
    QFETCH(int, mode);
    QFETCH(QString, radio);
    QFETCH(QStringList, texts);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    AddScene();
    run->SetMode(static_cast<DrawingMode>(mode));
    test::Open(dialog);
    Choose(radio);
    Fill(texts);
    Child<QPushButton>(dialog, "OKBtn")->click();
    // Exactly one message is shown per refused OK.
    QCOMPARE(run->Messages(), QStringList{message});
    QCOMPARE(dialog->validationState(), ObjectDialog::ValidationState::Failed);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->focusWidget()->objectName(), focus);
    // Only B remains: the count stays 1, the log stays "$", p gains no point and the offered
    // letter stays A.
    QCOMPARE(doc().PointCount(), 1);
    QCOMPARE(QString::fromStdString(doc().ActionLog.Text()), QString("$"));
    QCOMPARE(int(doc().Lines[1].OnPointCount), 0);
    QCOMPARE(run->program->names.DefaultPointLetter, std::string("A"));
    QVERIFY(!run->program->commands.IsEnabled(Control::SmazPosl));
  }

  void offersTheNextFreeLetter() {
    test::Open(dialog);
    // No scene here, so A is offered and stored.
    Fill({"-", "1", "1", "1"});
    Child<QPushButton>(dialog, "OKBtn")->click();
    test::Open(dialog);
    QCOMPARE(Edit("JmenoE")->text(), QString("B"));
    // Added directly to the document, bypassing the dialog, while the dialog still offers B.
    doc().Points.Append() = test::MakePoint("C", 0, 0, 0);  // C exists
    Fill({"-", "2", "2", "2"});
    Child<QPushButton>(dialog, "OKBtn")->click();
    QCOMPARE(doc().Points[3].Name.Bytes(), std::string("B"));
    test::Open(dialog);
    // After B is stored, the next free letter skips the existing C.
    QCOMPARE(Edit("JmenoE")->text(), QString("D"));
    // Another name keeps the offer.
    Fill({"X", "3", "3", "3"});
    Child<QPushButton>(dialog, "OKBtn")->click();
    test::Open(dialog);
    QCOMPARE(Edit("JmenoE")->text(), QString("D"));
  }

  void stornoLeavesNoTrace() {
    // No scene is added, so p does not exist; Storno must close without running any check or
    // showing a message.
    test::Open(dialog);
    Choose("PrimkaRB");
    Fill({"A", "p", "-", "4"});
    Child<QPushButton>(dialog, "StornoBtn")->click();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->validationState(), ObjectDialog::ValidationState::Cancelled);
    QCOMPARE(doc().PointCount(), 0);
    QCOMPARE(QString::fromStdString(doc().ActionLog.Text()), QString("$"));
    QCOMPARE(run->program->names.DefaultPointLetter, std::string("A"));
    QVERIFY(Edit("JmenoE")->text().isEmpty());
    QVERIFY(Edit("PrvniE")->text().isEmpty());
    QVERIFY(Edit("TretiE")->text().isEmpty());
    // The mode stays; the name comes back when shown again.
    test::Open(dialog);
    QVERIFY(Radio("PrimkaRB")->isChecked());
    QCOMPARE(LabelText("PrvniLbl"), QString("Na přímce:"));
    QCOMPARE(Edit("JmenoE")->text(), QString("A"));
    // Esc does what Storno does.
    Fill({"A", "p", "-", "4"});
    // Escape closes the dialog the same way, with nothing stored.
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(doc().PointCount(), 0);
  }

  void outsideNormalModeThePlaneModeFallsBackToCoordinates() {
    test::Open(dialog);
    // The bold box is checked in normal mode and then cancelled, to show that a mode change clears
    // it.
    Choose("RovinaRB");
    Child<QCheckBox>(dialog, "TucneCB")->setChecked(true);
    Child<QPushButton>(dialog, "StornoBtn")->click();
    run->SetMode(DrawingMode::Construction);
    // In construction mode the plane radio is disabled, the choice falls back to coordinates,
    // TretiE is hidden with the plain font, and bold is cleared and disabled.
    test::Open(dialog);
    QVERIFY(!Radio("RovinaRB")->isEnabled());
    QVERIFY(!Radio("RovinaRB")->isChecked());
    QVERIFY(Radio("SouradniceRB")->isChecked());
    QCOMPARE(LabelText("TretiLbl"), QString("Osa Z:"));
    QVERIFY(!Visible("TretiE"));
    QVERIFY(!Edit("TretiE")->SymbolFont());
    auto* bold = Child<QCheckBox>(dialog, "TucneCB");
    QVERIFY(!bold->isChecked());
    QVERIFY(!bold->isEnabled());
    Fill({"-", "1", "2"});
    Child<QPushButton>(dialog, "OKBtn")->click();
    QCOMPARE(doc().PointCount(), 1);
    // The construction style overrides bold, and the hidden elevation is stored as 0.
    QCOMPARE(int(doc().Points[1].Style), 2);
    QCOMPARE(double(doc().Points[1].Z.Value()), 0.0);
  }

  void theCursorPointIsPlacedByTheNextClick() {
    test::Open(dialog);
    Choose("MysRB");
    // Only the elevation is typed; the offered name A is kept.
    Fill({"-", "-", "-", "2"});
    Child<QPushButton>(dialog, "OKBtn")->click();
    QVERIFY(!dialog->isVisible());
    // OK only arms the placement; the point is stored by the click in the drawing window.
    QCOMPARE(doc().PointCount(), 0);  // the click stores it
    QCOMPARE(run->program->view.clickMode, ClickMode::PlacePoint);
    QCOMPARE(run->windows->drawing().cursor().shape(), Qt::UpArrowCursor);
    // Pixel (459, 180) is the world point (2, -2) at the start.
    QTest::mouseClick(&run->windows->drawing(), Qt::LeftButton, {}, QPoint(399 + 60, 240 - 60));
    QCOMPARE(double(doc().Points[1].X.Value()), 2.0);
    QCOMPARE(double(doc().Points[1].Y.Value()), -2.0);
    QCOMPARE(double(doc().Points[1].Z.Value()), 2.0);
    // One click stores the point and disarms the placement.
    QCOMPARE(run->program->view.clickMode, ClickMode::None);
    QCOMPARE(QString::fromStdString(doc().ActionLog.Text()), QString("$A$"));
    // Drawn: the cross of the point is black at its place.
    QCOMPARE(run->windows->drawing().image().pixel(459, 180), qRgb(0, 0, 0));
  }

  void openingADialogBeforeTheClickGivesThePointUp() {
    test::Open(dialog);
    Choose("MysRB");
    Fill({"-", "-", "-", "1"});
    Child<QPushButton>(dialog, "OKBtn")->click();
    QCOMPARE(run->program->view.clickMode, ClickMode::PlacePoint);
    // Reopening the dialog while a placement is armed drops it: nothing is stored or logged, the
    // offer stays A and SmazPosl stays disabled.
    test::Open(dialog);
    QCOMPARE(doc().PointCount(), 0);
    QCOMPARE(QString::fromStdString(doc().ActionLog.Text()), QString("$"));
    QCOMPARE(Edit("JmenoE")->text(), QString("A"));
    QCOMPARE(run->program->view.clickMode, ClickMode::None);
    QVERIFY(!run->program->commands.IsEnabled(Control::SmazPosl));
    Child<QPushButton>(dialog, "StornoBtn")->click();
    // A click at the spot that would have placed the point now stores nothing.
    QTest::mouseClick(&run->windows->drawing(), Qt::LeftButton, {}, QPoint(459, 180));
    QCOMPARE(doc().PointCount(), 0);
  }

  void leavingTheNameEditChecksIt() {
    // Shown without test::Open, and the window is waited on until active, so focus changes produce
    // real focus-out events.
    dialog->show();
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    DialogEdit* name = Edit("JmenoE");
    name->setFocus();
    Type(name, "Ř");
    Edit("PrvniE")->setFocus();
    // QTRY_COMPARE waits, since the name check runs on the focus-out and may be delivered later;
    // the refused name keeps the focus.
    QTRY_COMPARE(run->Messages(), QStringList{"Ř není vhodný název bodu!"});
    QCOMPARE(QApplication::focusWidget(), name);
    QCOMPARE(dialog->validationState(), ObjectDialog::ValidationState::Failed);
    // Leaving for Storno checks nothing.
    run->messages.shown.clear();
    // Moving the focus to Storno skips the name check; the short wait gives a late check time to
    // show a message.
    Child<QPushButton>(dialog, "StornoBtn")->setFocus();
    QTest::qWait(20);
    QCOMPARE(run->Messages(), QStringList{});
    // In fold mode the accepted name is rewritten in the edit.
    Child<QPushButton>(dialog, "StornoBtn")->click();
    run->SetMode(DrawingMode::Fold);
    dialog->show();
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    name->setFocus();
    Type(name, "K");
    Edit("PrvniE")->setFocus();
    // In fold mode an accepted name is wrapped in parentheses in the edit, with no message.
    QTRY_COMPARE(name->text(), QString("(K)"));
    QCOMPARE(run->Messages(), QStringList{});
  }

  void theShortcutOpensTheModalDialog() {
    // Triggering the action runs the modal dialog's own event loop, so the timer's callback runs
    // inside it and presses OK; trigger returns only after the dialog closes.
    QTimer::singleShot(0, [this] {
      QCOMPARE(QApplication::activeModalWidget(), dialog);
      Fill({"-", "1", "2", "3"});
      Child<QPushButton>(dialog, "OKBtn")->click();
    });
    run->main().Action(Control::Bod)->trigger();
    QCOMPARE(doc().PointCount(), 1);
    QCOMPARE(doc().Points[1].Name.Bytes(), std::string("A"));
    QCOMPARE(double(doc().Points[1].Z.Value()), 3.0);
    QVERIFY(run->main().Button(Control::SmazPoslSpeedBtn)->isEnabled());
    QCOMPARE(run->main().Action(Control::Bod)->shortcut(), QKeySequence("Ctrl+F1"));
  }
};

}  // namespace tekra

int main(int argc, char** argv) {
  // An explicitly set platform is kept; otherwise the tests run offscreen.
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  // Called before the QApplication exists, while SetUpQtApplication runs after it is created.
  tekra::PrepareQtApplication();
  QApplication app(argc, argv);
  tekra::SetUpQtApplication();
  tekra::PointDialogTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "point_dialog_test.moc"
