/*
 * Keeps two views of one edit's text. In symbol mode the widget shows Greek letters, while Text
 * always maps them back to Latin. Two tables built on first use map each Latin letter to the Greek
 * letter SymbolToGreek gives, and back. Typing runs ShowGreek, SetText maps on the way in, and
 * SetSymbolFont reads the text in Latin before switching, so the content survives the change.
 */
#include "ui/dialogs/dialog_edit.h"

#include <QHash>

#include "document/shown_names.h"
#include "ui/fonts.h"

namespace tekra {

namespace {

// Latin letters and the Greek letters the symbol font shows for them.
struct SymbolLetters {
  QHash<QChar, QChar> greek, latin;
  SymbolLetters() {
    const std::string latinLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const QString shown = QString::fromStdString(SymbolToGreek(latinLetters));
    // Letters pair up by position: the i-th Latin letter belongs to the i-th character
    // SymbolToGreek returns.
    for (int i = 0; i < shown.size(); ++i) {
      const QChar l = QLatin1Char(latinLetters[static_cast<std::size_t>(i)]);
      greek.insert(l, shown[i]);
      latin.insert(shown[i], l);
    }
  }
};

const SymbolLetters& Letters() {
  static const SymbolLetters letters;
  return letters;
}

QString Mapped(const QString& text, const QHash<QChar, QChar>& map) {
  QString out = text;
  // Characters without an entry stay as they are, so digits and punctuation pass through
  // unchanged.
  for (QChar& c : out) c = map.value(c, c);
  return out;
}

// The dialog font's size in a face that holds the Greek letters.
QFont SymbolEditFont() {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(DialogFont().pixelSize());
  return f;
}

}  // namespace

DialogEdit::DialogEdit(QWidget* parent) : QLineEdit(parent) {
  // textEdited comes only from the user's typing, not from setText, so the setText inside
  // ShowGreek does not start it again.
  connect(this, &QLineEdit::textEdited, this, [this] {
    if (symbol_) ShowGreek();
  });
}

std::string DialogEdit::Text() const {
  return Mapped(text(), Letters().latin).toStdString();
}

void DialogEdit::SetText(const std::string& utf8) {
  const QString t = QString::fromStdString(utf8);
  setText(symbol_ ? Mapped(t, Letters().greek) : t);
}

void DialogEdit::SetSymbolFont(bool on) {
  if (on == symbol_) return;
  // Read with the old mode still set, so the Latin text is recovered before the font changes.
  const std::string latin = Text();
  symbol_ = on;
  setFont(on ? SymbolEditFont() : DialogFont());
  SetText(latin);
}

void DialogEdit::ShowGreek() {
  const QString shown = Mapped(text(), Letters().greek);
  if (shown == text()) return;
  // The mapping is one character for one, so the cursor's old position still points to the same
  // place.
  const int cursor = cursorPosition();
  setText(shown);
  setCursorPosition(cursor);
}

}  // namespace tekra
