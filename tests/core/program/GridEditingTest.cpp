// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/GridEditing.h"

#include <gtest/gtest.h>

#include <ostream>

#include "history/HistoryTable.h"

namespace zvk {
namespace {

// Checks two keyboard rules of the history grid on a HistoryTable without a window: CommitCellEdit
// stores the text and moves one column on, and ScrollForDownArrow may move the view down a row.
// Both work from the table's current cell, so each test sets the table up first. Each parameter
// struct holds one case, and its PrintTo names that case when it fails.
struct EnterCase {
  int column;
  int next_column;
};

void PrintTo(const EnterCase& c, std::ostream* os) { *os << "column " << c.column; }

class EnterInEditBox : public testing::TestWithParam<EnterCase> {};

TEST_P(EnterInEditBox, WritesTheCellAndMovesRightInTheSameRow) {
  const EnterCase c = GetParam();
  HistoryTable table;
  table.SetRecordCount(3);
  table.SetCurrentCell(2, c.column);
  CommitCellEdit(table, u"新しい値");
  EXPECT_EQ(table.Cell(2, c.column), u"新しい値");
  EXPECT_EQ(table.CurrentRow(), 2);
  EXPECT_EQ(table.CurrentColumn(), c.next_column);
  EXPECT_EQ(table.RecordCount(), 3);
}

// Column 8 wraps to column 1, and the row stays 2.
INSTANTIATE_TEST_SUITE_P(Columns, EnterInEditBox,
                         testing::Values(EnterCase{1, 2}, EnterCase{7, 8}, EnterCase{8, 1}));

TEST(EnterInEditBox, BelowTheLastRecordTheCellChangesButTheCountDoesNot) {
  HistoryTable table;
  table.SetRecordCount(2);
  table.SetCurrentCell(10, 3);
  CommitCellEdit(table, u"x");
  EXPECT_EQ(table.Cell(10, 3), u"x");
  EXPECT_EQ(table.RecordCount(), 2);
}

struct DownCase {
  const char* what;
  int current_row;
  int selection_last_row;
  KeyModifiers mods;
  bool scrolls;
};

void PrintTo(const DownCase& c, std::ostream* os) { *os << c.what; }

class DownArrow : public testing::TestWithParam<DownCase> {};

// 40 records, ten rows in view from row 1: row 5 is wholly in view, row 20
// is not.
TEST_P(DownArrow, ScrollsOneRowBeforeTheCursorReachesTheBottom) {
  const DownCase c = GetParam();
  HistoryTable table;
  table.SetRecordCount(40);
  table.SetRowsInView(10.0);
  table.SetTopRow(1);
  table.SetCurrentCell(c.current_row, 1);
  table.SetSelection({1, 1, c.selection_last_row, 1});
  EXPECT_EQ(ScrollForDownArrow(table, c.mods), c.scrolls) << c.what;
  EXPECT_EQ(table.TopRow(), c.scrolls ? 2 : 1) << c.what;
}

// The row that counts lies three below the cursor: from row 2 that is 5, within rows 1 to 10, and
// from 17 it is 20, so the top row goes from 1 to 2. With shift the selection's last row takes the
// cursor's place, so cursor 2 with a selection down to 17 scrolls.
INSTANTIATE_TEST_SUITE_P(
    Cases, DownArrow,
    testing::Values(
        DownCase{"row three below in view", 2, 2, {}, false},
        DownCase{"row three below out of view", 17, 17, {}, true},
        DownCase{"at the last record", 40, 40, {}, false},
        DownCase{"below the last record", 45, 45, {}, false},
        DownCase{"ctrl held", 17, 17, {false, true, false}, false},
        DownCase{"alt held", 17, 17, {false, false, true}, false},
        DownCase{"shift: selection end decides", 2, 17, {true, false, false}, true},
        DownCase{"shift: selection end in view", 17, 2, {true, false, false}, false},
        DownCase{"shift: selection ends at last record", 2, 40, {true, false, false}, false}));

}  // namespace
}  // namespace zvk
