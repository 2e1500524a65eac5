// What the dialogs do when the focus leaves an edit, driven as the user
// drives them: OK clicked or Enter pressed with the focus still in the edit
// acts as if the edit had been left first (the name proposed on leaving is
// there), a dialog closed with Esc opens again without a stale edit, and an
// empty edit left for a mode button says nothing.
#include <QPushButton>
#include <QRadioButton>

#include "document/names.h"
#include "program/create_line.h"
#include "program/create_plane.h"
#include "program/create_point.h"
#include "ui/dialog_test_support.h"

namespace tekra {

using test::Child;
using test::Type;

// Each test row gets a fresh running program holding the same scene. It then drives one dialog
// only through clicks and keys on named child widgets. It checks the outcome through the program's
// messages, the dialog's validation state and the objects in the document.
class DialogFocusTest : public QObject {
  Q_OBJECT

  std::unique_ptr<test::RunningProgram> run;

  Document& doc() { return run->doc(); }

  // Fills a PointRequest and creates the point. A failed QVERIFY here returns from this helper
  // only, but the failure is still recorded against the running test.
  void AddPoint(const char* name, long double x, long double y, long double z) {
    PointRequest r;
    r.name = name;
    r.x = x;
    r.y = y;
    r.z = z;
    QVERIFY(!ShowCreated(*run->program, run->main(), CreatePoint(*run->program, r)));
  }
  // Both end points must already be in the document, so AddScene creates every point before any
  // line.
  void AddLine(const char* name, const char* first, const char* second) {
    LineRequest r;
    r.first = first;
    r.second = second;
    r.name = name;
    QVERIFY(!ShowCreated(*run->program, run->main(), CreateLine(*run->program, r)));
  }
  // A (2, 3, 4) and D (2, -1, 0) on p; B (3, 0, 4) and C (1.5, 0, 2) on q
  // through the origin; E (2, 2, 2) in the plane a, x + y + z = 6; Go, a
  // rotated point in the projection plane.
  void AddScene() {
    AddPoint("A", 2, 3, 4);
    AddPoint("B", 3, 0, 4);
    AddPoint("C", 1.5L, 0, 2);
    AddPoint("D", 2, -1, 0);
    AddPoint("E", 2, 2, 2);
    AddPoint("Go", 1, 1, 0);
    // p is built from A and D, and q from B and C.
    AddLine("p", "A", "D");
    AddLine("q", "B", "C");
    PlaneRequest a;
    a.mode = PlaneMode::Intercepts;
    a.name = "a";
    // In Intercepts mode the three texts are the axis intercepts, so "6" three times gives x + y +
    // z = 6. E (2, 2, 2) sums to 6, which puts it in a.
    a.first = a.second = a.third = "6";
    QVERIFY(!ShowCreated(*run->program, run->main(), CreatePlane(*run->program, a)));
    // An empty list means that building the scene reported no message at all.
    QCOMPARE(run->Messages(), QStringList{});
  }

  // The mode arrives as an int because the data columns store it that way. It is cast back here
  // before the main window switches to it.
  ObjectDialog* Open(const QString& caption, int mode, const QStringList& clicks) {
    run->SetMode(static_cast<DrawingMode>(mode));
    ObjectDialog* dialog = test::DialogTitled(*run, caption);
    test::OpenActive(dialog);
    for (const QString& c : clicks) {
      auto* r = Child<QRadioButton>(dialog, qPrintable(c));
      // A disabled button would ignore the click and the row would test the wrong mode. So the
      // whole run stops with qFatal instead of recording a failure.
      if (!r->isEnabled()) qFatal("%s is disabled", qPrintable(c));
      r->click();
    }
    return dialog;
  }
  // Each "Edit=text" in turn: the user clicks into the edit (leaving the
  // one before) and types; the focus stays in the last one.
  DialogEdit* Fill(ObjectDialog* dialog, const QStringList& fills) {
    DialogEdit* edit = nullptr;
    for (const QString& f : fills) {
      // The text is split at its first '='. For example, "DruhyE=q" clicks into DruhyE and types
      // "q", while "PrvniE=" clicks into PrvniE and types nothing.
      const int eq = f.indexOf('=');
      edit = Child<DialogEdit>(dialog, qPrintable(f.left(eq)));
      // A real mouse click moves the focus, so the previous edit is left and its leave handling
      // runs. processEvents lets that work finish before the next edit is typed into.
      QTest::mouseClick(edit, Qt::LeftButton);
      QCoreApplication::processEvents();
      Type(edit, f.mid(eq + 1));
    }
    return edit;
  }
  // Whether the document holds an object of that kind and name.
  bool Holds(const QString& kind, const QString& name) {
    const std::string n = name.toStdString();
    if (kind == "point") return FindPoint(doc(), n).has_value();
    if (kind == "line") return FindLine(doc(), n).has_value();
    if (kind == "segment") return FindSegment(doc(), n).has_value();
    if (kind == "circle") return FindCircle(doc(), n).has_value();
    // An unknown kind aborts the run. The return after it only satisfies the compiler.
    qFatal("no kind %s", qPrintable(kind));
    return false;
  }

