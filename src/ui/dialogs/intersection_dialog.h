// "Průnik": the view of the intersection form (program/intersection_form.h).
#pragma once

#include "program/intersection_form.h"
#include "ui/dialogs/form_view.h"

namespace tekra {

class IntersectionDialog : public FormView {
  Q_OBJECT
 public:
  IntersectionDialog(IntersectionForm& model, Program& program, WindowHost& host,
                     QWidget* parent = nullptr);

  // The mode whose button in the "Zadání" frame is checked.
  IntersectionMode Mode() const { return form_.Mode(); }

 private:
  IntersectionForm& form_;
};

}  // namespace tekra
