// "Kružnice": one new circle through three points, by its centre and a
// point, by its centre and radius, or an ellipse by its centre and two
// semi-axes. The form keeps its mode, check box and texts between uses;
// only a successful OK empties the edits.
#pragma once

#include "program/create_circle.h"
#include "program/form_model.h"

namespace tekra {

class CircleForm : public FormModel {
 public:
  explicit CircleForm(Program& program);

  // The controls, in the model's order.
  enum Fields { PrvniE, DruhyE, TretiE, JmenoE };
  enum Radios { BodyRB, StredaBodRB, StredaPolRB, ElipsaRB };
  enum Boxes { TucneCB };

  const std::vector<FormMode>& Modes() const override;
  CircleMode Mode() const;

 protected:
  void OnRadio(int radio) override;
  void OnExit(int field) override;
  void OnOk() override;

 private:
  // The captions of a mode; a null third hides the third edit.
  void SetCaptions(const char* first, const char* second, const char* third);
  void JmenoEExit();
  void CheckCircleEdits();
  // A length text: a number, or two existing point names.
  void CheckLength(int field);
};

}  // namespace tekra
