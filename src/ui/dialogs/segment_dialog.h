// "Úsečka": one new segment between two points, or from a point to a new
// point given by a size along a line, parallel to it or perpendicular to it;
// the side is chosen by a click in the drawing window after OK.
#pragma once

#include "program/create_segment.h"
#include "ui/dialogs/object_dialog.h"

namespace tekra {

class SegmentDialog : public ObjectDialog {
  Q_OBJECT
 public:
  SegmentDialog(Program& program, WindowHost& host, QWidget* parent = nullptr);

  SegmentMode Mode() const;

 protected:
  void FormShow() override;
  void OKBtnClick() override;
  void StornoBtnClick() override;

 private:
  void BodyRBClick();
  void VelikostRBClick();
  void PrimkaRBClick();
  void RovnobeznaRBClick();
  void KolmaRBClick();
  void PrimEExit();
  void CheckSegmentEdits();
  void ShowSize(bool on);

  QGroupBox* ZadaniGB;
  QRadioButton *BodyRB, *VelikostRB, *PrimkaRB, *RovnobeznaRB, *KolmaRB;
  QLabel *Bod1Lbl, *Bod2Lbl, *PrimLbl, *VelikostLbl;
  DialogEdit *Bod1E, *Bod2E, *PrimE, *VelikostE;
  QCheckBox* TucneCB;
};

}  // namespace tekra
