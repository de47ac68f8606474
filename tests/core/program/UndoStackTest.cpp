// SPDX-License-Identifier: GPL-3.0-or-later
// Undo brings the table back exactly, whatever the edit was.
#include "program/UndoStack.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>

#include "history/Sort.h"
#include "program/Clipboard.h"
#include "program/ColumnOrder.h"
#include "program/GridEditing.h"
#include "program/RangeEditCommands.h"
#include "support/RecordingUserInterface.h"
#include "support/TableCells.h"

namespace zvk {
namespace {

using test::FillTable;
using test::Snapshot;

// Performs table edits through the same commands the user has, then undoes them and compares
// snapshots of the table. This clipboard keeps its text in memory, so a cut can feed a later paste
// and a test can set what is pasted. An Editor ties the table, the clipboard and the undo stack
// together, and its context hands them to each command. A stack's steps fit only the table state
// they were recorded on, so edits must be undone newest first and with no other change between.
class StringClipboard : public Clipboard {
 public:
  std::optional<std::u16string> text;
  std::optional<std::u16string> Text() const override { return text; }
  void SetText(std::u16string_view t) override { text = std::u16string(t); }
};

// A filled table with its view already set: scrolled to row 4, one column widened, and a selection
// of several cells. An undo that only put the texts back would leave differences here.
struct Editor {
  Editor() {
    // Forty records whose "No" cells come in every form an undo must keep:
    // the number form, plain digits (after a paste), empty, and other text.
    FillTable(table, 40);
    table.SetCell(5, 0, u"5");
    table.SetCell(6, 0, u"");
    table.SetCell(7, 0, u"seven");
    // Text under the last record belongs to no record, but edits may move or clear it, and undo
    // must bring it back as well.
    table.SetCell(45, 3, u"below the records");
    table.SetColumnWidth(2, 1234);
    table.SetRowsInView(10.0);
    table.SetTopRow(4);
    table.SetCurrentCell(9, 2);
    table.SetSelection({9, 2, 11, 4});
  }
  // The context refers to this editor's own members, so it must not be used after the editor is
  // gone.
  RangeEditContext context() { return {table, ui, clipboard, &undo}; }
  void Select(const CellRange& range) {
    table.SetCurrentCell(range.row1, range.col1);
    table.SetSelection(range);
  }

