// The plane dialog offscreen: its controls and two groups of mode buttons,
// the labels and fonts of the modes, the stored planes with their trace and
// principal lines and log entries, the refusals with focus, the offered
// letter, and the Greek letters of the name edits.
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "document/names.h"
#include "support/fixtures.h"
#include "ui/dialog_test_support.h"
#include "ui/dialogs/plane_dialog.h"

namespace tekra {

using test::Child;
using test::ClientRect;
using test::Type;

// Each test gets a fresh running program in init and drops it in cleanup, so documents, the action
// log and the offered plane letter never carry over between tests. The helpers drive the dialog
// the way a user does: Click presses mode buttons, Fill types into the edits and Ok presses the
// button that validates and stores.
class PlaneDialogTest : public QObject {
  Q_OBJECT

  std::unique_ptr<test::RunningProgram> run;
  // Found in the running program by init; it is valid only between init and cleanup.
  PlaneDialog* dialog = nullptr;

  Document& doc() { return run->doc(); }
  DialogEdit* Edit(const char* name) { return Child<DialogEdit>(dialog, name); }
  QRadioButton* Radio(const QString& name) {
    // Child takes a C string, so the object name is converted to Latin-1 bytes; all radio names
    // here are plain ASCII.
    return Child<QRadioButton>(dialog, name.toLatin1().constData());
  }
  QString LabelText(const char* name) { return Child<QLabel>(dialog, name)->text(); }

  // Points A (4, 0, 0), B (0, 0, 6), C (0, 3, 2) and E (2, 0, 3) on AB;
  // lines m (through A, direction (1, 1, 1)), n (parallel to m) and k (at
  // height 1 along x); the plane a (intercepts 4, 3, 6), stored as &a with
  // no trace record.
  void AddScene() {
    // E = A + 0.5·(B − A) = (4,0,0) + 0.5·(−4,0,6) = (2,0,3), so A, B and E are collinear; the
    // refusal "collinear points" depends on this.
    for (const auto& [n, x, y, z] : {std::tuple{"A", 4, 0, 0}, std::tuple{"B", 0, 0, 6},
                                     std::tuple{"C", 0, 3, 2}, std::tuple{"E", 2, 0, 3}})
      doc().Points.Append() = test::MakePoint(n, x, y, z);
    // m passes through (4,0,0), which is A, so A with m gives no unique plane ("point on the
    // line").
    doc().Lines.Append() = test::MakeLine("m", test::MakePoint("", 4, 0, 0), 1, 1, 1, "+");
    // n's direction (2,2,2) is 2·(1,1,1), parallel to m, which makes the "parallel lines" refusal.
    doc().Lines.Append() = test::MakeLine("n", test::MakePoint("", 0, 5, 0), 2, 2, 2, "+");
    doc().Lines.Append() = test::MakeLine("k", test::MakePoint("", 0, 0, 1), 1, 0, 0, "+");
    // From Base (0,0,6), U reaches (4,0,0) and V reaches (0,3,0), giving the intercepts 4, 3 and
    // 6; the normal U×V is (18, 24, 12).
    TPlaneRec& a = doc().Planes.Append();
    a.Name = StoredPlaneName("a");
    a.Base = test::MakePoint("", 0, 0, 6);
    a.U = {Real48(4.0L), Real48(0.0L), Real48(-6.0L)};
    a.V = {Real48(0.0L), Real48(3.0L), Real48(-6.0L)};
    a.Trace.Name = "+";
  }

  // Clicks in the given order; a disabled button fails the check, which returns only from this
  // helper.
  void Click(const QStringList& radios) {
    for (const QString& r : radios) {
      QRadioButton* b = Radio(r);
      QVERIFY2(b->isEnabled(), qPrintable(r));
      b->click();
    }
  }
  void Fill(const QStringList& texts) {
    // Order matches the texts columns of the data rows; "-" leaves that edit as it is, and a
    // shorter list fills only the first edits, so the name keeps the offered letter.
    const char* names[] = {"PrvniE", "DruhyE", "TretiE", "JmenoE"};
    for (int i = 0; i < 4 && i < texts.size(); ++i)
      if (texts[i] != "-") Type(Edit(names[i]), texts[i]);
  }
  void Ok() { Child<QPushButton>(dialog, "OKBtn")->click(); }

