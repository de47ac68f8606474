// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Searching a log's CP932 bytes in place and reading its lines. Positions
// are byte offsets; every position the searches give starts a character. The
// log is never decoded as a whole: a line is found from the CR that ends the
// line before it, and only the texts a record needs are decoded. Texts
// compare as the log reads with a-z taken as A-Z (on one-byte characters
// only: the second byte of a pair is never a letter).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "scan/ByteSearch.h"

namespace zvk::extract {

inline constexpr std::size_t kNone = kNoPos;

// A screen text as the log holds it: its characters, and its CP932 bytes
// with the letters matched in either case. Every character of a word has
// exactly one code, so its bytes are the only way it can stand in a log.
class Word {
 public:
  explicit Word(std::u16string_view text);
  std::u16string_view text() const { return text_; }
  // Characters, as decoded texts count them.
  std::size_t chars() const { return text_.size(); }
  // Bytes, as positions in the log count them.
  std::size_t bytes() const { return pattern_.size(); }
  const BytePattern& pattern() const { return pattern_; }

 private:
  std::u16string_view text_;
  BytePattern pattern_;
};

// One log's bytes and where its characters start.
class Log {
 public:
  explicit Log(std::string_view bytes) : bytes_(bytes), starts_(bytes) {}
  std::string_view bytes() const { return bytes_; }
  std::size_t size() const { return bytes_.size(); }
  CharStarts& starts() const { return starts_; }
  // The characters of bytes [begin, end), begin starting one, with a-z
  // upper-cased.
  std::u16string Decode(std::size_t begin, std::size_t end) const;

 private:
  std::string_view bytes_;
  mutable CharStarts starts_;  // only remembers where it last looked
};

// First occurrence of `word` that starts in [from, last_start], or kNone.
std::size_t FindWord(const Log& log, const Word& word, std::size_t from,
                     std::size_t last_start = kNone);
// Last occurrence of `word` that starts in [first_start, last_start], or kNone.
std::size_t FindWordBackward(const Log& log, const Word& word, std::size_t first_start,
                             std::size_t last_start);

// The first occurrence at or after a position, remembered: asked again from
// a later position that still lies before that occurrence, it answers at
// once. Asked from positions that never decrease, it looks at each byte of
// the log once in all.
class NextFinder {
 public:
  NextFinder(const Log& log, const Word& word) : log_(&log), word_(&word) {}
  std::size_t Next(std::size_t pos);

 private:
  const Log* log_;
  const Word* word_;
  std::size_t query_ = kNone;
  std::size_t result_ = kNone;
};

// Whether the rest of a line, from a position on, holds a word. Asked with
// positions that never decrease, it reads each line at most once: the last
// occurrence on the line is kept, so a long line full of candidates costs no
// more than a short one.
class RestOfLineHas {
 public:
  RestOfLineHas(const Log& log, const Word& word) : log_(&log), word_(&word) {}
  // `line_end`: the CR that ends pos's line, or the log's size.
  bool At(std::size_t pos, std::size_t line_end);

 private:
  const Log* log_;
  const Word* word_;
  std::size_t line_end_ = kNone;
  std::size_t last_ = kNone;
};

// The CR at or after pos (the end of the line that holds pos), or kNone. A
// CR byte is always a CR: it never follows a lead byte as its pair.
std::size_t LineEndAt(const Log& log, std::size_t pos);
// The CR before pos (the end of the line above the one that holds pos), or kNone.
std::size_t LineEndBefore(const Log& log, std::size_t pos);

// Where the line after the one that `cr` ends begins: two characters after
// the CR (the LF is not looked at). It may lie past the log's end.
std::size_t NextLineStart(const Log& log, std::size_t cr);

// The text from pos to the end of its line (to the end of the log when no
// CR follows), decoded.
std::u16string RestOfLine(const Log& log, std::size_t pos);

// Past the blanks (U+0020, U+3000) from pos, a character start, up to `end`.
std::size_t SkipBlanks(const Log& log, std::size_t pos, std::size_t end);
// Whether only blanks stand between the start of pos's line and pos, a
// character start. Reads back over those blanks only, however long the line.
bool BeginsLine(const Log& log, std::size_t pos);

// A line that a CR ends: bytes [begin, end), the byte at end being that CR.
struct Line {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::u16string Text(const Log& log) const { return log.Decode(begin, end); }
};

// The line after the one that `cr` ends; nothing when the log has no CR
// after it.
std::optional<Line> LineAfter(const Log& log, std::size_t cr);

// Whether a line holds a word.
bool LineHas(const Log& log, const Line& line, const Word& word);

// The service's paging prompt and the bare prompt, compared with a whole
// line: decoded, or in the log.
bool IsPromptLine(std::u16string_view line);
bool IsPromptLine(const Log& log, const Line& line);

// The counted lines after the line that `cr` ends: prompt lines are read but
// not counted.
class CountedLines {
 public:
  CountedLines(const Log& log, std::size_t cr) : log_(log), cr_(cr) {}
  // The next counted line; nothing when a line to be read has no CR.
  std::optional<Line> Next();

 private:
  const Log& log_;
  std::size_t cr_;
};

// text.substr(pos) that yields an empty text past the end.
inline std::u16string_view From(std::u16string_view text, std::size_t pos) {
  return pos < text.size() ? text.substr(pos) : std::u16string_view();
}

inline bool IsAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

}  // namespace zvk::extract
