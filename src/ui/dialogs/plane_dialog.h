// "Rovina": one new plane through three points, a point and a line, by its
// intercepts, or parallel or perpendicular to a line or a plane. Plane names
// are typed in the symbol font.
#pragma once

#include "program/create_plane.h"
#include "ui/dialogs/object_dialog.h"

namespace tekra {

class PlaneDialog : public ObjectDialog {
  Q_OBJECT
 public:
  PlaneDialog(Program& program, WindowHost& host, QWidget* parent = nullptr);

  // The mode whose button in the "Zadání" frame is checked.
  std::optional<PlaneMode> Mode() const;

 protected:
  void FormShow() override;
  void hideEvent(QHideEvent* event) override;
  void OKBtnClick() override;
  void StornoBtnClick() override;

 private:
  void BodyRBClick();
  void BodaprimkaRBClick();
  void SouradniceRBClick();
  void RovnobeznaRBClick();
  void KolmaRBClick();
  void RovPrimRBClick();
  void RovRovRBClick();
  void KolPrimRBClick();
  void KolRovRBClick();
  // The three plain modes: labels, the third edit, no sub-options, and
  // neither "Rovnoběžná" nor "Kolmá" checked.
  void PlainMode(const char* first, const char* second, const char* third);
  void SetSubOptions(bool parallel, bool perpendicular);
  void CheckPlaneEdits();

  QGroupBox* ZadaniGB;
  QRadioButton *BodyRB, *BodaprimkaRB, *SouradniceRB, *RovnobeznaRB, *RovPrimRB, *RovRovRB,
      *KolmaRB, *KolPrimRB, *KolRovRB;
  QLabel *PrvniLbl, *DruhyLbl, *TretiLbl, *Jmenolbl;
  DialogEdit *PrvniE, *DruhyE, *TretiE, *JmenoE;
  QCheckBox* TucneCB;
  QButtonGroup* modes_;     // the seven in the frame
  QButtonGroup* families_;  // "Rovnoběžná" and "Kolmá" on the form
};

}  // namespace tekra
