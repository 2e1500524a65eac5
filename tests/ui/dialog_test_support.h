// Helpers of the object dialog tests: the whole program offscreen with its
// messages recorded, typing as a user types, and the controls by name.
#pragma once

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "program/program.h"
#include "ui/application.h"
#include "ui/dialogs/dialog_edit.h"
#include "ui/dialogs/object_dialog.h"
#include "ui/main_window.h"
#include "ui/windows/drawing_window.h"

namespace tekra::test {

struct RunningProgram {
  std::unique_ptr<Program> program = std::make_unique<Program>();
  std::unique_ptr<ProgramWindows> windows = std::make_unique<ProgramWindows>(*program);
  RecordingMessages messages;

  RunningProgram() {
    program->messages = &messages;
    windows->main().show();
    windows->drawing().show();
  }
  Document& doc() { return program->doc(); }
  MainWindow& main() { return windows->main(); }
  template <typename Dialog>
  Dialog* Find() {
    return main().findChild<Dialog*>();
  }
  // The mode as the main window's mode buttons set it.
  void SetMode(DrawingMode m) { program->commands.SetModeButton(m); }
  QStringList Messages() const {
    QStringList out;
    for (const auto& t : messages.Texts()) out << QString::fromStdString(t);
    return out;
  }
};

template <typename W = QWidget>
W* Child(QWidget* dialog, const char* name) {
  W* w = dialog->findChild<W*>(QString::fromLatin1(name));
  if (!w) qFatal("no control %s", name);
  return w;
}

// Types into an edit as a user does, after emptying it. Characters that
// QTest::keyClicks cannot send (ř among them) go as plain key events.
inline void Type(QLineEdit* edit, const QString& text) {
  edit->clear();
  for (const QChar c : text) {
    if (c.unicode() < 128)
      QTest::keyClick(edit, c.toLatin1());
    else
      QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

// Where a control sits in its dialog's client area.
inline QRect ClientRect(QWidget* control) {
  return QRect(control->mapTo(control->window(), QPoint(0, 0)), control->size());
}

// Shows a dialog as the main window does, but without a modal loop, so that
// the test drives it.
inline void Open(QDialog* dialog) {
  dialog->show();
  QVERIFY(QTest::qWaitForWindowExposed(dialog));
}

}  // namespace tekra::test
