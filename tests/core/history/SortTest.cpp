// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/Sort.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/Text.h"
#include "history/Columns.h"
#include "history/HistoryTable.h"
#include "support/RecordingUserInterface.h"

namespace zvk {
namespace {

// A record's eight fields in field order; the file name field names the row.
using Fields = std::array<std::u16string, 8>;

const std::vector<Fields> kRecords = {
    {u"98/05/21", u"Beta", u"ＦＯＲＵＭ-Ｂ", u"LIB 1", u"AUTH02", u" ", u"R1", u" 100"},
    {u"97/01/02", u"alpha", u"ＦＯＲＵＭ-Ａ", u"LIB 2", u"AUTH01", u" ", u"R2", u" 200"},
    {u"98/05/20", u"ALPHA", u"ＦＯＲＵＭ-Ｃ", u"LIB 3", u"AUTH02", u" ", u"R3", u" 300"},
    {u"96/12/31", u"gamma", u"ＦＯＲＵＭ-Ａ", u"LIB 4", u"AUTH03", u" ", u"R4", u" 400"},
    {u"98/05/21", u"Beta", u"ＦＯＲＵＭ-Ａ", u"LIB 5", u"AUTH01", u" ", u"R5", u" 500"},
};

// Writes the records into rows 1.. through the table's column map, with row numbers.
void Fill(HistoryTable& table, const std::vector<Fields>& records) {
  for (int r = 0; r < static_cast<int>(records.size()); ++r) {
    table.SetCell(r + 1, 0, RowNumberText(r + 1));
    for (int f = 1; f <= kFieldCount; ++f) {
      table.SetCell(r + 1, table.Columns().ColumnOfField(f), records[r][f - 1]);
    }
  }
  table.SetRecordCount(static_cast<int>(records.size()));
}

// The rows' names (file name field) from top to bottom.
std::vector<std::u16string> Names(const HistoryTable& table) {
  std::vector<std::u16string> names;
  for (int r = 1; r <= table.RecordCount(); ++r) {
    names.push_back(table.Cell(r, table.Columns().ColumnOfField(kFieldFileName)));
  }
  return names;
}

std::vector<std::u16string> Reversed(std::vector<std::u16string> v) {
  std::reverse(v.begin(), v.end());
  return v;
}

struct KindCase {
  SortKind kind;
  std::vector<std::u16string> ascending;
};

// Ties go to the next fields: the exchanged display column 1 stands where the
// sort field was. Names differing only in case compare equal.
const KindCase kKindCases[] = {
    {SortKind::kDay, {u"R4", u"R2", u"R3", u"R5", u"R1"}},     // equal dates: by data, forum
    {SortKind::kData, {u"R2", u"R3", u"R5", u"R1", u"R4"}},    // alpha = ALPHA: by date
    {SortKind::kForum, {u"R2", u"R5", u"R4", u"R1", u"R3"}},   // equal forums: by data
    {SortKind::kAuthor, {u"R2", u"R5", u"R3", u"R1", u"R4"}},  // equal IDs: by data
};

TEST(SortHistory, EachKindBothDirections) {
  for (const KindCase& c : kKindCases) {
    for (bool ascending : {true, false}) {
      HistoryTable table;
      test::RecordingUserInterface ui;
      Fill(table, kRecords);
      SortHistory(table, c.kind, ascending, ui);
      EXPECT_EQ(Names(table), ascending ? c.ascending : Reversed(c.ascending))
          << "kind " << static_cast<int>(c.kind) << (ascending ? " up" : " down");
      EXPECT_EQ(ui.calls, (std::vector<std::string>{"busy", "idle"}));
    }
  }
}

TEST(SortHistory, FieldsStayUnderTheirCaptionsAndRowNumbersStay) {
  HistoryTable table;
  test::RecordingUserInterface ui;
  Fill(table, kRecords);
  table.SetCurrentCell(2, 7);
  SortHistory(table, SortKind::kForum, true, ui);
  // R2's record now stands in row 1, every field in its own column.
  for (int f = 1; f <= kFieldCount; ++f) EXPECT_EQ(table.Cell(1, f), kRecords[1][f - 1]) << f;
  for (int r = 1; r <= 5; ++r) EXPECT_EQ(table.Cell(r, 0), RowNumberText(r));
  // The last record's first column is selected and current: the highlight
  // and the edit box show the same cell.
  EXPECT_EQ(table.CurrentRow(), 5);
  EXPECT_EQ(table.CurrentColumn(), 1);
  EXPECT_EQ(table.Selection(), (CellRange{5, 1, 5, 1}));
}

TEST(SortHistory, FollowsTheColumnMap) {
  HistoryTable table;
  test::RecordingUserInterface ui;
  // Forum shown in display column 6, remarks in 3.
  table.Columns().Assign(kFieldForum, 6);
  table.Columns().Assign(kFieldRemarks, 3);
  std::vector<Fields> records = kRecords;
  // Forum ＦＯＲＵＭ-Ａ with equal data names: display column 3 (remarks now)
  // decides before the date, which stands in the forum's place.
  for (int r : {1, 3, 4}) records[r][kFieldDataName - 1] = u"same";
  records[1][kFieldRemarks - 1] = u"z";  // R2, 97/01/02
  records[4][kFieldRemarks - 1] = u"y";  // R5, 98/05/21
  records[3][kFieldRemarks - 1] = u"x";  // R4, 96/12/31
  Fill(table, records);
  SortHistory(table, SortKind::kForum, true, ui);
  EXPECT_EQ(Names(table), (std::vector<std::u16string>{u"R4", u"R5", u"R2", u"R1", u"R3"}));
  EXPECT_EQ(table.Cell(1, 6), u"ＦＯＲＵＭ-Ａ");
  EXPECT_EQ(table.Cell(1, 3), u"x");
  EXPECT_EQ(table.Cell(1, 1), u"96/12/31");
}

TEST(SortHistory, TabRanksBelowEveryCharacterAndCaseIsIgnored) {
  struct Case {
    std::u16string low;
    std::u16string high;
  } cases[] = {
      {u"AB", u"AB\u0001"},  // the end of a field comes before a control character
      {u"AB", u"AB "},      {u"abc", u"ABD"},  // a plain comparison would put "ABD" first
      {u"ａｂ", u"ＡＣ"},                      // full-width letters too
      {u"а", u"Б"},                            // and Cyrillic
      {u"Aa", u"A_"},                          // letters compare as capitals, before "_"
  };
  for (const Case& c : cases) {
    HistoryTable table;
    test::RecordingUserInterface ui;
    Fill(table, {{u"d", c.high, u"f", u"l", u"a", u"r", u"HIGH", u"s"},
                 {u"d", c.low, u"f", u"l", u"a", u"r", u"LOW", u"s"}});
    SortHistory(table, SortKind::kData, true, ui);
    EXPECT_EQ(Names(table), (std::vector<std::u16string>{u"LOW", u"HIGH"})) << ToUtf8(c.low);
    EXPECT_LT(CompareSortText(c.low + u"\tx", c.high + u"\tx"), 0) << ToUtf8(c.low);
  }
  EXPECT_EQ(CompareSortText(u"Data\tx", u"DATA\tx"), 0);
}

TEST(SortHistory, DescendingIsTheExactReverseWhateverTheStartingOrder) {
  // Rows that compare equal in every field (case aside), and identical rows.
  const std::vector<Fields> records = {
      {u"d", u"name", u"f", u"l", u"a", u"r", u"x.lzh", u"s"},
      {u"d", u"NAME", u"f", u"l", u"a", u"r", u"X.LZH", u"s"},
      {u"d", u"Name", u"f", u"l", u"a", u"r", u"x.LZH", u"s"},
      {u"d", u"name", u"f", u"l", u"a", u"r", u"x.lzh", u"s"},
      {u"c", u"zzz", u"f", u"l", u"a", u"r", u"y", u"s"},
  };
  std::vector<Fields> reversed(records.rbegin(), records.rend());
  auto rows_after = [](const std::vector<Fields>& start, bool ascending) {
    HistoryTable table;
    test::RecordingUserInterface ui;
    Fill(table, start);
    SortHistory(table, SortKind::kData, ascending, ui);
    std::vector<std::u16string> rows;
    for (int r = 1; r <= table.RecordCount(); ++r) rows.push_back(table.ClipText({r, 1, r, 8}));
    return rows;
  };
  const auto up = rows_after(records, true);
  EXPECT_EQ(rows_after(reversed, true), up);
  EXPECT_EQ(rows_after(records, false), Reversed(up));
  EXPECT_EQ(rows_after(reversed, false), Reversed(up));
}

TEST(SortHistory, EmptyTableStaysAsItIs) {
  HistoryTable table;
  test::RecordingUserInterface ui;
  table.SetCurrentCell(3, 4);
  SortHistory(table, SortKind::kForum, false, ui);
  EXPECT_EQ(table.CurrentColumn(), 4);
  EXPECT_TRUE(ui.calls.empty());
}

TEST(SortCommands, KindAndDirectionWithTheKindChangedMark) {
  HistoryTable table;
  test::RecordingUserInterface ui;
  SortState state;

  // Empty table: choosing a kind changes nothing; a direction still changes the state.
  EXPECT_EQ(ChooseSortKind(state, SortKind::kData, table, ui), SortCommandResult{});
  EXPECT_EQ(state, SortState{});
  EXPECT_EQ(ChooseSortDirection(state, false, table, ui), (SortCommandResult{true, true}));
  EXPECT_FALSE(state.ascending);
  state.ascending = true;

  Fill(table, kRecords);
  auto scramble = [&] { Fill(table, kRecords); };
  const std::vector<std::u16string> unsorted = Names(table);

  struct Step {
    const char* what;
    bool is_kind;
    SortKind kind;
    bool ascending;
    SortCommandResult result;
    SortState after;
  } steps[] = {
      {"kind in force", true, SortKind::kDay, true, {}, {SortKind::kDay, true, false}},
      {"new kind", true, SortKind::kData, true, {true, true}, {SortKind::kData, true, true}},
      {"direction in force after a kind change sorts",
       false,
       {},
       true,
       {false, true},
       {SortKind::kData, true, true}},
      {"new direction", false, {}, false, {true, true}, {SortKind::kData, false, true}},
      {"kind in force clears the mark",
       true,
       SortKind::kData,
       false,
       {},
       {SortKind::kData, false, false}},
      {"direction in force no longer sorts", false, {}, false, {}, {SortKind::kData, false, false}},
      {"other direction", false, {}, true, {true, true}, {SortKind::kData, true, false}},
  };
  for (const Step& s : steps) {
    scramble();
    const SortCommandResult result = s.is_kind ? ChooseSortKind(state, s.kind, table, ui)
                                               : ChooseSortDirection(state, s.ascending, table, ui);
    EXPECT_EQ(result, s.result) << s.what;
    EXPECT_EQ(state, s.after) << s.what;
    if (!result.sorted) {
      EXPECT_EQ(Names(table), unsorted) << s.what;
    } else {
      const auto& expected = kKindCases[static_cast<int>(state.kind)].ascending;
      EXPECT_EQ(Names(table), state.ascending ? expected : Reversed(expected)) << s.what;
    }
  }
}

}  // namespace
}  // namespace zvk
