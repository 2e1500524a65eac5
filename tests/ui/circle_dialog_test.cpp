// The circle dialog offscreen: its controls and modes, the stored circles
// and ellipses, lengths typed as numbers or as two point names, the
// refusals with their focus, the name in rotation mode, and what it keeps.
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

#include "support/fixtures.h"
#include "ui/dialog_test_support.h"
#include "ui/dialogs/circle_dialog.h"

namespace tekra {

using test::Child;
using test::ClientRect;
using test::Type;

// Drives the circle dialog of a fully running program through its child widgets, found by object
// name. Each test gets a new program with the same scene from init, and cleanup discards it, so no
// circle, log entry or kept text passes from one test to the next.
class CircleDialogTest : public QObject {
  Q_OBJECT

  std::unique_ptr<test::RunningProgram> run;
  // Set by init from the running program. It is used only between init and cleanup, while run
  // holds that program.
  CircleDialog* dialog = nullptr;

  // Goes through run on each call, so it always means the current test's document.
  Document& doc() { return run->doc(); }
  DialogEdit* Edit(const char* name) { return Child<DialogEdit>(dialog, name); }
  QString LabelText(const char* name) { return Child<QLabel>(dialog, name)->text(); }

  // A (0, 0, 0), B (4, 0, 0), C (0, 4, 0), S (1, 1, 5), Q (4, 5, 0), K (3, 4, 9),
  // T (1, 1, 0) below S; the line p.
  void AddScene() {
    // Plan distances give the expected numbers: A, B, C lie on a circle of centre (2, 2) and
    // radius sqrt(8); Q is 3 and 4 from S in plan, so 5; A to K is also 5 in plan although K is 9
    // high. T shares S's plan point (1, 1), which makes A, T, S collinear in plan and S–T a zero
    // radius.
    for (const auto& [n, x, y, z] :
         {std::tuple{"A", 0, 0, 0}, std::tuple{"B", 4, 0, 0}, std::tuple{"C", 0, 4, 0},
          std::tuple{"S", 1, 1, 5}, std::tuple{"Q", 4, 5, 0}, std::tuple{"K", 3, 4, 9},
          std::tuple{"T", 1, 1, 0}})
      doc().Points.Append() = test::MakePoint(n, x, y, z);
    // Its trace name "+" adds no trace record; the line exists only so that the name "p" is taken.
    doc().Lines.Append() = test::MakeLine("p", test::MakePoint("", 0, 0, 0), 1, 1, 1, "+");
  }
  void Choose(const QString& radio) {
    Child<QRadioButton>(dialog, radio.toLatin1().constData())->click();
  }
  // Types into the first, second, third and name edits in that order. "-" leaves an edit
  // untouched, which is how rows skip the third edit in the modes that hide it, and a shorter list
  // fills fewer edits.
  void Fill(const QStringList& texts) {
    const char* names[] = {"PrvniE", "DruhyE", "TretiE", "JmenoE"};
    for (int i = 0; i < 4 && i < texts.size(); ++i)
      if (texts[i] != "-") Type(Edit(names[i]), texts[i]);
  }
  void Ok() { Child<QPushButton>(dialog, "OKBtn")->click(); }

 private slots:
  // Every test starts from the seven scene points, the line p and no circles.
  void init() {
    run = std::make_unique<test::RunningProgram>();
    dialog = run->Find<CircleDialog>();
    QVERIFY(dialog);
    AddScene();
  }
  // Dropping the program lets the next init start from an empty document.
  void cleanup() { run.reset(); }

