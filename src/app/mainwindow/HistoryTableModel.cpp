// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow/HistoryTableModel.h"

#include "history/HistoryTexts.h"

#include <algorithm>

#include "qt/QtText.h"

namespace zvk {

// The table reports its changes through this model from here on: each observer override below
// turns a report into a Qt signal, which the grid follows.
HistoryTableModel::HistoryTableModel(HistoryTable& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table) {
  table_.SetObserver(this);
}

// The table is held by reference and is written to here, so it must outlive the model.
HistoryTableModel::~HistoryTableModel() { table_.SetObserver(nullptr); }

// Cell (1, 1) is model index (0, 0). A row or column of 0 becomes -1, for which index() returns an
// invalid index, so callers test isValid().
QModelIndex HistoryTableModel::IndexOfCell(int row, int column) const {
  return index(row - 1, column - 1);
}

int HistoryTableModel::rowCount(const QModelIndex& parent) const {
  // A flat table: cells have no children, so any valid parent has no rows.
  return parent.isValid() ? 0 : kTableRows - 1;
}

int HistoryTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kTableColumns - 1;
}

QVariant HistoryTableModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  switch (role) {
    case Qt::DisplayRole:
      return ToQString(table_.Cell(TableRow(index), TableColumn(index)));
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    default:
      return {};
  }
}

QVariant HistoryTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  const bool horizontal = orientation == Qt::Horizontal;
  // The bound depends on the orientation: with eight display columns, horizontal sections run from
  // 0 to 7.
  if (section < 0 || section >= (horizontal ? columnCount() : rowCount())) return {};
  switch (role) {
    case Qt::DisplayRole:
      // The stored caption is the key of the column; the header shows its text.
      return ToQString(horizontal ? msg::ShownCaption(table_.Cell(0, section + 1))
                                  : table_.Cell(section + 1, 0));
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::AlignHCenter | Qt::AlignVCenter);
    default:
      return {};
  }
}

Qt::ItemFlags HistoryTableModel::flags(const QModelIndex& index) const {
  // Cells change through the edit box, never in place.
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

// Clips the range to the table, then splits it by who shows it: row 0 goes to the horizontal
// header, column 0 to the vertical one, the rest to the cells. Rows 0 to 3 with columns 0 to 2
// give horizontal sections 0 to 1, vertical sections 0 to 2 and cells (1, 1) to (3, 2). A range
// that is empty after clipping emits nothing.
void HistoryTableModel::CellsChanged(const CellRange& range) {
  const int row1 = std::max(range.row1, 0);
  const int row2 = std::min(range.row2, kTableRows - 1);
  const int col1 = std::max(range.col1, 0);
  const int col2 = std::min(range.col2, kTableColumns - 1);
  if (row1 > row2 || col1 > col2) return;
  if (row1 == 0 && col2 >= 1) {
    emit headerDataChanged(Qt::Horizontal, std::max(col1, 1) - 1, col2 - 1);
  }
  if (col1 == 0 && row2 >= 1) {
    emit headerDataChanged(Qt::Vertical, std::max(row1, 1) - 1, row2 - 1);
  }
  if (row2 >= 1 && col2 >= 1) {
    emit dataChanged(IndexOfCell(std::max(row1, 1), std::max(col1, 1)), IndexOfCell(row2, col2),
                     {Qt::DisplayRole});
  }
}

void HistoryTableModel::CurrentCellChanged(int row, int column) {
  emit currentCellChanged(row, column);
}

// The numbers stay in table coordinates; the receiver converts them with IndexOfCell.
void HistoryTableModel::SelectionChanged(const CellRange& range) {
  emit tableSelectionChanged(range.row1, range.col1, range.row2, range.col2);
}

void HistoryTableModel::TopRowChanged(int row) { emit topRowChanged(row); }

void HistoryTableModel::ColumnWidthChanged(int column, int twips) {
  emit columnWidthChanged(column, twips);
}

}  // namespace zvk
