// SPDX-License-Identifier: GPL-3.0-or-later
// Cut, copy, paste and clear all on the table, through a clipboard held in
// a string.
#include <gtest/gtest.h>

#include <new>
#include <optional>
#include <ostream>

#include "history/HistoryTexts.h"
#include "history/RangeEdit.h"
#include "program/Clipboard.h"
#include "program/RangeEditCommands.h"
#include "support/RecordingUserInterface.h"
#include "support/TableCells.h"

namespace zvk {
namespace {

using test::ColumnLine;
using test::FillTable;
using test::RowColumnText;

// Exercises the table's range commands without a window: a test sets up a Desk with a filled
// table, a recording user interface and a clipboard kept in memory, runs a command through the
// context that refers to them, then reads back the table, the clipboard and the recorded calls.
// Cut and copy write the clipboard, and a cut whose write fails must leave the table alone. Paste
// reads the clipboard, and the range it may fill is tested separately through PasteRange.
class StringClipboard : public Clipboard {
 public:
  std::optional<std::u16string> text;
  int writes = 0;
  std::optional<std::u16string> Text() const override { return text; }
  void SetText(std::u16string_view t) override {
    text = std::u16string(t);
    ++writes;
  }
};

// A table of `records`, the given selection, and a clipboard that holds
// "old" so a test sees whether anything reached it.
struct Desk {
  // The selection is given as row1, col1, row2, col2 and defaults to the single cell at row 1,
  // column 1. The scrolling test counts on the 20 rows in view.
  explicit Desk(int records, CellRange selection = {1, 1, 1, 1}) {
    FillTable(table, records);
    table.SetRowsInView(20.0);
    table.SetCurrentCell(selection.row1, selection.col1);
    table.SetSelection(selection);
    clipboard.text = u"old";
  }
  RangeEditContext context() { return {table, ui, clipboard, nullptr}; }

