// "Nápověda", the last menu: the guide window (F1) at its place beside the
// main window and the drawing, and "O programu" with the version.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>
#include <set>

#include "tekra_version.h"
#include "ui/application.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/main_window_test_support.h"
#include "ui/windows/drawing_window.h"

namespace tekra {

class HelpTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Program> program;
  std::unique_ptr<ProgramWindows> windows;
  RecordingMessages messages;

  MainWindow& main() { return windows->main(); }

 private slots:
  void init() {
    program = std::make_unique<Program>();
    windows = std::make_unique<ProgramWindows>(*program);
    program->messages = &messages;
    main().show();
    windows->drawing().show();
  }
  void cleanup() {
    windows.reset();
    program.reset();
  }

  void theHelpMenuIsTheLastWithItsTwoItems() {
    const auto bar = main().menuBar()->actions();
    QCOMPARE(bar.last()->text(), QString("&Nápověda"));
    QCOMPARE(bar.last(), main().Action(Control::NapovedaMenu));
    const auto items = bar.last()->menu()->actions();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[0], main().Action(Control::Napoveda));
    QCOMPARE(items[0]->text(), QString("Nápověda"));
    QCOMPARE(items[0]->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(items[1]->text(), QString("O programu"));
    // No other item of the menus takes a shortcut twice.
    std::set<QString> keys;
    std::function<void(const QList<QAction*>&)> collect = [&](const QList<QAction*>& actions) {
      for (QAction* a : actions) {
        if (a->menu()) collect(a->menu()->actions());
        if (a->shortcut().isEmpty()) continue;
        QVERIFY2(keys.insert(a->shortcut().toString()).second,
                 qPrintable(a->shortcut().toString()));
      }
    };
    collect(bar);
    QVERIFY(keys.contains(QStringLiteral("F1")));
    QVERIFY(keys.contains(QStringLiteral("Shift+F1")));
  }

  // F1 opens the guide where it covers neither the main window nor the
  // drawing window on a 1280 x 1024 screen; a second F1 shows the same one.
  void f1OpensTheGuideAtItsPlace() {
    main().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main()));
    QVERIFY(!main().findChild<HelpWindow*>());
    QTest::keyClick(&main(), Qt::Key_F1);
    auto* help = main().findChild<HelpWindow*>();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QCOMPARE(help->windowTitle(), QString("Nápověda"));
    QCOMPARE(help->geometry(), QRect(0, 610, 799, 380));
    QVERIFY(QRect(0, 0, 1280, 1024).contains(help->geometry()));
    QVERIFY(!help->frameGeometry().intersects(main().frameGeometry()));
    QVERIFY(!help->frameGeometry().intersects(windows->drawing().frameGeometry()));
    QVERIFY(!help->frameGeometry().intersects(QRect(0, 0, 792, 91)));

    QVERIFY(help->text()->isReadOnly());
    const QString text = help->text()->toPlainText();
    for (const char* caption : {"Bod", "Úsečka", "Přímka", "Rovina", "Kružnice", "Průnik",
                                "Sklop nebo otoč", "Krok za krokem", "Normální", "Sklopení",
                                "Otočení", "Konstrukce", "Zobrazit vše", "Export obrázku"})
      QVERIFY2(text.contains(QString::fromUtf8(caption)), caption);
    // The three exercises with their results.
    for (const char* part :
         {"skutečná délka úsečky sklopením", "průsečík přímky s rovinou",
          "skutečný tvar trojúhelníku otočením roviny", "4,69", "R(2,51; 1,76; 0,71)", "√21"})
      QVERIFY2(text.contains(QString::fromUtf8(part)), part);

    help->close();
    QTest::keyClick(&main(), Qt::Key_F1);
    QCOMPARE(main().findChildren<HelpWindow*>().size(), 1);
    QVERIFY(help->isVisible());
  }

  void theAboutBoxShowsTheVersion() {
    QString title, text;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      title = box->windowTitle();
      text = box->text();
      box->accept();
    });
    tekra::test::Press(main(), "OProgramu");
    QCOMPARE(title, QString("O programu"));
    QVERIFY2(text.contains(QStringLiteral("Verze " TEKRA1_VERSION)), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("TEKRA1")));
    QVERIFY(QStringLiteral(TEKRA1_VERSION).contains(QLatin1Char('.')));
  }
};

}  // namespace tekra

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  tekra::PrepareQtApplication();
  QApplication app(argc, argv);
  tekra::SetUpQtApplication();
  tekra::HelpTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "help_test.moc"