 private slots:
  // QVERIFY fails init here if the program built no plane dialog.
  void init() {
    run = std::make_unique<test::RunningProgram>();
    dialog = run->Find<PlaneDialog>();
    QVERIFY(dialog);
  }
  void cleanup() { run.reset(); }

  void hasItsCaptionPlaceAndControls() {
    test::Open(dialog);
    const test::ControlPlace places[] = {
        {"ZadaniGB", {8, 8, 145, 217}, "Zadání:"},
        {"BodyRB", {24, 24, 113, 17}, "Body"},
        {"BodaprimkaRB", {24, 48, 105, 17}, "Bodem a přímkou"},
        {"SouradniceRB", {24, 72, 105, 17}, "Souřadnicemi"},
        {"RovnobeznaRB", {24, 104, 105, 17}, "Rovnoběžná"},
        // The sub-options at their places in the frame (at 8, 8).
        {"RovPrimRB", {56, 120, 89, 17}, "s přímkou"},
        {"RovRovRB", {56, 136, 89, 17}, "s rovinou"},
        {"KolmaRB", {24, 160, 105, 17}, "Kolmá"},
        {"KolPrimRB", {56, 176, 89, 17}, "na přímku"},
        {"KolRovRB", {56, 192, 89, 17}, "na rovinu"},
        {"PrvniE", {224, 16, 41, 21}},
        {"DruhyE", {224, 48, 41, 21}},
        {"TretiE", {224, 80, 41, 21}},
        {"JmenoE", {224, 112, 41, 21}},
        {"TucneCB", {168, 144, 97, 17}, "Zobrazit tučně"},
        {"OKBtn", {176, 168, 75, 25}, "OK"},
        {"StornoBtn", {176, 200, 75, 25}, "Storno"},
    };
    const test::LabelPlace labels[] = {
        {"PrvniLbl", {168, 24}, "1. bod:"},
        {"DruhyLbl", {168, 56}, "2. bod:"},
        {"TretiLbl", {168, 88}, "3. bod:"},
        {"Jmenolbl", {168, 120}, "Jméno:"},
    };
    // A failed check inside the helper returns only from the helper, so the test stops here rather
    // than reading controls that may be missing.
    test::ExpectCaptionPlaceAndControls(dialog, "Rovina", {273, 231}, {2, 314}, places, labels);
    if (QTest::currentTestFailed()) return;
    QVERIFY(Radio("BodyRB")->isChecked());
    // Sub-options stay disabled until their parent mode, Rovnoběžná or Kolmá, is chosen.
    for (const char* sub : {"RovPrimRB", "RovRovRB", "KolPrimRB", "KolRovRB"})
      QVERIFY(!Radio(sub)->isEnabled());
    // The name is offered as a Greek letter and read as the Latin one.
    QVERIFY(Edit("JmenoE")->SymbolFont());
    QCOMPARE(Edit("JmenoE")->text(), QString("α"));
    QCOMPARE(Edit("JmenoE")->Text(), std::string("a"));
    // The dialog opens with focus on the first mode button, not on an edit.
    QCOMPARE(dialog->focusWidget(), static_cast<QWidget*>(Radio("BodyRB")));
  }

