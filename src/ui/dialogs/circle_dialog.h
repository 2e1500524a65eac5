// "Kružnice": one new circle through three points, by its centre and a
// point, by its centre and radius, or an ellipse by its centre and two
// semi-axes. The dialog keeps its mode, check box and texts between uses;
// only a successful OK empties the edits.
#pragma once

#include "program/create_circle.h"
#include "ui/dialogs/object_dialog.h"

namespace tekra {

class CircleDialog : public ObjectDialog {
  Q_OBJECT
 public:
  CircleDialog(Program& program, WindowHost& host, QWidget* parent = nullptr);

  CircleMode Mode() const;

 protected:
  void OKBtnClick() override;
  void StornoBtnClick() override;

 private:
  void BodyRBClick();
  void StredaBodRBClick();
  void StredaPolRBClick();
  void ElipsaRBClick();
  void JmenoEExit();
  void CheckCircleEdits();
  // A length text: a number, or two existing point names.
  void CheckLength(DialogEdit* edit);

  QGroupBox* ZadaniRG;
  QRadioButton *BodyRB, *StredaBodRB, *StredaPolRB, *ElipsaRB;
  QLabel *PrvniLbl, *DruhyLbl, *TretiLbl, *JmenoLbl;
  DialogEdit *PrvniE, *DruhyE, *TretiE, *JmenoE;
  QCheckBox* TucneCB;
};

}  // namespace tekra
