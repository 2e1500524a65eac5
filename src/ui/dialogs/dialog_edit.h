// The edit of the object dialogs. Plane names are typed in the symbol font:
// the edit then shows the Greek letter of every Latin letter typed, while
// the text the program reads keeps the Latin letters.
#pragma once

#include <QLineEdit>
#include <string>

namespace tekra {

class DialogEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit DialogEdit(QWidget* parent = nullptr);

  // The text as the program reads it (UTF-8, Latin letters).
  std::string Text() const;
  void SetText(const std::string& utf8);
  bool Empty() const { return text().isEmpty(); }

  // Shows the letters as the symbol font does, or plainly again.
  void SetSymbolFont(bool on);
  bool SymbolFont() const { return symbol_; }

 private:
  void ShowGreek();

  bool symbol_ = false;
};

}  // namespace tekra