  // Buttons clicked in turn -> labels, third edit, symbol font of the second
  // edit, enabled sub-options, and what is checked.
  void modeButtons_data() {
    // Each row's clicks run in order; the later columns describe the state after the last click.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("labels");  // first, second, third ("" = hidden)
    QTest::addColumn<bool>("greek");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QStringList>("checked");
    QTest::newRow("point and line")
        << QStringList{"BodaprimkaRB"} << QStringList{"Bod:", "Přímka:", ""} << false
        << QStringList{} << QStringList{"BodaprimkaRB"};
    QTest::newRow("intercepts") << QStringList{"SouradniceRB"}
                                << QStringList{"Osa X:", "Osa Y:", "Osa Z:"} << false
                                << QStringList{} << QStringList{"SouradniceRB"};
    QTest::newRow("parallel") << QStringList{"RovnobeznaRB"}
                              << QStringList{"Přímkou:", "S přímkou:", ""} << false
                              << QStringList{"RovPrimRB", "RovRovRB"}
                              << QStringList{"RovnobeznaRB", "RovPrimRB"};
    // The second edit takes a plane name here, so it switches to the symbol font; the line
    // sub-options keep the Latin font.
    QTest::newRow("parallel to a plane")
        << QStringList{"RovnobeznaRB", "RovRovRB"} << QStringList{"Bodem:", "S rovinou:", ""}
        << true << QStringList{"RovPrimRB", "RovRovRB"} << QStringList{"RovnobeznaRB", "RovRovRB"};
    QTest::newRow("perpendicular")
        << QStringList{"KolmaRB"} << QStringList{"Bodem:", "Na přímku:", ""} << false
        << QStringList{"KolPrimRB", "KolRovRB"} << QStringList{"KolmaRB", "KolPrimRB"};
    // Going to the plane sub-option and back must restore the line labels and the Latin font.
    QTest::newRow("perpendicular to a plane, then to a line")
        << QStringList{"KolmaRB", "KolRovRB", "KolPrimRB"}
        << QStringList{"Bodem:", "Na přímku:", ""} << false << QStringList{"KolPrimRB", "KolRovRB"}
        << QStringList{"KolmaRB", "KolPrimRB"};
    QTest::newRow("to a plane") << QStringList{"KolmaRB", "KolRovRB"}
                                << QStringList{"Přímkou:", "Na rovinu:", ""} << true
                                << QStringList{"KolPrimRB", "KolRovRB"}
                                << QStringList{"KolmaRB", "KolRovRB"};
    // Returning to BodyRB unchecks the sub-option and disables both sub-groups again.
    QTest::newRow("back to points") << QStringList{"RovnobeznaRB", "RovRovRB", "BodyRB"}
                                    << QStringList{"1. bod:", "2. bod:", "3. bod:"} << false
                                    << QStringList{} << QStringList{"BodyRB"};
  }
  void modeButtons() {
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, labels);
    QFETCH(bool, greek);
    QFETCH(QStringList, enabled);
    QFETCH(QStringList, checked);
    test::Open(dialog);
    Click(clicks);
    QCOMPARE(LabelText("PrvniLbl"), labels[0]);
    QCOMPARE(LabelText("DruhyLbl"), labels[1]);
    // An empty third label means the third edit and its label are both hidden; any other value
    // means both are shown.
    QCOMPARE(!Edit("TretiE")->isHidden(), !labels[2].isEmpty());
    QCOMPARE(!Child(dialog, "TretiLbl")->isHidden(), !labels[2].isEmpty());
    if (!labels[2].isEmpty()) QCOMPARE(LabelText("TretiLbl"), labels[2]);
    QCOMPARE(Edit("DruhyE")->SymbolFont(), greek);
    for (const char* sub : {"RovPrimRB", "RovRovRB", "KolPrimRB", "KolRovRB"})
      QCOMPARE(Radio(sub)->isEnabled(), enabled.contains(sub));
    // Every button of both groups is checked, so exactly the listed ones are on; rows such as
    // "parallel" show that the sub-option group holds its own check beside the mode.
    for (const char* r : {"BodyRB", "BodaprimkaRB", "SouradniceRB", "RovnobeznaRB", "RovPrimRB",
                          "RovRovRB", "KolmaRB", "KolPrimRB", "KolRovRB"})
      QCOMPARE(Radio(r)->isChecked(), checked.contains(r));
  }

