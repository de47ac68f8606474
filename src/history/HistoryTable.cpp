// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/HistoryTable.h"

#include <algorithm>
#include <cmath>

#include "common/Cp932.h"
#include "common/SettingRules.h"

namespace zvk {

namespace {

constexpr char16_t kRightDoubleQuote = u'\u201D';
constexpr char16_t kGeta = u'\u3013';  // stands for a character the file cannot hold

bool IsHighSurrogate(char16_t ch) { return ch >= 0xD800 && ch <= 0xDBFF; }
bool IsLowSurrogate(char16_t ch) { return ch >= 0xDC00 && ch <= 0xDFFF; }

// Rows and columns inside the table, corners in order.
CellRange Normalized(CellRange r) {
  if (r.row1 > r.row2) std::swap(r.row1, r.row2);
  if (r.col1 > r.col2) std::swap(r.col1, r.col2);
  r.row1 = std::clamp(r.row1, 0, kTableRows - 1);
  r.row2 = std::clamp(r.row2, 0, kTableRows - 1);
  r.col1 = std::clamp(r.col1, 0, kTableColumns - 1);
  r.col2 = std::clamp(r.col2, 0, kTableColumns - 1);
  return r;
}

// The selection text never covers the row-number column.
CellRange WithoutRowNumbers(CellRange r) {
  r = Normalized(r);
  // A range of column 0 alone becomes column 1, not an empty range.
  r.col1 = std::max(r.col1, 1);
  r.col2 = std::max(r.col2, 1);
  return r;
}

CellRange Union(const CellRange& a, const CellRange& b) {
  return {std::min(a.row1, b.row1), std::min(a.col1, b.col1), std::max(a.row2, b.row2),
          std::max(a.col2, b.col2)};
}

}  // namespace

std::u16string RowNumberText(int row) { return NumberText(row); }

// Applying it twice changes nothing more, since both substitute characters exist in Shift-JIS;
// parsed texts can therefore pass through SetCell again.
std::u16string CellText(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t ch = text[i];
    if (ch == u'\t' || ch == u'\r' || ch == u'\n') {
      out += u' ';
    } else if (ch == u'"') {
      out += kRightDoubleQuote;
    } else if (IsHighSurrogate(ch) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      out += kGeta;  // one character outside the BMP, one mark
      ++i;
    } else if (IsHighSurrogate(ch) || IsLowSurrogate(ch) || !cp932::CanEncode(ch)) {
      out += kGeta;
    } else {
      out += ch;
    }
  }
  return out;
}

HistoryTable::HistoryTable() : cells_(static_cast<std::size_t>(kTableRows) * kTableColumns) {
  SetDefaultColumns(*this);
}

// Outside the table the result refers to a shared empty string, so the reference is valid either
// way. Inside, it refers to the live cell and shows later writes.
const std::u16string& HistoryTable::Cell(int row, int column) const {
  static const std::u16string kNoCell;
  if (row < 0 || row >= kTableRows || column < 0 || column >= kTableColumns) return kNoCell;
  return cells_[row * kTableColumns + column];
}

void HistoryTable::SetCell(int row, int column, std::u16string_view text) {
  if (row < 0 || row >= kTableRows || column < 0 || column >= kTableColumns) return;
  // The cleaned copy is made before the cell is touched, so text may be a view of a cell in this
  // same table, as when rows are moved. Comparing the cleaned text keeps the revision still when
  // nothing really changes.
  std::u16string value = CellText(text);
  std::u16string& cell = At(row, column);
  if (cell == value) return;
  cell = std::move(value);
  ++revision_;
  NotifyCells({row, column, row, column});
}

// Changes the count alone: cells keep their text and the observer is not called, so callers fill
// or empty the rows themselves.
void HistoryTable::SetRecordCount(int count) {
  count = std::clamp(count, 0, kMaxRecords);
  if (count == record_count_) return;
  record_count_ = count;
  ++revision_;
}

void HistoryTable::SetCurrentCell(int row, int column) {
  row = std::clamp(row, 1, kTableRows - 1);
  column = std::clamp(column, 1, kTableColumns - 1);
  if (row == current_row_ && column == current_column_) return;
  current_row_ = row;
  current_column_ = column;
  if (observer_) observer_->CurrentCellChanged(row, column);
}

