// "Průnik": the intersection of two existing objects under a new name — the
// point where two lines meet, the two points where a line meets a circle,
// the point where a line pierces a plane, the line in which two planes meet
// (built step by step when their traces are parallel), the two points where
// two circles meet. The form keeps its mode and ticks between uses; the
// edits are emptied whenever it closes.
#pragma once

#include "program/create_intersection.h"
#include "program/form_model.h"

namespace tekra {

class IntersectionForm : public FormModel {
 public:
  explicit IntersectionForm(Program& program);

  // The controls, in the model's order.
  enum Fields { PrvniE, DruhyE, TretiE };
  enum Radios { PrimkyRB, PrimKruzRB, PrimRovRB, RovinyRB, KruzniceRB };
  enum Boxes { TucneCB, VysledekCB, KrokCB };

  const std::vector<FormMode>& Modes() const override;
  // The mode whose button in the "Zadání" frame is checked.
  IntersectionMode Mode() const;

 protected:
  void OnShow() override;
  void OnRadio(int radio) override;
  void OnExit(int field) override;
  void OnOk() override;
  void OnCancel() override;

 private:
  // The labels of a mode and whether the first two edits take plane names.
  void SetLabels(const char* first, bool firstPlane, const char* second, bool secondPlane,
                 const char* third);
  void PrimkyRBClick();
  void CheckFirstName();
  void DruhyEExit();
  void TretiEExit();
  void ClearTexts();
};

}  // namespace tekra
