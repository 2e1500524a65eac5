/*
 * Holds the command line window: CommandEdit turns Enter, Up, Down and Tab into calls of the
 * callbacks the window sets on it, and CommandLineWindow runs the line through the Runner it was
 * given. RunLine records the line in history_, hands it to the runner and shows either the refusal
 * in red or the accepted line with what it told in the output. Up and Down move at_ through
 * history_ and keep the unfinished line in draft_. Complete asks CompleteLine for the word at the
 * cursor and lists the choices it offers.
 */
#include "ui/windows/command_line_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "program/line_completion.h"
#include "ui/fonts.h"

namespace tekra {

CommandEdit::CommandEdit(QWidget* parent) : QLineEdit(parent) {}

// The Tab key press is taken here in event(), before QWidget's focus handling, which would
// otherwise move the focus on; Tab with any modifier still goes on as usual.
bool CommandEdit::event(QEvent* event) {
  // Tab completes; it does not take the focus to the next control.
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier) {
      if (onTab) onTab();
      return true;
    }
  }
  return QLineEdit::event(event);
}

void CommandEdit::keyPressEvent(QKeyEvent* event) {
  // The key is accepted even when its callback is unset, so Enter, Up and Down never reach the
  // line edit's own handling.
  const auto call = [&](const std::function<void()>& f) {
    if (f) f();
    event->accept();
  };
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return call(onRun);
    case Qt::Key_Up:
      return call(onUp);
    case Qt::Key_Down:
      return call(onDown);
    default:
      QLineEdit::keyPressEvent(event);
  }
}

CommandLineWindow::CommandLineWindow(Runner run, QWidget* parent)
    : QWidget(parent, Qt::Window), run_(std::move(run)) {
  setWindowTitle(QStringLiteral("Příkazový řádek"));
  setObjectName(QStringLiteral("PrikazovyRadekWnd"));
  edit_ = new CommandEdit(this);
  edit_->setObjectName(QStringLiteral("PrikazE"));
  edit_->setPlaceholderText(QStringLiteral("např. bod udanim-souradnic A 1 2 3"));
  edit_->setToolTip(
      QStringLiteral("Řádek skriptu: Enter jej provede, šipky nahoru a dolů vrátí dřívější "
                     "řádky, Tab doplní slovo dialogu nebo režimu."));
  message_ = new QLabel(this);
  message_->setObjectName(QStringLiteral("ZpravaLbl"));
  message_->setWordWrap(true);
  // A long message wraps within the window; it does not widen it.
  message_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  message_->setMinimumWidth(1);
  message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  output_ = new QPlainTextEdit(this);
  output_->setObjectName(QStringLiteral("VypisTE"));
  output_->setReadOnly(true);
  output_->setFont(ListFont());
  output_->setFocusPolicy(Qt::ClickFocus);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(4);
  layout->addWidget(edit_);
  layout->addWidget(message_);
  layout->addWidget(output_, 1);
  setGeometry(kPlace);

  CommandEdit* e = edit_;
  e->onRun = [this] { RunLine(); };
  e->onUp = [this] { Up(); };
  e->onDown = [this] { Down(); };
  e->onTab = [this] { Complete(); };
  setFocusProxy(edit_);
}

void CommandLineWindow::RunLine() {
  const QString line = edit_->text();
  if (line.trimmed().isEmpty()) return;
  // A line equal to the last one in the history is not added again, so Up does not step through
  // repeats.
  if (history_.isEmpty() || history_.last() != line) history_.append(line);
  // Running a line puts the history position past the newest line, where a fresh line is typed.
  at_ = static_cast<int>(history_.size());
  draft_.clear();

  // Without a runner the default LineRun counts as accepted with nothing told.
  const LineRun result = run_ ? run_(line) : LineRun{};
  if (result.refused) {
    // The line stays for correction.
    ShowRefusal(QString::fromStdString(*result.refused));
    edit_->setFocus();
    return;
  }
  ShowNote({});
  output_->appendPlainText(QStringLiteral("> ") + line);
  for (const std::string& told : result.told)
    output_->appendPlainText(QString::fromStdString(told));
  edit_->clear();
  edit_->setFocus();
}

void CommandLineWindow::Up() {
  if (at_ <= 0) return;
  // Leaving the end of the history keeps the typed line: with history [a, b] and at_ 2, the edit's
  // text goes to draft_, b is shown and at_ becomes 1.
  if (at_ == history_.size()) draft_ = edit_->text();
  edit_->setText(history_.at(--at_));
}

void CommandLineWindow::Down() {
  if (at_ >= history_.size()) return;
  ++at_;
  // Stepping past the newest line brings back draft_: from at_ 1 in [a, b], at_ becomes 2 and the
  // draft is shown.
  edit_->setText(at_ == history_.size() ? draft_ : history_.at(at_));
}

void CommandLineWindow::Complete() {
  const QString text = edit_->text();
  const int cursor = edit_->cursorPosition();
  // CompleteLine works on the UTF-8 text, so the cursor passed is the byte length of the part
  // before it, not the QString position.
  const std::string before = text.left(cursor).toStdString();
  const std::string line = before + text.mid(cursor).toStdString();
  const auto got = CompleteLine(line, before.size());
  if (!got) return;
  const QString completed = QString::fromStdString(got->line);
  edit_->setText(completed);
  // The returned byte cursor is turned back into a QString position by converting the completed
  // line's prefix up to it.
  edit_->setCursorPosition(
      static_cast<int>(QString::fromStdString(got->line.substr(0, got->cursor)).size()));
  QStringList choices;
  for (const std::string& c : got->choices) choices << QString::fromStdString(c);
  // Without choices the message is cleared, so an earlier refusal or list does not stay.
  ShowNote(choices.isEmpty() ? QString() : QStringLiteral("Možnosti: ") + choices.join(", "));
}

void CommandLineWindow::ShowRefusal(const QString& text) {
  message_->setStyleSheet(QStringLiteral("color: #c00000"));
  message_->setText(text);
}

void CommandLineWindow::ShowNote(const QString& text) {
  message_->setStyleSheet({});
  message_->setText(text);
}

}  // namespace tekra