  HistoryTable table;
  test::RecordingUserInterface ui;
  StringClipboard clipboard;
};

// Builds the clipboard text of filled rows without reading the table, so it still gives the
// expected text after a cut has removed them. Cells are parted by tabs and rows by CR, with none
// after the last row: RowsText(4, 6, 2, 3) gives three rows of two cells.
std::u16string RowsText(int row1, int row2, int col1 = 1, int col2 = 8) {
  std::u16string text;
  for (int row = row1; row <= row2; ++row) {
    if (row > row1) text += u'\r';
    for (int col = col1; col <= col2; ++col) {
      if (col > col1) text += u'\t';
      text += RowColumnText(row, col);
    }
  }
  return text;
}

// In column1 and column3 a number is the row a cell was first filled for, and a dash is an empty
// cell. The partial cut leaves column 1 out and takes in column 3, so the two lines differ only
// where cells are emptied and no record moves.
struct DeleteCase {
  const char* what;
  CellRange selection;
  DeleteMode mode;
  bool deleted;
  std::u16string clipboard;  // "old": untouched
  std::string column1;       // rows 1..12
  std::string column3;       // rows 1..12
  std::string numbers;       // rows 1..12
  int record_count;
  // Once records have been taken out, only the range's first cell stays selected (rows 3..5 give
  // row 3, column 1); a range that was only emptied, or was refused, stays selected as it was.
  CellRange selection_after;
};

void PrintTo(const DeleteCase& c, std::ostream* os) { *os << c.what; }

class DeleteRowRangeOf10 : public testing::TestWithParam<DeleteCase> {};

TEST_P(DeleteRowRangeOf10, MovesRecordsUpOnlyForWholeRecords) {
  const DeleteCase& c = GetParam();
  Desk desk(10, c.selection);
  EXPECT_EQ(DeleteRowRange(desk.context(), c.mode), c.deleted);
  EXPECT_EQ(desk.clipboard.text, c.clipboard);
  EXPECT_EQ(ColumnLine(desk.table, 1, 12), c.column1);
  EXPECT_EQ(ColumnLine(desk.table, 3, 12), c.column3);
  // The numbers do not travel with the records: after rows 3..5 are cut, the old row 6 is number
  // 3, and the numbers end at the new count.
  EXPECT_EQ(ColumnLine(desk.table, 0, 12), c.numbers);
  EXPECT_EQ(desk.table.RecordCount(), c.record_count);
  EXPECT_EQ(desk.table.Selection(), c.selection_after);
  EXPECT_FALSE(desk.ui.busy);
}

// A selection over columns 1..8 takes out records: cutting 3..5 of 10 brings rows 6..10 up by
// three and leaves 7. Columns 2..3 of rows 4..6 are only emptied, and the count stays 10. Rows
// 9..11 reach past record 10, so the whole cut is refused, not trimmed to 9..10, and the clipboard
// keeps its text.
INSTANTIATE_TEST_SUITE_P(Cases, DeleteRowRangeOf10,
                         testing::Values(DeleteCase{"cut of rows 3..5 closes the gap",
                                                    {3, 1, 5, 8},
                                                    DeleteMode::kCut,
                                                    true,
                                                    RowsText(3, 5),
                                                    "1 2 6 7 8 9 10 - - - - -",
                                                    "1 2 6 7 8 9 10 - - - - -",
                                                    "1 2 3 4 5 6 7 - - - - -",
                                                    7,
                                                    {3, 1, 3, 1}},
                                         DeleteCase{"cut of the last rows empties their numbers",
                                                    {8, 1, 10, 8},
                                                    DeleteMode::kCut,
                                                    true,
                                                    RowsText(8, 10),
                                                    "1 2 3 4 5 6 7 - - - - -",
                                                    "1 2 3 4 5 6 7 - - - - -",
                                                    "1 2 3 4 5 6 7 - - - - -",
                                                    7,
                                                    {8, 1, 8, 1}},
                                         DeleteCase{"cut of every record",
                                                    {1, 1, 10, 8},
                                                    DeleteMode::kCut,
                                                    true,
                                                    RowsText(1, 10),
                                                    "- - - - - - - - - - - -",
                                                    "- - - - - - - - - - - -",
                                                    "- - - - - - - - - - - -",
                                                    0,
                                                    {1, 1, 1, 1}},
                                         DeleteCase{"cut of columns 2..3 only empties cells",
                                                    {4, 2, 6, 3},
                                                    DeleteMode::kCut,
                                                    true,
                                                    RowsText(4, 6, 2, 3),
                                                    "1 2 3 4 5 6 7 8 9 10 - -",
                                                    "1 2 3 - - - 7 8 9 10 - -",
                                                    "1 2 3 4 5 6 7 8 9 10 - -",
                                                    10,
                                                    {4, 2, 6, 3}},
                                         DeleteCase{"removal without the clipboard",
                                                    {1, 1, 2, 8},
                                                    DeleteMode::kRemove,
                                                    true,
                                                    u"old",
                                                    "3 4 5 6 7 8 9 10 - - - -",
                                                    "3 4 5 6 7 8 9 10 - - - -",
                                                    "1 2 3 4 5 6 7 8 - - - -",
                                                    8,
                                                    {1, 1, 1, 1}},
                                         DeleteCase{
                                             "a range one row below the last record is refused",
                                             {9, 1, 11, 8},
                                             DeleteMode::kCut,
                                             false,
                                             u"old",
                                             "1 2 3 4 5 6 7 8 9 10 - -",
                                             "1 2 3 4 5 6 7 8 9 10 - -",
                                             "1 2 3 4 5 6 7 8 9 10 - -",
                                             10,
                                             {9, 1, 11, 8}}));

// A single column is refused as well when it reaches row 11 of 10 records; the rule is not just
// for whole records.
TEST(DeleteRowRange, BelowTheLastRecordPlaysTheSoundThenSaysSo) {
  Desk desk(10, {10, 2, 11, 2});
  // One desk serves both modes, which works because a refusal leaves its table and selection
  // alone. The calls are cleared on each turn but the messages are not, so back() picks the
  // latest.
  for (const DeleteMode mode : {DeleteMode::kCut, DeleteMode::kRemove}) {
    desk.ui.calls.clear();
    EXPECT_FALSE(DeleteRowRange(desk.context(), mode));
    EXPECT_EQ(desk.ui.calls,
              (std::vector<std::string>{"sound",
                                        "message: 注意: 削除範囲が最後のデータ行を越えています"}));
    EXPECT_EQ(desk.ui.messages.back().icon, MessageIcon::kQuestion);
  }
}

struct LimitCase {
  const char* what;
  int last_row;  // of a selection from row 1, whole records
  DeleteMode mode;
  bool deleted;
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.what; }

class RowLimit : public testing::TestWithParam<LimitCase> {};

// Only cut is held to 301 rows, as it goes through the clipboard; removing 302 rows out of 400
// goes ahead and leaves 98.
TEST_P(RowLimit, CutAndCopyTakeAtMost301Rows) {
  const LimitCase& c = GetParam();
  Desk desk(400, {1, 1, c.last_row, 8});
  EXPECT_EQ(DeleteRowRange(desk.context(), c.mode), c.deleted);
  EXPECT_EQ(desk.table.RecordCount(), c.deleted ? 400 - c.last_row : 400);
  if (c.deleted) {
    EXPECT_TRUE(desk.ui.messages.empty());
  } else {
    EXPECT_EQ(desk.ui.calls, (std::vector<std::string>{"message: 注意: 削除範囲が大きすぎます"}));
    EXPECT_EQ(desk.clipboard.text, u"old");
  }

  // A copy of the same selection goes by the same limit.
  Desk copy(400, {1, 1, c.last_row, 8});
  CopySelection(copy.context());
  // Goes by the row count and not by the mode, so the third case, where 302 rows are removed,
  // still has its copy refused.
  if (c.last_row <= 301) {
    EXPECT_EQ(copy.clipboard.text, copy.table.ClipText());
    EXPECT_TRUE(copy.ui.messages.empty());
  } else {
    EXPECT_EQ(copy.clipboard.text, u"old");
    EXPECT_EQ(copy.ui.calls, (std::vector<std::string>{"message: 注意: コピー範囲が大きすぎます"}));
  }
  EXPECT_EQ(ColumnLine(copy.table, 1, 3), "1 2 3");
}

INSTANTIATE_TEST_SUITE_P(Cases, RowLimit,
                         testing::Values(LimitCase{"301 rows", 301, DeleteMode::kCut, true},
                                         LimitCase{"302 rows", 302, DeleteMode::kCut, false},
                                         LimitCase{"302 rows removed", 302, DeleteMode::kRemove,
                                                   true}));

// A clipboard that cannot take the text for want of memory.
class FullClipboard : public Clipboard {
 public:
  std::optional<std::u16string> Text() const override { return std::nullopt; }
  // The command has to turn this exception into a message and a refusal; if it escaped, the test
  // would fail.
  void SetText(std::u16string_view) override { throw std::bad_alloc(); }
};

TEST(RangeEdit, WantOfMemoryForTheClipboardLeavesTheTableAsItWas) {
  Desk desk(10, {3, 1, 5, 8});
  // Takes in the number column and one row past the last record, so a changed number or a stray
  // row would show up too.
  const std::u16string before = desk.table.ClipText({1, 0, 11, 8});
  FullClipboard full;
  const RangeEditContext context{desk.table, desk.ui, full, nullptr};
  // Three rows are far below the limit of 301, so the message here can come only from the failed
  // write. The unchanged table depends on cut filling the clipboard before it deletes.
  EXPECT_FALSE(DeleteRowRange(context, DeleteMode::kCut));
  CopySelection(context);
  EXPECT_EQ(desk.ui.calls, (std::vector<std::string>{"message: 注意: 削除範囲が大きすぎます",
                                                     "message: 注意: コピー範囲が大きすぎます"}));
  EXPECT_EQ(desk.table.ClipText({1, 0, 11, 8}), before);
  EXPECT_EQ(desk.table.RecordCount(), 10);
}

TEST(DeleteRowRange, ATallCutScrollsItsFirstRowToTheTop) {
  // 20 rows in view: a cut scrolls when it spans more than 23 rows.
  for (const auto& [last_row, top_row] : {std::pair{29, 1}, std::pair{30, 6}}) {
    Desk desk(50, {6, 1, last_row, 8});
    ASSERT_TRUE(DeleteRowRange(desk.context(), DeleteMode::kCut));
    EXPECT_EQ(desk.table.TopRow(), top_row) << "cut of rows 6.." << last_row;
  }
}

TEST(DeleteRowRange, ABusyPointerGoesOnAroundTheChange) {
  Desk desk(10, {3, 1, 5, 8});
  DeleteRowRange(desk.context(), DeleteMode::kCut);
  // Exactly one busy and one idle, in that order, and no message. The refusals tested above record
  // no busy at all.
  EXPECT_EQ(desk.ui.calls, (std::vector<std::string>{"busy", "idle"}));
}

struct PasteCase {
  const char* what;
  CellRange selection;
  std::optional<std::u16string> clipboard;
  std::string column1;  // rows 1..14
  std::string column2;  // rows 1..14
  // Once something is pasted, the larger of the old count and the last row of the target: rows
  // 11..13 give 13, while a paste into 2..3 leaves 10.
  int record_count;
};

void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.what; }

class PasteInto10 : public testing::TestWithParam<PasteCase> {};

TEST_P(PasteInto10, FillsTheSelectionAndNumbersEveryRecord) {
  const PasteCase& c = GetParam();
  Desk desk(10, c.selection);
  desk.clipboard.text = c.clipboard;
  PasteClipboard(desk.context());
  EXPECT_EQ(ColumnLine(desk.table, 1, 14), c.column1);
  EXPECT_EQ(ColumnLine(desk.table, 2, 14), c.column2);
  EXPECT_EQ(desk.table.RecordCount(), c.record_count);
  // Plain digits, without the blank of the number form, once anything was
  // pasted.
  const bool pasted = c.clipboard && !WithoutTrailingLineEnd(*c.clipboard).empty();
  // A text that is only a line end counts as nothing pasted; the numbers then keep the form the
  // table was filled with, so the loop is skipped.
  for (int row = 1; pasted && row <= c.record_count; ++row) {
    ASSERT_EQ(desk.table.Cell(row, 0), FromUtf8(std::to_string(row))) << "row " << row;
  }
  EXPECT_EQ(desk.table.Cell(c.record_count + 1, 0), u"");
  EXPECT_TRUE(desk.ui.calls.empty());
}

// A range selection bounds the paste: into 11..20, three lines fill 11..13, and the empty rows
// 14..20 still count as records, giving 20. A single cell grows to the text's size: two lines of
// two cells from row 11, column 1 fill rows 11..12 and columns 1..2, giving 12. When a and b, then
// c, then d go into rows 2..3 of column 1, b and d fall outside.
INSTANTIATE_TEST_SUITE_P(
    Cases, PasteInto10,
    testing::Values(PasteCase{"three lines below the last record",
                              {11, 1, 13, 8},
                              RowsText(2, 4),
                              "1 2 3 4 5 6 7 8 9 10 2 3 4 -",
                              "1 2 3 4 5 6 7 8 9 10 2 3 4 -",
                              13},
                    PasteCase{"three lines into ten rows",
                              {11, 1, 20, 8},
                              RowsText(2, 4),
                              "1 2 3 4 5 6 7 8 9 10 2 3 4 -",
                              "1 2 3 4 5 6 7 8 9 10 2 3 4 -",
                              20},
                    PasteCase{"onto one cell, a trailing CR LF gains no empty row",
                              {11, 1, 11, 1},
                              u"a\tb\r\nc\td\r\n",
                              "1 2 3 4 5 6 7 8 9 10 a c - -",
                              "1 2 3 4 5 6 7 8 9 10 b d - -",
                              12},
                    PasteCase{"onto one cell, a trailing LF or CR neither",
                              {11, 1, 11, 1},
                              u"a\nc\r",
                              "1 2 3 4 5 6 7 8 9 10 a c - -",
                              "1 2 3 4 5 6 7 8 9 10 - - - -",
                              12},
                    PasteCase{"no text changes nothing: no blank records",
                              {11, 1, 12, 8},
                              std::nullopt,
                              "1 2 3 4 5 6 7 8 9 10 - - - -",
                              "1 2 3 4 5 6 7 8 9 10 - - - -",
                              10},
                    PasteCase{"an empty text, or a line end alone, changes nothing",
                              {11, 1, 12, 8},
                              u"\r\n",
                              "1 2 3 4 5 6 7 8 9 10 - - - -",
                              "1 2 3 4 5 6 7 8 9 10 - - - -",
                              10},
                    PasteCase{"rows onto one cell fill the clipboard's rectangle from it",
                              {11, 1, 11, 1},
                              RowsText(2, 4),
                              "1 2 3 4 5 6 7 8 9 10 2 3 4 -",
                              "1 2 3 4 5 6 7 8 9 10 2 3 4 -",
                              13},
                    PasteCase{"what falls outside is dropped, what is not reached stays",
                              {2, 1, 3, 1},
                              u"a\tb\rc\rd",
                              "1 a c 4 5 6 7 8 9 10 - - - -",
                              "1 2 3 4 5 6 7 8 9 10 - - - -",
                              10},
                    PasteCase{"a trailing line end is not one more row",
                              {2, 2, 3, 2},
                              u"x\r\n",
                              "1 2 3 4 5 6 7 8 9 10 - - - -",
                              "1 x 3 4 5 6 7 8 9 10 - - - -",
                              10},
                    PasteCase{"lines ending in LF",
                              {2, 2, 3, 2},
                              u"x\ny\n",
                              "1 2 3 4 5 6 7 8 9 10 - - - -",
                              "1 x y 4 5 6 7 8 9 10 - - - -",
                              10}));

TEST(PasteRange, OneCellTakesTheTextsRectangleAsFarAsTheTableReaches) {
  struct Case {
    const char* what;
    CellRange selection;
    std::u16string_view text;
    CellRange expected;
  };
  // From one cell, the end is the start plus the text's size less one, cut at column 8 and row
  // 1300: three cells from column 7 would reach 9 and stop at 8, three lines from row 1299 would
  // reach 1301 and stop at 1300. A start in column 0 moves to column 1 before the width is
  // counted, so two cells end at column 2.
  const Case cases[] = {
      {"a range stays the range", {2, 1, 3, 8}, u"a\tb\rc", {2, 1, 3, 8}},
      {"one cell, one cell of text", {2, 3, 2, 3}, u"a", {2, 3, 2, 3}},
      {"one cell, two rows of three", {2, 3, 2, 3}, u"a\tb\tc\r\nd", {2, 3, 3, 5}},
      {"the widest row counts", {5, 1, 5, 1}, u"a\nb\tc\td\ne", {5, 1, 7, 3}},
      {"cut at the last column", {2, 7, 2, 7}, u"a\tb\tc", {2, 7, 2, 8}},
      {"cut at the last row", {1299, 1, 1299, 1}, u"a\rb\rc", {1299, 1, 1300, 1}},
      {"the No column is not written", {4, 0, 4, 0}, u"a\tb", {4, 1, 4, 2}},
  };
  for (const Case& c : cases) EXPECT_EQ(PasteRange(c.selection, c.text), c.expected) << c.what;
}

TEST(ClearHistory, EmptiesEverythingAndAsksNothing) {
  Desk desk(30, {12, 3, 14, 5});
  desk.table.SetTopRow(10);
  // True means there was something to clear; the second call below, on the table now empty,
  // returns false.
  EXPECT_TRUE(ClearHistory(desk.context()));
  EXPECT_EQ(desk.table.RecordCount(), 0);
  EXPECT_EQ(ColumnLine(desk.table, 0, 31), ColumnLine(HistoryTable{}, 0, 31));
  // Rows 1..31 of one column are 31 cells joined by 30 CRs, so a text of nothing but 30 CRs means
  // that each cell is empty.
  for (int col = 1; col <= 8; ++col)
    EXPECT_EQ(desk.table.ClipText({1, col, 31, col}), std::u16string(30, u'\r'));
  EXPECT_EQ(desk.table.Selection(), (CellRange{1, 1, 1, 1}));
  EXPECT_EQ(desk.table.TopRow(), 1);
  EXPECT_TRUE(desk.ui.messages.empty());
  EXPECT_EQ(desk.table.Cell(0, 1), u"DL年月日");  // the header stays

  // An empty table: nothing at all happens.
  desk.ui.calls.clear();
  EXPECT_FALSE(ClearHistory(desk.context()));
  EXPECT_TRUE(desk.ui.calls.empty());
}

}  // namespace
}  // namespace zvk
