// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/UndoStack.h"

#include <algorithm>

#include "history/RangeEdit.h"

namespace zvk {

namespace {

// Records what an edit of the history table is about to change and puts it back on undo. A Before
// function takes the step from the untouched table, the caller makes the edit, and Push adds the
// step with the revision the edit left. Undo hands the newest step to Apply. Neighbouring steps
// are chained by revision: each step's revision_after must match the revision_before of the one
// above it, and the newest must match the table, or the stack is dropped.
constexpr int kLastColumn = kTableColumns - 1;

// An estimate for the stack's byte bound: the string object plus its characters, without spare
// capacity.
std::size_t BytesOf(const std::u16string& text) {
  return sizeof(std::u16string) + text.size() * sizeof(char16_t);
}

// The step with the table's cursor, selection and counts from before.
UndoStep StepFrom(const HistoryTable& table) {
  UndoStep step;
  step.record_count = table.RecordCount();
  step.current_row = table.CurrentRow();
  step.current_column = table.CurrentColumn();
  step.selection = table.Selection();
  step.top_row = table.TopRow();
  step.revision_before = table.Revision();
  step.bytes = sizeof(UndoStep);
  return step;
}

// Both ends of the range are included. Apply reads the cells back by a running index, so the two
// loops must keep the same order, row by row.
void SaveCells(UndoStep& step, const HistoryTable& table, const CellRange& range) {
  SavedCells saved{range, {}};
  saved.cells.reserve(static_cast<std::size_t>(range.row2 - range.row1 + 1) *
                      static_cast<std::size_t>(range.col2 - range.col1 + 1));
  for (int row = range.row1; row <= range.row2; ++row) {
    for (int col = range.col1; col <= range.col2; ++col) {
      saved.cells.push_back(table.Cell(row, col));
      step.bytes += BytesOf(saved.cells.back());
    }
  }
  step.cells.push_back(std::move(saved));
}

// Stores one byte per row and the full text only for unusual cells. Those are added in rising row
// order, which RestoreRowNumbers relies on.
void SaveRowNumbers(UndoStep& step, const HistoryTable& table, int rows) {
  SavedRowNumbers saved;
  saved.forms.reserve(static_cast<std::size_t>(rows));
  for (int row = 1; row <= rows; ++row) {
    const std::u16string& cell = table.Cell(row, 0);
    if (cell.empty()) {
      saved.forms.push_back(SavedRowNumbers::kEmpty);
    } else if (cell == RowNumberText(row)) {
      saved.forms.push_back(SavedRowNumbers::kNumberText);
    } else if (cell == PlainRowNumber(row)) {
      saved.forms.push_back(SavedRowNumbers::kPlainNumber);
    } else {
      saved.forms.push_back(SavedRowNumbers::kOther);
      saved.others.emplace_back(row, cell);
      step.bytes += BytesOf(cell);
    }
  }
  step.bytes += saved.forms.size();
  step.row_numbers = std::move(saved);
}

void RestoreRowNumbers(HistoryTable& table, const SavedRowNumbers& saved) {
  auto other = saved.others.begin();
  for (std::size_t i = 0; i < saved.forms.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    switch (saved.forms[i]) {
      case SavedRowNumbers::kNumberText:
        table.SetCell(row, 0, RowNumberText(row));
        break;
      case SavedRowNumbers::kPlainNumber:
        table.SetCell(row, 0, PlainRowNumber(row));
        break;
      case SavedRowNumbers::kEmpty:
        table.SetCell(row, 0, u"");
        break;
      default:
        // The next kept text belongs to this row because there is exactly one entry in others for
        // each kOther form, in the same order.
        table.SetCell(row, 0, other->second);
        ++other;
        break;
    }
  }
}

// Puts the columns back where they were before a new order: column
// source[j] takes the cells (rows 0..N) and the width column j has now.
void RestoreColumnOrder(HistoryTable& table, const std::array<int, kTableColumns>& source,
                        const ColumnLayout& layout) {
  std::array<std::u16string, kTableColumns> now;
  for (int row = 0; row <= table.RecordCount(); ++row) {
    // The whole row is copied out first because the columns are permuted in place. With source[1]
    // = 3, writing column 1's text to column 3 would otherwise destroy column 3's text before it
    // had moved. Column 0 never moves, and source must name each of the other columns once, or a
    // column would be lost.
    for (int col = 1; col <= kLastColumn; ++col) now[col] = table.Cell(row, col);
    for (int col = 1; col <= kLastColumn; ++col) table.SetCell(row, source[col], now[col]);
  }
  std::array<int, kTableColumns> widths{};
  for (int col = 1; col <= kLastColumn; ++col) widths[col] = table.ColumnWidth(col);
  for (int col = 1; col <= kLastColumn; ++col) table.SetColumnWidth(source[col], widths[col]);
  table.Columns() = layout;
}

// The order matters: columns go back first, then the gap is opened, and only then are the saved
// cells written, since their positions are those from before the edit. The record count follows
// the cells.
void Apply(HistoryTable& table, const UndoStep& step) {
  HistoryTable::CellBatch batch(table);
  if (step.source && step.layout) RestoreColumnOrder(table, *step.source, *step.layout);
  if (step.gap) {
    // Goes from the bottom up so that no row is overwritten before it is moved. If 2 of 10 records
    // were cut at row 4, rows 8 to 4 move to 10 to 6, and the saved cells then fill rows 4 and 5.
    // Column 0 stays, as its numbers belong to positions.
    for (int row = table.RecordCount(); row >= step.gap->row; --row) {
      for (int col = 1; col <= kLastColumn; ++col) {
        table.SetCell(row + step.gap->count, col, table.Cell(row, col));
      }
    }
  }
  for (const SavedCells& saved : step.cells) {
    std::size_t i = 0;
    for (int row = saved.range.row1; row <= saved.range.row2; ++row) {
      for (int col = saved.range.col1; col <= saved.range.col2; ++col) {
        table.SetCell(row, col, saved.cells[i++]);
      }
    }
  }
  if (step.row_numbers) RestoreRowNumbers(table, *step.row_numbers);
  table.SetRecordCount(step.record_count);
  // The cursor first: moving it leaves a one-cell selection in the grid.
  table.SetCurrentCell(step.current_row, step.current_column);
  table.SetSelection(step.selection);
  table.SetTopRow(step.top_row);
}

}  // namespace

UndoStep BeforeCellEdit(const HistoryTable& table, int row, int column) {
  UndoStep step = StepFrom(table);
  SaveCells(step, table, {row, column, row, column});
  return step;
}

UndoStep BeforeRemoveRange(const HistoryTable& table, const CellRange& range) {
  UndoStep step = StepFrom(table);
  SaveCells(step, table, range);
  if (CoversWholeRecords(range)) {
    const int n = table.RecordCount();
    const int count = range.row2 - range.row1 + 1;
    step.gap = UndoStep::RowGap{range.row1, count};
    // The move in Apply leaves column 0 alone, so the number cells of the last rows are kept
    // separately. Cutting 2 of 10 records saves those of rows 9 and 10.
    SaveCells(step, table, {n - count + 1, 0, n, 0});
  }
  return step;
}

UndoStep BeforePaste(const HistoryTable& table, const CellRange& range) {
  UndoStep step = StepFrom(table);
  // Column 0 is left out here because the next line keeps it for all rows in compact form.
  SaveCells(step, table, {range.row1, std::max(range.col1, 1), range.row2, range.col2});
  // A paste may reach below the last record: with 10 records and a range ending at row 12, twelve
  // forms are kept.
  SaveRowNumbers(step, table, std::max(table.RecordCount(), range.row2));
  return step;
}

UndoStep BeforeClearRecords(const HistoryTable& table) {
  UndoStep step = StepFrom(table);
  // With no records there is no range to save; the step then holds only the counts and the cursor.
  if (table.RecordCount() > 0) SaveCells(step, table, {1, 0, table.RecordCount(), kLastColumn});
  return step;
}

// Keeps no cells: the permutation and the old layout are enough to move them back, however large
// the table is.
UndoStep BeforeColumnOrder(const HistoryTable& table,
                           const std::array<int, kTableColumns>& source) {
  UndoStep step = StepFrom(table);
  step.source = source;
  step.layout = table.Columns();
  return step;
}

// Call only after the edit, as the table's present revision is taken as the step's result. Older
// steps that do not lead up to this edit are dropped first, even if the edit itself changed
// nothing.
void UndoStack::Push(UndoStep step, const HistoryTable& table) {
  if (!steps_.empty() && steps_.back().revision_after != step.revision_before) Clear();
  step.revision_after = table.Revision();
  // An edit that changed nothing leaves nothing to undo.
  if (step.revision_after == step.revision_before) return;
  bytes_ += step.bytes;
  steps_.push_back(std::move(step));
  // With the default bound, a 51st step drops the first. The size test keeps the newest step even
  // when it alone exceeds the byte bound.
  while (steps_.size() > 1 && (steps_.size() > max_steps_ || bytes_ > max_bytes_)) {
    bytes_ -= steps_.front().bytes;
    steps_.pop_front();
  }
}

// Undoing changes the table's revision too, so the step below is given the new one; otherwise the
// next undo would find it stale.
bool UndoStack::Undo(HistoryTable& table) {
  DropIfStale(table);
  if (steps_.empty()) return false;
  UndoStep step = std::move(steps_.back());
  steps_.pop_back();
  bytes_ -= step.bytes;
  Apply(table, step);
  // The step below was recorded on the table this undo has brought back.
  if (!steps_.empty()) steps_.back().revision_after = table.Revision();
  return true;
}

// Testing the newest step is enough, because Push lets a step stay only if the one above continues
// from it.
bool UndoStack::CanUndo(const HistoryTable& table) const {
  return !steps_.empty() && steps_.back().revision_after == table.Revision();
}

void UndoStack::Clear() {
  steps_.clear();
  bytes_ = 0;
}

void UndoStack::DropIfStale(const HistoryTable& table) {
  if (!CanUndo(table)) Clear();
}

}  // namespace zvk
