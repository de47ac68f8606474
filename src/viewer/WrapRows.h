// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen rows of a viewer's lines when the window wraps them at its
// width, and where the window's first row goes. Each row is as high as the
// next, so rows are the window's measure for scrolling.
//
// A line's rows are known once the window has laid it out; until then they
// are estimated from its length. So a log of any size gets a scroll bar at
// once and only the lines that come on the screen are ever laid out; the
// estimates give way to the true counts as the lines are reached, and the
// scroll bar follows them. Both the row of a line and the line of a row take
// a number of steps that grows with the logarithm of the number of lines.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "viewer/LineIndex.h"

namespace zvk {

class WrapRows {
 public:
  struct Place {
    std::size_t line = 0;
    int row = 0;  // within the line
    bool operator==(const Place&) const = default;
  };

  // Every line of `lines` estimated anew, as the window starts out and after
  // a change of its width or font: a line of up to `units_per_row` units
  // takes one row, each further `units_per_row` units one more.
  void Reset(const LineIndex& lines, std::size_t units_per_row);
  static int Estimate(std::size_t length, std::size_t units_per_row);

  std::size_t LineCount() const { return rows_.size(); }
  std::int64_t TotalRows() const { return total_; }
  int Rows(std::size_t line) const { return static_cast<int>(rows_[line] & kCountMask); }
  bool Known(std::size_t line) const { return (rows_[line] & kKnown) != 0; }
  // Records the rows of `line` as the window laid it out (at least 1).
  // Whether that changed the count the line had.
  bool SetRows(std::size_t line, int rows);

  // The rows of the lines before `line` (the row where `line` begins).
  std::int64_t FirstRow(std::size_t line) const;
  // The line that holds row `row` of the whole text, and the row within it;
  // a row before the first is the first, one beyond the last the last.
  Place PlaceOf(std::int64_t row) const;
  std::int64_t RowOf(Place place) const { return FirstRow(place.line) + place.row; }

 private:
  static constexpr std::uint32_t kKnown = 0x80000000U;
  static constexpr std::uint32_t kCountMask = 0x7FFFFFFFU;

  // Lines go in groups of kGroup; the tree sums whole groups, and a line's
  // place inside its group is counted line by line. That keeps the tree at a
  // few bytes per group instead of eight per line.
  static constexpr std::size_t kGroup = 64;

  void AddToGroup(std::size_t group, std::int64_t rows);
  // The rows of the groups before `group`.
  std::int64_t GroupsBefore(std::size_t group) const;

  std::vector<std::uint32_t> rows_;  // each line's rows, kKnown once laid out
  // A Fenwick tree over the groups' rows: tree_[i] sums the rows of the
  // groups (i - (i & -i), i], counted from 1.
  std::vector<std::int64_t> tree_;
  std::int64_t total_ = 0;
  std::size_t top_bit_ = 0;  // the highest power of two not above the group count
};

// The first row on the screen after the rows `first` to `last` were brought
// into view, the screen showing `visible` rows from `top`: `top` when they
// are all on the screen already; otherwise as little scrolling as shows them,
// with `first` on the top row when they lie above, `last` on the bottom row
// when they lie below, and `first` on the top row when they do not fit.
std::int64_t TopToShow(std::int64_t top, std::int64_t visible, std::int64_t first,
                       std::int64_t last);

// The highest first row: the one that shows the last row of `total` on the
// bottom row of a screen of `visible` rows (0 when the text fits).
std::int64_t LastTop(std::int64_t total, std::int64_t visible);

}  // namespace zvk
