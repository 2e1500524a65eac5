// "Seznam objektů": every object of the drawing in a table, grouped by kind,
// with its values to two decimals (see program/object_rows.h). Choosing a row
// draws that object highlighted in the drawing window and the 3D view until
// the choice changes; the chosen rows can be copied as text (Ctrl+C).
#pragma once

#include <QTableWidget>
#include <QWidget>
#include <functional>
#include <vector>

#include "program/object_rows.h"
#include "program/program.h"

namespace tekra {

class ObjectListWindow : public QWidget {
  Q_OBJECT
 public:
  // repaint brings the new highlight onto both windows.
  ObjectListWindow(Program& program, std::function<void()> repaint, QWidget* parent = nullptr);

  // The rows anew from the drawing; a chosen object that still exists stays
  // chosen. Cheap when nothing changed.
  void Refresh();
  // The chosen rows as text, as Ctrl+C copies them.
  QString ChosenText() const;

  QTableWidget* table() const { return table_; }
  const std::vector<ObjectRow>& rows() const { return rows_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void ChoiceChanged();

  Program& program_;
  std::function<void()> repaint_;
  QTableWidget* table_;
  std::vector<ObjectRow> rows_;
  std::string shown_;  // the rows' text as last shown
  bool filling_ = false;
};

}  // namespace tekra
