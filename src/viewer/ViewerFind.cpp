// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/ViewerFind.h"

#include <algorithm>
#include <functional>

namespace zvk {

namespace {

// Finds text without regard to letter case and walks a window through its hits. Fold maps each
// character to one representative, and the hash and equality built on it let a single searcher
// match all the variants. HitWalk::Go uses that search both to find a new hit below and to return
// to a recorded one. The recorded hits and the current number carry over between calls, so a
// changed search string needs Reset first.
constexpr char16_t Fold(char16_t c) {
  if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - u'a' + u'A');
  if (c >= u'ａ' && c <= u'ｚ') return static_cast<char16_t>(c - u'ａ' + u'Ａ');
  // A byte that is no Shift-JIS shows as U+FFFD; the table keeps it as 〓.
  if (c == u'\uFFFD') return u'〓';
  return c;
}

// Characters that compare equal must hash alike, or the searcher's skip table would jump over
// matches.
struct FoldedHash {
  std::size_t operator()(char16_t c) const { return std::hash<char16_t>{}(Fold(c)); }
};
struct FoldedEqual {
  bool operator()(char16_t a, char16_t b) const { return Fold(a) == Fold(b); }
};

}  // namespace

std::optional<std::size_t> FindIgnoringCase(std::u16string_view text, std::u16string_view what,
                                            std::size_t from) {
  // Testing `from` against the size first keeps the subtraction from wrapping around.
  if (what.empty() || from > text.size() || text.size() - from < what.size()) return std::nullopt;
  const std::boyer_moore_horspool_searcher searcher(what.begin(), what.end(), FoldedHash{},
                                                    FoldedEqual{});
  const auto* const begin = text.begin() + static_cast<std::ptrdiff_t>(from);
  const auto* const found = std::search(begin, text.end(), searcher);
  if (found == text.end()) return std::nullopt;
  return static_cast<std::size_t>(found - text.begin());
}

HitWalk::Step HitWalk::Go(std::u16string_view text, std::u16string_view what,
                          FindDirection direction, std::size_t caret) {
  const auto k = static_cast<int>(hits_.size());
  auto reselect = [&](int number) -> std::optional<std::size_t> {
    if (number < 1 || number > static_cast<int>(hits_.size())) return std::nullopt;
    const std::size_t at = hits_[static_cast<std::size_t>(number - 1)];
    // Searching from a recorded position finds that same hit at once while text and search string
    // are unchanged.
    return FindIgnoringCase(text, what, at);
  };
  std::optional<std::size_t> found;
  if (direction == FindDirection::kDown) {
    ++current_;
    if (k < current_) {
      // A hit at 10 of a 3-character string makes the next search start at 13; the caret counts
      // only while nothing is recorded.
      const std::size_t from = k > 0 ? hits_.back() + what.size() : caret;
      found = FindIgnoringCase(text, what, from);
      if (found) {
        hits_.push_back(*found);
      } else {
        // The number steps back, so a failed step down leaves the last hit current.
        --current_;
      }
    } else {
      found = reselect(current_);
    }
  } else {
    --current_;
    if (current_ > 0) {
      found = reselect(current_);
    } else {
      current_ = 1;
    }
  }
  return {found, found ? what.size() : 0};
}

void HitWalk::Reset() {
  hits_.clear();
  current_ = 0;
}

void HitWalk::StartAt(std::size_t hit) {
  hits_.assign(1, hit);
  current_ = 1;
}

}  // namespace zvk
