// "Rovina": the view of the plane form (program/plane_form.h).
#pragma once

#include "program/plane_form.h"
#include "ui/dialogs/form_view.h"

namespace tekra {

class PlaneDialog : public FormView {
  Q_OBJECT
 public:
  PlaneDialog(PlaneForm& model, Program& program, WindowHost& host, QWidget* parent = nullptr);

  // The mode whose button in the "Zadání" frame is checked.
  std::optional<PlaneMode> Mode() const { return form_.Mode(); }

 private:
  PlaneForm& form_;
};

}  // namespace tekra