  void hasItsCaptionPlaceAndControls() {
    test::Open(dialog);
    const test::ControlPlace places[] = {
        {"ZadaniRG", {8, 8, 145, 129}, "Zadání"},
        {"BodyRB", {24, 32, 113, 17}, "Body"},
        {"StredaBodRB", {24, 56, 113, 17}, "Středem a bodem"},
        {"StredaPolRB", {24, 80, 121, 17}, "Středem a poloměrem"},
        {"ElipsaRB", {24, 104, 113, 17}, "Elipsa"},
        {"PrvniE", {216, 16, 41, 21}},
        {"DruhyE", {216, 48, 41, 21}},
        {"TretiE", {216, 80, 41, 21}},
        {"JmenoE", {216, 112, 41, 21}},
        {"TucneCB", {16, 144, 97, 17}, "Zobrazit tučně"},
        {"OKBtn", {56, 168, 75, 25}, "OK"},
        {"StornoBtn", {136, 168, 75, 25}, "Storno"},
    };
    const test::LabelPlace labels[] = {
        {"PrvniLbl", {168, 24}, "1. bod:"},
        {"DruhyLbl", {168, 56}, "2. bod:"},
        {"TretiLbl", {168, 88}, "3. bod:"},
        {"JmenoLbl", {168, 120}, "Jméno:"},
    };
    test::ExpectCaptionPlaceAndControls(dialog, "Kružnice", {264, 204}, {1, 341}, places, labels);
    // Stops once the layout check has failed, so the lookups below don't run on controls that were
    // not found.
    if (QTest::currentTestFailed()) return;
    // On first opening the dialog is in three-points mode with an empty name.
    QVERIFY(Child<QRadioButton>(dialog, "BodyRB")->isChecked());
    QVERIFY(Edit("JmenoE")->text().isEmpty());
  }

  void modeButtons_data() {
    QTest::addColumn<QStringList>("clicks");
    // A hidden third edit shows as an empty third label in this table.
    QTest::addColumn<QStringList>("labels");  // first, second, third ("" = hidden)
    QTest::newRow("centre and point")
        << QStringList{"StredaBodRB"} << QStringList{"Střed:", "Bod:", ""};
    QTest::newRow("centre and radius")
        << QStringList{"StredaPolRB"} << QStringList{"Střed:", "Poloměr:", ""};
    QTest::newRow("ellipse") << QStringList{"ElipsaRB"}
                             << QStringList{"Střed:", "Osa a:", "Osa b:"};
    // Going back to points restores the point labels and shows the third edit again.
    QTest::newRow("ellipse, then points")
        << QStringList{"ElipsaRB", "BodyRB"} << QStringList{"1. bod:", "2. bod:", "3. bod:"};
  }
  void modeButtons() {
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, labels);
    test::Open(dialog);
    for (const QString& c : clicks) Choose(c);
    QCOMPARE(LabelText("PrvniLbl"), labels[0]);
    QCOMPARE(LabelText("DruhyLbl"), labels[1]);
    // The third edit and its label are shown only where a third label is expected, which is the
    // points and ellipse modes.
    QCOMPARE(!Edit("TretiE")->isHidden(), !labels[2].isEmpty());
    QCOMPARE(!Child(dialog, "TretiLbl")->isHidden(), !labels[2].isEmpty());
    if (!labels[2].isEmpty()) QCOMPARE(LabelText("TretiLbl"), labels[2]);
  }

