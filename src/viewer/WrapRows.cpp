// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/WrapRows.h"

#include <algorithm>
#include <bit>

namespace zvk {

int WrapRows::Estimate(std::size_t length, std::size_t units_per_row) {
  const std::size_t per_row = std::max<std::size_t>(units_per_row, 1);
  // Rounds up, and an empty line still takes one row. With 80 units per row, 80 units give (80 +
  // 79) / 80 = 1 row and 81 give 2.
  const std::size_t rows = length == 0 ? 1 : (length + per_row - 1) / per_row;
  // The cap keeps the count out of the top bit, which kKnown uses in the same word.
  return static_cast<int>(std::min<std::size_t>(rows, kCountMask));
}

void WrapRows::Reset(const LineIndex& lines, std::size_t units_per_row) {
  const std::size_t count = lines.LineCount();
  rows_.assign(count, 0);
  const std::size_t groups = (count + kGroup - 1) / kGroup;
  // Slot 0 stays unused, since the tree counts groups from 1.
  tree_.assign(groups + 1, 0);
  total_ = 0;
  for (std::size_t line = 0; line < count; ++line) {
    const int rows = Estimate(lines.Length(line), units_per_row);
    rows_[line] = static_cast<std::uint32_t>(rows);
    tree_[line / kGroup + 1] += rows;
    total_ += rows;
  }
  // Each node passes its sum on to its parent: the tree in one pass.
  for (std::size_t i = 1; i <= groups; ++i) {
    // i & (~i + 1) is the lowest set bit of i: for i = 6 it is 2, so the parent is 8.
    const std::size_t parent = i + (i & (~i + 1));
    if (parent <= groups) tree_[parent] += tree_[i];
  }
  top_bit_ = groups == 0 ? 0 : std::bit_floor(groups);
}

bool WrapRows::SetRows(std::size_t line, int rows) {
  rows = std::max(rows, 1);
  const int before = Rows(line);
  // Marked before the early return, so a line whose estimate was right also counts as known.
  rows_[line] = static_cast<std::uint32_t>(rows) | kKnown;
  if (rows == before) return false;
  AddToGroup(line / kGroup, rows - before);
  total_ += rows - before;
  return true;
}

void WrapRows::AddToGroup(std::size_t group, std::int64_t rows) {
  for (std::size_t i = group + 1; i < tree_.size(); i += i & (~i + 1)) tree_[i] += rows;
}

std::int64_t WrapRows::GroupsBefore(std::size_t group) const {
  std::int64_t sum = 0;
  // Clearing the lowest bit walks disjoint ranges: for 6 groups, tree_[6] holds the fifth and
  // sixth, tree_[4] the first four.
  for (std::size_t i = group; i > 0; i -= i & (~i + 1)) sum += tree_[i];
  return sum;
}

std::int64_t WrapRows::FirstRow(std::size_t line) const {
  const std::size_t group = line / kGroup;
  std::int64_t row = GroupsBefore(group);
  for (std::size_t l = group * kGroup; l < line; ++l) row += Rows(l);
  return row;
}

WrapRows::Place WrapRows::PlaceOf(std::int64_t row) const {
  // Has to come first: with no lines, total_ is 0 and rows_.size() - 1 would wrap around.
  if (rows_.empty()) return {};
  if (row >= total_) return {rows_.size() - 1, Rows(rows_.size() - 1) - 1};
  row = std::max<std::int64_t>(row, 0);
  // The groups whose rows all come before `row`, down the tree.
  std::size_t group = 0;
  // With 5 groups the steps are 4, 2, 1. If the first four groups hold 300 rows, row 310 skips
  // them and goes on as row 10; next = 6 is then past the tree, and next = 5 is tried.
  for (std::size_t step = top_bit_; step > 0; step /= 2) {
    const std::size_t next = group + step;
    if (next < tree_.size() && tree_[next] <= row) {
      group = next;
      row -= tree_[next];
    }
  }
  std::size_t line = group * kGroup;
  while (line + 1 < rows_.size() && row >= Rows(line)) {
    row -= Rows(line);
    ++line;
  }
  return {line, static_cast<int>(row)};
}

std::int64_t TopToShow(std::int64_t top, std::int64_t visible, std::int64_t first,
                       std::int64_t last) {
  visible = std::max<std::int64_t>(visible, 1);
  if (first >= top && last < top + visible) return top;
  // With top 10 and 5 visible rows, rows 16 to 17 give 17 - 5 + 1 = 13, while rows 16 to 22 do not
  // fit and give 16.
  if (first < top || last - first + 1 > visible) return first;
  return last - visible + 1;
}

std::int64_t LastTop(std::int64_t total, std::int64_t visible) {
  return std::max<std::int64_t>(total - std::max<std::int64_t>(visible, 1), 0);
}

}  // namespace zvk
