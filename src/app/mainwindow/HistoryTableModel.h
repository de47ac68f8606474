// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history table as a Qt table model. Model rows and columns are the
// table's record rows 1..1300 and display columns 1..8; row 0 (captions)
// and column 0 (row numbers) are the header data. The table tells the
// model of every change; changes of cursor, selection and scroll position
// come out as signals for the grid view to follow.
#include <QAbstractTableModel>

#include "history/HistoryTable.h"

namespace zvk {

class HistoryTableModel : public QAbstractTableModel, public HistoryTableObserver {
  Q_OBJECT

 public:
  // Becomes the table's observer until it is destroyed.
  explicit HistoryTableModel(HistoryTable& table, QObject* parent = nullptr);
  ~HistoryTableModel() override;

  HistoryTable& table() { return table_; }
  const HistoryTable& table() const { return table_; }

  // Model index of a table cell (row >= 1, column >= 1) and back.
  QModelIndex IndexOfCell(int row, int column) const;
  static int TableRow(const QModelIndex& index) { return index.row() + 1; }
  static int TableColumn(const QModelIndex& index) { return index.column() + 1; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // HistoryTableObserver
  void CellsChanged(const CellRange& range) override;
  void CurrentCellChanged(int row, int column) override;
  void SelectionChanged(const CellRange& range) override;
  void TopRowChanged(int row) override;
  void ColumnWidthChanged(int column, int twips) override;

 signals:
  void currentCellChanged(int row, int column);
  void tableSelectionChanged(int row1, int column1, int row2, int column2);
  void topRowChanged(int row);
  void columnWidthChanged(int column, int twips);

 private:
  HistoryTable& table_;
};

}  // namespace zvk
