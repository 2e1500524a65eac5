// "Průnik" dialog.
#pragma once

#include "program/create_intersection.h"
#include "ui/dialogs/object_dialog.h"

namespace tekra {

class IntersectionDialog : public ObjectDialog {
  Q_OBJECT
 public:
  IntersectionDialog(Program& program, WindowHost& host, QWidget* parent = nullptr);

 protected:
  void OKBtnClick() override;
  void StornoBtnClick() override;
};

}  // namespace tekra
