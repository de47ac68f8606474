// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a log holds the text of a record, as the extractor read it there.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "common/Cp932.h"
#include "scan/ByteSearch.h"
#include "viewer/ViewerFind.h"

namespace zvk {

// Whether a log holds a record's text as the extractor read it there, with
// the log's a-z taken as A-Z. The bytes are searched where every character
// of the text has one code; a character with two codes (the NEC and IBM
// duplicates) or U+FFFD may stand in the log either way, so such a text is
// looked for in the decoded log, as the viewer's find looks for it.
class RecordTextInLog {
 public:
  explicit RecordTextInLog(std::u16string_view text) : text_(text) {
    const bool one_code_each = std::all_of(text_.begin(), text_.end(),
                                           [](char16_t ch) { return cp932::SourceCount(ch) == 1; });
    if (one_code_each) {
      bytes_.emplace(cp932::Encode(text_).value_or(std::string()), BytePattern::Case::kFoldAscii);
    }
  }
  [[nodiscard]] bool In(std::string_view log) const {
    if (!bytes_) return FindIgnoringCase(cp932::Decode(log), text_, 0).has_value();
    if (bytes_->size() > log.size()) return false;
    CharStarts starts(log);
    return bytes_->FindAtStart(log, starts, 0) != kNoPos;
  }

 private:
  std::u16string text_;
  std::optional<BytePattern> bytes_;
};

}  // namespace zvk
