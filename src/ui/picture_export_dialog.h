// "Export obrázku…": the file dialog that asks where to write a picture of
// the drawing window or of the 3D view, as it is shown, in PNG, SVG or PDF.
#pragma once

#include <QFileDialog>

#include "program/program.h"
#include "ui/picture_export.h"

class QComboBox;

namespace tekra {

class PictureExportDialog : public QFileDialog {
  Q_OBJECT
 public:
  explicit PictureExportDialog(QWidget* parent);

  // Which window the picture shows: "Výkres" or "Výkres3D".
  QComboBox* windowChoice() const { return window_; }
  PictureView ChosenView() const;
  // The extension the file gets: the one typed, or else the chosen filter's.
  QString ChosenExtension(const QString& fileName) const;

  // A name typed without an extension gets the chosen file type's.
  void accept() override;

 private:
  QComboBox* window_;
};

// Asks for the file and writes the picture; the dialog lives on with owner,
// so the next export starts in the folder of the last one. A picture that
// cannot be written is told in a message.
void ExportShownPictureCommand(QWidget* owner, Program& program);

}  // namespace tekra
