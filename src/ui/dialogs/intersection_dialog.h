// "Průnik": the intersection of two existing objects under a new name — the
// point where two lines meet, the two points where a line meets a circle,
// the point where a line pierces a plane, the line in which two planes meet
// (built step by step when their traces are parallel), the two points where
// two circles meet.
#pragma once

#include "program/create_intersection.h"
#include "ui/dialogs/object_dialog.h"

namespace tekra {

class IntersectionDialog : public ObjectDialog {
  Q_OBJECT
 public:
  IntersectionDialog(Program& program, WindowHost& host, QWidget* parent = nullptr);

  // The mode whose button in the "Zadání" frame is checked.
  IntersectionMode Mode() const;

 protected:
  void FormShow() override;
  void hideEvent(QHideEvent* event) override;
  void OKBtnClick() override;
  void StornoBtnClick() override;

 private:
  void PrimkyRBClick();
  void PrimKruzRBClick();
  void PrimRovRBClick();
  void RovinyRBClick();
  void KruzniceRBClick();
  // The labels of a mode and whether the first two edits take plane names.
  void SetLabels(const char* first, bool firstPlane, const char* second, bool secondPlane,
                 const char* third);
  void CheckFirstName();
  void DruhyEExit();
  void TretiEExit();
  bool Failed() const { return state_ == ValidationState::Failed; }

  QGroupBox* ZadaniGB;
  QRadioButton *PrimkyRB, *PrimKruzRB, *PrimRovRB, *RovinyRB, *KruzniceRB;
  QLabel *PrvniLbl, *DruhyLbl, *TretiLbl;
  DialogEdit *PrvniE, *DruhyE, *TretiE;
  QCheckBox *TucneCB, *VysledekCB, *KrokCB;
  QButtonGroup* modes_;
};

}  // namespace tekra
