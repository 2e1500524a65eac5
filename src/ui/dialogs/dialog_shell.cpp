/*
 * A modal, fixed-size dialog window that opens at the screen place given when it is built.
 */
#include "ui/dialogs/dialog_shell.h"

#include "ui/fonts.h"

namespace tekra {

DialogShell::DialogShell(const QString& caption, int left, int top, int clientWidth,
                         int clientHeight, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      place_(left, top) {
  setWindowTitle(caption);
  setFont(DialogFont());
  setModal(true);
  // Fixed size because the controls sit at absolute pixel places.
  setFixedSize(clientWidth, clientHeight);
  move(place_);
}

void DialogShell::showEvent(QShowEvent* event) {
  // Moving again on every show means a place the user dragged it to lasts only until the dialog
  // closes.
  move(place_);  // always where the program puts it
  QDialog::showEvent(event);
}

}  // namespace tekra
