// "Naposledy otevřené": the last drawings opened or saved, newest first,
// kept in the user's settings so that the next start offers them too.
#pragma once

#include <QString>
#include <QStringList>

namespace tekra {

class RecentFiles {
 public:
  static constexpr int kMax = 5;

  // The files, newest first, as full paths.
  QStringList Files() const;
  // Puts the file first; it appears once, and the oldest beyond five go.
  void Add(const QString& fileName);
  void Remove(const QString& fileName);

 private:
  void Store(const QStringList& files);
};

}  // namespace tekra
