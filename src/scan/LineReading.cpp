// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan/LineReading.h"

#include <cstring>

#include <algorithm>

#include "common/Cp932.h"
#include "common/Text.h"

namespace zvk::extract {

namespace {

const Word kPagingPrompt(u"続き (改行で表示　E:終了)");
const Word kBarePrompt(u"＞");

}  // namespace

// Keeps only a view of `text`, so the characters must outlive the word. Text that CP932 cannot
// encode leaves an empty pattern.
Word::Word(std::u16string_view text)
    : text_(text),
      pattern_(cp932::Encode(text).value_or(std::string()), BytePattern::Case::kFoldAscii) {}

std::u16string Log::Decode(std::size_t begin, std::size_t end) const {
  end = std::min(end, bytes_.size());
  if (begin >= end) return {};
  std::u16string text = cp932::Decode(bytes_.substr(begin, end - begin));
  ToUpperAsciiInPlace(text);
  return text;
}

std::size_t FindWord(const Log& log, const Word& word, std::size_t from, std::size_t last_start) {
  return word.pattern().FindAtStart(log.bytes(), log.starts(), from, last_start);
}

std::size_t FindWordBackward(const Log& log, const Word& word, std::size_t first_start,
                             std::size_t last_start) {
  return word.pattern().FindLastAtStart(log.bytes(), log.starts(), first_start, last_start);
}

// After Next(10) gives 50, Next(30) gives 50 at once, but Next(51) searches again. A kNone answer
// holds for every later position too.
std::size_t NextFinder::Next(std::size_t pos) {
  // Nothing lies between the last question and its answer.
  if (query_ != kNone && pos >= query_ && (result_ == kNone || pos <= result_)) return result_;
  query_ = pos;
  result_ = FindWord(*log_, *word_, pos);
  return result_;
}

bool RestOfLineHas::At(std::size_t pos, std::size_t line_end) {
  if (line_end != line_end_) {
    line_end_ = line_end;
    // Without this test the subtraction below would wrap round when the word is longer than what
    // is left of the line.
    last_ = line_end >= pos + word_->bytes()
                ? FindWordBackward(*log_, *word_, pos, line_end - word_->bytes())
                : kNone;
  }
  return last_ != kNone && last_ >= pos;
}

std::size_t LineEndAt(const Log& log, std::size_t pos) {
  if (pos >= log.size()) return kNone;
  const void* cr = ::memchr(log.bytes().data() + pos, '\r', log.size() - pos);
  return cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - log.bytes().data()) : kNone;
}

std::size_t LineEndBefore(const Log& log, std::size_t pos) {
  pos = std::min(pos, log.size());
  if (pos == 0) return kNone;
  // The byte at pos is left out, so passing a CR's own position gives the CR before it.
  const void* cr = ::memrchr(log.bytes().data(), '\r', pos);
  return cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - log.bytes().data()) : kNone;
}

std::size_t NextLineStart(const Log& log, std::size_t cr) {
  const std::size_t after = cr + 1;
  // With CR at 10 and LF at 11 the next line begins at 12. The second character may be a pair, so
  // its length is looked up.
  return after < log.size() ? after + cp932::CharLengthAt(log.bytes(), after) : after + 1;
}

std::u16string RestOfLine(const Log& log, std::size_t pos) {
  if (pos >= log.size()) return {};
  const std::size_t cr = LineEndAt(log, pos);
  return log.Decode(pos, cr == kNone ? log.size() : cr);
}

std::size_t SkipBlanks(const Log& log, std::size_t pos, std::size_t end) {
  const std::string_view b = log.bytes();
  end = std::min(end, b.size());
  for (;;) {
    if (pos < end && b[pos] == ' ') {
      ++pos;
    } else if (pos + 1 < end && b[pos] == '\x81' && b[pos + 1] == '\x40') {
      pos += 2;
    } else {
      return pos;
    }
  }
}

bool BeginsLine(const Log& log, std::size_t pos) {
  const std::string_view b = log.bytes();
  // Back over the blanks before pos: a blank byte is always a character of
  // its own, 81 40 only where a character starts at the 81.
  std::size_t q = pos;
  for (;;) {
    if (q >= 1 && b[q - 1] == ' ') {
      --q;
    } else if (q >= 2 && b[q - 2] == '\x81' && b[q - 1] == '\x40' && log.starts().IsStart(q - 2)) {
      q -= 2;
    } else {
      break;
    }
  }
  if (q == 0) return true;  // the log's first line
  // The line begins two characters after the CR that ends the line above:
  // the character before the blanks is that CR's partner, or the CR itself
  // when the partner was a blank.
  const std::size_t r = log.starts().AtOrBefore(q - 1);
  if (b[r] == '\r') return q < pos;
  return r >= 1 && b[r - 1] == '\r';
}

std::optional<Line> LineAfter(const Log& log, std::size_t cr) {
  if (cr == kNone) return std::nullopt;
  const std::size_t begin = NextLineStart(log, cr);
  const std::size_t end = LineEndAt(log, begin);
  if (end == kNone) return std::nullopt;
  return Line{begin, end};
}

bool LineHas(const Log& log, const Line& line, const Word& word) {
  return line.end >= line.begin + word.bytes() &&
         FindWord(log, word, line.begin, line.end - word.bytes()) != kNone;
}

bool IsPromptLine(std::u16string_view line) {
  return line == kPagingPrompt.text() || line == kBarePrompt.text();
}

bool IsPromptLine(const Log& log, const Line& line) {
  const std::size_t length = line.end - line.begin;
  for (const Word* prompt : {&kPagingPrompt, &kBarePrompt}) {
    // Equal length makes a match cover the whole line, not just its beginning.
    if (length == prompt->bytes() && prompt->pattern().At(log.bytes(), line.begin)) return true;
  }
  return false;
}

std::optional<Line> CountedLines::Next() {
  for (;;) {
    const std::optional<Line> line = LineAfter(log_, cr_);
    if (!line) return std::nullopt;
    // Moves on before the prompt test, so that a skipped prompt line is not read again.
    cr_ = line->end;
    if (!IsPromptLine(log_, *line)) return line;
  }
}

}  // namespace zvk::extract
