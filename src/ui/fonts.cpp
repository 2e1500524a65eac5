/*
 * Keeps the program's font families in file-local state. LoadProgramFonts runs once and replaces
 * the default family names with those of two font files where they load. The getters build
 * pixel-sized, unantialiased, fully hinted fonts from those names or from fixed families.
 * DrawingFont loads first itself, so callers need no call order.
 */
#include "ui/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace tekra {

namespace {

QString mainFamily = QStringLiteral("MS Sans Serif");
QString smallFamily = QStringLiteral("Small Fonts");
// Set before the files are tried, so a second call returns at once even after a failed load.
bool loaded = false;

QString LoadFamily(const QString& path, const QString& fallback) {
  const int id = QFontDatabase::addApplicationFont(path);
  // A file that cannot be added, or that names no family, leaves the fallback.
  if (id < 0) return fallback;
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  return families.isEmpty() ? fallback : families.first();
}

QFont PixelFont(const QString& family, int pixels, bool bold) {
  QFont f(family);
  f.setPixelSize(pixels);
  f.setBold(bold);
  // Pixel size without antialiasing keeps glyphs at exact pixel heights, whatever the screen's
  // DPI.
  f.setStyleStrategy(QFont::NoAntialias);
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

}  // namespace

void LoadProgramFonts() {
  if (loaded) return;
  loaded = true;
  // Where the classic bitmap fonts are not installed, DejaVu Sans stands in.
  mainFamily = LoadFamily(QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf"),
                          QStringLiteral("DejaVu Sans"));
  smallFamily = LoadFamily(QStringLiteral("/usr/share/wine/fonts/small_fonts.ttf"),
                           QStringLiteral("DejaVu Sans"));
}

QFont DrawingFont(FontRole role, bool bold) {
  LoadProgramFonts();
  switch (role) {
    case FontRole::Main:
      return PixelFont(mainFamily, 13, bold);
    case FontRole::Small:
      return PixelFont(smallFamily, 11, bold);
    case FontRole::Symbol:
      return PixelFont(QStringLiteral("DejaVu Sans"), 11, bold);
    case FontRole::PrintSize3:
      return PixelFont(QStringLiteral("Liberation Sans"), 18, bold);
    case FontRole::PrintSize2:
      return PixelFont(QStringLiteral("Liberation Sans"), 12, bold);
    case FontRole::PrintSize4:
      return PixelFont(QStringLiteral("Liberation Sans"), 24, bold);
    case FontRole::PrintSymbol:
      return PixelFont(QStringLiteral("Liberation Sans"), 12, bold);
  }
  // Reached only for a role value outside the listed cases.
  return PixelFont(mainFamily, 13, bold);
}

QFont DialogFont() {
  return DrawingFont(FontRole::Main, false);
}

// Built directly, not through PixelFont: antialiasing and hinting stay at Qt's defaults.
QFont ListFont() {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(12);
  return f;
}

}  // namespace tekra
