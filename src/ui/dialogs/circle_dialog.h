// "Kružnice": the view of the circle form (program/circle_form.h).
#pragma once

#include "program/circle_form.h"
#include "ui/dialogs/form_view.h"

namespace tekra {

class CircleDialog : public FormView {
  Q_OBJECT
 public:
  CircleDialog(CircleForm& model, Program& program, WindowHost& host, QWidget* parent = nullptr);

  CircleMode Mode() const { return form_.Mode(); }

 private:
  CircleForm& form_;
};

}  // namespace tekra
