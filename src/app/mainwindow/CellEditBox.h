// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The edit box (Text1) above the grid: the current cell's text, to edit.
// It follows the current cell, and any change of that cell's text unless
// the user is typing in it, so that Enter never writes a stale text over
// the cell. Enter writes the text into the cell and moves on.
#include <QLineEdit>

namespace zvk {

class HistoryTableModel;
class UndoStack;

class CellEditBox : public QLineEdit {
  Q_OBJECT

 public:
  // What Enter changes goes on `undo`, when there is one.
  CellEditBox(HistoryTableModel* model, UndoStack* undo, QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowCell(int row, int column);

  HistoryTableModel* model_;
  UndoStack* undo_;
};

}  // namespace zvk
