// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the main window does with the edit box and the Down arrow, on the
// table alone so it runs without a window.
#include <string_view>

namespace zvk {

class HistoryTable;
class UndoStack;

// Enter in the edit box: the current cell takes `text` and the current
// column moves one to the right, from 8 back to 1, in the same row. The
// record count is not touched. A change of the cell goes on `undo`.
void CommitCellEdit(HistoryTable& table, std::u16string_view text, UndoStack* undo = nullptr);

struct KeyModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

// Down arrow, before the grid moves its cursor: scrolls the table down one
// row when the row three below the cursor (or below the selection's end,
// with Shift) is not wholly in view. Stops at the last record. Answers
// whether it scrolled.
bool ScrollForDownArrow(HistoryTable& table, KeyModifiers mods);

// The view grew from `rows_before` rows to the table's RowsInView (the
// window enlarged, maximised after the history was loaded): the rows gained
// show the records above the top row rather than empty rows below the last
// record. The top row comes up as far as loading the history puts it at
// this height (NewestTopRow), never down.
void ShowRecordsInGrownView(HistoryTable& table, double rows_before);

}  // namespace zvk
