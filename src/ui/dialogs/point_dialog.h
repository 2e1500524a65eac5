// "Bod": the view of the point form (program/point_form.h).
#pragma once

#include "program/point_form.h"
#include "ui/dialogs/form_view.h"

namespace tekra {

class PointDialog : public FormView {
  Q_OBJECT
 public:
  PointDialog(PointForm& model, Program& program, WindowHost& host, QWidget* parent = nullptr);

  // The mode whose button is checked; nothing when none is.
  std::optional<PointMode> Mode() const { return form_.Mode(); }

 private:
  PointForm& form_;
};

}  // namespace tekra
