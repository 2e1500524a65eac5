// "Přímka": the view of the line form (program/line_form.h).
#pragma once

#include "program/line_form.h"
#include "ui/dialogs/form_view.h"

namespace tekra {

class LineDialog : public FormView {
  Q_OBJECT
 public:
  LineDialog(LineForm& model, Program& program, WindowHost& host, QWidget* parent = nullptr);

  // The mode whose button is checked; "Kolmice" and "Roviny" only lead to
  // their first sub-option, so nothing while one of them holds the check.
  std::optional<LineMode> Mode() const { return form_.Mode(); }


 private:
  LineForm& form_;
};

}  // namespace tekra
