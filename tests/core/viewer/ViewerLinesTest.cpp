// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of a viewer's text and their rows on the screen: where lines
// begin, the line of a position, the rows of wrapped lines as estimated and
// as laid out, and where the first row goes to bring rows into view.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "viewer/LineIndex.h"
#include "viewer/WrapRows.h"

namespace zvk {
namespace {

TEST(LineIndex, EveryLineFeedEndsALine) {
  struct Case {
    std::u16string text;
    std::vector<std::size_t> starts;
  };
  const std::vector<Case> cases = {
      {u"", {0}},
      {u"abc", {0}},
      {u"\n", {0, 1}},
      {u"ab\ncd\n", {0, 3, 6}},  // an LF at the end: an empty last line
      {u"\n\nx", {0, 1, 2}},
      {u"a\r\nb", {0, 3}},  // a CR is text
      // Units holding the byte 0x0A that are no LF: 上, ＊, ਊ and 《.
      {u"上＊\u0A0A《\n上", {0, 5}},
      {u"\u0A00\u000A\u0A0A", {0, 2}},
  };
  for (const Case& c : cases) {
    const LineIndex lines(c.text);
    ASSERT_EQ(lines.LineCount(), c.starts.size()) << "text of " << c.text.size();
    for (std::size_t i = 0; i < c.starts.size(); ++i) {
      EXPECT_EQ(lines.Start(i), c.starts[i]);
      const std::size_t end = i + 1 < c.starts.size() ? c.starts[i + 1] - 1 : c.text.size();
      EXPECT_EQ(lines.End(i), end);
      EXPECT_EQ(lines.Length(i), end - c.starts[i]);
    }
    EXPECT_EQ(lines.TextSize(), c.text.size());
  }
  EXPECT_EQ(LineIndex().LineCount(), 1U);
}

TEST(LineIndex, LineOfAPosition) {
  const std::u16string text = u"ab\n\ncd";
  const LineIndex lines(text);
  // Position by position: the LF belongs to the line it ends.
  const std::vector<std::size_t> line_of = {0, 0, 0, 1, 2, 2, 2};
  for (std::size_t at = 0; at <= text.size(); ++at) EXPECT_EQ(lines.LineOf(at), line_of[at]) << at;
}

// A line longer than a piece is cut into pieces, each an entry of its own:
// after a blank near a piece's end where there is one, else at the piece's
// length; the text's own lines are counted as before.
TEST(LineIndex, LongLinesAreCutIntoPieces) {
  constexpr std::size_t kPiece = LineIndex::kPieceUnits;
  struct Case {
    const char* what;
    std::u16string text;
    std::vector<std::size_t> starts;
    std::vector<std::size_t> text_lines;  // of each entry
  };
  const std::u16string words = [] {
    std::u16string text;
    while (text.size() < 2 * kPiece + 10) text += u"word ";
    return text;
  }();
  const std::vector<Case> cases = {
      {"as long as a piece", std::u16string(kPiece, u'x') + u"\ny", {0, kPiece + 1}, {0, 1}},
      {"one more", std::u16string(kPiece + 1, u'x'), {0, kPiece}, {0, 0}},
      {"three pieces, a line after",
       u"a\n" + std::u16string(3 * kPiece, u'x') + u"\nb",
       {0, 2, 2 + kPiece, 2 + 2 * kPiece, 3 * kPiece + 3},
       {0, 1, 1, 1, 2}},
      // "word " ends at every fifth unit: each piece ends after a blank.
      {"words", words, {0, kPiece / 5 * 5, 2 * (kPiece / 5 * 5)}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const LineIndex lines(c.text);
    ASSERT_EQ(lines.LineCount(), c.starts.size());
    std::size_t text_lines = 0;
    for (std::size_t i = 0; i < c.starts.size(); ++i) {
      EXPECT_EQ(lines.Start(i), c.starts[i]) << i;
      EXPECT_LE(lines.Length(i), kPiece) << i;
      EXPECT_EQ(lines.TextLineOf(i), c.text_lines[i]) << i;
      EXPECT_EQ(lines.ContinuesTextLine(i), i > 0 && c.text_lines[i] == c.text_lines[i - 1]);
      if (!lines.ContinuesTextLine(i)) {
        EXPECT_EQ(lines.FirstLineOf(text_lines++), i);
      }
      // A piece ends where the next begins; a text line before its LF.
      const bool continued = i + 1 < c.starts.size() && c.text_lines[i + 1] == c.text_lines[i];
      const std::size_t end =
          i + 1 < c.starts.size() ? c.starts[i + 1] - (continued ? 0 : 1) : c.text.size();
      EXPECT_EQ(lines.End(i), end) << i;
      EXPECT_EQ(lines.LineOf(c.starts[i]), i);
    }
    EXPECT_EQ(lines.TextLineCount(), text_lines);
  }
}

// The rows of lines of the given lengths, counted as the window will.
LineIndex LinesOfLengths(const std::vector<std::size_t>& lengths, std::u16string* text) {
  text->clear();
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    if (i > 0) text->push_back(u'\n');
    text->append(lengths[i], u'x');
  }
  return LineIndex(*text);
}

TEST(WrapRows, EstimatesFromTheLengthAtTheStart) {
  struct Case {
    std::size_t length;
    std::size_t per_row;
    int rows;
  };
  const std::vector<Case> cases = {
      {0, 80, 1},  {1, 80, 1},    {80, 80, 1},
      {81, 80, 2}, {800, 80, 10}, {5, 0, 5},  // no width: a unit a row
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WrapRows::Estimate(c.length, c.per_row), c.rows) << c.length << "/" << c.per_row;
  }
  std::u16string text;
  const LineIndex lines = LinesOfLengths({10, 0, 25, 10}, &text);
  WrapRows rows;
  rows.Reset(lines, 10);
  EXPECT_EQ(rows.LineCount(), 4U);
  EXPECT_EQ(rows.TotalRows(), 1 + 1 + 3 + 1);
  EXPECT_EQ(rows.FirstRow(3), 5);
  EXPECT_FALSE(rows.Known(2));
  // Laid out: the count the window found, at least one row.
  EXPECT_TRUE(rows.SetRows(2, 2));
  EXPECT_TRUE(rows.Known(2));
  EXPECT_FALSE(rows.SetRows(2, 2));
  EXPECT_FALSE(rows.SetRows(1, 0));  // an empty line has its one row still
  EXPECT_TRUE(rows.Known(1));
  EXPECT_EQ(rows.Rows(1), 1);
  EXPECT_EQ(rows.TotalRows(), 5);
  EXPECT_EQ(rows.FirstRow(3), 4);
  // A reset (a new width) forgets what was laid out.
  rows.Reset(lines, 5);
  EXPECT_FALSE(rows.Known(2));
  EXPECT_EQ(rows.TotalRows(), 2 + 1 + 5 + 2);
}

TEST(WrapRows, RowsAndLinesAgreeWithACountFromTheTop) {
  // Several groups of lines, laid out in a random order, against a plain
  // count of every line's rows from the top.
  std::mt19937 random(25);
  std::vector<std::size_t> lengths(1000);
  for (std::size_t& length : lengths) length = random() % 300;
  std::u16string text;
  const LineIndex lines = LinesOfLengths(lengths, &text);
  WrapRows rows;
  rows.Reset(lines, 40);
  std::vector<int> model(lengths.size());
  for (std::size_t i = 0; i < lengths.size(); ++i) model[i] = WrapRows::Estimate(lengths[i], 40);

  auto check = [&](const char* when) {
    std::int64_t row = 0;
    for (std::size_t line = 0; line < model.size(); ++line) {
      ASSERT_EQ(rows.FirstRow(line), row) << when << ", line " << line;
      for (int r = 0; r < model[line]; ++r) {
        ASSERT_EQ(rows.PlaceOf(row + r), (WrapRows::Place{line, r})) << when << ", row " << row + r;
      }
      row += model[line];
    }
    ASSERT_EQ(rows.TotalRows(), row) << when;
    // Before the first row and beyond the last.
    EXPECT_EQ(rows.PlaceOf(-3), (WrapRows::Place{0, 0}));
    EXPECT_EQ(rows.PlaceOf(row + 7), (WrapRows::Place{model.size() - 1, model.back() - 1}));
  };
  check("estimated");
  for (int n = 0; n < 400; ++n) {
    const std::size_t line = random() % model.size();
    model[line] = 1 + static_cast<int>(random() % 9);
    rows.SetRows(line, model[line]);
  }
  check("partly laid out");
}

TEST(WrapRows, WhereTheFirstRowGoesToShowRows) {
  struct Case {
    const char* what;
    std::int64_t top, visible, first, last;
    std::int64_t new_top;
  };
  const std::vector<Case> cases = {
      {"on the screen already", 10, 20, 12, 13, 10},
      {"on the first and last rows", 10, 20, 10, 29, 10},
      {"above: to the top row", 10, 20, 4, 4, 4},
      {"partly above", 10, 20, 9, 11, 9},
      {"below: to the bottom row", 10, 20, 40, 41, 22},
      {"just below", 10, 20, 30, 30, 11},
      {"taller than the screen: its start at the top", 10, 5, 30, 40, 30},
      {"a screen of no rows takes one", 10, 0, 30, 30, 30},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TopToShow(c.top, c.visible, c.first, c.last), c.new_top) << c.what;
  }
  EXPECT_EQ(LastTop(100, 20), 80);
  EXPECT_EQ(LastTop(10, 20), 0);
}

}  // namespace
}  // namespace zvk
