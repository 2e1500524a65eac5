// Helpers of the main window tests: the controls by their names, pressing
// them as a user does, and answering the modal dialogs they open.
#pragma once

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "program/command_state.h"
#include "ui/main_window.h"

namespace tekra::test {

inline Control ControlByName(const QString& name) {
  for (int i = 0; i < kControlCount; ++i) {
    const auto c = static_cast<Control>(i);
    if (QString::fromUtf8(ControlName(c).data(), qsizetype(ControlName(c).size())) == name)
      return c;
  }
  qFatal("unknown control %s", qPrintable(name));
  return Control::kCount;
}

// Clicks a button or chooses a menu item, by its control name; it has to be
// enabled. QtTest leaves only this function on a failure.
inline void Press(MainWindow& main, const QString& name) {
  const Control c = ControlByName(name);
  if (QToolButton* b = main.Button(c)) {
    QVERIFY2(b->isEnabled(), qPrintable(name + " is disabled"));
    b->click();
  } else {
    QAction* a = main.Action(c);
    QVERIFY2(a && a->isEnabled(), qPrintable(name + " is disabled"));
    a->trigger();
  }
}

// Watches for modal dialogs while it lives and answers the first one as soon
// as it is shown: a file dialog by typing the file given (its full name) into
// the name field and accepting, every other dialog, or a file dialog when no
// file is given, by cancelling it. Any further dialog is cancelled too. It
// counts what it saw, so a test also knows when no dialog came.
class NextModal {
 public:
  explicit NextModal(QString file = {}) : file_(std::move(file)) {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
    timer_.start();
  }
  int shown = 0;
  QStringList titles;

 private:
  void Answer() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || !w->isVisible() || w == answered_) return;
    answered_ = w;
    titles << w->windowTitle();
    auto* files = qobject_cast<QFileDialog*>(w);
    if (files && !file_.isEmpty() && shown++ == 0) {
      // What is typed is chosen, not a file still selected in the list.
      for (auto* view : files->findChildren<QAbstractItemView*>()) view->clearSelection();
      auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      QVERIFY(name);
      name->setText(file_);
      QMetaObject::invokeMethod(files, "accept");
    } else if (auto* d = qobject_cast<QDialog*>(w)) {
      ++shown;
      d->reject();
    }
  }
  QString file_;
  QPointer<QWidget> answered_;
  QTimer timer_;
};

}  // namespace tekra::test