  HistoryTable table;
  test::RecordingUserInterface ui;
  StringClipboard clipboard;
  UndoStack undo;
};

struct UndoCase {
  const char* what;
  CellRange selection;  // made before the edit, as the user would
  std::function<void(Editor&)> edit;
};

// GoogleTest finds this through the type's namespace, so it must stay beside UndoCase. Without it
// a failed case would be shown as raw bytes.
void PrintTo(const UndoCase& c, std::ostream* os) { *os << c.what; }

class UndoAfter : public testing::TestWithParam<UndoCase> {};

TEST_P(UndoAfter, RestoresTheTableExactly) {
  Editor e;
  // Selected before the snapshot is taken, because undo must also bring back the selection the
  // edit found.
  e.Select(GetParam().selection);
  const test::TableSnapshot before = Snapshot(e.table);
  GetParam().edit(e);
  // Without this check an edit that did nothing would pass the comparison after the undo.
  ASSERT_FALSE(Snapshot(e.table) == before) << "the edit changed nothing";
  // One command makes one step, however many rows or cells it touches.
  ASSERT_EQ(e.undo.Size(), 1u);
  EXPECT_TRUE(UndoLastEdit(e.context()));
  const test::TableSnapshot after = Snapshot(e.table);
  EXPECT_TRUE(after == before) << "first difference: " << test::FirstDifference(after, before);
  EXPECT_EQ(e.undo.Size(), 0u);
  // The undo used up its step, so a second one finds nothing and reports false.
  EXPECT_FALSE(UndoLastEdit(e.context()));
}

INSTANTIATE_TEST_SUITE_P(
    Edits, UndoAfter,
    testing::Values(UndoCase{"cut of whole records in the middle",
                             {5, 1, 8, 8},
                             [](Editor& e) { DeleteRowRange(e.context(), DeleteMode::kCut); }},
                    UndoCase{"cut of the last records",
                             {30, 1, 40, 8},
                             [](Editor& e) { DeleteRowRange(e.context(), DeleteMode::kCut); }},
                    UndoCase{"cut that scrolls",
                             {2, 1, 35, 8},
                             [](Editor& e) { DeleteRowRange(e.context(), DeleteMode::kCut); }},
                    UndoCase{"cut of every record",
                             {1, 1, 40, 8},
                             [](Editor& e) { DeleteRowRange(e.context(), DeleteMode::kCut); }},
                    UndoCase{"cut of some columns",
                             {3, 2, 12, 5},
                             [](Editor& e) { DeleteRowRange(e.context(), DeleteMode::kCut); }},
                    UndoCase{"removal without the clipboard",
                             {1, 1, 1, 8},
                             [](Editor& e) { DeleteRowRange(e.context(), DeleteMode::kRemove); }},
                    UndoCase{"paste inside the records",
                             {3, 3, 4, 4},
                             [](Editor& e) {
                               // Tabs separate the cells and a carriage return the rows: this is a
                               // block of two by two, exactly the size of the selection.
                               e.clipboard.text = u"a\tb\rc\td";
                               PasteClipboard(e.context());
                             }},
                    UndoCase{"paste below the records",
                             {44, 2, 47, 8},
                             [](Editor& e) {
                               // One row of two cells goes into a selection of four rows by seven
                               // columns that starts below record 40.
                               e.clipboard.text = u"x\ty";
                               PasteClipboard(e.context());
                             }},
                    UndoCase{"paste of rows onto one cell",
                             {3, 2, 3, 2},
                             [](Editor& e) {
                               // The block is larger than the selected cell, so the paste reaches
                               // cells outside the selection, and undo must cover these too.
                               e.clipboard.text = u"x\ty\rz\tw";
                               PasteClipboard(e.context());
                             }},
                    UndoCase{
                        "clear all", {3, 3, 3, 3}, [](Editor& e) { ClearHistory(e.context()); }},
                    UndoCase{"a cell from the edit box",
                             {9, 2, 9, 2},
                             [](Editor& e) { CommitCellEdit(e.table, u"新しい値", &e.undo); }},
                    UndoCase{"a new column order", {9, 2, 11, 4}, [](Editor& e) {
                               std::vector<std::u16string> order = ColumnOrderOf(e.table);
                               MoveListEntry(order, 0, 7, InsertPosition::kAfter);
                               // These indexes count in the list as the first move left it, not in
                               // the original order.
                               MoveListEntry(order, 3, 1, InsertPosition::kBefore);
                               ApplyColumnOrder(e.table, order, &e.undo);
                             }}));

TEST(UndoStack, TakesBackASeriesOfEditsInReverse) {
  Editor e;
  // Each state as the edit after it found it, selection included.
  std::vector<test::TableSnapshot> states;
  e.Select({2, 1, 4, 8});
  states.push_back(Snapshot(e.table));
  DeleteRowRange(e.context(), DeleteMode::kCut);
  // The cut left 37 records, so this is the last one, and the three pasted rows reach beyond the
  // end of the history.
  e.Select({37, 1, 37, 1});
  states.push_back(Snapshot(e.table));
  PasteClipboard(e.context());  // the cut rows
  // Nothing is selected between the paste and the new column order, so this snapshot holds the
  // selection the paste itself left.
  states.push_back(Snapshot(e.table));
  std::vector<std::u16string> order = ColumnOrderOf(e.table);
  MoveListEntry(order, 1, 6, InsertPosition::kBefore);
  ApplyColumnOrder(e.table, order, &e.undo);
  // Moving the selection is not an edit: it adds no step and does not make the earlier steps
  // stale.
  e.Select({20, 5, 20, 5});
  states.push_back(Snapshot(e.table));
  CommitCellEdit(e.table, u"edited", &e.undo);
  states.push_back(Snapshot(e.table));
  ClearHistory(e.context());

  // Cut, paste, column order, cell edit and clear: one step for each stored state.
  ASSERT_EQ(e.undo.Size(), 5u);
  while (!states.empty()) {
    ASSERT_TRUE(UndoLastEdit(e.context()));
    const test::TableSnapshot now = Snapshot(e.table);
    EXPECT_TRUE(now == states.back())
        << states.size() - 1 << " edits left: " << test::FirstDifference(now, states.back());
    // The states leave the list from the back, in step with the stack, which gives up its newest
    // edit first.
    states.pop_back();
  }
  EXPECT_FALSE(UndoLastEdit(e.context()));
}

TEST(UndoStack, AnEditThatChangedNothingLeavesNoStep) {
  Editor e;
  // The current cell is (9, 2), so this commits the text that is already there.
  CommitCellEdit(e.table, e.table.Cell(9, 2), &e.undo);
  ApplyColumnOrder(e.table, ColumnOrderOf(e.table), &e.undo);
  e.Select({41, 1, 42, 8});
  DeleteRowRange(e.context(), DeleteMode::kCut);  // refused: below the last record
  EXPECT_EQ(e.undo.Size(), 0u);
}

TEST(UndoStack, AnyOtherChangeOfTheTableDropsTheSteps) {
  // These changes go past the undo stack. A step recorded before them describes a table that no
  // longer exists, and applying it would mix old rows with new ones.
  const std::function<void(HistoryTable&)> others[] = {
      [](HistoryTable& t) {
        test::RecordingUserInterface ui;
        SortHistory(t, SortKind::kData, false, ui);
      },
      [](HistoryTable& t) {  // a search run adds a record
        t.SetCell(41, 1, u"new");
        t.SetRecordCount(41);
      },
  };
  for (const auto& other : others) {
    Editor e;
    ClearHistory(e.context());
    ASSERT_TRUE(e.undo.CanUndo(e.table));
    FillTable(e.table, 40);  // reading another history
    e.Select({3, 3, 3, 3});
    CommitCellEdit(e.table, u"edited", &e.undo);
    // Reading another history made the clear's step stale, but an edit made afterwards can be
    // undone again.
    ASSERT_TRUE(e.undo.CanUndo(e.table));
    other(e.table);
    const test::TableSnapshot changed = Snapshot(e.table);
    EXPECT_FALSE(e.undo.CanUndo(e.table));
    EXPECT_FALSE(UndoLastEdit(e.context()));
    // A refused undo must leave the table alone; only the stale steps go.
    EXPECT_TRUE(Snapshot(e.table) == changed);
    EXPECT_EQ(e.undo.Size(), 0u);
  }
}

TEST(UndoStack, AStaleStackIsDroppedByTheNextEdit) {
  Editor e;
  CommitCellEdit(e.table, u"one", &e.undo);
  // Changed directly, without telling the stack, so the step for "one" no longer fits the table.
  e.table.SetCell(1, 1, u"changed elsewhere");
  CommitCellEdit(e.table, u"two", &e.undo);
  // One and not two: recording "two" first dropped the stale step.
  EXPECT_EQ(e.undo.Size(), 1u);
  EXPECT_TRUE(UndoLastEdit(e.context()));
  // The undo took back only "two" and left the change made in between.
  EXPECT_EQ(e.table.Cell(1, 1), u"changed elsewhere");
}

TEST(UndoStack, KeepsTheNewestStepsWithinItsBounds) {
  // By count: 60 edits, the last 50 come back.
  Editor e;
  for (int i = 1; i <= 60; ++i) {
    // The cell is selected anew each time, so all sixty edits write to the same one.
    e.Select({1, 1, 1, 1});
    CommitCellEdit(e.table, FromUtf8("v" + std::to_string(i)), &e.undo);
  }
  EXPECT_EQ(e.undo.Size(), UndoStack::kDefaultMaxSteps);
  while (UndoLastEdit(e.context())) {
  }
  // Of v1 to v60 the steps for v11 to v60 remain. Undoing v11 brings back v10, and the step that
  // would go further is gone.
  EXPECT_EQ(e.table.Cell(1, 1), u"v10");

  // By size: a clear-all of a large table is kept even over the bound, and
  // pushes the older steps out.
  UndoStack small(50, 4096);
  HistoryTable table;
  FillTable(table, 1000);
  table.SetCurrentCell(1, 1);
  // A small step that the clear below must push out.
  CommitCellEdit(table, u"x", &small);
  test::RecordingUserInterface ui;
  StringClipboard clipboard;
  ClearHistory({table, ui, clipboard, &small});
  EXPECT_EQ(small.Size(), 1u);
  // The newest step is kept although it alone exceeds the limit of 4096, because otherwise
  // clearing a large history could not be undone.
  EXPECT_GT(small.Bytes(), 4096u);
  EXPECT_TRUE(small.Undo(table));
  EXPECT_EQ(table.Cell(1000, 8), u"r1000c8");
  // The clear is undone but the earlier edit is not, since its step was pushed out. The cell
  // therefore keeps "x".
  EXPECT_EQ(table.Cell(1, 1), u"x");
  // The byte count must fall with the steps; if it kept growing, later edits would push each other
  // out too early.
  EXPECT_EQ(small.Bytes(), 0u);
}

TEST(UndoStack, ACutKeepsOnlyTheRowsItTookOut) {
  // Memory grows with the rows cut, not with the rows moved up.
  Editor e;
  FillTable(e.table, 1300);
  e.Select({2, 1, 2, 8});
  DeleteRowRange(e.context(), DeleteMode::kCut);
  // Enough for one row of eight short cells. Copying the 1298 rows that moved up would go far
  // beyond it.
  EXPECT_LT(e.undo.Bytes(), 2000u);
}

}  // namespace
}  // namespace zvk
