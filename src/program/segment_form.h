// "Úsečka": one new segment between two points, or from a point to a new
// point given by a size along a line, parallel to it or perpendicular to it;
// the side is chosen by a click in the drawing window after OK.
#pragma once

#include "program/create_segment.h"
#include "program/form_model.h"

namespace tekra {

class SegmentForm : public FormModel {
 public:
  explicit SegmentForm(Program& program);

  // The controls, in the model's order.
  enum FieldId { Bod1E, Bod2E, PrimE, VelikostE };
  // One group: "Velikostí" hands its check on to the way the size is given.
  enum RadioId { BodyRB, VelikostRB, PrimkaRB, RovnobeznaRB, KolmaRB };
  enum BoxId { TucneCB };

  const std::vector<FormMode>& Modes() const override;
  // Between two points unless a way of giving the size is checked.
  SegmentMode Mode() const;

 protected:
  void OnShow() override;
  void OnRadio(int radio) override;
  void OnExit(int field) override;
  void OnOk() override;

 private:
  void BodyRBClick();
  void VelikostRBClick();
  void SizeWayClick(const char* lineCaption);
  void SetSizeWays(bool on);
  void PrimEExit();
  void CheckSegmentEdits();
};

}  // namespace tekra
