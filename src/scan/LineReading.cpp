#include "scan/LineReading.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zvk::extract {

namespace {

constexpr std::u16string_view kPagingPrompt = u"続き (改行で表示　E:終了)";
constexpr std::u16string_view kBarePrompt = u"＞";

#if defined(__SSE2__)
// Bit 2k of the mask is set when unit k of the 16 at p equals the needle.
inline unsigned Match16(const char16_t* p, __m128i needle) {
  const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 8));
  const unsigned lo = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(a, needle)));
  const unsigned hi = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(b, needle)));
  return lo | (hi << 16);
}
#endif

}  // namespace

std::size_t FindChar(std::u16string_view text, char16_t ch, std::size_t from, std::size_t to) {
  to = std::min(to, text.size());
  if (from >= to) return kNone;
  const char16_t* const base = text.data();
  const char16_t* p = base + from;
  const char16_t* const end = base + to;
#if defined(__SSE2__)
  const __m128i needle = _mm_set1_epi16(static_cast<short>(ch));
  for (; end - p >= 16; p += 16) {
    if (const unsigned mask = Match16(p, needle)) {
      return static_cast<std::size_t>(p - base) + (__builtin_ctz(mask) >> 1);
    }
  }
#endif
  for (; p < end; ++p) {
    if (*p == ch) return static_cast<std::size_t>(p - base);
  }
  return kNone;
}

std::size_t FindCharBackward(std::u16string_view text, char16_t ch, std::size_t from,
                             std::size_t to) {
  to = std::min(to, text.size());
  if (from >= to) return kNone;
  const char16_t* const base = text.data();
  const char16_t* const begin = base + from;
  const char16_t* p = base + to;  // one past the next unit to look at
#if defined(__SSE2__)
  const __m128i needle = _mm_set1_epi16(static_cast<short>(ch));
  for (; p - begin >= 16; p -= 16) {
    if (const unsigned mask = Match16(p - 16, needle)) {
      return static_cast<std::size_t>(p - 16 - base) + ((31 - __builtin_clz(mask)) >> 1);
    }
  }
#endif
  while (p > begin) {
    --p;
    if (*p == ch) return static_cast<std::size_t>(p - base);
  }
  return kNone;
}

std::size_t FindWord(std::u16string_view text, const Word& word, std::size_t from,
                     std::size_t last_start) {
  const std::size_t n = word.size();
  if (n == 0 || n > text.size()) return kNone;
  last_start = std::min(last_start, text.size() - n);
  if (from > last_start) return kNone;
  const std::size_t k = word.anchor();
  const char16_t anchor = word.text()[k];
  std::size_t at = from + k;
  const std::size_t stop = last_start + k + 1;
  while ((at = FindChar(text, anchor, at, stop)) != kNone) {
    const std::size_t start = at - k;
    if (text.compare(start, n, word.text()) == 0) return start;
    ++at;
  }
  return kNone;
}

std::size_t FindWordBackward(std::u16string_view text, const Word& word, std::size_t first_start,
                             std::size_t last_start) {
  const std::size_t n = word.size();
  if (n == 0 || n > text.size()) return kNone;
  last_start = std::min(last_start, text.size() - n);
  if (first_start > last_start) return kNone;
  const std::size_t k = word.anchor();
  const char16_t anchor = word.text()[k];
  std::size_t stop = last_start + k + 1;
  std::size_t at;
  while ((at = FindCharBackward(text, anchor, first_start + k, stop)) != kNone) {
    const std::size_t start = at - k;
    if (text.compare(start, n, word.text()) == 0) return start;
    stop = at;
  }
  return kNone;
}

std::size_t NextFinder::Next(std::size_t pos) {
  // Nothing lies between the last question and its answer.
  if (query_ != kNone && pos >= query_ && (result_ == kNone || pos <= result_)) return result_;
  query_ = pos;
  result_ = FindWord(text_, word_, pos);
  return result_;
}

bool RestOfLineHas::At(std::size_t pos, std::size_t line_end) {
  if (line_end != line_end_) {
    line_end_ = line_end;
    last_ = line_end >= pos + word_.size()
                ? FindWordBackward(text_, word_, pos, line_end - word_.size())
                : kNone;
  }
  return last_ != kNone && last_ >= pos;
}

std::u16string_view RestOfLine(std::u16string_view text, std::size_t pos) {
  if (pos >= text.size()) return {};
  const std::size_t cr = LineEndAt(text, pos);
  return text.substr(pos, cr == kNone ? kNone : cr - pos);
}

std::optional<Line> LineAfter(std::u16string_view text, std::size_t cr) {
  if (cr == kNone) return std::nullopt;
  const std::size_t begin = cr + 2;
  const std::size_t end = LineEndAt(text, begin);
  if (end == kNone) return std::nullopt;
  return Line{begin, end};
}

bool IsPromptLine(std::u16string_view line) { return line == kPagingPrompt || line == kBarePrompt; }

std::optional<std::u16string_view> CountedLines::Next() {
  for (;;) {
    const std::optional<Line> line = LineAfter(text_, cr_);
    if (!line) return std::nullopt;
    cr_ = line->end;
    const std::u16string_view view = line->In(text_);
    if (!IsPromptLine(view)) return view;
  }
}

}  // namespace zvk::extract
