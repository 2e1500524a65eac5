// Helpers of the object dialog tests: the whole program offscreen with its
// messages recorded, typing as a user types, and the controls by name.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <span>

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

// A control at its place in the client area, with its caption: the text of
// a button, the title of a frame. Edits have none.
struct ControlPlace {
  const char* name;
  QRect rect;
  const char* caption = nullptr;
};

// A label: the top-left corner of it in the client area and its text.
struct LabelPlace {
  const char* name;
  QPoint at;
  const char* text;
};

inline QString Describe(const QRect& r) {
  return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}
inline QString Describe(const QPoint& p) {
  return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

// The failure texts, naming the control.
template <typename Place>
QString Misplaced(const char* name, const Place& at, const Place& expected) {
  return QStringLiteral("%1 is at %2, not at %3").arg(name, Describe(at), Describe(expected));
}
inline QString Misread(const char* name, const QString& text, const QString& expected) {
  return QStringLiteral("%1 reads \"%2\", not \"%3\"").arg(name, text, expected);
}

// The dialog's caption, client size and place on the screen, every control
// at its place with its caption, and every label at its corner with its
// text. A failure names the control. QtTest leaves only this function on a
// failure: the caller checks QTest::currentTestFailed() before going on.
inline void ExpectCaptionPlaceAndControls(QWidget* dialog, const char* title, QSize size,
                                          QPoint pos, std::span<const ControlPlace> controls,
                                          std::span<const LabelPlace> labels) {
  QCOMPARE(dialog->windowTitle(), QString::fromUtf8(title));
  QCOMPARE(dialog->size(), size);
  QCOMPARE(dialog->pos(), pos);
  for (const ControlPlace& c : controls) {
    QWidget* w = Child(dialog, c.name);
    const QRect rect = ClientRect(w);
    // A radio button or check box whose caption needs more than its width
    // is widened to the right.
    QRect place = c.rect;
    if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w))
      place.setWidth(std::max(place.width(), w->sizeHint().width()));
    QVERIFY2(rect == place, qPrintable(Misplaced(c.name, rect, place)));
    if (!c.caption) continue;
    QString caption;
    if (auto* b = qobject_cast<QAbstractButton*>(w))
      caption = b->text();
    else if (auto* g = qobject_cast<QGroupBox*>(w))
      caption = g->title();
    else
      QFAIL(qPrintable(QStringLiteral("%1 has no caption").arg(c.name)));
    const QString expected = QString::fromUtf8(c.caption);
    QVERIFY2(caption == expected, qPrintable(Misread(c.name, caption, expected)));
  }
  for (const LabelPlace& l : labels) {
    auto* label = Child<QLabel>(dialog, l.name);
    const QPoint at = ClientRect(label).topLeft();
    QVERIFY2(at == l.at, qPrintable(Misplaced(l.name, at, l.at)));
    const QString expected = QString::fromUtf8(l.text);
    QVERIFY2(label->text() == expected, qPrintable(Misread(l.name, label->text(), expected)));
  }
}

// Shows a dialog as the main window does, but without a modal loop, so that
// the test drives it.
inline void Open(QDialog* dialog) {
  dialog->show();
  QVERIFY(QTest::qWaitForWindowExposed(dialog));
}
// The same as the active window, where the focus moves as the user moves it.
inline void OpenActive(QDialog* dialog) {
  dialog->show();
  dialog->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(dialog));
}

// The object dialog of the running program with that caption.
inline ObjectDialog* DialogTitled(RunningProgram& run, const QString& caption) {
  for (ObjectDialog* d : run.main().findChildren<ObjectDialog*>())
    if (d->windowTitle() == caption) return d;
  qFatal("no dialog %s", qPrintable(caption));
  return nullptr;
}

// Where a radio button or check box paints its mark and caption and takes
// clicks, in the button's own coordinates.
inline QRect CaptionArea(QAbstractButton* b) {
  QStyleOptionButton opt;
  opt.initFrom(b);
  opt.text = b->text();
  const bool radio = qobject_cast<QRadioButton*>(b) != nullptr;
  return b->style()->subElementRect(
      radio ? QStyle::SE_RadioButtonClickRect : QStyle::SE_CheckBoxClickRect, &opt, b);
}

// A mouse click at a point of the dialog, delivered to whatever control
// lies on top there, as the window system delivers it.
inline void ClickAt(QWidget* dialog, QPoint at) {
  QWidget* target = dialog->childAt(at);
  if (!target) target = dialog;
  QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(dialog, at));
}
// A click on the middle of a button's caption.
inline void ClickCaption(QAbstractButton* b) {
  ClickAt(b->window(), b->mapTo(b->window(), CaptionArea(b).center()));
}

}  // namespace tekra::test
