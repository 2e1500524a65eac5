// "Bod": one new point by its coordinates, by a click in the drawing window,
// on a line at an elevation, in a plane above x and y, or as the midpoint of
// a segment.
#pragma once

#include "program/create_point.h"
#include "ui/dialogs/object_dialog.h"

namespace tekra {

class PointDialog : public ObjectDialog {
  Q_OBJECT
 public:
  PointDialog(Program& program, WindowHost& host, QWidget* parent = nullptr);

  // The mode whose button is checked; nothing when none is.
  std::optional<PointMode> Mode() const;

 protected:
  void FormShow() override;
  void OKBtnClick() override;
  void StornoBtnClick() override;

 private:
  void SouradniceRBClick();
  void MysRBClick();
  void PrimkaRBClick();
  void RovinaRBClick();
  void UseckaRBClick();
  void JmenoEExit();
  void CheckPointEdits();
  // Shows or hides an edit together with its label.
  static void Show(QLabel* label, DialogEdit* edit, bool on);

  QGroupBox* ZadaniRG;
  QRadioButton *SouradniceRB, *MysRB, *PrimkaRB, *RovinaRB, *UseckaRB;
  QLabel *JmenoLbl, *PrvniLbl, *DruhyLbl, *TretiLbl;
  DialogEdit *JmenoE, *PrvniE, *DruhyE, *TretiE;
  QCheckBox* TucneCB;
  QButtonGroup* modes_;
};

}  // namespace tekra
