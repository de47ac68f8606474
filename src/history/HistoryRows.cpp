/*
 * Removes records by rewriting cells and then lowering the record count, so the count is still the
 * old one while rows move.
 */
#include "history/HistoryRows.h"

#include <algorithm>

#include "history/Columns.h"

namespace zvk {

void RemoveRecordRows(HistoryTable& table, int r1, int r2) {
  const int count = table.RecordCount();
  r1 = std::max(r1, 1);
  r2 = std::min(r2, count);
  if (r1 > r2) return;
  const int removed = r2 - r1 + 1;
  {
    HistoryTable::CellBatch batch(table);
    // Ascending order reads each row before it is overwritten. Removing 3..4 of 6 copies 5 to 3
    // and 6 to 4, then empties 5..6.
    for (int from = r2 + 1; from <= count; ++from) {
      for (int c = 1; c <= kFieldCount; ++c) table.SetCell(from - removed, c, table.Cell(from, c));
    }
    // The "No" cells above stay: they already count 1..RecordCount().
    table.EmptyRange({count - removed + 1, 0, count, kFieldCount});
  }
  table.SetRecordCount(count - removed);
  table.SetCurrentCell(r1, 1);
  table.SetSelection({r1, 1, r1, 1});
  // With 20 rows in view this takes 25 removed rows or more.
  if (r2 - r1 > table.RowsInView() + 3) table.SetTopRow(r1);
}

void EmptyHistory(HistoryTable& table) {
  const int count = table.RecordCount();
  if (count == 0) return;
  table.EmptyRange({1, 0, count, kFieldCount});
  table.SetRecordCount(0);
  table.SetCurrentCell(1, 1);
  table.SetSelection({1, 1, 1, 1});
  table.SetTopRow(1);
}

}  // namespace zvk
