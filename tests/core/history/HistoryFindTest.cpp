// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/HistoryFind.h"

#include <string>

#include <gtest/gtest.h>

#include "common/Text.h"
#include "history/Columns.h"
#include "history/HistoryTable.h"
#include "support/RecordingUserInterface.h"

namespace zvk {
namespace {

TEST(HistoryCellMatches, TheCaseRule) {
  struct Case {
    std::u16string cell;
    std::u16string text;
    bool match_case;
    bool hit;
  };
  const Case cases[] = {
      // Not ticked: as typed, or the text in upper case; the cell is never converted.
      {u"xx lzh xx", u"lzh", false, true},
      {u"xx LZH xx", u"lzh", false, true},
      {u"xx Lzh xx", u"lzh", false, false},
      {u"xx lzh xx", u"LZH", false, false},
      {u"xx LZH xx", u"LZH", false, true},
      {u"xx Lzh xx", u"Lzh", false, true},
      {u"xx LZH xx", u"Lzh", false, true},
      // Ticked: exactly as typed.
      {u"xx lzh xx", u"lzh", true, true},
      {u"xx LZH xx", u"lzh", true, false},
      {u"xx Lzh xx", u"LZH", true, false},
      {u"ＦＯＲＵＭ", u"ＦＯＲＵＭ", true, true},
      // Full-width letters follow the same rule.
      {u"ＦＯＲＵＭ", u"ｆｏｒｕｍ", false, true},
      {u"ＦＯＲＵＭ", u"ｆｏｒｕｍ", true, false},
      {u"ｆｏｒｕｍ", u"ＦＯＲＵＭ", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HistoryCellMatches(c.cell, c.text, c.match_case), c.hit)
        << ToUtf8(c.cell) << " / " << ToUtf8(c.text) << " / " << c.match_case;
  }
}

class HistoryFindTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDefaultColumns(table);
    for (int r = 1; r <= 12; ++r) {
      table.SetCell(r, 0, RowNumberText(r));
      for (int c = 1; c <= 8; ++c) table.SetCell(r, c, u"other");
    }
    table.SetRecordCount(12);
    table.SetRowsInView(6);
    table.SetCell(4, 2, u"the wanted one");
    table.SetCell(9, 2, u"wanted too");
    table.SetCell(10, 5, u"wanted elsewhere");
  }
  int Find(std::u16string_view text, int column = 2) {
    return FindInHistory(table, last_hit, text, column, false, ui);
  }

  HistoryTable table;
  test::RecordingUserInterface ui;
  int last_hit = 0;
};

TEST_F(HistoryFindTest, GoesOnBelowThePreviousHitAndStartsOverAfterTheLast) {
  EXPECT_EQ(Find(u"wanted"), 4);
  EXPECT_EQ(table.Selection(), (CellRange{4, 2, 4, 2}));
  EXPECT_EQ(table.CurrentRow(), 4);
  EXPECT_EQ(table.CurrentColumn(), 2);
  EXPECT_EQ(table.TopRow(), 1);  // in view already
  EXPECT_EQ(Find(u"wanted"), 9);
  EXPECT_EQ(table.TopRow(), 9);  // was out of view
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(Find(u"wanted"), 0);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, u"検索文字はありません。");
  EXPECT_EQ(ui.messages[0].title, u"検索終了");
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::kNone);
  EXPECT_EQ(ui.calls.front(), "beep");
  EXPECT_EQ(last_hit, 0);
  EXPECT_EQ(Find(u"wanted"), 4);
  // Another column or another text does not start over.
  EXPECT_EQ(Find(u"wanted", 5), 10);
  EXPECT_EQ(table.Selection(), (CellRange{10, 5, 10, 5}));
}

TEST_F(HistoryFindTest, EmptyTextDoesNothingAndFewerRecordsStartAtTheTop) {
  last_hit = 4;
  EXPECT_EQ(Find(u""), 0);
  EXPECT_TRUE(ui.calls.empty());
  EXPECT_EQ(last_hit, 4);

  last_hit = 12;  // rows were deleted since
  table.SetRecordCount(9);
  EXPECT_EQ(Find(u"wanted"), 4);
  last_hit = 15;
  EXPECT_EQ(Find(u"wanted"), 4);
}

}  // namespace
}  // namespace zvk
