// "Nápověda": a short guide to the program in a window of its own, read-only,
// and the box "O programu" with the program's version.
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

class QTextBrowser;

namespace tekra {

class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Below the drawing window, so that the main window and the drawing stay
  // in sight beside the guide on a 1280 x 1024 screen.
  static constexpr QRect kPlace{0, 610, 799, 380};

  QTextBrowser* text() const { return text_; }

 private:
  QTextBrowser* text_;
};

// The guide window of owner (made on first use), shown and raised.
HelpWindow* ShowHelp(QWidget* owner);

// The version the program was built as, from its build files.
QString ProgramVersion();
// The text of "O programu".
QString AboutText();
// Shows "O programu" modally over owner.
void ShowAbout(QWidget* owner);

}  // namespace tekra
