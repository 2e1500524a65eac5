// "Rovina": one new plane through three points, a point and a line, by its
// intercepts, or parallel or perpendicular to a line or a plane. Plane
// names are typed in the symbol font. "Rovnoběžná" and "Kolmá" lead to their
// two sub-options, which are off otherwise; the form's mode is the checked
// button of the seven in the "Zadání" frame. The edits are emptied whenever
// the form closes; a showing offers the next plane letter.
#pragma once

#include <optional>

#include "program/create_plane.h"
#include "program/form_model.h"

namespace tekra {

class PlaneForm : public FormModel {
 public:
  explicit PlaneForm(Program& program);

  // The controls, in the model's order: the seven modes (one group), then
  // "Rovnoběžná" and "Kolmá" (a group of their own).
  enum Fields { PrvniE, DruhyE, TretiE, JmenoE };
  enum Radios {
    BodyRB,
    BodaprimkaRB,
    SouradniceRB,
    RovPrimRB,
    RovRovRB,
    KolPrimRB,
    KolRovRB,
    RovnobeznaRB,
    KolmaRB
  };
  enum Boxes { TucneCB };

  const std::vector<FormMode>& Modes() const override;
  // The mode whose button in the "Zadání" frame is checked.
  std::optional<PlaneMode> Mode() const;

 protected:
  void OnShow() override;
  void OnRadio(int radio) override;
  void OnOk() override;
  void OnCancel() override;

 private:
  // The three plain modes: labels, the third edit, no sub-options, and
  // neither "Rovnoběžná" nor "Kolmá" checked.
  void PlainMode(const char* first, const char* second, const char* third);
  // "Rovnoběžná" and "Kolmá": their first sub-option checked.
  void Family(int subOption, const char* first, const char* second, bool parallel);
  void SubOption(const char* first, const char* second, bool secondPlane);
  void SetSubOptions(bool parallel, bool perpendicular);
  void CheckPlaneEdits();
  void ClearTexts();
};

}  // namespace tekra
