// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/RangeEdit.h"

#include <algorithm>
#include <string>

#include "common/Text.h"

namespace zvk {

namespace {

constexpr int kLastColumn = kTableColumns - 1;

}  // namespace

std::u16string PlainRowNumber(int row) { return FromUtf8(std::to_string(row)); }

std::u16string_view WithoutTrailingLineEnd(std::u16string_view text) {
  // CR LF is tested first; otherwise only its LF would go and a CR would stay behind.
  if (text.ends_with(u"\r\n")) return text.substr(0, text.size() - 2);
  if (text.ends_with(u'\r') || text.ends_with(u'\n')) return text.substr(0, text.size() - 1);
  return text;
}

CellRange PasteRange(const CellRange& selection, std::u16string_view text) {
  if (selection.row1 != selection.row2 || selection.col1 != selection.col2) return selection;
  int rows = 1;
  int columns = 1;
  int column = 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\t') {
      columns = std::max(columns, ++column);
    } else if (text[i] == u'\r' || text[i] == u'\n') {
      if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      ++rows;
      column = 1;
    }
  }
  CellRange range = selection;
  range.col1 = std::max(range.col1, 1);
  range.row2 = std::min(range.row1 + rows - 1, kMaxRecords);
  range.col2 = std::min(range.col1 + columns - 1, kLastColumn);
  return range;
}

void RemoveRange(HistoryTable& table, const CellRange& range) {
  HistoryTable::CellBatch batch(table);
  table.EmptyRange(range);
  if (!CoversWholeRecords(range)) return;

  const int n = table.RecordCount();
  const int removed = range.row2 - range.row1 + 1;
  // With 10 records and rows 3 to 5 removed, row 6 moves to 3 and row 10 to 7, then rows 8 to 10
  // are emptied. Copying upward in rising order reads each row before it is overwritten.
  if (range.row2 < n) {
    for (int j = range.row2 + 1; j <= n; ++j) {
      const int to = range.row1 + (j - range.row2 - 1);
      for (int col = 1; col <= kLastColumn; ++col) table.SetCell(to, col, table.Cell(j, col));
    }
    table.EmptyRange({n - removed + 1, 1, n, kLastColumn});
    table.EmptyRange({n - removed + 1, 0, n, 0});
  } else {
    table.EmptyRange({range.row1, 0, range.row2, 0});
  }
  table.SetRecordCount(n - removed);
  table.SetCurrentCell(range.row1, 1);
  table.SetSelection({range.row1, 1, range.row1, 1});
  if (range.row2 - range.row1 > table.RowsInView() + 3) table.SetTopRow(range.row1);
}

void PasteIntoRange(HistoryTable& table, const CellRange& range, const std::u16string* text) {
  HistoryTable::CellBatch batch(table);
  if (text) table.SetClipText(range, WithoutTrailingLineEnd(*text));
  if (range.row2 > table.RecordCount()) table.SetRecordCount(range.row2);
  for (int row = 1; row <= table.RecordCount(); ++row) table.SetCell(row, 0, PlainRowNumber(row));
}

void ClearRecords(HistoryTable& table) {
  // Read before the count drops to 0, since both emptied ranges end at it.
  const int n = table.RecordCount();
  if (n == 0) return;
  HistoryTable::CellBatch batch(table);
  table.EmptyRange({1, 0, n, 0});
  table.EmptyRange({1, 1, n, kLastColumn});
  table.SetCurrentCell(1, 1);
  table.SetSelection({1, 1, 1, 1});
  table.SetRecordCount(0);
  table.SetTopRow(1);
}

}  // namespace zvk
