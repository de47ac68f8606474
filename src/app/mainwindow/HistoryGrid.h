// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Grid1: the view of the history table. Keeps the table's cursor,
// selection, top row, column widths and rows in view in step with what the
// user does, and follows the table when the core changes them.
#include <QTableView>

#include "program/TableAppearance.h"

namespace zvk {

class HistoryTable;
class HistoryTableModel;

class HistoryGrid : public QTableView {
  Q_OBJECT

 public:
  HistoryGrid(HistoryTableModel* model, QWidget* parent = nullptr);

  HistoryTable& table();

  // Font and colours of the whole table; the rows follow the font's height.
  void SetAppearance(const TableAppearance& appearance);
  const TableAppearance& appearance() const { return appearance_; }

  // Takes widths, cursor, selection and top row from the table.
  void SyncFromTable();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

 private:
  void OnTableCurrentCell(int row, int column);
  void OnTableSelection(int row1, int column1, int row2, int column2);
  void OnTableTopRow(int row);
  void OnTableColumnWidth(int column, int twips);
  void OnScrolled(int value);
  void OnSectionResized(int section, int old_size, int new_size);
  void ReportRowsInView();
  void PushTopRow();
  void PaintCorner(QWidget* corner);

  HistoryTableModel* model_;
  TableAppearance appearance_;
  // Guards against echoes: set while the view writes into the table, and
  // while it applies what the table told it.
  bool pushing_ = false;
  bool applying_ = false;
};

}  // namespace zvk
