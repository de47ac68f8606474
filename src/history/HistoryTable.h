// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history table: 1301 rows x 9 columns of text cells, the only store of
// the download records. Row 0 holds the headers, column 0 the row numbers,
// rows 1..RecordCount() the records. A grid view shows it through an adapter
// that listens to the observer below.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "history/Columns.h"

namespace zvk {

inline constexpr int kTableRows = 1301;
inline constexpr int kTableColumns = 9;
inline constexpr int kMaxRecords = 1300;

// A rectangle of cells, corners included; row1 <= row2, col1 <= col2.
struct CellRange {
  int row1 = 1;
  int col1 = 1;
  int row2 = 1;
  int col2 = 1;
  bool operator==(const CellRange&) const = default;
};

// Told about every change, so a view can follow the table.
class HistoryTableObserver {
 public:
  virtual ~HistoryTableObserver() = default;
  virtual void CellsChanged(const CellRange& range) = 0;
  virtual void CurrentCellChanged(int row, int column) = 0;
  virtual void SelectionChanged(const CellRange& range) = 0;
  virtual void TopRowChanged(int row) = 0;
  virtual void ColumnWidthChanged(int column, int twips) = 0;
};

// " 7" for 7: NumberText of a row number.
std::u16string RowNumberText(int row);

// What a cell may hold: a cell's text goes between the quotes of a history
// line, so TAB, CR and LF become a blank, '"' becomes U+201D and a character
// Shift-JIS cannot hold becomes U+3013. Every write into the table goes
// through this, so no cell can break a file written from it.
std::u16string CellText(std::u16string_view text);

class HistoryTable {
 public:
  HistoryTable();

  const std::u16string& Cell(int row, int column) const;
  // Writes CellText(text). Out-of-range cells are ignored.
  void SetCell(int row, int column, std::u16string_view text);

  int RecordCount() const { return record_count_; }
  void SetRecordCount(int count);  // clamped to 0..kMaxRecords

  // Grows with every change of a cell or of the record count, so that a
  // holder of positions in the table (the undo steps) can tell whether
  // anything else has changed it since.
  std::uint64_t Revision() const { return revision_; }

  // The current cell and the selection lie in rows 1..1300, columns 1..8;
  // values outside are clamped.
  int CurrentRow() const { return current_row_; }
  int CurrentColumn() const { return current_column_; }
  void SetCurrentCell(int row, int column);

  const CellRange& Selection() const { return selection_; }
  void SetSelection(const CellRange& range);

  // The cells of a rectangle, cells of a row joined by TAB, rows joined by
  // CR, nothing after the last row. Column 0 is never part of it.
  std::u16string ClipText(const CellRange& range) const;
  std::u16string ClipText() const { return ClipText(selection_); }
  // Distributes text over the rectangle from its top-left cell: TAB moves to
  // the next cell, CR (or CR LF, or LF) to the next row. Text beyond the
  // rectangle is dropped; a cell the text has no part for keeps its text.
  // A trailing line end starts an (empty) row too, so that ClipText writes
  // back unchanged; clipboard text should lose its trailing line end first.
  // Like ClipText, a range starting at column 0 starts at column 1.
  void SetClipText(const CellRange& range, std::u16string_view text);
  void SetClipText(std::u16string_view text) { SetClipText(selection_, text); }

  // Empties every cell of the rectangle (column 0 too when it is included).
  void EmptyRange(const CellRange& range);

  // The first record row shown under the header.
  int TopRow() const { return top_row_; }
  void SetTopRow(int row);
  // Table height / height of row 1, as the view last reported it.
  double RowsInView() const { return rows_in_view_; }
  void SetRowsInView(double rows) { rows_in_view_ = rows; }
  // Whether row is wholly visible below the header at the current top row:
  // of the floor(RowsInView()) whole rows the header takes one, so rows
  // TopRow() .. TopRow() + floor(RowsInView()) - 2 are.
  bool IsRowFullyVisible(int row) const;

  int ColumnWidth(int column) const;  // twips
  void SetColumnWidth(int column, int twips);

  ColumnLayout& Columns() { return columns_; }
  const ColumnLayout& Columns() const { return columns_; }

  void SetObserver(HistoryTableObserver* observer) { observer_ = observer; }

  // While one lives, CellsChanged is held back; the last one to end reports
  // the rectangle around every changed cell once. For loops of many writes
  // (loading, sorting) so that a view repaints once.
  class CellBatch {
   public:
    explicit CellBatch(HistoryTable& table);
    ~CellBatch();
    CellBatch(const CellBatch&) = delete;
    CellBatch& operator=(const CellBatch&) = delete;

   private:
    HistoryTable& table_;
  };

 private:
  std::u16string& At(int row, int column) { return cells_[row * kTableColumns + column]; }
  void NotifyCells(const CellRange& range);

  std::vector<std::u16string> cells_;
  int record_count_ = 0;
  std::uint64_t revision_ = 0;
  int current_row_ = 1;
  int current_column_ = 1;
  CellRange selection_;
  int top_row_ = 1;
  double rows_in_view_ = 20.0;
  std::array<int, kTableColumns> widths_{};
  ColumnLayout columns_;
  HistoryTableObserver* observer_ = nullptr;
  int batch_depth_ = 0;
  bool batch_changed_ = false;
  CellRange batch_range_;
};

}  // namespace zvk
