// A script played without windows starts from the program the windows set
// up, and reads a typed word as the dialogs' edits keep it.
#include <QtTest>

#include "dialog_test_support.h"
#include "document/drawing_file.h"
#include "program/form_model.h"
#include "program/script_player.h"
#include "ui/dialogs/dialog_edit.h"

namespace tekra {

class ScriptPlayerTest : public QObject {
  Q_OBJECT

 private slots:
  // What the windows set up in the program when they are made and shown,
  // as a script shows them, is what a script without them starts from:
  // the drawing window's size, its view, the 3D view, the offered names,
  // the commands, and the file the empty drawing saves to.
  void withoutWindowsTheProgramStartsAsWithThem() {
    test::RunningProgram run;
    QCoreApplication::processEvents();
    Program alone;
    FormSet forms(alone);
    SetUpWithoutWindows(alone);

    const ViewState& a = run.program->view;
    const ViewState& b = alone.view;
    QCOMPARE(b.ViewWidth, a.ViewWidth);
    QCOMPARE(b.ViewHeight, a.ViewHeight);
    QCOMPARE(b.ViewWidth, 799);
    QCOMPARE(b.ViewHeight, 481);
    QCOMPARE(b.CentreX, a.CentreX);
    QCOMPARE(b.CentreY, a.CentreY);
    QCOMPARE(b.Unit, a.Unit);
    QCOMPARE(b.ZoomStep, a.ZoomStep);
    QVERIFY(b.AxisColour == a.AxisColour);
    QCOMPARE(b.XLabelLeft, a.XLabelLeft);
    QCOMPARE(b.YLabelTop, a.YLabelTop);
    QVERIFY(b.clickMode == a.clickMode);
    const View3DState& a3 = run.program->view3d;
    const View3DState& b3 = alone.view3d;
    QCOMPARE(b3.ClientWidth, a3.ClientWidth);
    QCOMPARE(b3.ClientHeight, a3.ClientHeight);
    QCOMPARE(b3.Origin3DX, a3.Origin3DX);
    QCOMPARE(b3.Origin3DY, a3.Origin3DY);
    QVERIFY(b3.ObliqueX == a3.ObliqueX);
    QVERIFY(b3.ObliqueY == a3.ObliqueY);
    QCOMPARE(alone.names.DefaultPointLetter, run.program->names.DefaultPointLetter);
    QCOMPARE(alone.names.DefaultLineLetter, run.program->names.DefaultLineLetter);
    QCOMPARE(alone.names.DefaultPlaneLetter, run.program->names.DefaultPlaneLetter);
    for (int c = 0; c < kControlCount; ++c)
      QVERIFY2(alone.commands.IsEnabled(static_cast<Control>(c)) ==
                   run.program->commands.IsEnabled(static_cast<Control>(c)),
               ControlName(static_cast<Control>(c)).data());
    QCOMPARE(alone.unsaved, run.program->unsaved);
    QTemporaryDir folder;
    const std::string withWindows = folder.filePath("a.tkr").toStdString();
    const std::string without = folder.filePath("b.tkr").toStdString();
    QVERIFY(!WriteDrawingFile(run.doc(), withWindows));
    QVERIFY(!WriteDrawingFile(alone.doc(), without));
    QFile fa(QString::fromStdString(withWindows)), fb(QString::fromStdString(without));
    QVERIFY(fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly));
    QCOMPARE(fb.readAll(), fa.readAll());
  }

  // A word typed into an edit is read back as the edit keeps it: at most
  // 32767 UTF-16 units, Greek letters of the symbol font as Latin ones.
  void typedWordsAsTheEditKeepsThem_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("symbol");
    const QString latin = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    QString greek;
    for (char32_t c = 0x391; c <= 0x3C9; ++c) greek += QChar(static_cast<char16_t>(c));
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    for (bool symbol : {false, true}) {
      const char* font = symbol ? " (symbol font)" : "";
      QTest::addRow("latin%s", font) << latin << symbol;
      QTest::addRow("greek%s", font) << greek << symbol;
      QTest::addRow("czech%s", font) << QStringLiteral("Žluťoučký kůň 1,5 (A')") << symbol;
      QTest::addRow("long%s", font) << QString(40000, QLatin1Char('x')) << symbol;
      QTest::addRow("pair cut%s", font) << QString(32766, QLatin1Char('a')) + smile << symbol;
      QTest::addRow("pair kept%s", font) << QString(32765, QLatin1Char('a')) + smile << symbol;
    }
  }
  void typedWordsAsTheEditKeepsThem() {
    QFETCH(QString, typed);
    QFETCH(bool, symbol);
    DialogEdit edit;
    edit.SetSymbolFont(symbol);
    edit.SetText(typed.toStdString());
    QCOMPARE(QString::fromStdString(TypedIntoEdit(typed.toStdString(), symbol)),
             QString::fromStdString(edit.Text()));
  }
};

}  // namespace tekra

QTEST_MAIN(tekra::ScriptPlayerTest)
#include "script_player_test.moc"
