// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow/CellEditBox.h"

#include <QKeyEvent>

#include "app/mainwindow/HistoryTableModel.h"
#include "app/mainwindow/MainWindowControls.h"
#include "program/GridEditing.h"
#include "qt/QtText.h"

namespace zvk {

// Keeps a line edit in step with the table's current cell and commits its text on Enter. Moving to
// another cell always reloads the box, dropping uncommitted typing, while a data change reloads it
// only if it covers the current cell and the user has not edited the text.
CellEditBox::CellEditBox(HistoryTableModel* model, UndoStack* undo, QWidget* parent)
    : QLineEdit(parent), model_(model), undo_(undo) {
  setObjectName(control::kEditBox);
  connect(model_, &HistoryTableModel::currentCellChanged, this, &CellEditBox::ShowCell);
  // The current cell's text can change under the box (loading, a sort, a
  // search).
  connect(model_, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& top_left, const QModelIndex& bottom_right) {
            const HistoryTable& table = model_->table();
            // The table counts from 1 and model indexes from 0: current cell (3, 2) is index (2,
            // 1).
            const int row = table.CurrentRow() - 1;
            const int column = table.CurrentColumn() - 1;
            if (row < top_left.row() || row > bottom_right.row() || column < top_left.column() ||
                column > bottom_right.column() || isModified()) {
              return;
            }
            ShowCell(row + 1, column + 1);
          });
  const HistoryTable& table = model_->table();
  ShowCell(table.CurrentRow(), table.CurrentColumn());
}

void CellEditBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    CommitCellEdit(model_->table(), FromQString(text()), undo_);
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void CellEditBox::ShowCell(int row, int column) {
  // setText also clears the modified flag, so later data changes reach the box again.
  setText(ToQString(model_->table().Cell(row, column)));
}

}  // namespace zvk
