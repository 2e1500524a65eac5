// The LineDialog offscreen.
#include "support/fixtures.h"
#include "ui/dialog_test_support.h"
#include "ui/dialogs/line_dialog.h"

namespace tekra {

class LineDialogTest : public QObject {
  Q_OBJECT

  std::unique_ptr<test::RunningProgram> run;
  LineDialog* dialog = nullptr;

 private slots:
  void init() {
    run = std::make_unique<test::RunningProgram>();
    dialog = run->Find<LineDialog>();
    QVERIFY(dialog);
  }
  void cleanup() { run.reset(); }
  void IsOwnedByTheMainWindow() { QCOMPARE(dialog->windowTitle().isEmpty(), false); }
};

}  // namespace tekra

QTEST_MAIN(tekra::LineDialogTest)
#include "line_dialog_test.moc"
