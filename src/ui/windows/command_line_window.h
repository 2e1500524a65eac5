// "Příkazový řádek": one line of a drawing script typed and run on the open
// drawing, as the script would run it. Up and Down bring back the lines run
// before, Tab completes a dialog's or a mode's word. A refused line stays in
// the edit for correction, its reason in Czech beside it; an accepted line
// leaves the edit empty, and what the program told about it is listed
// below.
#pragma once

#include <QLineEdit>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;

namespace tekra {

// What running one line gave: the reason it was refused, or nothing, and
// what the program told besides.
struct LineRun {
  std::optional<std::string> refused;
  std::vector<std::string> told;
};

// The edit of the command line: Enter runs the line, Up and Down walk the
// history, Tab completes instead of moving the focus.
class CommandEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit CommandEdit(QWidget* parent = nullptr);
  std::function<void()> onRun, onUp, onDown, onTab;

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

class CommandLineWindow : public QWidget {
  Q_OBJECT
 public:
  using Runner = std::function<LineRun(const QString& line)>;
  explicit CommandLineWindow(Runner run, QWidget* parent = nullptr);

  // Below the object list, right of the drawing window and the guide: it
  // covers none of them on a 1280 x 1024 screen.
  static constexpr QRect kPlace{812, 660, 460, 200};

  QLineEdit* edit() const { return edit_; }
  // The refusal of the last line (or the words Tab offers).
  QLabel* message() const { return message_; }
  // The lines accepted, each with what the program told about it.
  QPlainTextEdit* output() const { return output_; }
  // The lines run, oldest first.
  const QStringList& history() const { return history_; }

  // Runs the edit's line.
  void RunLine();

 private:
  void Up();
  void Down();
  void Complete();
  void ShowRefusal(const QString& text);
  void ShowNote(const QString& text);

  Runner run_;
  CommandEdit* edit_;
  QLabel* message_;
  QPlainTextEdit* output_;
  QStringList history_;
  // Where Up and Down stand in the history; history_.size() is the line
  // being typed, kept in draft_ while an older one is shown.
  int at_ = 0;
  QString draft_;
};

}  // namespace tekra
