// "Úsečka": the view of the segment form (program/segment_form.h).
#pragma once

#include "program/segment_form.h"
#include "ui/dialogs/form_view.h"

namespace tekra {

class SegmentDialog : public FormView {
  Q_OBJECT
 public:
  SegmentDialog(SegmentForm& model, Program& program, WindowHost& host, QWidget* parent = nullptr);

  SegmentMode Mode() const { return form_.Mode(); }


 private:
  SegmentForm& form_;
};

}  // namespace tekra
