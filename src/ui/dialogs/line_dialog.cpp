#include "ui/dialogs/line_dialog.h"

namespace tekra {

LineDialog::LineDialog(Program& program, WindowHost& host, QWidget* parent)
    : ObjectDialog(program, host, QStringLiteral("Přímka"), 2, 322, 260, 223, parent) {
  AddOkAndStorno(0, 0, 0, 0);
}

void LineDialog::OKBtnClick() { Finish(ValidationState::Cancelled); }

void LineDialog::StornoBtnClick() { Finish(ValidationState::Cancelled); }

}  // namespace tekra
