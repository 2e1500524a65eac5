// "Bod": one new point by its coordinates, by a click in the drawing window,
// on a line at an elevation, in a plane above x and y, or as the midpoint of
// a segment.
#pragma once

#include <optional>

#include "program/create_point.h"
#include "program/form_model.h"

namespace tekra {

class PointForm : public FormModel {
 public:
  explicit PointForm(Program& program);

  // The controls, in the model's order.
  enum FieldId { JmenoE, PrvniE, DruhyE, TretiE };
  enum RadioId { SouradniceRB, MysRB, PrimkaRB, RovinaRB, UseckaRB };
  enum BoxId { TucneCB };

  const std::vector<FormMode>& Modes() const override;
  // The mode whose button is checked; nothing when none is.
  std::optional<PointMode> Mode() const;

 protected:
  void OnShow() override;
  void OnRadio(int radio) override;
  void OnExit(int field) override;
  void OnOk() override;
  void OnCancel() override;

 private:
  void SouradniceRBClick();
  void MysRBClick();
  void PrimkaRBClick();
  void RovinaRBClick();
  void UseckaRBClick();
  void JmenoEExit();
  void CheckPointEdits();
};

}  // namespace tekra
