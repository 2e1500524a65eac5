/*
 * Shows the document's objects in a read-only table and ties its selection to program_.highlight,
 * which both windows draw. Refresh rebuilds the rows from the drawing, keeps the highlighted
 * object chosen while it still exists and calls repaint_ when the highlight changes. ChoiceChanged
 * turns the user's selection into the highlight. The event filter makes Ctrl+C copy the chosen
 * rows, and hiding the window clears the highlight.
 */
#include "ui/windows/object_list_window.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "ui/fonts.h"

namespace tekra {

ObjectListWindow::ObjectListWindow(Program& program, std::function<void()> repaint, QWidget* parent)
    : QWidget(parent, Qt::Window), program_(program), repaint_(std::move(repaint)) {
  setWindowTitle(QStringLiteral("Seznam objektů"));
  table_ = new QTableWidget(0, 3, this);
  table_->setObjectName(QStringLiteral("ObjektyTable"));
  table_->setFont(ListFont());
  table_->setHorizontalHeaderLabels(
      {QStringLiteral("Druh"), QStringLiteral("Jméno"), QStringLiteral("Hodnoty")});
  table_->verticalHeader()->setVisible(false);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table_->horizontalHeader()->setStretchLastSection(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(table_);
  connect(table_, &QTableWidget::itemSelectionChanged, this, [this] { ChoiceChanged(); });
  table_->installEventFilter(this);
  // Right of the drawing window, below the main window's height: it covers
  // neither at 1280 x 1024.
  resize(460, 600);
  move(812, 0);
  // The first Refresh fills the table before the window is shown.
  Refresh();
}

void ObjectListWindow::Refresh() {
  std::vector<ObjectRow> rows = ObjectRows(program_.doc());
  const std::string text = RowsText(rows);
  // Unchanged text and row count leave the table as it is, but rows_ still takes the new rows so
  // that their refs are the current ones.
  if (text == shown_ && rows.size() == rows_.size()) {
    rows_ = std::move(rows);
    return;
  }
  const std::optional<ObjectRef> chosen = program_.highlight;
  // While the table is rebuilt, clearSelection and selectRow emit itemSelectionChanged; filling_
  // makes ChoiceChanged ignore those signals.
  filling_ = true;
  table_->clearSelection();
  table_->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const ObjectRow& row = rows[static_cast<std::size_t>(r)];
    table_->setItem(r, 0, new QTableWidgetItem(QString::fromStdString(row.kind)));
    table_->setItem(r, 1, new QTableWidgetItem(QString::fromStdString(row.name)));
    table_->setItem(r, 2, new QTableWidgetItem(QString::fromStdString(row.values)));
  }
  table_->resizeColumnToContents(0);
  table_->resizeColumnToContents(1);
  rows_ = std::move(rows);
  shown_ = text;
  // The choice stays on its object while it exists; otherwise it ends.
  program_.highlight.reset();
  if (chosen && Holds(program_.doc(), *chosen)) {
    for (int r = 0; r < static_cast<int>(rows_.size()); ++r)
      if (rows_[static_cast<std::size_t>(r)].ref == *chosen) {
        table_->selectRow(r);
        program_.highlight = chosen;
      }
  }
  filling_ = false;
  // Repainting is needed only when the rebuild ended the highlight.
  if (chosen != program_.highlight) repaint_();
}

QString ObjectListWindow::ChosenText() const {
  std::vector<ObjectRow> chosen;
  // Both bounds are checked, since the table and rows_ are compared row by row; a row counts as
  // chosen when its first cell is selected.
  for (int r = 0; r < table_->rowCount() && r < static_cast<int>(rows_.size()); ++r)
    if (table_->item(r, 0) && table_->item(r, 0)->isSelected())
      chosen.push_back(rows_[static_cast<std::size_t>(r)]);
  return QString::fromStdString(RowsText(chosen));
}

void ObjectListWindow::ChoiceChanged() {
  if (filling_) return;
  std::optional<ObjectRef> chosen;
  const QModelIndex current = table_->currentIndex();
  const auto selected = table_->selectionModel()->selectedRows();
  if (!selected.isEmpty()) {
    // The row the user chose last, or the first of several.
    int row = selected.first().row();
    // The current row wins when it is among the selected rows, otherwise the first selected one;
    // with no selection the highlight ends.
    for (const QModelIndex& index : selected)
      if (current.isValid() && index.row() == current.row()) row = current.row();
    if (row >= 0 && row < static_cast<int>(rows_.size()))
      chosen = rows_[static_cast<std::size_t>(row)].ref;
  }
  // A selection change that leaves the same object chosen causes no repaint.
  if (chosen == program_.highlight) return;
  program_.highlight = chosen;
  repaint_();
}

bool ObjectListWindow::eventFilter(QObject* watched, QEvent* event) {
  // The table would copy only its current cell: Ctrl+C copies the chosen
  // rows, tab-separated, a row a line.
  if (watched == table_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
    QApplication::clipboard()->setText(ChosenText());
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void ObjectListWindow::hideEvent(QHideEvent* event) {
  // A closed list highlights nothing.
  if (program_.highlight) {
    program_.highlight.reset();
    table_->clearSelection();
    repaint_();
  }
  QWidget::hideEvent(event);
}

}  // namespace tekra
