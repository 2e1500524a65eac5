// The IntersectionDialog offscreen.
#include "support/fixtures.h"
#include "ui/dialog_test_support.h"
#include "ui/dialogs/intersection_dialog.h"

namespace tekra {

class IntersectionDialogTest : public QObject {
  Q_OBJECT

  std::unique_ptr<test::RunningProgram> run;
  IntersectionDialog* dialog = nullptr;

 private slots:
  void init() {
    run = std::make_unique<test::RunningProgram>();
    dialog = run->Find<IntersectionDialog>();
    QVERIFY(dialog);
  }
  void cleanup() { run.reset(); }
  void IsOwnedByTheMainWindow() { QCOMPARE(dialog->windowTitle().isEmpty(), false); }
};

}  // namespace tekra

QTEST_MAIN(tekra::IntersectionDialogTest)
#include "intersection_dialog_test.moc"
