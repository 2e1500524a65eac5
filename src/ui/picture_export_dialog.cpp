/*
 * A save dialog for picture export, with an extra "Okno:" row, and the command that runs it. The
 * file type comes from the typed name's suffix, in lower case, or else from the selected filter.
 * accept adds the filter's suffix to a bare name. ExportShownPictureCommand reuses the dialog kept
 * under its owner, so the chosen folder carries over to the next export.
 */
#include "ui/picture_export_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>

namespace tekra {

namespace {

const QStringList& Filters() {
  static const QStringList filters = {QStringLiteral("Obrázek PNG (*.png)"),
                                      QStringLiteral("Obrázek SVG (*.svg)"),
                                      QStringLiteral("Dokument PDF (*.pdf)")};
  return filters;
}

// Works only because each filter ends in ".ext)": chopped drops the closing parenthesis.
QString SuffixOf(const QString& filter) {
  // "Obrázek PNG (*.png)" -> "png"
  const qsizetype dot = filter.lastIndexOf(QLatin1Char('.'));
  return filter.mid(dot + 1).chopped(1);
}

}  // namespace

PictureExportDialog::PictureExportDialog(QWidget* parent)
    : QFileDialog(parent, QStringLiteral("Export obrázku")) {
  setObjectName(QStringLiteral("ExportObrazkuDlg"));
  setOption(QFileDialog::DontUseNativeDialog);
  setAcceptMode(QFileDialog::AcceptSave);
  setFileMode(QFileDialog::AnyFile);
  setNameFilters(Filters());
  setDefaultSuffix(QStringLiteral("png"));
  setModal(true);
  setLabelText(QFileDialog::Reject, QStringLiteral("Storno"));
  setDirectory(QDir::homePath());

  // The choice of the window, as one more row under the file type.
  window_ = new QComboBox(this);
  window_->setObjectName(QStringLiteral("OknoCB"));
  window_->addItem(QStringLiteral("Výkres"));
  window_->addItem(QStringLiteral("Výkres3D"));
  auto* label = new QLabel(QStringLiteral("Okno:"), this);
  label->setBuddy(window_);
  // The row is added only if the dialog's layout is a QGridLayout; otherwise the choice stays
  // hidden and "Výkres" stays selected.
  if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(window_, row, 1);
  }
}

void PictureExportDialog::accept() {
  // Set before the base accept so that a bare name takes the selected type, e.g. "plan" with the
  // PDF filter becomes "plan.pdf".
  setDefaultSuffix(SuffixOf(selectedNameFilter()));
  QFileDialog::accept();
}

PictureView PictureExportDialog::ChosenView() const {
  // Index 1 is "Výkres3D", the second item added.
  return window_->currentIndex() == 1 ? PictureView::Space : PictureView::Plan;
}

QString PictureExportDialog::ChosenExtension(const QString& fileName) const {
  // "Plan.PNG" gives "png", matching the lower-case checks in ExportPicture.
  const QString typed = QFileInfo(fileName).suffix().toLower();
  return typed.isEmpty() ? SuffixOf(selectedNameFilter()) : typed;
}

void ExportShownPictureCommand(QWidget* owner, Program& program) {
  // Looks only at direct children of owner and reuses the dialog found there.
  auto* dialog = owner->findChild<PictureExportDialog*>(QString(), Qt::FindDirectChildrenOnly);
  if (!dialog) dialog = new PictureExportDialog(owner);
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return;
  const QString file = dialog->selectedFiles().first();
  dialog->setDirectory(QFileInfo(file).absolutePath());
  if (auto error = ExportShownPicture(program, dialog->ChosenView(), file.toStdString(),
                                      dialog->ChosenExtension(file).toStdString()))
    program.Say().Error(*error);
}

}  // namespace tekra