  // Main-window mode, dialog mode, typed texts -> the stored circle.
  void okStoresTheCircle_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QStringList>("texts");  // first, second, third, name
    QTest::addColumn<bool>("bold");
    // The test splits this on spaces; style 0 is normal, 1 bold, 2 construction.
    QTest::addColumn<QString>("stored");  // name, centre x y z, R1, R2, style
    const int normal = int(DrawingMode::Normal);
    QTest::newRow("three points") << normal << "BodyRB" << QStringList{"A", "B", "C", "k"} << false
                                  << QString("k 2 2 0 %1 %1 0").arg(std::sqrt(8.0), 0, 'g', 17);
    // The centre S keeps its height 5, and the radius is the plan distance from S to Q.
    QTest::newRow("centre and point keeps the elevation")
        << normal << "StredaBodRB" << QStringList{"S", "Q", "-", "k"} << true << "k 1 1 5 5 5 1";
    QTest::newRow("radius from two point names")
        << normal << "StredaPolRB" << QStringList{"S", "A K", "-", "k2"} << false
        << "k2 1 1 5 5 5 0";
    QTest::newRow("ellipse") << normal << "ElipsaRB" << QStringList{"A", "3", "2", "e"} << false
                             << "e 0 0 0 3 2 0";
    // In rotation mode the typed name "k" is stored as "ko", and the log entry carries that name.
    QTest::newRow("rotation: ko") << int(DrawingMode::Rotation) << "StredaPolRB"
                                  << QStringList{"A", "1.5", "-", "k"} << false
                                  << "ko 0 0 0 1.5 1.5 0";
    QTest::newRow("radius with a decimal comma")
        << normal << "StredaPolRB" << QStringList{"A", "1,5", "-", "k"} << false
        << "k 0 0 0 1.5 1.5 0";
    QTest::newRow("ellipse, decimal commas")
        << normal << "ElipsaRB" << QStringList{"A", "3,5", "0,25", "e"} << false
        << "e 0 0 0 3.5 0.25 0";
    // Construction mode stores style 2 even though bold is ticked.
    QTest::newRow("construction") << int(DrawingMode::Construction) << "StredaPolRB"
                                  << QStringList{"A", "1", "-", "k"} << true << "k 0 0 0 1 1 2";
  }
  void okStoresTheCircle() {
    QFETCH(int, mode);
    QFETCH(QString, radio);
    QFETCH(QStringList, texts);
    QFETCH(bool, bold);
    QFETCH(QString, stored);
    // The mode is set before opening, so the dialog sees it when it is shown.
    run->SetMode(static_cast<DrawingMode>(mode));
    test::Open(dialog);
    Choose(radio);
    Fill(texts);
    if (bold) Child<QCheckBox>(dialog, "TucneCB")->setChecked(true);
    Ok();
    QCOMPARE(run->Messages(), QStringList{});
    QVERIFY(!dialog->isVisible());
    QCOMPARE(doc().CircleCount(), 1);
    const TCircleRec& k = doc().Circles[1];
    const QStringList f = stored.split(' ');
    QCOMPARE(QString::fromStdString(k.Name.Bytes()), f[0]);
    QCOMPARE(double(k.Centre.X.Value()), f[1].toDouble());
    QCOMPARE(double(k.Centre.Y.Value()), f[2].toDouble());
    QCOMPARE(double(k.Centre.Z.Value()), f[3].toDouble());
    // The expected radius goes through ToReal48 first, because the record keeps the radius at that
    // precision; 1.5 or sqrt(8) would otherwise differ from the stored value.
    QCOMPARE(double(k.R1.Value()), double(ToReal48(f[4].toDouble())));
    QCOMPARE(double(k.R2.Value()), double(ToReal48(f[5].toDouble())));
    QCOMPARE(int(k.Style), f[6].toInt());
    // One stored object gives the log "$name$"; an empty log reads "$".
    QCOMPARE(QString::fromStdString(doc().ActionLog.Text()), "$" + f[0] + "$");
    QVERIFY(run->program->commands.IsEnabled(Control::PrunikBitBtn));
    // Deleting construction objects is enabled only when the stored circle is a construction
    // object.
    QCOMPARE(run->program->commands.IsEnabled(Control::SmazKonstr), f[6] == "2");
    // A successful OK empties the edits.
    for (const char* e : {"PrvniE", "DruhyE", "TretiE", "JmenoE"}) QVERIFY(Edit(e)->Empty());
  }

  // Each row names the message shown and the edit that must hold the focus afterwards.
  void refusals_data() {
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("empty first") << "BodyRB" << QStringList{"", "B", "C", "k"}
                                 << "Nejdříve něco zadej!"
                                 << "PrvniE";
    QTest::newRow("unknown point")
        << "BodyRB" << QStringList{"A", "X", "C", "k"} << "Bod X ještě neexistuje!"
        << "DruhyE";
    QTest::newRow("empty third") << "BodyRB" << QStringList{"A", "B", "", "k"}
                                 << "Nejdříve něco zadej!"
                                 << "TretiE";
    QTest::newRow("one point name as a radius")
        << "StredaPolRB" << QStringList{"A", "B", "-", "k"} << "B není číslo ani existující úsečka!"
        << "DruhyE";
    QTest::newRow("radius with an unknown point")
        << "StredaPolRB" << QStringList{"A", "B Z", "-", "k"}
        << "B Z není číslo ani existující úsečka!"
        << "DruhyE";
    // "2,,5" has two commas, so it is not a number, and as a single name it is no segment either.
    QTest::newRow("second axis not a length") << "ElipsaRB" << QStringList{"A", "3", "2,,5", "k"}
                                              << "2,,5 není číslo ani existující úsečka!"
                                              << "TretiE";
    QTest::newRow("empty name") << "BodyRB" << QStringList{"A", "B", "C", ""}
                                << "Nejdříve něco zadej!"
                                << "JmenoE";
    QTest::newRow("name with a capital")
        << "BodyRB" << QStringList{"A", "B", "C", "K"} << "K není vhodný název kružnice."
        << "JmenoE";
    QTest::newRow("name of a line")
        << "BodyRB" << QStringList{"A", "B", "C", "p"} << "p již existuje!"
        << "JmenoE";
    // A, T and S fall on one plan line because T and S share the plan point (1, 1).
    QTest::newRow("collinear points")
        << "BodyRB" << QStringList{"A", "T", "S", "k"} << "Body leží v půdorysu na jedné přímce!"
        << "TretiE";
    QTest::newRow("zero radius") << "StredaPolRB" << QStringList{"A", "0", "-", "k"}
                                 << "Velikost musí být větší než nula!"
                                 << "DruhyE";
    // T is 5 below S but at the same plan point, so the plan radius is 0.
    QTest::newRow("point above the centre")
        << "StredaBodRB" << QStringList{"S", "T", "-", "k"} << "Velikost musí být větší než nula!"
        << "DruhyE";
  }
  // A refused OK leaves the dialog open in the Failed state, stores nothing and leaves the
  // intersection command disabled.
  void refusals() {
    QFETCH(QString, radio);
    QFETCH(QStringList, texts);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    test::Open(dialog);
    Choose(radio);
    Fill(texts);
    Ok();
    QCOMPARE(run->Messages(), QStringList{message});
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->validationState(), ObjectDialog::ValidationState::Failed);
    QCOMPARE(dialog->focusWidget()->objectName(), focus);
    QCOMPARE(doc().CircleCount(), 0);
    QCOMPARE(QString::fromStdString(doc().ActionLog.Text()), QString("$"));
    QVERIFY(!run->program->commands.IsEnabled(Control::Prunik));
  }

  // Storno hides the dialog without storing anything, but its mode and texts stay for the next
  // opening; pressing OK on them then makes the ellipse.
  void stornoKeepsTheTextsAndStoresNothing() {
    test::Open(dialog);
    Choose("ElipsaRB");
    Fill({"A", "3", "2", "e"});
    Child<QPushButton>(dialog, "StornoBtn")->click();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->validationState(), ObjectDialog::ValidationState::Cancelled);
    QCOMPARE(doc().CircleCount(), 0);
    QCOMPARE(QString::fromStdString(doc().ActionLog.Text()), QString("$"));
    test::Open(dialog);
    QVERIFY(Child<QRadioButton>(dialog, "ElipsaRB")->isChecked());
    QCOMPARE(Edit("DruhyE")->text(), QString("3"));
    QCOMPARE(Edit("JmenoE")->text(), QString("e"));
    Ok();  // the kept texts make the ellipse
    QCOMPARE(doc().CircleCount(), 1);
  }

  // Real activation and focus changes are used because the name is checked when its edit loses
  // focus. QTRY_COMPARE waits for the event loop to deliver those focus events.
  void leavingTheNameEditChecksAndDecoratesIt() {
    run->SetMode(DrawingMode::Rotation);
    dialog->show();
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    DialogEdit* name = Edit("JmenoE");
    name->setFocus();
    Type(name, "k");
    Edit("PrvniE")->setFocus();
    QTRY_COMPARE(name->text(), QString("ko"));
    QCOMPARE(run->Messages(), QStringList{});
    name->setFocus();
    Type(name, "K");
    Edit("DruhyE")->setFocus();
    QTRY_COMPARE(run->Messages(), QStringList{"K není vhodný název kružnice."});
    // After the refusal the focus is back in the name edit.
    QCOMPARE(QApplication::focusWidget(), name);
  }

  // The modal dialog blocks trigger() until it closes, so the zero timer acts from inside the
  // dialog's own event loop: it checks the dialog is the modal widget, fills it and presses OK.
  void theShortcutOpensTheModalDialog() {
    QTimer::singleShot(0, [this] {
      QCOMPARE(QApplication::activeModalWidget(), dialog);
      Fill({"A", "B", "C", "k"});
      Ok();
    });
    QCOMPARE(run->main().Action(Control::Kruznice)->shortcut(), QKeySequence("Ctrl+F5"));
    run->main().Action(Control::Kruznice)->trigger();
    QCOMPARE(doc().CircleCount(), 1);
    QVERIFY(run->main().Button(Control::PrunikBitBtn)->isEnabled());
  }
};

}  // namespace tekra

int main(int argc, char** argv) {
  // The offscreen platform is used unless the environment already names one.
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  // Preparation runs before the QApplication exists and set-up after it.
  tekra::PrepareQtApplication();
  QApplication app(argc, argv);
  tekra::SetUpQtApplication();
  tekra::CircleDialogTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "circle_dialog_test.moc"
