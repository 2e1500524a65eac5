// "Sklop nebo otoč": the view of the fold/rotate form
// (program/fold_rotate_form.h).
#pragma once

#include "program/fold_rotate_form.h"
#include "ui/dialogs/form_view.h"

namespace tekra {

class FoldRotateDialog : public FormView {
  Q_OBJECT
 public:
  FoldRotateDialog(FoldRotateForm& model, Program& program, WindowHost& host,
                   QWidget* parent = nullptr);

  // What OK would ask the construction for, with the given result name.
  FoldRotateRequest Request(const std::string& name) const { return form_.Request(name); }

 private:
  FoldRotateForm& form_;
};

}  // namespace tekra
