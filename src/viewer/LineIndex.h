#pragma once
// Where each line of a viewer's text begins. A viewer holds a log as one
// text with LF line breaks (CR LF read as LF); the index is made in one pass
// over it and lets the window find a line's text, and the line of a
// position, without looking at the rest of the text.
#include <cstddef>
#include <string_view>
#include <vector>

namespace zvk {

class LineIndex {
 public:
  // An empty text: one empty line.
  LineIndex() = default;
  explicit LineIndex(std::u16string_view text);

  // Every LF ends a line, so a text ending in LF has an empty last line and
  // an empty text one empty line, as a text area counts its lines.
  std::size_t LineCount() const { return starts_.size(); }
  // Where line `line` (0-based) begins and where its text ends, before its LF.
  std::size_t Start(std::size_t line) const { return starts_[line]; }
  std::size_t End(std::size_t line) const {
    return line + 1 < starts_.size() ? starts_[line + 1] - 1 : size_;
  }
  std::size_t Length(std::size_t line) const { return End(line) - Start(line); }
  // The line that holds `position` (0 to the text's length); the position of
  // an LF belongs to the line it ends.
  std::size_t LineOf(std::size_t position) const;
  std::size_t TextSize() const { return size_; }

 private:
  std::vector<std::size_t> starts_{0};
  std::size_t size_ = 0;
};

}  // namespace zvk
