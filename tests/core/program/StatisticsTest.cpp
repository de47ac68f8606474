// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/Statistics.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "history/Columns.h"
#include "history/HistoryTable.h"
#include "program/StatisticsReport.h"

namespace zvk {
namespace {

// Checks how the texts of history records become figures: dates become months, sizes become bytes,
// forums become a ranked list, and the largest count sets the steps of a chart axis. The first two
// tests settle which single texts can be read. The later ones give whole records to
// CountDownloads, either as a list in file order or as a table, and both ways must give the same
// result.
TEST(StatisticsTest, DatesReadAsMonths) {
  struct Case {
    std::u16string_view date;
    std::optional<YearMonth> month;
  };
  // Two-digit years from 80 to 99 belong to the 1900s and those from 00 to 79 to the 2000s; four
  // digits are taken as they stand, and three or five are refused. Blanks around the date and
  // single-digit months or days are accepted. The day must lie between 1 and 31 although only the
  // month is returned, and full-width digits do not count as digits.
  const Case cases[] = {
      {u"96/05/21", YearMonth{1996, 5}},  {u"95/12/31", YearMonth{1995, 12}},
      {u"99/01/01", YearMonth{1999, 1}},  {u"00/02/29", YearMonth{2000, 2}},
      {u"09/10/03", YearMonth{2009, 10}}, {u"26/12/16", YearMonth{2026, 12}},
      {u"80/01/01", YearMonth{1980, 1}},  {u"79/01/01", YearMonth{2079, 1}},
      {u" 96/5/1 ", YearMonth{1996, 5}},  {u"1996/05/21", YearMonth{1996, 5}},
      {u"96/13/01", std::nullopt},        {u"96/00/01", std::nullopt},
      {u"96/05/32", std::nullopt},        {u"96/05/00", std::nullopt},
      {u"96-05-21", std::nullopt},        {u"96/05", std::nullopt},
      {u"96/05/21x", std::nullopt},       {u"996/05/21", std::nullopt},
      {u"19960/05/21", std::nullopt},     {u"", std::nullopt},
      {u"平成8年5月", std::nullopt},      {u"９６/０５/２１", std::nullopt},
  };
  for (const Case& c : cases) {
    // The text is narrowed character by character for the failure message only, so Japanese dates
    // come out garbled there.
    EXPECT_EQ(MonthOfDate(c.date), c.month) << std::string(c.date.begin(), c.date.end());
  }
}

TEST(StatisticsTest, SizesReadAsBytes) {
  EXPECT_EQ(SizeInBytes(u"41230"), 41230u);
  EXPECT_EQ(SizeInBytes(u" 0 "), 0u);
  // Nineteen nines are too many for a signed 64-bit number but fit an unsigned one. With twenty
  // the value overflows and must read as no size, not as a wrapped number.
  EXPECT_EQ(SizeInBytes(u"9999999999999999999"), 9999999999999999999u);
  for (const std::u16string_view bad :
       {u"", u"  ", u"12,345", u"12K", u"-3", u"1 2", u"99999999999999999999", u"１２"}) {
    // A UTF-16 view cannot be streamed here, so the length tells which text failed.
    EXPECT_EQ(SizeInBytes(bad), std::nullopt) << bad.size();
  }
}

// A record in field order: date, data name, forum, lib no, ID, remarks,
// file name, size.
RecordTexts Record(std::u16string date, std::u16string forum, std::u16string size) {
  return {date, u"DATA.LZH", forum, u"1", u"QZX01234", u" ", u"DATA.LZH", size};
}

TEST(StatisticsTest, CountsMonthsOverTheSpanForumsAndSizes) {
  const std::vector<RecordTexts> records = {
      Record(u"96/11/02", u"Ｂフォーラム", u"100"),
      Record(u"97/01/15", u"Ａフォーラム", u"200"),
      Record(u"96/11/30", u"Ａフォーラム", u"12,345"),  // unreadable size
      Record(u" ", u"Ａフォーラム", u" "),              // blank date and size
      Record(u"97/02/31?", u" ", u"300"),               // unreadable date, no forum
      Record(u"97/01/01", u"Ｂフォーラム", u"400"),
  };
  const DownloadStatistics stats = CountDownloads(records, ColumnLayout());
  // Each record counts, even where its date, forum or size cannot be used.
  EXPECT_EQ(stats.records, 6);
  // The list runs without gaps from the first month to the last, so December 1996 appears with 0.
  // These four records, one empty date and one unreadable date make up the six.
  const std::vector<MonthCount> months = {{{1996, 11}, 2}, {{1996, 12}, 0}, {{1997, 1}, 2}};
  EXPECT_EQ(stats.per_month, months);
  EXPECT_EQ(stats.dates_empty, 1);
  EXPECT_EQ(stats.dates_unreadable, 1);
  // A record without a usable date still counts for its forum: Ａフォーラム has three, one of them
  // undated.
  const std::vector<ForumCount> forums = {{u"Ａフォーラム", 3}, {u"Ｂフォーラム", 2}};
  EXPECT_EQ(stats.top_forums, forums);
  EXPECT_EQ(stats.distinct_forums, 2);
  EXPECT_EQ(stats.forums_empty, 1);
  // 100 + 200 + 300 + 400. The 300 comes from the record with the unreadable date, and "12,345"
  // adds nothing, not even its first digits.
  EXPECT_EQ(stats.total_size, 1000u);
  EXPECT_EQ(stats.sizes_empty, 1);
  EXPECT_EQ(stats.sizes_unreadable, 1);
}

TEST(StatisticsTest, EmptyHistoryAndCenturyBoundary) {
  EXPECT_EQ(CountDownloads(std::vector<RecordTexts>{}, ColumnLayout()), DownloadStatistics{});
  const std::vector<RecordTexts> records = {Record(u"99/12/01", u"F", u"1"),
                                            Record(u"00/01/01", u"F", u"1")};
  // 99 is read as 1999 and 00 as 2000, which makes the two months neighbours. Any other reading
  // would stretch the span over many years.
  const std::vector<MonthCount> months = {{{1999, 12}, 1}, {{2000, 1}, 1}};
  EXPECT_EQ(CountDownloads(records, ColumnLayout()).per_month, months);
}

TEST(StatisticsTest, TopForumsAreFifteenMostFirstNamesInOrderAmongEquals) {
  std::vector<RecordTexts> records;
  // Forum k (k = 0..19) has 1 + k / 2 downloads: pairs of equal counts.
  for (int k = 0; k < 20; ++k) {
    const std::u16string name = u"F" + std::u16string(1, static_cast<char16_t>(u'a' + k));
    for (int i = 0; i <= k / 2; ++i) records.push_back(Record(u"96/01/01", name, u"1"));
  }
  const DownloadStatistics stats = CountDownloads(records, ColumnLayout());
  ASSERT_EQ(stats.top_forums.size(), kTopForums);
  EXPECT_EQ(stats.distinct_forums, 20);
  // Fs (k = 18) and Ft (k = 19) both have 1 + 9 = 10 downloads, so the name decides.
  EXPECT_EQ(stats.top_forums[0], (ForumCount{u"Fs", 10}));
  EXPECT_EQ(stats.top_forums[1], (ForumCount{u"Ft", 10}));
  // Seven pairs, from Fs and Ft down to Fg and Fh, fill the first fourteen places. The last goes
  // to Fe with 1 + 4 / 2 = 3, and Ff with the same count is cut off.
  EXPECT_EQ(stats.top_forums[14], (ForumCount{u"Fe", 3}));
}

TEST(StatisticsTest, FieldsAreFoundThroughTheColumnLayoutInFileAndTable) {
  // Display columns show fields 8, 3, 1, ... : the size first, then the forum.
  ColumnLayout layout;
  const int fields[] = {8, 3, 1, 2, 4, 5, 6, 7};
  for (int column = 1; column <= 8; ++column) layout.Assign(fields[column - 1], column);
  // The texts stand in display order, so the size comes first. Read in field order, "2048" would
  // be taken for a date.
  const RecordTexts in_file = {u"2048", u"Ｆ", u"96/07/07", u"D", u"1", u"ID", u" ", u"D"};
  const DownloadStatistics from_file = CountDownloads(std::vector<RecordTexts>{in_file}, layout);
  EXPECT_EQ(from_file.total_size, 2048u);
  ASSERT_EQ(from_file.top_forums.size(), 1u);
  EXPECT_EQ(from_file.top_forums[0].forum, u"Ｆ");
  EXPECT_EQ(from_file.per_month, (std::vector<MonthCount>{{{1996, 7}, 1}}));

  HistoryTable table;
  for (int column = 1; column <= 8; ++column) table.Columns().Assign(fields[column - 1], column);
  table.SetRecordCount(1);
  for (int column = 1; column <= 8; ++column) table.SetCell(1, column, in_file[column - 1]);
  // A row past the record count is not a record.
  table.SetCell(2, 1, u"999");
  // The whole result is compared, so the 999 in row 2 would show in the total.
  EXPECT_EQ(CountDownloads(table), from_file);
}

// The chart's count axis: whole numbers only, never more than eight steps.
TEST(StatisticsTest, CountAxisStepsAreWholeNumbers) {
  // The scale is the top of the axis and its step. For 17 a step of 2 would need nine steps to
  // reach 18, so the step is 5 and the top 20. For 1234 a step of 200 reaches 1400 in seven. Zero
  // and negative counts still get an axis of one step.
  const struct {
    int largest;
    CountScale scale;
  } cases[] = {
      {0, {1, 1}},   {-3, {1, 1}},   {1, {1, 1}},         {2, {2, 1}},
      {8, {8, 1}},   {9, {10, 2}},   {16, {16, 2}},       {17, {20, 5}},
      {40, {40, 5}}, {41, {50, 10}}, {1234, {1400, 200}}, {1300, {1400, 200}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CountScaleFor(c.largest), c.scale) << c.largest;
  }
}

}  // namespace
}  // namespace zvk
