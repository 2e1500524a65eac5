// The program's message boxes, offscreen: where they appear (on the dialog
// that is open, else on the drawing window), their icons and buttons, and
// the answers they give back.
#include <QMessageBox>
#include <QPushButton>
#include <memory>

#include "ui/application.h"
#include "ui/main_window_test_support.h"
#include "ui/qt_messages.h"
#include "ui/windows/drawing_window.h"

namespace tekra {

namespace {

// What a box showed before it was answered by a click on one of its buttons.
struct SeenBox {
  bool shown = false;
  QWidget* parent = nullptr;
  QRect frame;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
  QString cancel;
};

// Answers the next message box with the button of the given role.
void AnswerNextBox(SeenBox& seen, QMessageBox::StandardButton answer) {
  QTimer::singleShot(0, [&seen, answer] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    seen.shown = true;
    seen.parent = box->parentWidget();
    seen.frame = box->frameGeometry();
    seen.icon = box->icon();
    for (QAbstractButton* b : box->buttons()) seen.buttons << b->text();
    if (QAbstractButton* c = box->button(QMessageBox::Cancel)) seen.cancel = c->text();
    if (QAbstractButton* b = box->button(answer)) b->click();
  });
}

// Shows the box of the given kind through the program's messages.
Answer Raise(Messages& messages, const QString& kind) {
  if (kind == "error") {
    messages.Error("Chybí jméno bodu.");
    return Answer::Cancel;
  }
  if (kind == "information") {
    messages.Information("Bod neleží v rovině.");
    return Answer::Cancel;
  }
  if (kind == "yes/no") return messages.YesNo("Obnovit neuložený výkres?");
  return messages.Question("Chceš uložit výkres?");
}

}  // namespace

class MessageBoxTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Program> program;
  std::unique_ptr<ProgramWindows> windows;

  MainWindow& main() { return windows->main(); }

  void Check(const SeenBox& seen, const QString& kind, Answer answer, Answer expected) {
    QVERIFY(seen.shown);
    if (kind == "question") {
      QCOMPARE(seen.cancel, QString("Storno"));
      QCOMPARE(answer, expected);
      QVERIFY2(seen.buttons.size() == 3, qPrintable(seen.buttons.join(", ")));
    } else if (kind == "yes/no") {
      QCOMPARE(answer, expected);
      QVERIFY2(seen.buttons.size() == 2, qPrintable(seen.buttons.join(", ")));
    } else {
      QVERIFY2(seen.buttons.size() == 1, qPrintable(seen.buttons.join(", ")));
    }
    // A question asks with its own icon, not with the information "i".
    const QMessageBox::Icon icon = kind == "error"         ? QMessageBox::Critical
                                   : kind == "information" ? QMessageBox::Information
                                                           : QMessageBox::Question;
    QCOMPARE(seen.icon, icon);
    QVERIFY(!seen.buttons.contains("Zrušit"));
  }

  // Kind of box, the button clicked and the answer it must give.
  void BoxRows() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("answer");
    QTest::newRow("error") << "error" << int(QMessageBox::Ok) << int(Answer::Cancel);
    QTest::newRow("information") << "information" << int(QMessageBox::Ok) << int(Answer::Cancel);
    QTest::newRow("question, yes") << "question" << int(QMessageBox::Yes) << int(Answer::Yes);
    QTest::newRow("question, no") << "question" << int(QMessageBox::No) << int(Answer::No);
    QTest::newRow("question, storno")
        << "question" << int(QMessageBox::Cancel) << int(Answer::Cancel);
    QTest::newRow("yes/no, yes") << "yes/no" << int(QMessageBox::Yes) << int(Answer::Yes);
    QTest::newRow("yes/no, no") << "yes/no" << int(QMessageBox::No) << int(Answer::No);
  }

  // The box's frame centred on the window's frame, within rounding (and,
  // where the box's parent is another top-level window, within the width
  // of a window frame, which Qt takes off when it centres the box).
  static void ExpectCentredOn(const QRect& box, const QRect& window, int tolerance = 2) {
    const QPoint off = box.center() - window.center();
    QVERIFY2(std::abs(off.x()) <= tolerance && std::abs(off.y()) <= tolerance,
             qPrintable(QString("box %1,%2 %3x%4 on window %5,%6 %7x%8")
                            .arg(box.x())
                            .arg(box.y())
                            .arg(box.width())
                            .arg(box.height())
                            .arg(window.x())
                            .arg(window.y())
                            .arg(window.width())
                            .arg(window.height())));
  }

 private slots:
  void init() {
    program = std::make_unique<Program>();
    windows = std::make_unique<ProgramWindows>(*program);
    // The real boxes, as the program's windows set them up.
    QVERIFY(dynamic_cast<QtMessages*>(program->messages));
    main().show();
    windows->drawing().show();
  }
  void cleanup() {
    windows.reset();
    program.reset();
  }

  // Raised while the point dialog is open, the box sits centred on the
  // dialog (moved away from the screen's edges, which would push the box).
  void boxesSitOnTheOpenDialog_data() { BoxRows(); }
  void boxesSitOnTheOpenDialog() {
    QFETCH(QString, kind);
    QFETCH(int, button);
    QFETCH(int, answer);
    SeenBox seen;
    QWidget* dialog = nullptr;
    QRect dialogFrame;
    Answer given = Answer::Cancel;
    QTimer::singleShot(0, [&] {
      dialog = QApplication::activeModalWidget();
      if (!dialog) return;
      dialog->move(260, 200);
      dialogFrame = dialog->frameGeometry();
      AnswerNextBox(seen, QMessageBox::StandardButton(button));
      given = Raise(*program->messages, kind);
      dialog->close();
    });
    test::Press(main(), "BodBitBtn");
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QString("Bod"));
    Check(seen, kind, given, Answer(answer));
    if (QTest::currentTestFailed()) return;
    ExpectCentredOn(seen.frame, dialogFrame);
    QCOMPARE(seen.parent, dialog);
  }

  // With no dialog open the box belongs to the drawing window "Výkres":
  // centred on it, off the main window's menu and toolbar above it.
  void boxesWithoutADialogSitOnTheDrawingWindow_data() { BoxRows(); }
  void boxesWithoutADialogSitOnTheDrawingWindow() {
    QFETCH(QString, kind);
    QFETCH(int, button);
    QFETCH(int, answer);
    SeenBox seen;
    AnswerNextBox(seen, QMessageBox::StandardButton(button));
    const Answer given = Raise(*program->messages, kind);
    Check(seen, kind, given, Answer(answer));
    if (QTest::currentTestFailed()) return;
    QWidget& drawing = windows->drawing();
    QCOMPARE(drawing.windowTitle(), QString("Výkres"));
    QCOMPARE(seen.parent, &drawing);
    ExpectCentredOn(seen.frame, drawing.frameGeometry(), 4);
    QVERIFY(!seen.frame.intersects(main().frameGeometry()));
  }

  // The main window's own box, "O programu", sits there too.
  void theAboutBoxSitsOnTheDrawingWindow() {
    SeenBox seen;
    AnswerNextBox(seen, QMessageBox::Ok);
    test::Press(main(), "OProgramu");
    QVERIFY(seen.shown);
    QCOMPARE(seen.parent, &windows->drawing());
    ExpectCentredOn(seen.frame, windows->drawing().frameGeometry(), 4);
  }
};

}  // namespace tekra

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  tekra::PrepareQtApplication();
  QApplication app(argc, argv);
  tekra::SetUpQtApplication();
  tekra::MessageBoxTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "message_box_test.moc"
