// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/ColumnOrder.h"

#include <array>
#include <optional>

#include "history/Columns.h"
#include "history/HistoryTable.h"
#include "program/UndoStack.h"

namespace zvk {

// Lets a caller take the captions as a list, rearrange that list, and apply it to the table in one
// step. The list holds display columns 1 to kFieldCount from index 0, so column j is order[j - 1].
// ApplyColumnOrder first resolves every caption to its present column and only then touches the
// table, so a refused order leaves it as it was.
std::vector<std::u16string> ColumnOrderOf(const HistoryTable& table) {
  std::vector<std::u16string> order;
  for (int col = 1; col <= kFieldCount; ++col) order.push_back(table.Columns().ColumnCaption(col));
  return order;
}

bool MoveListEntry(std::vector<std::u16string>& order, int from, int to, InsertPosition where) {
  const int size = static_cast<int>(order.size());
  if (from < 0 || from >= size || to < 0 || to >= size || from == to) return false;
  // Already directly before the destination, so the move would change nothing.
  if (where == InsertPosition::kBefore && from + 1 == to) return false;
  if (where == InsertPosition::kAfter && from == to + 1) return false;
  std::u16string moved = std::move(order[from]);
  order.erase(order.begin() + from);
  // Where the destination stands once the moved entry is out of the list.
  int at = from < to ? to - 1 : to;
  // Moving entry 0 of A B C D after entry 2: without A, C stands at 1, so A goes in at 2, giving B
  // C A D.
  if (where == InsertPosition::kAfter) ++at;
  order.insert(order.begin() + at, std::move(moved));
  return true;
}

bool ApplyColumnOrder(HistoryTable& table, const std::vector<std::u16string>& order,
                      UndoStack* undo) {
  if (static_cast<int>(order.size()) != kFieldCount || order == ColumnOrderOf(table)) return false;
  // source[j]: the display column whose caption comes to column j.
  std::array<int, kTableColumns> source{};
  // Each column can serve as a source only once, so a caption repeated in the order finds no
  // second match and the order is refused.
  std::array<bool, kTableColumns> taken{};
  for (int j = 1; j <= kFieldCount; ++j) {
    for (int i = 1; i <= kFieldCount && source[j] == 0; ++i) {
      if (!taken[i] && table.Columns().ColumnCaption(i) == order[j - 1]) source[j] = i;
    }
    if (source[j] == 0) return false;
    taken[source[j]] = true;
  }

  std::optional<UndoStep> step;
  // Taken while the table still has its old order.
  if (undo) step = BeforeColumnOrder(table, source);
  HistoryTable::CellBatch batch(table);
  const ColumnLayout before = table.Columns();
  std::array<int, kTableColumns> widths{};
  for (int col = 1; col <= kFieldCount; ++col) widths[col] = table.ColumnWidth(col);
  ColumnLayout after = before;
  // Fields are looked up in the untouched copy, since Assign is changing the other one.
  for (int j = 1; j <= kFieldCount; ++j) after.Assign(before.FieldOf(source[j]), j);
  table.Columns() = after;
  for (int j = 1; j <= kFieldCount; ++j) {
    table.SetColumnWidth(j, widths[source[j]]);
    table.SetCell(0, j, after.ColumnCaption(j));
  }
  // A whole row is buffered first: when columns 1 and 2 swap, writing column 1 directly would lose
  // the text column 2 needs.
  std::array<std::u16string, kTableColumns> cells;
  for (int row = 1; row <= table.RecordCount(); ++row) {
    for (int col = 1; col <= kFieldCount; ++col) cells[col] = table.Cell(row, col);
    for (int j = 1; j <= kFieldCount; ++j) table.SetCell(row, j, cells[source[j]]);
  }
  // The step exists only if undo is not null, so this test covers the pointer too.
  if (step) undo->Push(std::move(*step), table);
  return true;
}

}  // namespace zvk
