// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small views of a history table for tests: one column as a line of short
// texts, and a snapshot of everything an edit of the table can change.
#include <array>
#include <string>
#include <vector>

#include "common/Text.h"
#include "history/HistoryTable.h"

namespace zvk::test {

// "r7c3": the text FillTable puts into row 7, column 3.
inline std::u16string RowColumnText(int row, int column) {
  return FromUtf8("r" + std::to_string(row) + "c" + std::to_string(column));
}

// Records 1..count, numbered with RowNumberText.
inline void FillTable(HistoryTable& table, int count) {
  for (int row = 1; row <= count; ++row) {
    table.SetCell(row, 0, RowNumberText(row));
    for (int col = 1; col < kTableColumns; ++col) table.SetCell(row, col, RowColumnText(row, col));
  }
  table.SetRecordCount(count);
}

// Rows 1..rows of one column, blank-separated: "r6c1" shows as "6" (the
// row it came from), an empty cell as "-", a row number without its
// leading blank; anything else as it is.
inline std::string ColumnLine(const HistoryTable& table, int column, int rows) {
  std::string line;
  for (int row = 1; row <= rows; ++row) {
    std::string cell = ToUtf8(table.Cell(row, column));
    if (cell.empty()) {
      cell = "-";
    } else if (cell[0] == 'r') {
      cell = cell.substr(1, cell.find('c') - 1);
    } else if (cell[0] == ' ') {
      cell = cell.substr(1);
    }
    if (row > 1) line += ' ';
    line += cell;
  }
  return line;
}

// Everything an edit can change: cells, count, cursor, selection, top row,
// widths and the column map.
struct TableSnapshot {
  std::vector<std::u16string> cells;
  int record_count = 0;
  int current_row = 0;
  int current_column = 0;
  CellRange selection;
  int top_row = 0;
  std::array<int, kTableColumns> widths{};
  std::array<int, kTableColumns> column_of_field{};
  std::array<std::u16string, kTableColumns> captions{};
  bool operator==(const TableSnapshot&) const = default;
};

inline TableSnapshot Snapshot(const HistoryTable& table) {
  TableSnapshot s;
  for (int row = 0; row < kTableRows; ++row) {
    for (int col = 0; col < kTableColumns; ++col) s.cells.push_back(table.Cell(row, col));
  }
  s.record_count = table.RecordCount();
  s.current_row = table.CurrentRow();
  s.current_column = table.CurrentColumn();
  s.selection = table.Selection();
  s.top_row = table.TopRow();
  for (int col = 0; col < kTableColumns; ++col) s.widths[col] = table.ColumnWidth(col);
  for (int f = 1; f < kTableColumns; ++f) {
    s.column_of_field[f] = table.Columns().ColumnOfField(f);
    s.captions[f] = table.Columns().ColumnCaption(f);
  }
  return s;
}

// The first difference between two snapshots, for a failure message.
inline std::string FirstDifference(const TableSnapshot& a, const TableSnapshot& b) {
  for (std::size_t i = 0; i < a.cells.size(); ++i) {
    if (a.cells[i] != b.cells[i]) {
      return "cell (" + std::to_string(i / kTableColumns) + "," +
             std::to_string(i % kTableColumns) + "): \"" + ToUtf8(a.cells[i]) + "\" vs \"" +
             ToUtf8(b.cells[i]) + "\"";
    }
  }
  if (a.record_count != b.record_count) return "record count";
  if (a.current_row != b.current_row || a.current_column != b.current_column) return "cursor";
  if (!(a.selection == b.selection)) return "selection";
  if (a.top_row != b.top_row) return "top row";
  if (a.widths != b.widths) return "widths";
  if (a.column_of_field != b.column_of_field || a.captions != b.captions) return "column map";
  return "none";
}

}  // namespace zvk::test
