/*
 * Keeps the recent-file list under one key in the user's native settings; each call reads it anew,
 * and Add and Remove write it back at once.
 */
#include "ui/recent_files.h"

#include <QFileInfo>
#include <QSettings>

namespace tekra {

namespace {

const QString kKey = QStringLiteral("NaposledyOtevrene");

QSettings UserSettings() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("tekra1"),
                   QStringLiteral("tekra1"));
}

}  // namespace

QStringList RecentFiles::Files() const {
  QStringList files = UserSettings().value(kKey).toStringList();
  // The stored list is cleaned on every read: empty entries and repeated paths go, and it is cut
  // to kMax.
  files.removeAll(QString());
  files.removeDuplicates();
  if (files.size() > kMax) files.resize(kMax);
  return files;
}

void RecentFiles::Add(const QString& fileName) {
  // Made absolute, so one file reached by different relative names appears once.
  const QString file = QFileInfo(fileName).absoluteFilePath();
  QStringList files = Files();
  files.removeAll(file);
  files.prepend(file);
  if (files.size() > kMax) files.resize(kMax);
  Store(files);
}

void RecentFiles::Remove(const QString& fileName) {
  QStringList files = Files();
  // The name is compared as given, not made absolute.
  files.removeAll(fileName);
  Store(files);
}

void RecentFiles::Store(const QStringList& files) {
  QSettings settings = UserSettings();
  settings.setValue(kKey, files);
  settings.sync();
}

}  // namespace tekra
