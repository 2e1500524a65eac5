#include "ui/dialogs/intersection_dialog.h"

namespace tekra {

IntersectionDialog::IntersectionDialog(Program& program, WindowHost& host, QWidget* parent)
    : ObjectDialog(program, host, QStringLiteral("Průnik"), 3, 351, 268, 194, parent) {
  AddOkAndStorno(0, 0, 0, 0);
}

void IntersectionDialog::OKBtnClick() { Finish(ValidationState::Cancelled); }

void IntersectionDialog::StornoBtnClick() { Finish(ValidationState::Cancelled); }

}  // namespace tekra
