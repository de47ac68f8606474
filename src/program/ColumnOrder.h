// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The column dialog's rules: the proposed order of the eight captions,
// moving one caption before or after another, and applying the order to
// the table (map, captions, widths and cells follow).
#include <string>
#include <vector>

namespace zvk {

class HistoryTable;
class UndoStack;

// The captions of display columns 1..8, in order.
std::vector<std::u16string> ColumnOrderOf(const HistoryTable& table);

enum class InsertPosition { kBefore, kAfter };

// Moves entry `from` of `order` right before or right after the entry now
// at `to` (both counted from 0). Answers false, changing nothing, when an
// index is out of the list, or the entry stands there already.
bool MoveListEntry(std::vector<std::u16string>& order, int from, int to, InsertPosition where);

// Shows the columns in `order` (the table's eight captions, each once):
// every field goes with its caption, cells of rows 1..N and width; "No"
// stays first. Answers false, changing nothing, when the order is the
// table's already or is not a reordering of its captions.
bool ApplyColumnOrder(HistoryTable& table, const std::vector<std::u16string>& order,
                      UndoStack* undo);

}  // namespace zvk
