// A frame of the dialogs ("Zadání", "Objekt") drawn in the classic way: an
// etched line whose top runs through the middle of the title. The places of
// the controls in and over a frame are made for that line; Qt's own styles
// write the title above the line and so push the line down onto the first
// row of buttons.
#pragma once

#include <QGroupBox>

namespace tekra {

class DialogFrame : public QGroupBox {
  Q_OBJECT
 public:
  DialogFrame(const QString& title, QWidget* parent);

  // In the frame's own coordinates: where the title is written (over the
  // line, on the dialog's background), the row of the top line, and what
  // lies within the lines.
  QRect TitleRect() const;
  int TopLine() const;
  QRect Inside() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace tekra
