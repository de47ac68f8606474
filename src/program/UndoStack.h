// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Undo for the edits of the history table: a cut, a paste, clearing every
// record, a cell written from the edit box, a new column order. Each step
// keeps only what its edit is about to change (the cells of the range, the
// removed rows, the "No" column in a compact form, the column permutation),
// with the record count, cursor, selection and top row from before.
//
// Steps name positions in the table, so they hold only for the table as
// the last recorded edit left it. Anything else that changes the table (a
// sort, a search run adding records, reading another history file) makes
// the whole stack stale; the next undo or push finds that out through
// HistoryTable::Revision() and drops it. Undo touches only the table: files
// and settings are written from whatever the table then holds.
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "history/Columns.h"
#include "history/HistoryTable.h"

namespace zvk {

// The cells of a rectangle, row by row.
struct SavedCells {
  CellRange range;
  std::vector<std::u16string> cells;
};

// The "No" cells of rows 1..rows: almost all of them are the row's number
// in one of its two forms, or empty; only the others are kept as text.
struct SavedRowNumbers {
  enum Form : std::uint8_t { kNumberText, kPlainNumber, kEmpty, kOther };
  std::vector<std::uint8_t> forms;                     // [row - 1]
  std::vector<std::pair<int, std::u16string>> others;  // (row, text)
};

// What undoing one edit needs.
struct UndoStep {
  int record_count = 0;
  int current_row = 1;
  int current_column = 1;
  CellRange selection;
  int top_row = 1;
  // Whole records cut: `count` rows were taken out at `row` and the rows
  // below moved up; undo moves them down again before restoring the cells.
  struct RowGap {
    int row = 0;
    int count = 0;
  };
  std::optional<RowGap> gap;
  std::vector<SavedCells> cells;
  std::optional<SavedRowNumbers> row_numbers;
  // A new column order: display column j (1..8) took the cells and width of
  // column source[j]; `layout` is the map and captions from before.
  std::optional<std::array<int, kTableColumns>> source;
  std::optional<ColumnLayout> layout;

  std::uint64_t revision_before = 0;
  std::uint64_t revision_after = 0;
  std::size_t bytes = 0;
};

// What an edit is about to change; take it, make the edit, push it.
UndoStep BeforeCellEdit(const HistoryTable& table, int row, int column);
UndoStep BeforeRemoveRange(const HistoryTable& table, const CellRange& range);
UndoStep BeforePaste(const HistoryTable& table, const CellRange& range);
UndoStep BeforeClearRecords(const HistoryTable& table);
// `source[j]`: the display column whose cells and width column j takes.
UndoStep BeforeColumnOrder(const HistoryTable& table, const std::array<int, kTableColumns>& source);

class UndoStack {
 public:
  static constexpr std::size_t kDefaultMaxSteps = 50;
  // Bounds the kept cells when the table is large; the newest step is kept
  // whatever its size.
  static constexpr std::size_t kDefaultMaxBytes = std::size_t{64} << 20;

  explicit UndoStack(std::size_t max_steps = kDefaultMaxSteps,
                     std::size_t max_bytes = kDefaultMaxBytes)
      : max_steps_(max_steps), max_bytes_(max_bytes) {}

  // Records an edit that has just been made on `table`. A stale stack is
  // dropped first; the oldest steps go when a bound is passed.
  void Push(UndoStep step, const HistoryTable& table);
  // Undoes the newest step; false when there is none for the table as it is.
  bool Undo(HistoryTable& table);
  bool CanUndo(const HistoryTable& table) const;
  void Clear();

  std::size_t Size() const { return steps_.size(); }
  std::size_t Bytes() const { return bytes_; }

 private:
  void DropIfStale(const HistoryTable& table);

  std::size_t max_steps_;
  std::size_t max_bytes_;
  std::deque<UndoStep> steps_;
  std::size_t bytes_ = 0;
};

}  // namespace zvk
