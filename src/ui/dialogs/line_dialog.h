// "Přímka" dialog.
#pragma once

#include "program/create_line.h"
#include "ui/dialogs/object_dialog.h"

namespace tekra {

class LineDialog : public ObjectDialog {
  Q_OBJECT
 public:
  LineDialog(Program& program, WindowHost& host, QWidget* parent = nullptr);

 protected:
  void OKBtnClick() override;
  void StornoBtnClick() override;
};

}  // namespace tekra
