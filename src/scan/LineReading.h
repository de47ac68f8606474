#pragma once
// Searching the upper-cased log text in place and reading its lines. The
// extractor never splits the text into a list of lines: a line is found from
// the CR that ends the line before it.
#include <cstddef>
#include <optional>
#include <string_view>

namespace zvk::extract {

inline constexpr std::size_t kNone = std::u16string_view::npos;

// A marker text and the character searched for first: the one least likely
// to turn up in chatter, so that most of the text is skipped by a plain
// character scan.
class Word {
 public:
  constexpr explicit Word(std::u16string_view text) : text_(text), anchor_(PickAnchor(text)) {}
  template <std::size_t N>
  constexpr Word(const char16_t (&text)[N])  // NOLINT: a literal is a word
      : Word(std::u16string_view(text, N - 1)) {}
  constexpr std::u16string_view text() const { return text_; }
  constexpr std::size_t size() const { return text_.size(); }
  constexpr std::size_t anchor() const { return anchor_; }

 private:
  // Ideographs are rarer than kana, kana rarer than the full-width forms of
  // prompts and labels, and those rarer than ASCII.
  static constexpr int Rarity(char16_t c) {
    if (c >= u'\u4E00' && c <= u'\u9FFF') return 3;
    if (c >= u'\u3040' && c <= u'\u30FF') return 2;
    if (c >= 0x80) return 1;
    return 0;
  }
  static constexpr std::size_t PickAnchor(std::u16string_view text) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
      if (Rarity(text[i]) > Rarity(text[best])) best = i;
    }
    return best;
  }

  std::u16string_view text_;
  std::size_t anchor_;
};

// First `ch` in text[from, to), or kNone.
std::size_t FindChar(std::u16string_view text, char16_t ch, std::size_t from, std::size_t to);
// Last `ch` in text[from, to), or kNone.
std::size_t FindCharBackward(std::u16string_view text, char16_t ch, std::size_t from,
                             std::size_t to);

// First occurrence of `word` that starts in [from, last_start], or kNone.
std::size_t FindWord(std::u16string_view text, const Word& word, std::size_t from,
                     std::size_t last_start = kNone);
// Last occurrence of `word` that starts in [first_start, last_start], or kNone.
std::size_t FindWordBackward(std::u16string_view text, const Word& word, std::size_t first_start,
                             std::size_t last_start);

// The first occurrence at or after a position, remembered: asked again from
// a later position that still lies before that occurrence, it answers at
// once. Asked from positions that never decrease, it looks at each character
// of the text once in all.
class NextFinder {
 public:
  NextFinder(std::u16string_view text, Word word) : text_(text), word_(word) {}
  std::size_t Next(std::size_t pos);

 private:
  std::u16string_view text_;
  Word word_;
  std::size_t query_ = kNone;
  std::size_t result_ = kNone;
};

// Whether the rest of a line, from a position on, holds a word. Asked with
// positions that never decrease, it reads each line at most once: the last
// occurrence on the line is kept, so a long line full of candidates costs no
// more than a short one.
class RestOfLineHas {
 public:
  RestOfLineHas(std::u16string_view text, Word word) : text_(text), word_(word) {}
  // `line_end`: the CR that ends pos's line, or the text's size.
  bool At(std::size_t pos, std::size_t line_end);

 private:
  std::u16string_view text_;
  Word word_;
  std::size_t line_end_ = kNone;
  std::size_t last_ = kNone;
};

// The CR at or after pos (the end of the line that holds pos), or kNone.
inline std::size_t LineEndAt(std::u16string_view text, std::size_t pos) {
  return FindChar(text, u'\r', pos, text.size());
}
// The CR before pos (the end of the line above the one that holds pos), or kNone.
inline std::size_t LineEndBefore(std::u16string_view text, std::size_t pos) {
  return FindCharBackward(text, u'\r', 0, pos);
}

// The text from pos to the end of its line (to the end of the text when no
// CR follows).
std::u16string_view RestOfLine(std::u16string_view text, std::size_t pos);

// A line that a CR ends: text[begin, end), text[end] being that CR.
struct Line {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::u16string_view In(std::u16string_view text) const { return text.substr(begin, end - begin); }
};

// The line after the one that `cr` ends: it begins two characters after the
// CR (the LF is not looked at) and needs a CR of its own; nothing when the
// text has none.
std::optional<Line> LineAfter(std::u16string_view text, std::size_t cr);

// The service's paging prompt and the bare prompt, compared with a whole line.
bool IsPromptLine(std::u16string_view line);

// The counted lines after the line that `cr` ends: prompt lines are read but
// not counted.
class CountedLines {
 public:
  CountedLines(std::u16string_view text, std::size_t cr) : text_(text), cr_(cr) {}
  // The next counted line; nothing when a line to be read has no CR.
  std::optional<std::u16string_view> Next();

 private:
  std::u16string_view text_;
  std::size_t cr_;
};

// text.substr(pos) that yields an empty text past the end.
inline std::u16string_view From(std::u16string_view text, std::size_t pos) {
  return pos < text.size() ? text.substr(pos) : std::u16string_view();
}

inline bool IsAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

}  // namespace zvk::extract
