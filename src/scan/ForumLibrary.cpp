// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan/ForumLibrary.h"

#include <algorithm>

#include "common/Text.h"
#include "scan/LogMarkers.h"
#include "scan/ScanTexts.h"

namespace zvk::extract {

namespace {

// The later of two positions either of which may be kNone.
std::size_t Later(std::size_t a, std::size_t b) {
  if (a == kNone) return b;
  if (b == kNone) return a;
  return std::max(a, b);
}

// A position found before `start` does not count.
std::size_t AtOrAfter(std::size_t pos, std::size_t start) {
  return pos != kNone && pos >= start ? pos : kNone;
}

bool IsDigitByte(char b) { return b >= '0' && b <= '9'; }

// The number a library row begins with: the digits among its first two
// characters after the blanks (U+0020, U+3000) it starts with, 0 when it has
// none. Read on the bytes: the line starts a character, blanks and digits
// have one code each.
int RowNumber(std::string_view line) {
  std::size_t i = 0;
  for (;;) {
    if (i < line.size() && line[i] == ' ') {
      ++i;
    } else if (i + 1 < line.size() && line[i] == '\x81' && line[i + 1] == '\x40') {
      i += 2;
    } else {
      break;
    }
  }
  if (i == line.size() || !IsDigitByte(line[i])) return 0;
  int number = line[i] - '0';
  if (i + 1 < line.size() && IsDigitByte(line[i + 1])) number = number * 10 + (line[i + 1] - '0');
  return number;
}

// The number the selection begins with, or -1 when it has more than two
// significant digits: no row can carry it. Never overflows, however many
// digits were typed.
int SelectionNumber(std::u16string_view selection) {
  std::size_t digits = 0;
  while (digits < selection.size() && IsAsciiDigit(selection[digits])) ++digits;
  std::size_t first = 0;
  while (first < digits && selection[first] == u'0') ++first;
  if (digits - first > 2) return -1;
  int number = 0;
  for (std::size_t i = first; i < digits; ++i) number = number * 10 + (selection[i] - u'0');
  return number;
}

}  // namespace

LastOccurrence::LastOccurrence(const Log& log, const Word& word,
                               std::initializer_list<const Word*> line_words)
    : log_(log), word_(word), line_end_(log, kCarriageReturn) {
  for (const Word* w : line_words) line_words_.emplace_back(log, *w);
}

bool LastOccurrence::LineHolds(std::size_t pos) {
  const std::size_t cr = line_end_.Next(pos);
  const std::size_t end = cr == kNone ? log_.size() : cr;
  for (RestOfLineHas& word : line_words_) {
    if (!word.At(pos, end)) return false;
  }
  return true;
}

std::size_t LastOccurrence::UpTo(std::size_t limit) {
  // Read only as far as asked: a word the log does not hold costs no read
  // to the log's end.
  while (from_ <= limit) {
    const std::size_t pos = FindWord(log_, word_, from_, limit);
    if (pos == kNone) {
      from_ = limit + 1;
      break;
    }
    if (LineHolds(pos)) last_ = pos;
    from_ = pos + 1;
  }
  return last_;
}

std::size_t LastBefore::In(std::size_t start, std::size_t limit) {
  // What was read before holds for a later start; an earlier start or limit
  // (not expected) reads afresh.
  const bool known = asked_ && start >= start_ && end_ > start && limit + 1 >= end_;
  const std::size_t from = known ? end_ : start;
  const std::size_t found = from <= limit ? FindWordBackward(log_, word_, from, limit) : kNone;
  if (!known) start_ = start;
  asked_ = true;
  end_ = limit + 1;
  if (!known || found != kNone) last_ = found;
  return last_ != kNone && last_ >= start ? last_ : kNone;
}

SelectionFinder::SelectionFinder(const Log& log)
    : log_(log), prompts_(log, kPrompt), line_end_(log, kCarriageReturn) {}

Selection SelectionFinder::After(std::size_t heading) {
  const std::size_t from = heading + 1;
  if (asked_ && from >= query_ && (last_.kind == Selection::Kind::kNone || last_.prompt >= from)) {
    return last_;
  }
  asked_ = true;
  query_ = from;
  std::size_t pos = from;
  for (;;) {
    const std::size_t prompt = prompts_.Next(pos);
    if (prompt == kNone) {
      last_ = Selection{};
      return last_;
    }
    const std::size_t cr = line_end_.Next(prompt);
    if (cr == kNone) {
      last_ = Selection{Selection::Kind::kUnterminated, prompt, {}};
      return last_;
    }
    // What follows the prompt starts a character.
    const std::size_t typed = prompt + kPrompt.bytes();
    if (cr > typed && IsDigitByte(log_.bytes()[typed])) {
      last_ = Selection{Selection::Kind::kFound, prompt, log_.Decode(typed, cr)};
      return last_;
    }
    pos = prompt + 1;
  }
}

std::optional<Line> LibraryRowFinder::Find(std::size_t begin, int number) {
  Memo& memo = memo_[static_cast<std::size_t>(number)];
  // The last search for this number went through every line from memo.from
  // to its answer; a later start before that answer gets the same one.
  if (memo.valid && begin >= memo.from && (!memo.line || memo.line->begin >= begin)) {
    return memo.line;
  }
  memo.valid = true;
  memo.from = begin;
  memo.line.reset();
  for (std::size_t at = begin;;) {
    const std::size_t cr = LineEndAt(log_, at);
    if (cr == kNone) return memo.line;
    if (RowNumber(log_.bytes().substr(at, cr - at)) == number) {
      memo.line = Line{at, cr};
      return memo.line;
    }
    at = NextLineStart(log_, cr);
  }
}

ForumLibraryWalk::ForumLibraryWalk(const Log& log)
    : log_(log),
      menus_(log, kMenuNotices, {&kMenuConferences}),
      go_full_width_(log, kGoFullWidth),
      go_ascii_(log, kGoAscii),
      headings_(log, kListNumber, {&kListLibraryName}),
      lib_headers_(log, kLibHeader, {&kLibTotal, &kLibRegistered}),
      selections_(log),
      rows_(log) {}

const ForumLibraryWalk::TitleWalk& ForumLibraryWalk::WalkToTitle(std::size_t menu) {
  if (walk_.menu == menu) return walk_;
  walk_ = TitleWalk{};
  walk_.menu = menu;
  // The title is the line above the menu line; a prompt there means the
  // title scrolled away behind a page break, two lines further up.
  std::size_t upper = LineEndBefore(log_, menu);
  while (upper != kNone) {
    const std::size_t above = LineEndBefore(log_, upper);
    if (above == kNone) break;
    const std::u16string line = RestOfLine(log_, NextLineStart(log_, above));
    const std::u16string_view candidate = TrimBlanks(line);
    if (!IsPromptLine(candidate)) {
      walk_.found = true;
      walk_.title = std::u16string(candidate);
      walk_.stop = above;
      break;
    }
    upper = LineEndBefore(log_, above);
  }
  return walk_;
}

std::size_t ForumLibraryWalk::ReadForumName(std::size_t record_end, RecordRow& row) {
  const std::size_t start = forum_search_start_;
  const std::size_t menu = AtOrAfter(menus_.UpTo(record_end), start);
  if (menu != kNone) {
    forum_search_start_ = menu;
    const TitleWalk& walk = WalkToTitle(menu);
    if (!walk.found) {
      row.Fail(msg::kForumMayFail, MessageIcon::kQuestion);
      return menu;
    }
    row.Set(kFieldForum, walk.title);
    forum_search_start_ = walk.stop;
    return menu;
  }
  const std::size_t go = ReadGoCommand(record_end, row);
  if (go != kNone) forum_search_start_ = go;
  return go;
}

std::size_t ForumLibraryWalk::ReadGoCommand(std::size_t record_end, RecordRow& row) {
  // GO commands strictly before the record's end.
  const std::size_t start = forum_search_start_;
  const std::size_t go =
      Later(go_full_width_.In(start, record_end - 1), go_ascii_.In(start, record_end - 1));
  row.Set(kFieldForum,
          go != kNone ? TrimBlanks(From(RestOfLine(log_, go), kGoAscii.chars())) : u"");
  return go;
}

void ForumLibraryWalk::ReadLibraryNumber(std::size_t forum, std::size_t record_end,
                                         RecordRow& row) {
  const std::size_t heading = AtOrAfter(headings_.UpTo(record_end), forum);
  Selection selection;
  if (heading != kNone) {
    selection = selections_.After(heading);
    if (selection.kind == Selection::Kind::kUnterminated) {
      row.Fail(msg::kLibraryMayFail);
      return;
    }
  }
  const std::size_t header = AtOrAfter(lib_headers_.UpTo(record_end), forum);

  if (heading != kNone && (header == kNone || header < heading)) {
    if (selection.kind == Selection::Kind::kNone) return;  // nothing was chosen
    const int number = SelectionNumber(selection.text);
    const std::size_t heading_end = LineEndAt(log_, heading);
    std::optional<Line> line;
    if (number >= 0 && heading_end != kNone) {
      line = rows_.Find(NextLineStart(log_, heading_end), number);
    }
    if (!line) {
      row.Fail(msg::kLibraryMayFail);
      return;
    }
    // The row's name follows its date (MM/DD) or, without a date, its number.
    const std::u16string row_text = line->Text(log_);
    const std::u16string_view text = TrimBlanks(row_text);
    const std::size_t slash = text.find(u'/');
    const std::u16string_view name = From(text, slash == std::u16string_view::npos ? 2 : slash + 3);
    row.Set(kFieldLibNo, selection.text + u" " + std::u16string(TrimBlanks(name)));
    return;
  }
  if (header != kNone) {
    row.Set(kFieldLibNo, TrimBlanks(From(RestOfLine(log_, header), kLibHeader.chars())));
    return;
  }
  row.Fail(msg::kLibraryMayFail);
}

}  // namespace zvk::extract