void HistoryTable::SetSelection(const CellRange& range) {
  // Like the grid's, a selection lies below the header and right of the
  // row numbers.
  CellRange r = Normalized(range);
  r.row1 = std::max(r.row1, 1);
  r.row2 = std::max(r.row2, 1);
  r.col1 = std::max(r.col1, 1);
  r.col2 = std::max(r.col2, 1);
  if (r == selection_) return;
  selection_ = r;
  if (observer_) observer_->SelectionChanged(r);
}

std::u16string HistoryTable::ClipText(const CellRange& range) const {
  const CellRange r = WithoutRowNumbers(range);
  std::u16string text;
  for (int row = r.row1; row <= r.row2; ++row) {
    if (row > r.row1) text += u'\r';
    for (int col = r.col1; col <= r.col2; ++col) {
      if (col > r.col1) text += u'\t';
      text += Cell(row, col);
    }
  }
  return text;
}

void HistoryTable::SetClipText(const CellRange& range, std::u16string_view text) {
  // Every line end starts a row, a trailing one too: the text of a range
  // whose last row is one empty cell ends in CR, and writing it back must
  // empty that cell. Callers with clipboard text drop a trailing line end.
  const CellRange r = WithoutRowNumbers(range);
  CellBatch batch(*this);
  int row = r.row1;
  int col = r.col1;
  std::size_t start = 0;
  // Writes the part from start to end. Parts past the last column are dropped here, while the scan
  // goes on to the next line end.
  auto put = [&](std::size_t end) {
    if (row <= r.row2 && col <= r.col2) SetCell(row, col, text.substr(start, end - start));
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t ch = text[i];
    if (ch == u'\t') {
      put(i);
      ++col;
      start = i + 1;
    } else if (ch == u'\r' || ch == u'\n') {
      put(i);
      // Without this skip the LF of a CR LF would start a second row.
      if (ch == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      ++row;
      col = r.col1;
      start = i + 1;
      if (row > r.row2) return;
    }
  }
  // The last part has no separator after it. With an empty text this empties the top-left cell,
  // which is what ClipText gives for one empty cell.
  put(text.size());
}

void HistoryTable::EmptyRange(const CellRange& range) {
  const CellRange r = Normalized(range);
  CellBatch batch(*this);
  for (int row = r.row1; row <= r.row2; ++row) {
    for (int col = r.col1; col <= r.col2; ++col) SetCell(row, col, u"");
  }
}

void HistoryTable::SetTopRow(int row) {
  row = std::clamp(row, 1, kTableRows - 1);
  if (row == top_row_) return;
  top_row_ = row;
  if (observer_) observer_->TopRowChanged(row);
}

bool HistoryTable::IsRowFullyVisible(int row) const {
  // The header takes one row of the view's height; a row cut at the bottom
  // edge does not count.
  const int whole_rows = static_cast<int>(std::floor(rows_in_view_));
  // With 20.7 rows in view and top row 85, rows 85..103 count as visible.
  return row >= top_row_ && row < top_row_ + whole_rows - 1;
}

int HistoryTable::ColumnWidth(int column) const {
  if (column < 0 || column >= kTableColumns) return 0;
  return widths_[column];
}

void HistoryTable::SetColumnWidth(int column, int twips) {
  if (column < 0 || column >= kTableColumns) return;
  twips = std::max(twips, 0);
  if (widths_[column] == twips) return;
  widths_[column] = twips;
  if (observer_) observer_->ColumnWidthChanged(column, twips);
}

void HistoryTable::NotifyCells(const CellRange& range) {
  if (batch_depth_ > 0) {
    // The first change of a batch replaces the rectangle left from an earlier one. Changes at row
    // 2, column 3 and row 5, column 1 then give rows 2..5, columns 1..3, including cells that did
    // not change.
    batch_range_ = batch_changed_ ? Union(batch_range_, range) : range;
    batch_changed_ = true;
    return;
  }
  if (observer_) observer_->CellsChanged(range);
}

HistoryTable::CellBatch::CellBatch(HistoryTable& table) : table_(table) { ++table_.batch_depth_; }

HistoryTable::CellBatch::~CellBatch() {
  // Only the outermost batch reports, and only if a cell changed. The depth is 0 by then, so
  // NotifyCells reaches the observer instead of collecting again.
  if (--table_.batch_depth_ > 0 || !table_.batch_changed_) return;
  table_.batch_changed_ = false;
  table_.NotifyCells(table_.batch_range_);
}

}  // namespace zvk
