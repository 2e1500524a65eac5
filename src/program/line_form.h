// "Přímka": one new line through two points, parallel to a line, perpendicular
// to a line or to a plane (as a construction, at once or step by step), or a
// principal or steepest line of a plane through a point.
#pragma once

#include <optional>

#include "program/create_line.h"
#include "program/form_model.h"

namespace tekra {

class LineForm : public FormModel {
 public:
  explicit LineForm(Program& program);

  // The controls, in the model's order.
  enum FieldId { PrvniE, DruhyE, JmenoE };
  // One group: checking a sub-option takes the check from the option above
  // it, and "Kolmice" and "Roviny" hand theirs on to their first sub-option.
  enum RadioId {
    BodyRB,
    RovnobezkaRB,
    KolmiceRB,
    KolPrimRB,
    KolRovRB,
    RovinaRB,
    HlavniRB,
    SpadovaRB
  };
  enum BoxId { TucneCB, VysledekCB, KrokCB };

  const std::vector<FormMode>& Modes() const override;
  // The mode whose button is checked; "Kolmice" and "Roviny" only lead to
  // their first sub-option, so nothing while one of them holds the check.
  std::optional<LineMode> Mode() const;

 protected:
  void OnShow() override;
  void OnRadio(int radio) override;
  void OnExit(int field) override;
  void OnOk() override;
  void OnCancel() override;

 private:
  void BodyRBClick();
  void RovnobezkaRBClick();
  void KolmiceRBClick();
  void KolPrimRBClick();
  void KolRovRBClick();
  void RovinaRBClick();
  void PrvniEExit();
  void JmenoEExit();
  void CheckLineEdits();
  void SetPlaneOptions(bool on);
  void SetPerpendicularOptions(bool on);
  void SetStepBoxes(bool on);
  // What a closing empties: the point and the second object.
  void ClearObjects();
};

}  // namespace tekra
