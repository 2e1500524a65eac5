// "Přímka": one new line through two points, parallel to a line, perpendicular
// to a line or to a plane (as a construction, at once or step by step), or a
// principal or steepest line of a plane through a point.
#pragma once

#include <optional>

#include "program/create_line.h"
#include "ui/dialogs/object_dialog.h"

namespace tekra {

class LineDialog : public ObjectDialog {
  Q_OBJECT
 public:
  LineDialog(Program& program, WindowHost& host, QWidget* parent = nullptr);

  // The mode whose button is checked; "Kolmice" and "Roviny" only lead to
  // their first sub-option, so nothing while one of them holds the check.
  std::optional<LineMode> Mode() const;

 protected:
  void FormShow() override;
  void hideEvent(QHideEvent* event) override;
  void OKBtnClick() override;
  void StornoBtnClick() override;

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
  // The labels keep their places and take the width of their texts.
  static void SetLabel(QLabel* label, const char* text);
  void SetPlaneOptions(bool on);
  void SetPerpendicularOptions(bool on);
  void SetStepBoxes(bool on);

  QGroupBox* ZadaniGB;
  QRadioButton *BodyRB, *RovnobezkaRB, *KolmiceRB, *KolPrimRB, *KolRovRB, *RovinaRB, *HlavniRB,
      *SpadovaRB;
  QLabel *PrvniLbl, *DruhyLbl, *JmenoLbl;
  DialogEdit *PrvniE, *DruhyE, *JmenoE;
  QCheckBox *TucneCB, *VysledekCB, *KrokCB;
  QButtonGroup* modes_;
};

}  // namespace tekra
