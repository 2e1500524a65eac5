// "Nápověda", the last menu: the guide window (F1) at its place beside the
// main window and the drawing, and "O programu" with the version.
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>

#include "tekra_version.h"
#include "ui/application.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/main_window_test_support.h"
#include "ui/windows/drawing_window.h"
#include "ui/windows/object_list_window.h"
#include "ui/windows/space_window.h"

namespace tekra {

class HelpTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Program> program;
  std::unique_ptr<ProgramWindows> windows;
  RecordingMessages messages;

  MainWindow& main() { return windows->main(); }

  // A caption as the guide may write it: without the access key's "&", the
  // trailing colon or blank, and with "…" for "...".
  static QString Caption(QString text) {
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("..."), QStringLiteral("…"));
    text = text.trimmed();
    while (text.endsWith(QLatin1Char(':'))) text = text.chopped(1).trimmed();
    return text;
  }

  // The items of the menus and of their submenus; the drawings listed in
  // "Naposledy otevřené" are no commands.
  QSet<QString> MenuItems(const QList<QAction*>& actions) {
    QSet<QString> items;
    for (QAction* a : actions) {
      if (a->isSeparator()) continue;
      items.insert(Caption(a->text()));
      if (a->menu() && a != main().Action(Control::NaposledyOtevrene))
        items.unite(MenuItems(a->menu()->actions()));
    }
    return items;
  }

  // Everything the program writes on its controls: the menus, the toolbar's
  // hints, the windows' titles, and in every dialog its title and the
  // captions of its frames, labels and buttons in each of its modes.
  QSet<QString> ProgramCaptions() {
    QSet<QString> captions = MenuItems(main().menuBar()->actions());
    for (QToolButton* b : main().findChildren<QToolButton*>())
      captions.insert(Caption(b->toolTip()));
    for (QWidget* w : std::initializer_list<QWidget*>{&main(), &windows->drawing(),
                                                      &windows->space(), ShowHelp(&main())})
      captions.insert(Caption(w->windowTitle()));
    main().ShowObjectList();
    captions.insert(Caption(main().ObjectList()->windowTitle()));
    const auto collect = [&](QWidget* dialog) {
      for (QLabel* l : dialog->findChildren<QLabel*>()) captions.insert(Caption(l->text()));
      for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
        captions.insert(Caption(b->text()));
      for (QGroupBox* g : dialog->findChildren<QGroupBox*>()) captions.insert(Caption(g->title()));
    };
    using Id = MainWindow::DialogId;
    for (Id id :
         {Id::Bod, Id::Kruznice, Id::Primka, Id::Prunik, Id::Rovina, Id::SklopOtoc, Id::Usecka}) {
      QDialog* dialog = main().Dialog(id);
      captions.insert(Caption(dialog->windowTitle()));
      collect(dialog);
      // The labels follow the mode: every choice is made once.
      for (QRadioButton* r : dialog->findChildren<QRadioButton*>()) {
        r->setEnabled(true);
        r->click();
        collect(dialog);
      }
    }
    return captions;
  }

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

  // The guide names the program's commands and captions in quotes. Each of
  // them must be found in the program as the guide writes it, and each item
  // of the menus must be in the guide.
  void theGuideQuotesTheCaptionsOfTheProgram() {
    const QString guide = ShowHelp(&main())->text()->toPlainText();
    QSet<QString> quoted;
    static const QRegularExpression quote(QStringLiteral("„([^“]*)“"));
    for (auto m = quote.globalMatch(guide); m.hasNext();)
      quoted.insert(Caption(m.next().captured(1)));

    // Quoted things that are no caption of the program.
    const std::map<QString, const char*> noCaption = {
        {Caption(QStringLiteral("Krok 2 z 5: sklopení přímky p do polohy (p)")),
         "an example of what the step command shows while a construction waits"},
    };

    const QSet<QString> captions = ProgramCaptions();
    for (const QString& q : quoted) {
      if (noCaption.count(q)) continue;
      QVERIFY2(captions.contains(q), qPrintable("„" + q + "“ is no caption of the program"));
    }
    for (const auto& [q, reason] : noCaption)
      QVERIFY2(quoted.contains(q), qPrintable("„" + q + "“ is not in the guide any more"));

    for (const QString& item : MenuItems(main().menuBar()->actions()))
      QVERIFY2(quoted.contains(item), qPrintable("the guide does not name „" + item + "“"));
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
