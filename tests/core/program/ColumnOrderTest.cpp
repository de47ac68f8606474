// SPDX-License-Identifier: GPL-3.0-or-later
// The column dialog's rules: moving captions, applying the order.
#include "program/ColumnOrder.h"

#include <gtest/gtest.h>

#include <ostream>

#include "history/Columns.h"
#include "history/HistoryTable.h"
#include "history/Sort.h"
#include "support/RecordingUserInterface.h"
#include "support/TableCells.h"

namespace zvk {
namespace {

// Checks the two steps behind a new column order: MoveListEntry rearranges a plain list of
// captions, and ApplyColumnOrder then carries such a list into a HistoryTable. Both sides speak in
// captions, so the tests spell an order as field numbers counted from 1 and this helper turns them
// into kHeaderText entries. The move cases run on a list alone; the table tests fill three records
// first and compare cells, widths and layout afterwards.
std::vector<std::u16string> Order(std::initializer_list<int> fields) {
  std::vector<std::u16string> order;
  for (const int f : fields) order.emplace_back(kHeaderText[f]);
  return order;
}

// `from` and `to` are list positions counted from 0, with -1 for no selection, while `result` is
// built from field numbers counted from 1: position 7 holds field 8.
struct MoveCase {
  const char* what;
  int from;
  int to;
  InsertPosition where;
  bool moved;
  std::vector<std::u16string> result;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in MoveCase's namespace; a
// failing case is then shown by its name.
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.what; }

class MoveFromDefaultOrder : public testing::TestWithParam<MoveCase> {};

TEST_P(MoveFromDefaultOrder, PutsTheCaptionRightBeforeOrAfterTheDestination) {
  const MoveCase& c = GetParam();
  std::vector<std::u16string> order = Order({1, 2, 3, 4, 5, 6, 7, 8});
  EXPECT_EQ(MoveListEntry(order, c.from, c.to, c.where), c.moved);
  EXPECT_EQ(order, c.result);
}

constexpr auto kBefore = InsertPosition::kBefore;
constexpr auto kAfter = InsertPosition::kAfter;

// Moving down shifts the destination: once position 0 is taken out, field 8 slides from position 7
// to 6, and "before" gives 2 3 4 5 6 7 1 8. A move that would leave the list as it was must return
// false.
INSTANTIATE_TEST_SUITE_P(
    Cases, MoveFromDefaultOrder,
    testing::Values(
        MoveCase{"date before File Size", 0, 7, kBefore, true, Order({2, 3, 4, 5, 6, 7, 1, 8})},
        MoveCase{"date after File Size", 0, 7, kAfter, true, Order({2, 3, 4, 5, 6, 7, 8, 1})},
        MoveCase{"File Size before the date", 7, 0, kBefore, true, Order({8, 1, 2, 3, 4, 5, 6, 7})},
        MoveCase{"File Size after the date", 7, 0, kAfter, true, Order({1, 8, 2, 3, 4, 5, 6, 7})},
        MoveCase{"forum after Lib No", 2, 3, kAfter, true, Order({1, 2, 4, 3, 5, 6, 7, 8})},
        MoveCase{"before the entry that follows", 2, 3, kBefore, false,
                 Order({1, 2, 3, 4, 5, 6, 7, 8})},
        MoveCase{"after the entry that precedes", 3, 2, kAfter, false,
                 Order({1, 2, 3, 4, 5, 6, 7, 8})},
        MoveCase{"onto itself", 4, 4, kBefore, false, Order({1, 2, 3, 4, 5, 6, 7, 8})},
        MoveCase{"nothing selected to move", -1, 4, kBefore, false,
                 Order({1, 2, 3, 4, 5, 6, 7, 8})},
        MoveCase{"no destination selected", 4, -1, kAfter, false,
                 Order({1, 2, 3, 4, 5, 6, 7, 8})}));

TEST(ApplyColumnOrder, EveryFieldGoesWithItsCaptionCellsAndWidth) {
  HistoryTable table;
  test::FillTable(table, 3);
  // Column and field numbers still agree here, so each width records its field: 1002 must later
  // turn up at column 1, where field 2 goes.
  for (int col = 1; col <= 8; ++col) table.SetColumnWidth(col, 1000 + col);
  const auto order = Order({2, 3, 4, 5, 6, 7, 1, 8});
  ASSERT_TRUE(ApplyColumnOrder(table, order, nullptr));

  EXPECT_EQ(ColumnOrderOf(table), order);
  for (int col = 1; col <= 8; ++col) {
    const int field = table.Columns().FieldOf(col);
    EXPECT_EQ(table.Columns().ColumnOfField(field), col);
    EXPECT_EQ(table.Cell(0, col), kHeaderText[field]);
    EXPECT_EQ(table.ColumnWidth(col), 1000 + field);
    for (int row = 1; row <= 3; ++row)
      EXPECT_EQ(table.Cell(row, col), test::RowColumnText(row, field));
  }
  EXPECT_EQ(table.Cell(2, 0), RowNumberText(2));
  EXPECT_EQ(table.Cell(4, 1), u"");  // no record, no cells
  // [ColItem] is written from the new layout.
  EXPECT_EQ(ColItemValue(table, 1), u"データ名, 1002");
  EXPECT_EQ(ColItemValue(table, 7), u"DL年月日, 1001");

  // The sort by date now reads the seventh column.
  table.SetCell(1, 7, u"98/01/03");
  // Ascending dates take former rows 2, 3, 1.
  table.SetCell(2, 7, u"98/01/01");
  table.SetCell(3, 7, u"98/01/02");
  test::RecordingUserInterface ui;
  SortHistory(table, SortKind::kDay, true, ui);
  EXPECT_EQ(test::ColumnLine(table, 1, 3), "2 3 1");
}

TEST(ApplyColumnOrder, TheSameOrderOrAStrangeOneChangesNothing) {
  HistoryTable table;
  test::FillTable(table, 3);
  const test::TableSnapshot before = test::Snapshot(table);
  EXPECT_FALSE(ApplyColumnOrder(table, ColumnOrderOf(table), nullptr));
  // Eight entries, but field 1 comes twice and field 8 is absent, so the right length alone is not
  // enough.
  EXPECT_FALSE(ApplyColumnOrder(table, Order({1, 1, 2, 3, 4, 5, 6, 7}), nullptr));
  EXPECT_FALSE(ApplyColumnOrder(table, Order({1, 2, 3}), nullptr));
  EXPECT_TRUE(test::Snapshot(table) == before);
}

}  // namespace
}  // namespace zvk
