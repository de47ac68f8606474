// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/HistoryTable.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/Cp932.h"
#include "common/Text.h"

namespace zvk {
namespace {

class RecordingObserver : public HistoryTableObserver {
 public:
  std::vector<std::string> calls;
  void CellsChanged(const CellRange& r) override {
    calls.push_back("cells " + std::to_string(r.row1) + "," + std::to_string(r.col1) + "-" +
                    std::to_string(r.row2) + "," + std::to_string(r.col2));
  }
  void CurrentCellChanged(int row, int column) override {
    calls.push_back("current " + std::to_string(row) + "," + std::to_string(column));
  }
  void SelectionChanged(const CellRange& r) override {
    calls.push_back("selection " + std::to_string(r.row1) + "," + std::to_string(r.col1) + "-" +
                    std::to_string(r.row2) + "," + std::to_string(r.col2));
  }
  void TopRowChanged(int row) override { calls.push_back("top " + std::to_string(row)); }
  void ColumnWidthChanged(int column, int twips) override {
    calls.push_back("width " + std::to_string(column) + "=" + std::to_string(twips));
  }
};

// Fills rows 1..3, columns 1..4 with "r<row>c<col>".
void FillSample(HistoryTable& table) {
  for (int r = 1; r <= 3; ++r) {
    for (int c = 1; c <= 4; ++c) {
      table.SetCell(r, c, u"r" + FromUtf8(std::to_string(r)) + u"c" + FromUtf8(std::to_string(c)));
    }
  }
}

TEST(CellText, KeepsEveryCellSafeForTheFile) {
  struct Case {
    std::u16string in;
    std::u16string out;
  } cases[] = {
      {u"ＦＯＲＵＭ 名前 ｶﾅ abc 123", u"ＦＯＲＵＭ 名前 ｶﾅ abc 123"},  // CP932 text stays
      {u"a\tb\rc\nd\r\ne", u"a b c d  e"},                             // each break char a blank
      {u"say \"hi\"", u"say ”hi”"},                                    // a quote would end the item
      {u"\u0E01", u"〓"},                                              // not in CP932
      {u"x\U0001F600y", u"x〓y"},                                      // a pair is one character
      {std::u16string{u'a', char16_t(0xD800), u'b'}, u"a〓b"},         // lone surrogates
      {std::u16string{char16_t(0xDC00)}, u"〓"},
      {u"\uFFFD", u"〓"},  // what a bad byte in a file decodes to
      {u"", u""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CellText(c.in), c.out) << ToUtf8(c.in);
    EXPECT_TRUE(cp932::Encode(CellText(c.in)).has_value());
  }
}

TEST(HistoryTable, EveryWriteGoesThroughCellText) {
  HistoryTable table;
  table.SetCell(5, 3, u"a\"b\tc");
  EXPECT_EQ(table.Cell(5, 3), u"a”b c");
  table.SetClipText({1, 1, 1, 2}, u"x\"\ty\U0001F600");
  EXPECT_EQ(table.Cell(1, 1), u"x”");
  EXPECT_EQ(table.Cell(1, 2), u"y〓");
  // Writes and reads outside the table do nothing.
  table.SetCell(kTableRows, 1, u"lost");
  table.SetCell(1, kTableColumns, u"lost");
  table.SetCell(-1, 0, u"lost");
  EXPECT_EQ(table.Cell(kTableRows, 1), u"");
  EXPECT_EQ(table.Cell(-1, 0), u"");
}

TEST(HistoryTable, StartsWithTheDefaultHeadersAndWidths) {
  HistoryTable table;
  EXPECT_EQ(table.Cell(0, 0), u"No");
  EXPECT_EQ(table.Cell(0, 2), u"データ名");
  EXPECT_EQ(table.Cell(0, 6), u"備　考");
  EXPECT_EQ(table.ColumnWidth(0), 700);
  EXPECT_EQ(table.ColumnWidth(3), 4000);
  EXPECT_EQ(table.RecordCount(), 0);
  EXPECT_EQ(table.Cell(kMaxRecords, 8), u"");
}

TEST(HistoryTable, RecordCountAndRowNumbers) {
  HistoryTable table;
  EXPECT_EQ(RowNumberText(7), u" 7");
  EXPECT_EQ(RowNumberText(1300), u" 1300");
  table.SetRecordCount(1301);
  EXPECT_EQ(table.RecordCount(), kMaxRecords);
  table.SetRecordCount(-3);
  EXPECT_EQ(table.RecordCount(), 0);
}

TEST(HistoryTable, ClipTextJoinsCellsByTabAndRowsByCr) {
  HistoryTable table;
  FillSample(table);
  table.SetCell(2, 0, u" 2");
  EXPECT_EQ(table.ClipText({1, 2, 2, 3}), u"r1c2\tr1c3\rr2c2\tr2c3");
  EXPECT_EQ(table.ClipText({2, 1, 2, 1}), u"r2c1");
  // Column 0 is never part of it; corners may come in any order.
  EXPECT_EQ(table.ClipText({2, 0, 1, 1}), u"r1c1\rr2c1");
  EXPECT_EQ(table.ClipText({3, 2, 2, 0}), table.ClipText({2, 1, 3, 2}));
  // Empty cells keep their separators; nothing follows the last row.
  EXPECT_EQ(table.ClipText({3, 4, 4, 5}), u"r3c4\t\r\t");
  table.SetSelection({1, 3, 1, 4});
  EXPECT_EQ(table.ClipText(), u"r1c3\tr1c4");
}

TEST(HistoryTable, SetClipTextDistributesFromTheTopLeftCell) {
  struct Case {
    const char* what;
    CellRange range;
    std::u16string text;
    // Rows 1..3 of columns 1..4 afterwards, as ClipText.
    std::u16string expected;
  } cases[] = {
      {"fills the rectangle",
       {1, 1, 2, 2},
       u"a\tb\rc\td",
       u"a\tb\tr1c3\tr1c4\rc\td\tr2c3\tr2c4\rr3c1\tr3c2\tr3c3\tr3c4"},
      {"CR LF and LF end rows too",
       {1, 1, 3, 1},
       u"a\r\nb\nc",
       u"a\tr1c2\tr1c3\tr1c4\rb\tr2c2\tr2c3\tr2c4\rc\tr3c2\tr3c3\tr3c4"},
      {"text beyond the rectangle is dropped",
       {1, 2, 1, 3},
       u"a\tb\tc\rd\te",
       u"r1c1\ta\tb\tr1c4\rr2c1\tr2c2\tr2c3\tr2c4\rr3c1\tr3c2\tr3c3\tr3c4"},
      {"cells without a part keep their text",
       {1, 1, 3, 4},
       u"a\rb\tc",
       u"a\tr1c2\tr1c3\tr1c4\rb\tc\tr2c3\tr2c4\rr3c1\tr3c2\tr3c3\tr3c4"},
      {"empty parts empty their cells",
       {1, 1, 2, 2},
       u"\tx\r",
       u"\tx\tr1c3\tr1c4\r\tr2c2\tr2c3\tr2c4\rr3c1\tr3c2\tr3c3\tr3c4"},
      {"a range from column 0 starts at 1",
       {2, 0, 2, 1},
       u"z",
       u"r1c1\tr1c2\tr1c3\tr1c4\rz\tr2c2\tr2c3\tr2c4\rr3c1\tr3c2\tr3c3\tr3c4"},
  };
  for (const auto& c : cases) {
    HistoryTable table;
    FillSample(table);
    table.SetCell(2, 0, u" 2");
    table.SetClipText(c.range, c.text);
    EXPECT_EQ(table.ClipText({1, 1, 3, 4}), c.expected) << c.what;
    EXPECT_EQ(table.Cell(2, 0), u" 2") << c.what;
  }
}

TEST(HistoryTable, ClipTextWritesBackUnchanged) {
  HistoryTable table;
  FillSample(table);
  table.SetCell(3, 1, u"");  // a last row whose text is empty
  const CellRange range{2, 1, 3, 1};
  const std::u16string text = table.ClipText(range);
  ASSERT_EQ(text, u"r2c1\r");
  HistoryTable copy;
  copy.SetCell(3, 1, u"old");
  copy.SetClipText(range, text);
  EXPECT_EQ(copy.ClipText(range), text);
}

TEST(HistoryTable, EmptyRangeIncludesColumnZeroWhenAsked) {
  HistoryTable table;
  FillSample(table);
  table.SetCell(1, 0, u" 1");
  table.SetCell(2, 0, u" 2");
  table.EmptyRange({1, 0, 1, 4});
  table.EmptyRange({2, 3, 3, 4});
  EXPECT_EQ(table.Cell(1, 0), u"");
  EXPECT_EQ(table.Cell(2, 0), u" 2");
  EXPECT_EQ(table.ClipText({1, 1, 3, 4}), u"\t\t\t\rr2c1\tr2c2\t\t\rr3c1\tr3c2\t\t");
}

TEST(HistoryTable, ObserverHearsOfEveryChangeOnceAndOfNothingElse) {
  HistoryTable table;
  RecordingObserver seen;
  table.SetObserver(&seen);

  table.SetCell(4, 2, u"x");
  table.SetCell(4, 2, u"x");  // no change, no call
  table.SetClipText({1, 1, 3, 8}, u"a\tb\rc");
  table.EmptyRange({1, 1, 3, 8});
  table.EmptyRange({1, 1, 3, 8});  // already empty
  {
    HistoryTable::CellBatch outer(table);
    table.SetCell(10, 1, u"p");
    HistoryTable::CellBatch inner(table);
    table.SetCell(7, 5, u"q");
  }
  table.SetCurrentCell(3, 4);
  table.SetCurrentCell(3, 4);
  table.SetSelection({5, 6, 2, 1});  // corners put in order
  table.SetTopRow(40);
  table.SetTopRow(40);
  table.SetColumnWidth(2, 1234);
  table.SetColumnWidth(2, 1234);

  // A bulk write reports the rectangle around the cells it changed.
  const std::vector<std::string> expected = {
      "cells 4,2-4,2", "cells 1,1-2,2",     "cells 1,1-2,2", "cells 7,1-10,5",
      "current 3,4",   "selection 2,1-5,6", "top 40",        "width 2=1234",
  };
  EXPECT_EQ(seen.calls, expected);
}

TEST(HistoryTable, CurrentCellSelectionAndTopRowStayInsideTheRecordArea) {
  HistoryTable table;
  table.SetCurrentCell(0, 0);
  EXPECT_EQ(table.CurrentRow(), 1);
  EXPECT_EQ(table.CurrentColumn(), 1);
  table.SetCurrentCell(5000, 12);
  EXPECT_EQ(table.CurrentRow(), kMaxRecords);
  EXPECT_EQ(table.CurrentColumn(), 8);
  table.SetSelection({0, 0, 2000, 9});
  EXPECT_EQ(table.Selection(), (CellRange{1, 1, kMaxRecords, 8}));
  table.SetTopRow(0);
  EXPECT_EQ(table.TopRow(), 1);
  table.SetTopRow(99999);
  EXPECT_EQ(table.TopRow(), kMaxRecords);
}

TEST(HistoryTable, RowsFullyVisibleBelowTheHeader) {
  HistoryTable table;
  table.SetRowsInView(10.7);  // 10 whole rows, the header takes one
  table.SetTopRow(20);
  struct Case {
    int row;
    bool visible;
  } cases[] = {{19, false}, {20, true}, {28, true}, {29, false}, {0, false}};
  for (const auto& c : cases) EXPECT_EQ(table.IsRowFullyVisible(c.row), c.visible) << c.row;
  table.SetRowsInView(1.5);  // only the header fits
  EXPECT_FALSE(table.IsRowFullyVisible(20));
}

}  // namespace
}  // namespace zvk
