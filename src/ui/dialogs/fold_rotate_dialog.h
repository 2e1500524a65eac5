// "Sklop nebo otoč": folding of a point or a line into the projection plane,
// rotation of a point or a line about its trace point, and a rotated point
// taken back into its plane; all at once, with the result only, or step by
// step with the main window's step command.
#pragma once

#include "program/construction_commands.h"
#include "ui/dialogs/object_dialog.h"

namespace tekra {

class FoldRotateDialog : public ObjectDialog {
  Q_OBJECT
 public:
  FoldRotateDialog(Program& program, WindowHost& host, QWidget* parent = nullptr);

  // What OK would ask the construction for, with the given result name.
  FoldRotateRequest Request(const std::string& name) const;

 protected:
  void OKBtnClick() override;
  void StornoBtnClick() override;
  void hideEvent(QHideEvent* event) override;

 private:
  void SklopeniRBClick();
  void OtoceniRBClick();
  void BodRBClick();
  void PrimkaRBClick();
  void RovinaRBClick();
  void PrvniEExit();
  void JmenoEExit();
  void CheckDruhyE();
  void FormHide();

  // The name offered for the result, and whether the second edit names a
  // line or a plane, for the first edit's text in the mode shown. Leaving
  // the first edit offers the name in any case; a change of mode offers it
  // again unless the user has typed a name of their own.
  void Offer(bool replace);
  void PlaneOnlyRotated(bool folding);

  // The edits of the object buttons: the first label and edit (and the
  // font of the edit), whether the second and the name are shown.
  void ShowObject(bool resetFont);
  // The second edit names the line the point lies on, or the plane a
  // rotated point goes back into.
  void SecondIsLine();
  void SecondIsPlane();
  bool SecondNamesPlane() const;
  static void Show(QWidget* label, QWidget* edit, bool on);

  QGroupBox *ZadaniRG, *ObjektGB;
  QRadioButton *SklopeniRB, *OtoceniRB, *BodRB, *PrimkaRB, *RovinaRB;
  QLabel *PrvniLbl, *DruhyLbl, *JmenoLbl;
  DialogEdit *PrvniE, *DruhyE, *JmenoE;
  QCheckBox *TucneCB, *VysledekCB, *KrokCB;
  // The name last offered in the name edit.
  std::string offered_;
};

}  // namespace tekra
