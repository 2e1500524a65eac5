// "Sklop nebo otoč": folding of a point or a line into the projection plane,
// rotation of a point or a line about its trace point, rotation of a plane,
// and a rotated point taken back into its plane; all at once, with the
// result only, or step by step with the main window's step command.
#pragma once

#include <string>

#include "program/construction_commands.h"
#include "program/form_model.h"

namespace tekra {

class FoldRotateForm : public FormModel {
 public:
  explicit FoldRotateForm(Program& program);

  // The controls, in the model's order.
  enum Fields { PrvniE, DruhyE, JmenoE };
  enum Radios { SklopeniRB, OtoceniRB, BodRB, PrimkaRB, RovinaRB };
  enum Boxes { TucneCB, VysledekCB, KrokCB };
  // The two groups of radio buttons: the operation and the object.
  enum Groups { Operation, Object };

  const std::vector<FormMode>& Modes() const override;

  // What OK would ask the construction for, with the given result name.
  FoldRotateRequest Request(const std::string& name) const;
  // Whether the second edit names the plane a rotated point goes back into
  // ("Do roviny:") rather than the line the point lies on ("Na přímce:").
  bool SecondNamesPlane() const;

 protected:
  void OnRadio(int radio) override;
  void OnExit(int field) override;
  void OnOk() override;
  void OnCancel() override;

 private:
  void SklopeniRBClick();
  void OtoceniRBClick();
  void BodRBClick();
  void PrimkaRBClick();
  void RovinaRBClick();
  void PrvniEExit();
  void JmenoEExit();
  void CheckDruhyE();
  // What a hiding of the dialog empties: the edits and the last offer; the
  // second edit names a line again. The modes and the boxes stay.
  void FormHide();

  // The name offered for the result, and whether the second edit names a
  // line or a plane, for the first edit's text in the mode shown. Leaving
  // the first edit offers the name in any case; a change of mode offers it
  // again unless the user has typed a name of their own.
  void Offer(bool replace);
  // A plane can only be rotated: while folding is chosen its button is off
  // and says why.
  void PlaneOnlyRotated(bool folding);
  // The edits of the object buttons: the first label and the font of the
  // first edit, whether the second and the name are shown.
  void ShowObject();
  void SecondIsLine();
  void SecondIsPlane();

  // The name last offered in the name edit.
  std::string offered_;
};

}  // namespace tekra
