// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/Columns.h"

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "common/SettingKeys.h"
#include "common/Settings.h"
#include "common/Text.h"
#include "history/HistoryTable.h"
#include "support/TempDir.h"

namespace zvk {
namespace {

// Fields shown in display columns 1..8 of a non-default layout.
constexpr std::array<int, 8> kShuffled = {3, 1, 2, 8, 5, 4, 7, 6};

// Each test gets its own directory and settings file. Tests store a layout entry by entry, let
// SetUpColumns apply it to a table and compare the result with kShuffled or with the defaults.
class ColumnsTest : public ::testing::Test {
 protected:
  // settings_ is built from dir_, so dir_ must stay declared before it.
  ColumnsTest() : settings_(dir_ / "PELUMIRA.INI") {}

  // Stores the shuffled layout, column c being 1000 + c twips wide.
  void StoreShuffled() {
    // Column 1 shows field 3, so its entry is the caption of field 3 followed by ", 1001". A width
    // that differs for each column reveals a mix-up of columns and fields.
    for (int c = 1; c <= 8; ++c) {
      Store(c, std::u16string(kHeaderText[kShuffled[c - 1]]) + u", " +
                   FromUtf8(std::to_string(1000 + c)));
    }
  }
  void Store(int column, std::u16string_view value) {
    // Columns count from 1, the keys in kColItem from 0.
    ASSERT_TRUE(settings_.Write(setting::kColItem[column - 1], value).ok());
  }

  static void ExpectDefaultLayout(const HistoryTable& table) {
    for (int c = 0; c <= 8; ++c) {
      EXPECT_EQ(table.Cell(0, c), kHeaderText[c]) << c;
      EXPECT_EQ(table.ColumnWidth(c), kDefaultWidths[c]) << c;
      // Column 0 holds the row numbers and belongs to no field, so only its header and width can
      // be checked.
      if (c > 0) {
        EXPECT_EQ(table.Columns().ColumnOfField(c), c);
        EXPECT_EQ(table.Columns().ColumnCaption(c), kHeaderText[c]);
      }
    }
  }

  test::TempDir dir_;
  Settings settings_;
};

TEST_F(ColumnsTest, StoredLayoutSetsMapCaptionsHeadersAndWidths) {
  StoreShuffled();
  HistoryTable table;
  SetUpColumns(settings_, table);
  for (int c = 1; c <= 8; ++c) {
    const int field = kShuffled[c - 1];
    EXPECT_EQ(table.Columns().FieldOf(c), field);
    EXPECT_EQ(table.Columns().ColumnOfField(field), c);
    EXPECT_EQ(table.Columns().ColumnCaption(c), kHeaderText[field]);
    EXPECT_EQ(table.Cell(0, c), kHeaderText[field]);
    EXPECT_EQ(table.ColumnWidth(c), 1000 + c);
  }
  // No entry is stored for column 0; its header and width stay the same whatever the layout.
  EXPECT_EQ(table.Cell(0, 0), u"No");
  EXPECT_EQ(table.ColumnWidth(0), 700);
}

TEST_F(ColumnsTest, WidthIsTheNumberAfterTheFirstComma) {
  struct Case {
    std::u16string tail;  // after the caption
    int width;
  } cases[] = {
      {u", 2500", 2500},
      {u",1234.6", 1235},
      {u", 3000twips, 9", 3000},
      {u", 0.5", 100},
      {u", -40", 100},
      {u", abc", 100},
      {u"", 100},              // no comma at all
      {u" wide, 1800", 1800},  // text between caption and comma is passed over
  };
  // Fractions are rounded, so 1234.6 gives 1235, and reading stops at the first character that is
  // not part of the number, so "3000twips, 9" gives 3000. No number, a negative one or 0.5 gives
  // 100. The field is still found in each case, so a bad width alone doesn't discard the layout.
  for (const auto& c : cases) {
    StoreShuffled();
    Store(2, std::u16string(kHeaderText[kShuffled[1]]) + c.tail);
    HistoryTable table;
    SetUpColumns(settings_, table);
    EXPECT_EQ(table.ColumnWidth(2), c.width) << ToUtf8(c.tail);
    EXPECT_EQ(table.Columns().FieldOf(2), kShuffled[1]) << ToUtf8(c.tail);
  }
}

// Whatever is wrong with the stored set, every column takes the default
// layout, also those whose entries were fine.
TEST_F(ColumnsTest, MissingOrDamagedEntriesGiveTheWholeDefaultLayout) {
  struct Case {
    const char* what;
    int column;
    std::u16string value;
  } cases[] = {
      {"an entry empty (missing)", 5, u""},
      {"an entry NON", 8, u"NON"},
      {"a value naming no field", 3, u"Size, 1500"},
      {"two values naming one field", 4, u"DL年月日, 900"},
  };
  // In the last case column 4 names DL年月日, which the shuffled layout already gives to column 2.
  // Accepting it would show one field twice and leave another without a column.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StoreShuffled();
    Store(c.column, c.value);
    HistoryTable table;
    SetUpColumns(settings_, table);
    ExpectDefaultLayout(table);
  }
}

TEST_F(ColumnsTest, NoSettingsFileGivesTheDefaultLayoutOverAnEarlierOne) {
  StoreShuffled();
  HistoryTable table;
  SetUpColumns(settings_, table);
  // Field 1 must stand away from column 1 here, or the reset below would pass without having
  // changed anything.
  ASSERT_NE(table.Columns().ColumnOfField(1), 1);
  Settings none(dir_ / "absent.ini");
  SetUpColumns(none, table);
  ExpectDefaultLayout(table);
}

TEST_F(ColumnsTest, WrittenLayoutReadsBackToTheSameLayout) {
  StoreShuffled();
  HistoryTable table;
  SetUpColumns(settings_, table);
  // The new width is set in the table only, so finding it in the written entries proves that they
  // come from the table and not from the earlier settings.
  table.SetColumnWidth(3, 2222);
  EXPECT_EQ(ColItemValue(table, 3), u"データ名, 2222");

  // A second, empty directory makes sure that what is read back was written by WriteColumnLayout
  // and not by StoreShuffled.
  test::TempDir other;
  Settings stored(other / "PELUMIRA.INI");
  ASSERT_TRUE(WriteColumnLayout(stored, table).ok());
  for (int c = 1; c <= 8; ++c) {
    EXPECT_EQ(stored.Read(setting::kColItem[c - 1]), ColItemValue(table, c)) << c;
  }
  HistoryTable again;
  SetUpColumns(stored, again);
  for (int c = 0; c <= 8; ++c) {
    EXPECT_EQ(again.Cell(0, c), table.Cell(0, c));
    EXPECT_EQ(again.ColumnWidth(c), table.ColumnWidth(c));
  }
}

TEST(ColumnLayout, DefaultIsTheIdentity) {
  ColumnLayout layout;
  // Date and forum trade places first, so that SetDefault has something to undo.
  layout.Assign(kFieldForum, 1);
  layout.Assign(kFieldDate, 3);
  layout.SetDefault();
  for (int f = 1; f <= kFieldCount; ++f) {
    EXPECT_EQ(layout.ColumnOfField(f), f);
    EXPECT_EQ(layout.FieldOf(f), f);
  }
  EXPECT_EQ(layout.ColumnCaption(kFieldRemarks), u"備　考");
}

}  // namespace
}  // namespace zvk