 private slots:
  // Each data row starts from a new program and scene. This is why an object created by an earlier
  // row, such as (B), is absent again, which the check before OK in each row relies on.
  void init() {
    run = std::make_unique<test::RunningProgram>();
    AddScene();
  }
  void cleanup() { run.reset(); }

  // Dialog, main-window mode, mode buttons, the edits filled in turn (the
  // focus stays in the last), and the object OK then creates, confirmed
  // with the mouse or with Enter.
  void okWithTheFocusInAnEditActsAsIfItWasLeft_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("fills");
    QTest::addColumn<bool>("enter");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    // The modes are stored as plain ints so they fit the int column.
    const int normal = int(DrawingMode::Normal);
    const int fold = int(DrawingMode::Fold);
    const int rotation = int(DrawingMode::Rotation);
    // what only names the test row; caption picks the dialog, and kind and name give the object
    // expected after OK.
    struct Row {
      const char* caption;
      const char* what;
      int mode;
      QStringList clicks, fills;
      const char* kind;
      const char* name;
    };
    // The expected names are those proposed on leaving an edit. For example, folding B must create
    // "(B)" and rotating it "Bo", without the user typing either.
    const Row rows[] = {
        {"Sklop nebo otoč",
         "fold B, its line typed first",
         normal,
         {"SklopeniRB", "BodRB"},
         {"DruhyE=q", "PrvniE=B"},
         "point",
         "(B)"},
        {"Sklop nebo otoč",
         "rotate B, its line typed first",
         normal,
         {"OtoceniRB", "BodRB"},
         {"DruhyE=q", "PrvniE=B"},
         "point",
         "Bo"},
        {"Sklop nebo otoč",
         "fold q",
         normal,
         {"SklopeniRB", "PrimkaRB"},
         {"PrvniE=q"},
         "line",
         "(q)"},
        {"Sklop nebo otoč",
         "rotate q",
         normal,
         {"OtoceniRB", "PrimkaRB"},
         {"PrvniE=q"},
         "line",
         "qo"},
        {"Sklop nebo otoč",
         "rotate Go back into a",
         normal,
         {"OtoceniRB", "BodRB"},
         {"DruhyE=a", "PrvniE=Go"},
         "point",
         "G"},
        {"Přímka",
         "principal line through E",
         normal,
         {"RovinaRB"},
         {"DruhyE=a", "PrvniE=E"},
         "line",
         "h(2)&a"},
        {"Přímka",
         "line b in fold mode",
         fold,
         {"BodyRB"},
         {"PrvniE=A", "DruhyE=B", "JmenoE=b"},
         "line",
         "(b)"},
        {"Bod",
         "point G in fold mode",
         fold,
         {"SouradniceRB"},
         {"PrvniE=1", "DruhyE=2", "JmenoE=G"},
         "point",
         "(G)"},
        {"Kružnice",
         "circle k in rotation mode",
         rotation,
         {"StredaPolRB"},
         {"PrvniE=A", "DruhyE=3", "JmenoE=k"},
         "circle",
         "ko"},
        {"Průnik",
         "X in fold mode",
         fold,
         {"PrimkyRB"},
         {"PrvniE=p", "DruhyE=q", "TretiE=X"},
         "point",
         "(X)"},
        {"Úsečka",
         "perpendicular to its foot",
         normal,
         {"VelikostRB", "KolmaRB"},
         {"Bod1E=A", "Bod2E=F", "PrimE=q"},
         "segment",
         "A F"},
    };
    // Each row is run twice, once with the mouse and once with Enter. The 11 rows therefore give
    // 22 data rows, such as "Sklop nebo otoč: fold q, Enter".
    for (const Row& r : rows) {
      for (const bool enter : {false, true}) {
        // Caption and name hold Czech letters and are read as UTF-8; kind is plain ASCII.
        QTest::addRow("%s: %s, %s", r.caption, r.what, enter ? "Enter" : "mouse")
            << QString::fromUtf8(r.caption) << r.mode << r.clicks << r.fills << enter
            << QString::fromLatin1(r.kind) << QString::fromUtf8(r.name);
      }
    }
  }
  void okWithTheFocusInAnEditActsAsIfItWasLeft() {
    QFETCH(QString, caption);
    QFETCH(int, mode);
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, fills);
    QFETCH(bool, enter);
    QFETCH(QString, kind);
    QFETCH(QString, name);
    ObjectDialog* dialog = Open(caption, mode, clicks);
    DialogEdit* last = Fill(dialog, fills);
    // The focus must still be in the last edit, so its leave handling has not yet run when OK
    // comes.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(last));
    // The object must be absent before confirming, so finding it afterwards can only come from
    // this OK.
    QVERIFY(!Holds(kind, name));
    // Enter is sent to the edit itself, not to the dialog or its button.
    if (enter)
      QTest::keyClick(last, Qt::Key_Return);
    else
      QTest::mouseClick(Child<QPushButton>(dialog, "OKBtn"), Qt::LeftButton);
    // Success means no message was shown, the dialog has closed as Accepted, and the proposed name
    // exists.
    QCOMPARE(run->Messages(), QStringList{});
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->validationState(), ObjectDialog::ValidationState::Accepted);
    QVERIFY2(Holds(kind, name), qPrintable(kind + " " + name));
  }

  // Dialog, mode buttons, the edit typed into before Esc, and the mode
  // button clicked after the dialog is opened again.
  void escThenReopenStartsClean_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("button");
    // After reopening, clicking a mode button moves the focus out of an edit. A stale text or a
    // stale pending check from before Esc would then report something.
    QTest::newRow("fold/rotate") << "Sklop nebo otoč" << QStringList{} << "PrvniE=B"
                                 << "OtoceniRB";
    QTest::newRow("fold/rotate, the name") << "Sklop nebo otoč" << QStringList{} << "JmenoE=(B)"
                                           << "PrimkaRB";
    QTest::newRow("line") << "Přímka" << QStringList{} << "PrvniE=A"
                          << "RovnobezkaRB";
    QTest::newRow("segment") << "Úsečka" << QStringList{"VelikostRB"} << "PrimE=q"
                             << "KolmaRB";
    QTest::newRow("point") << "Bod" << QStringList{} << "JmenoE=H"
                           << "MysRB";
    QTest::newRow("circle") << "Kružnice" << QStringList{} << "JmenoE=k"
                            << "ElipsaRB";
    QTest::newRow("intersection") << "Průnik" << QStringList{} << "DruhyE=q"
                                  << "PrimKruzRB";
  }
  void escThenReopenStartsClean() {
    QFETCH(QString, caption);
    QFETCH(QStringList, clicks);
    QFETCH(QString, edit);
    QFETCH(QString, button);
    ObjectDialog* dialog = Open(caption, int(DrawingMode::Normal), clicks);
    DialogEdit* e = Fill(dialog, {edit});
    // Esc goes to the edit while it still has the focus, so the edit is never left before the
    // dialog closes.
    QTest::keyClick(e, Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->validationState(), ObjectDialog::ValidationState::Cancelled);
    test::OpenActive(dialog);
    auto* b = Child<QRadioButton>(dialog, qPrintable(button));
    // The button is clicked on its caption, as a user clicks it.
    test::ClickCaption(b);
    QVERIFY(b->isChecked());
    // qWait(0) and processEvents let any queued or deferred message be shown before the list is
    // checked.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    QCOMPARE(run->Messages(), QStringList{});
    // A message box or an accept would close the dialog; it must still be open.
    QVERIFY(dialog->isVisible());
  }

  // Dialog, mode buttons, the edit clicked into (emptied), and the mode
  // button clicked next.
  void anEmptyEditLeftForAModeButtonSaysNothing_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("button");
    QTest::newRow("fold/rotate, first, operation") << "Sklop nebo otoč" << QStringList{} << "PrvniE"
                                                   << "OtoceniRB";
    QTest::newRow("fold/rotate, first, object") << "Sklop nebo otoč" << QStringList{} << "PrvniE"
                                                << "PrimkaRB";
    QTest::newRow("fold/rotate, name") << "Sklop nebo otoč" << QStringList{} << "JmenoE"
                                       << "OtoceniRB";
    QTest::newRow("line, point") << "Přímka" << QStringList{} << "PrvniE"
                                 << "RovnobezkaRB";
    QTest::newRow("line, name") << "Přímka" << QStringList{"RovnobezkaRB"} << "JmenoE"
                                << "BodyRB";
    QTest::newRow("segment, line") << "Úsečka" << QStringList{"VelikostRB"} << "PrimE"
                                   << "RovnobeznaRB";
    QTest::newRow("point, name") << "Bod" << QStringList{} << "JmenoE"
                                 << "UseckaRB";
    QTest::newRow("circle, name") << "Kružnice" << QStringList{} << "JmenoE"
                                  << "StredaBodRB";
    QTest::newRow("intersection, second") << "Průnik" << QStringList{} << "DruhyE"
                                          << "KruzniceRB";
    QTest::newRow("intersection, result") << "Průnik" << QStringList{} << "TretiE"
                                          << "RovinyRB";
  }
  void anEmptyEditLeftForAModeButtonSaysNothing() {
    QFETCH(QString, caption);
    QFETCH(QStringList, clicks);
    QFETCH(QString, edit);
    QFETCH(QString, button);
    ObjectDialog* dialog = Open(caption, int(DrawingMode::Normal), clicks);
    // Appending "=" to the edit name gives an empty text, so the edit is only clicked into and
    // left empty.
    DialogEdit* e = Fill(dialog, {edit + "="});
    QVERIFY(e->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(e));
    auto* b = Child<QRadioButton>(dialog, qPrintable(button));
    test::ClickCaption(b);
    QVERIFY(b->isChecked());
    QTest::qWait(0);
    QCoreApplication::processEvents();
    QCOMPARE(run->Messages(), QStringList{});
    // Pending means the dialog was neither accepted nor cancelled by the mode change.
    QCOMPARE(dialog->validationState(), ObjectDialog::ValidationState::Pending);
    // Left for another edit, it is still reported at once.
    QTest::mouseClick(e, Qt::LeftButton);
    QCoreApplication::processEvents();
    // The first visible other edit in findChildren order is used, and only one click is made.
    for (DialogEdit* other : dialog->findChildren<DialogEdit*>()) {
      if (other != e && other->isVisible()) {
        QTest::mouseClick(other, Qt::LeftButton);
        break;
      }
    }
    // QTRY_COMPARE polls until exactly one message has appeared, because the report may come after
    // the click returns.
    QTRY_COMPARE(run->Messages(), QStringList{"Nejdříve něco zadej!"});
    // After the report the focus is back in the empty edit rather than in the edit that was
    // clicked.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(e));
  }
};

}  // namespace tekra

// The offscreen platform is used unless QT_QPA_PLATFORM is already set, so the tests run without a
// display.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  // PrepareQtApplication runs before the QApplication is constructed, and SetUpQtApplication runs
  // after it.
  tekra::PrepareQtApplication();
  QApplication app(argc, argv);
  tekra::SetUpQtApplication();
  tekra::DialogFocusTest test;
  // qExec runs init, each test slot once per data row, then cleanup, and returns the number of
  // failures as the exit code.
  return QTest::qExec(&test, argc, argv);
}
#include "dialog_focus_test.moc"
