/*
 * Takes a drop only when it carries exactly one URL, which is a local file whose name ends in
 * ".tkr" in any letter case.
 */
#include "ui/dropped_drawing.h"

#include <QMimeData>
#include <QUrl>

namespace tekra {

QString DroppedDrawing(const QMimeData* data) {
  if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl url = data->urls().first();
  if (!url.isLocalFile()) return {};
  const QString file = url.toLocalFile();
  return file.endsWith(QStringLiteral(".tkr"), Qt::CaseInsensitive) ? file : QString();
}

}  // namespace tekra