  // Mode, typed texts -> the plane's stored name and directions, the log and
  // how many lines and trace lines there are.
  void okStoresThePlane_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("texts");  // first, second, third, name
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("directions");  // U and V
    QTest::addColumn<QString>("log");
    QTest::addColumn<int>("lines");   // lines and trace lines added
    QTest::addColumn<int>("listed");  // points and lines listed in the plane
    // Intercepts 4, 3, 6 give U = (4,0,−6) and V = (0,3,−6), the same directions as a; two lines
    // are added, a principal line and the trace line.
    QTest::newRow("intercepts") << QStringList{"SouradniceRB"} << QStringList{"4", "3", "6", "-"}
                                << "&b"
                                << "4 0 -6 0 3 -6"
                                << "$h(6)&b$p&b$&b$" << 2 << 1;
    // Intercepts with decimal commas; the principal line's name carries a
    // decimal point, as the program writes numbers.
    QTest::newRow("intercepts, decimal commas")
        << QStringList{"SouradniceRB"} << QStringList{"4,5", "3", "6,5", "-"} << "&b"
        << "4.5 0 -6.5 0 3 -6.5"
        << "$h(6.5)&b$p&b$&b$" << 2 << 1;
    // U = A − B = (4,0,−6), the reverse of B − A, and V = A − C = (4,−3,−2).
    QTest::newRow("three points, U turned round")
        << QStringList{} << QStringList{"A", "B", "C", "c"} << "&c"
        << "4 0 -6 4 -3 -2"
        << "$p&c$&c$" << 1 << 2;
    // U runs from C to m's point: (4,0,0) − (0,3,2) = (4,−3,−2); V is m's direction.
    QTest::newRow("point and line")
        << QStringList{"BodaprimkaRB"} << QStringList{"C", "m", "-", "-"} << "&b"
        << "4 -3 -2 1 1 1"
        << "$p&b$&b$" << 1 << 2;
    // The plane holds m and runs parallel to k, so its directions are m's (1,1,1) and k's (1,0,0).
    QTest::newRow("parallel to a line")
        << QStringList{"RovnobeznaRB"} << QStringList{"m", "k", "-", "-"} << "&b"
        << "1 1 1 1 0 0"
        << "$p&b$&b$" << 1 << 1;
    QTest::newRow("parallel to the plane a")
        << QStringList{"RovnobeznaRB", "RovRovRB"} << QStringList{"C", "a", "-", "-"} << "&b"
        << "4 0 -6 0 3 -6"
        << "$p&b$&b$" << 1 << 1;
    // U is m's direction and V is a's normal: (4,0,−6)×(0,3,−6) = (0·(−6)+6·3, 0+24, 12−0) =
    // (18,24,12).
    QTest::newRow("perpendicular to the plane a")
        << QStringList{"KolmaRB", "KolRovRB"} << QStringList{"m", "a", "-", "d"} << "&d"
        << "1 1 1 18 24 12"
        << "$p&d$&d$" << 1 << 1;
  }
  void okStoresThePlane() {
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, texts);
    QFETCH(QString, name);
    QFETCH(QString, directions);
    QFETCH(QString, log);
    QFETCH(int, lines);
    QFETCH(int, listed);
    AddScene();
    // a already exists, so rows with "-" as the name accept the offered b and expect "&b".
    run->program->names.DefaultPlaneLetter = "b";
    test::Open(dialog);
    Click(clicks);
    Fill(texts);
    Ok();
    QCOMPARE(run->Messages(), QStringList{});
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->validationState(), ObjectDialog::ValidationState::Accepted);
    // Planes are indexed from 1: a is the first and the new plane the second.
    QCOMPARE(doc().PlaneCount(), 2);
    const TPlaneRec& pi = doc().Planes[2];
    QCOMPARE(QString::fromStdString(pi.Name.Bytes()), name);
    if (directions != "-") {
      const QStringList d = directions.split(' ');
      const Real48* c[] = {&pi.U.X, &pi.U.Y, &pi.U.Z, &pi.V.X, &pi.V.Y, &pi.V.Z};
      // Each Real48 is compared as a double against the row's six numbers, U first, then V.
      for (int i = 0; i < 6; ++i) QCOMPARE(double(c[i]->Value()), d[i].toDouble());
    }
    if (log != "-") QCOMPARE(QString::fromStdString(doc().ActionLog.Text()), log);
    // The scene holds three lines and no trace lines, so whatever is beyond 3 was added by OK.
    QCOMPARE(doc().LineCount() + doc().TraceLineCount(), 3 + lines);
    QCOMPARE(pi.OnPointCount + pi.OnLineCount, listed);
    // The trace line is named "p" plus the stored name, e.g. "p&b", the same token the log shows.
    QCOMPARE(pi.Trace.Name.Bytes(), "p" + pi.Name.Bytes());
    // Storing a plane must enable undo, delete all, and the commands that need a plane.
    for (Control c :
         {Control::SmazPosl, Control::SmazVseBitBtn, Control::SklopOtocSpeedBtn, Control::Prunik})
      QVERIFY(run->program->commands.IsEnabled(c));
    // The edits are emptied when the dialog hides.
    QVERIFY(Edit("PrvniE")->text().isEmpty());
    QVERIFY(Edit("JmenoE")->text().isEmpty());
  }

  // Each row gives the message shown and the edit that gets focus, so the user corrects that
  // field.
  void refusals_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("empty first") << QStringList{} << QStringList{"", "B", "C", "-"}
                                 << "Nejdříve něco zadej!"
                                 << "PrvniE";
    QTest::newRow("empty name") << QStringList{} << QStringList{"A", "B", "C", ""}
                                << "Nejdříve něco zadej!"
                                << "JmenoE";
    QTest::newRow("unknown point")
        << QStringList{} << QStringList{"A", "X", "C", "-"} << "Bod X ještě neexistuje!"
        << "DruhyE";
    QTest::newRow("a line where a point is needed")
        << QStringList{"BodaprimkaRB"} << QStringList{"m", "m", "-", "-"}
        << "Bod m ještě neexistuje!"
        << "PrvniE";
    QTest::newRow("intercept not a number")
        << QStringList{"SouradniceRB"} << QStringList{"4", "x", "6", "-"} << "x není číslo!"
        << "DruhyE";
    QTest::newRow("intercept with two commas")
        << QStringList{"SouradniceRB"} << QStringList{"4", "3", "6,,5", "-"} << "6,,5 není číslo!"
        << "TretiE";
    QTest::newRow("unknown plane")
        << QStringList{"RovnobeznaRB", "RovRovRB"} << QStringList{"A", "g", "-", "-"}
        << "Rovina γ ještě neexistuje!"
        << "DruhyE";
    // The name is shown in Greek, so the message writes the capital B as Β.
    QTest::newRow("capital name") << QStringList{} << QStringList{"A", "B", "C", "B"}
                                  << "\u0392 není vhodný název roviny!"  // B as Greek beta
                                  << "JmenoE";
    QTest::newRow("name taken") << QStringList{} << QStringList{"A", "B", "C", "a"}
                                << "Tato rovina již existuje!"
                                << "JmenoE";
    QTest::newRow("collinear points")
        << QStringList{} << QStringList{"A", "B", "E", "-"} << "Rovina není jednoznačně zadaná!"
        << "TretiE";
    QTest::newRow("point on the line")
        << QStringList{"BodaprimkaRB"} << QStringList{"A", "m", "-", "-"}
        << "Rovina není jednoznačně zadaná!"
        << "DruhyE";
    QTest::newRow("parallel lines")
        << QStringList{"RovnobeznaRB"} << QStringList{"m", "n", "-", "-"}
        << "Rovina není jednoznačně zadaná!"
        << "DruhyE";
  }
  // After a refusal nothing may be stored: one plane, the three scene lines, no trace line, the
  // log left at "$", and undo still disabled.
  void refusals() {
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, texts);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    AddScene();
    run->program->names.DefaultPlaneLetter = "b";
    test::Open(dialog);
    Click(clicks);
    Fill(texts);
    Ok();
    QCOMPARE(run->Messages(), QStringList{message});
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->validationState(), ObjectDialog::ValidationState::Failed);
    // Focus moves to the edit whose text was refused.
    QCOMPARE(dialog->focusWidget()->objectName(), focus);
    QCOMPARE(doc().PlaneCount(), 1);
    QCOMPARE(doc().LineCount(), 3);
    QCOMPARE(doc().TraceLineCount(), 0);
    QCOMPARE(QString::fromStdString(doc().ActionLog.Text()), QString("$"));
    QVERIFY(!run->program->commands.IsEnabled(Control::SmazPosl));
  }

  // K, L and M all have z = 2, so the plane is parallel to the ground: it is stored and the
  // warning is shown, but no trace line is made and the log has only the plane's entry.
  void aPlaneParallelToTheGroundHasNoTraceLine() {
    AddScene();
    doc().Points.Append() = test::MakePoint("K", 0, 0, 2);
    doc().Points.Append() = test::MakePoint("L", 1, 0, 2);
    doc().Points.Append() = test::MakePoint("M", 0, 1, 2);
    test::Open(dialog);
    Fill({"K", "L", "M", "h"});
    Ok();
    QCOMPARE(run->Messages(), QStringList{"Rovina η je rovnoběžná s rovinou průmětna!"});
    QCOMPARE(doc().PlaneCount(), 2);
    QCOMPARE(doc().TraceLineCount(), 0);
    QCOMPARE(QString::fromStdString(doc().ActionLog.Text()), QString("$&h$"));
  }

  // Without a preset letter the first plane is offered a; the next opening offers b, and Storno
  // must leave the document, the log and that offer unchanged.
  void offersTheNextLetterAndStornoLeavesNoTrace() {
    test::Open(dialog);
    Click({"SouradniceRB"});
    Fill({"4", "3", "6"});
    Ok();
    QCOMPARE(doc().Planes[1].Name.Bytes(), std::string("&a"));
    test::Open(dialog);
    QCOMPARE(Edit("JmenoE")->Text(), std::string("b"));
    QCOMPARE(Edit("JmenoE")->text(), QString("β"));
    QVERIFY(Radio("SouradniceRB")->isChecked());  // the mode stays
    Fill({"1", "2", "3", "x"});
    // Typing x shows it as ξ, since the name edit writes Latin letters as Greek.
    QCOMPARE(Edit("JmenoE")->text(), QString("ξ"));
    Child<QPushButton>(dialog, "StornoBtn")->click();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->validationState(), ObjectDialog::ValidationState::Cancelled);
    QCOMPARE(doc().PlaneCount(), 1);
    QCOMPARE(QString::fromStdString(doc().ActionLog.Text()), QString("$h(6)&a$p&a$&a$"));
    QVERIFY(Edit("PrvniE")->text().isEmpty());
    test::Open(dialog);
    QCOMPARE(Edit("JmenoE")->Text(), std::string("b"));
  }

  // The zero-delay timer fires inside the modal dialog's own event loop, so it fills the open
  // dialog; trigger returns only once the dialog closes.
  void theShortcutOpensTheModalDialog() {
    QTimer::singleShot(0, [this] {
      QCOMPARE(QApplication::activeModalWidget(), dialog);
      Click({"SouradniceRB"});
      Fill({"4", "3", "6"});
      Ok();
    });
    QCOMPARE(run->main().Action(Control::Rovina)->shortcut(), QKeySequence("Ctrl+F4"));
    run->main().Action(Control::Rovina)->trigger();
    QCOMPARE(doc().PlaneCount(), 1);
    QCOMPARE(QString::fromStdString(doc().ActionLog.Text()), QString("$h(6)&a$p&a$&a$"));
    // The trace line is drawn: the window is no longer only axes and white.
    const QImage& image = run->windows->drawing().image();
    // White and the 0xC0 grey count as background and axes; over 200 other pixels show the plane
    // was drawn.
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QRgb p = image.pixel(x, y);
        coloured += p != qRgb(255, 255, 255) && p != qRgb(0xC0, 0xC0, 0xC0);
      }
    QVERIFY(coloured > 200);
  }
};

}  // namespace tekra

// Runs offscreen unless QT_QPA_PLATFORM is already set; PrepareQtApplication comes before the
// QApplication is built and SetUpQtApplication after it.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  tekra::PrepareQtApplication();
  QApplication app(argc, argv);
  tekra::SetUpQtApplication();
  tekra::PlaneDialogTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "plane_dialog_test.moc"
