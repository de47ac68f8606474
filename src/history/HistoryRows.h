#pragma once
// Taking records out of the table: a range of whole records, or all of them.
#include "history/HistoryTable.h"

namespace zvk {

// Removes records r1..r2 (1 <= r1 <= r2 <= RecordCount()) as whole records:
// the records below move up into the gap, the rows they leave are emptied
// with their "No" cells, RecordCount() drops by r2 - r1 + 1, and row r1,
// display column 1 becomes the selected cell. When more rows were removed
// than the view shows, row r1 becomes the top row.
void RemoveRecordRows(HistoryTable& table, int r1, int r2);

// Empties every record with its "No" cell; row 1, column 1 becomes the
// selected cell and the top row is row 1. An empty table stays as it is.
void EmptyHistory(HistoryTable& table);

}  // namespace zvk
