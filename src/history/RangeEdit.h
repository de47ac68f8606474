// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Editing the history table by rectangles: what a cut, a paste and clearing
// every record do to the cells, the record count and the selection. The
// clipboard, the messages and the pointer are the caller's; these only
// change the table.
#include <string>
#include <string_view>

#include "history/HistoryTable.h"

namespace zvk {

// A cut or a copy spans at most this many rows past its first one (301 rows).
inline constexpr int kMaxRangeRowSpan = 300;

// Whether a cut or a copy of `range` stays within the row limit.
constexpr bool WithinRangeLimit(const CellRange& range) {
  return range.row2 - range.row1 <= kMaxRangeRowSpan;
}

// Whether `range` covers whole records: display columns 1..8.
constexpr bool CoversWholeRecords(const CellRange& range) {
  return range.col1 == 1 && range.col2 == kTableColumns - 1;
}

// The row number as a paste writes it into the "No" column: plain digits,
// without the blank RowNumberText puts before it.
std::u16string PlainRowNumber(int row);

// Clipboard text without its one trailing line end (CR LF, CR or LF), so
// that the line end does not count as one more, empty, row.
std::u16string_view WithoutTrailingLineEnd(std::u16string_view text);

// Empties the cells of `range`. When it covers whole records, the records
// below it move up into the gap, the rows freed at the end lose their cells
// and their "No", the record count drops by the rows removed, display
// column 1 of the first row becomes the selection and, for a range taller
// than the view, the top row. The caller has checked that range.row2 is
// not below the last record. Other "No" cells are not rewritten: they
// already show positions 1..N.
void RemoveRange(HistoryTable& table, const CellRange& range);

// The cells a paste of `text` (without its trailing line end) writes: the
// selection, or, when the selection is one cell and the text holds more,
// the text's rectangle from that cell, as far as the table reaches.
CellRange PasteRange(const CellRange& selection, std::u16string_view text);

// Writes `text` (when there is any) into `range` as ClipText; the record
// count grows to the range's last row, and rows 1..N are numbered with
// PlainRowNumber.
void PasteIntoRange(HistoryTable& table, const CellRange& range, const std::u16string* text);

// Empties every record with its "No" cell, selects display column 1 of
// row 1, scrolls to the top and sets the record count to 0. An empty table
// is left as it is.
void ClearRecords(HistoryTable& table);

}  // namespace zvk
