// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where each line of a viewer's text begins. A viewer holds a log as one
// text with LF line breaks (CR LF read as LF); the index is made in one pass
// over it and lets the window find a line's text, and the line of a
// position, without looking at the rest of the text.
//
// The index counts the lines as the view lays them out: a line longer than
// kPieceUnits is cut into pieces of about that many units (after a blank
// near the end of each where there is one), each an entry of its own, so
// that no layout ever holds more than a piece of it. Each entry is called a
// line below; the text's own lines, which only its LFs end, are text lines.
// A log whose lines are all shorter has one entry per text line.
#include <cstddef>
#include <string_view>
#include <vector>

namespace zvk {

class LineIndex {
 public:
  // The most units an entry holds.
  static constexpr std::size_t kPieceUnits = 4096;

  // An empty text: one empty line.
  LineIndex() = default;
  explicit LineIndex(std::u16string_view text);

  // Every LF ends a line, so a text ending in LF has an empty last line and
  // an empty text one empty line, as a text area counts its lines.
  std::size_t LineCount() const { return starts_.size(); }
  // Where line `line` (0-based) begins and where its text ends, before its
  // LF (or where the next piece of its text line begins).
  std::size_t Start(std::size_t line) const { return starts_[line]; }
  std::size_t End(std::size_t line) const {
    if (line + 1 >= starts_.size()) return size_;
    return starts_[line + 1] - (ContinuesTextLine(line + 1) ? 0 : 1);
  }
  std::size_t Length(std::size_t line) const { return End(line) - Start(line); }
  // The line that holds `position` (0 to the text's length); the position of
  // an LF belongs to the line it ends.
  std::size_t LineOf(std::size_t position) const;
  std::size_t TextSize() const { return size_; }

  // Whether `line` is a piece after the first of its text line.
  bool ContinuesTextLine(std::size_t line) const;
  std::size_t TextLineCount() const { return starts_.size() - pieces_.size(); }
  // The text line `line` is (a piece of), and the first line of a text line.
  std::size_t TextLineOf(std::size_t line) const;
  std::size_t FirstLineOf(std::size_t text_line) const;

 private:
  std::vector<std::size_t> starts_{0};
  std::vector<std::size_t> pieces_;  // the lines that continue a text line, in order
  std::size_t size_ = 0;
};

}  // namespace zvk
