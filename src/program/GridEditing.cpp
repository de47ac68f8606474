// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/GridEditing.h"

#include <algorithm>

#include "history/HistoryFile.h"
#include "history/HistoryTable.h"
#include "program/UndoStack.h"

namespace zvk {

void CommitCellEdit(HistoryTable& table, std::u16string_view text, UndoStack* undo) {
  const int row = table.CurrentRow();
  const int column = table.CurrentColumn();
  if (undo) {
    // Taken while the cell still holds its old text, and pushed after the new one is in; the order
    // matters to undo.
    UndoStep step = BeforeCellEdit(table, row, column);
    table.SetCell(row, column, text);
    undo->Push(std::move(step), table);
  } else {
    table.SetCell(row, column, text);
  }
  table.SetCurrentCell(row, column >= kTableColumns - 1 ? 1 : column + 1);
}

bool ScrollForDownArrow(HistoryTable& table, KeyModifiers mods) {
  int r = 0;
  // Shift decides alone, whatever else is held; without it, Ctrl or Alt turns the scrolling off.
  if (mods.shift && table.Selection().row2 < table.RecordCount()) {
    r = table.Selection().row2;
  } else if (!mods.shift && !mods.ctrl && !mods.alt && table.CurrentRow() < table.RecordCount()) {
    r = table.CurrentRow();
  } else {
    return false;
  }
  // With the cursor on row 10, row 13 is tested, and the table moves by one row if that is cut
  // off.
  if (table.IsRowFullyVisible(r + 3)) return false;
  table.SetTopRow(table.TopRow() + 1);
  return true;
}

void ShowRecordsInGrownView(HistoryTable& table, double rows_before) {
  if (table.RowsInView() <= rows_before) return;
  // A top row of 40 with a newest top row of 35 becomes 35; a top row of 30 stays.
  const int top = std::min(table.TopRow(), NewestTopRow(table));
  if (top != table.TopRow()) table.SetTopRow(top);
}

}  // namespace zvk
