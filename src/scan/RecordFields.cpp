// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan/RecordFields.h"

#include "common/Text.h"
#include "scan/LogMarkers.h"
#include "scan/ScanTexts.h"

namespace zvk::extract {

namespace {

constexpr std::u16string_view kNoSize = u"- - - -";

std::u16string Trimmed(std::u16string_view text) { return std::u16string(TrimBlanks(text)); }

// Fields of the information screen's second layout, read from the lines
// after the line that `from` lies on (no prompt skipping): the data name
// with the prompt's width cut off, then the labelled forum, library number
// and library name, each line only when the one before matched. False when
// a line to be read had no CR.
bool ReadFallbackLayout(const Log& log, std::size_t from, std::size_t prompt_width,
                        RecordRow& row) {
  std::size_t cr = LineEndAt(log, from);
  auto next_line = [&]() -> std::optional<std::u16string> {
    const std::optional<Line> line = LineAfter(log, cr);
    if (!line) {
      row.Fail(msg::kHeaderMayFail);
      return std::nullopt;
    }
    cr = line->end;
    return Trimmed(line->Text(log));
  };

  const auto first = next_line();
  if (!first) return false;
  row.Set(kFieldDataName, TrimBlanks(From(*first, prompt_width)));

  const auto forum = next_line();
  if (!forum) return false;
  if (!Contains(*forum, kForumLabel.text())) return true;
  row.Set(kFieldForum, TrimBlanks(From(*forum, kForumLabel.chars())));

  const auto number = next_line();
  if (!number) return false;
  if (!Contains(*number, kLibraryNumberLabel.text())) return true;
  const std::u16string library_number = Trimmed(From(*number, kLibraryNumberLabel.chars()));

  const auto name = next_line();
  if (!name) return false;
  if (Contains(*name, kLibraryNameLabel.text())) {
    row.Set(kFieldLibNo, library_number + u" : " + Trimmed(From(*name, kLibraryNameLabel.chars())));
  }
  return true;
}

// The last occurrence of `word` in [first_start, last_start] that begins
// its line. On a line, only the first character after its blanks can: each
// line is looked at once, from its last occurrence.
std::size_t LastBeginningLine(const Log& log, const Word& word, std::size_t first_start,
                              std::size_t last_start) {
  for (std::size_t at = last_start;;) {
    const std::size_t found = FindWordBackward(log, word, first_start, at);
    if (found == kNone || BeginsLine(log, found)) return found;
    const std::size_t cr = LineEndBefore(log, found);
    const std::size_t first = SkipBlanks(log, cr == kNone ? 0 : NextLineStart(log, cr), found);
    if (first < found && first >= first_start && FindWord(log, word, first, first) == first &&
        BeginsLine(log, first)) {
      return first;
    }
    if (cr == kNone || cr <= first_start) return kNone;
    at = cr - 1;
  }
}

// The first occurrence of `word` in [from, last_start] that begins its line.
std::size_t FirstBeginningLine(const Log& log, const Word& word, std::size_t from,
                               std::size_t last_start) {
  for (std::size_t at = from;;) {
    const std::size_t found = FindWord(log, word, at, last_start);
    if (found == kNone || BeginsLine(log, found)) return found;
    // Nothing later on this line begins it.
    const std::size_t cr = LineEndAt(log, found);
    if (cr == kNone) return kNone;
    at = NextLineStart(log, cr);
    if (at > last_start) return kNone;
  }
}

}  // namespace

const SizeAndName& SizeAndNameReader::Read(std::size_t record_end) {
  if (read_ && line_cr_ != kNone && record_end <= line_cr_) return last_;
  read_ = true;
  line_cr_ = LineEndAt(log_, record_end);
  last_ = SizeAndName{};

  CountedLines lines(log_, line_cr_);
  const auto size_line = lines.Next();
  if (!size_line) {
    last_.failed = true;
    return last_;
  }
  const std::u16string size_text = size_line->Text(log_);
  const std::u16string_view size = TrimBlanks(size_text);
  last_.size = Contains(size, kSizeSuffix.text())
                   ? Trimmed(size.substr(0, size.size() - kSizeSuffix.chars()))
                   : std::u16string(kNoSize);

  const auto prompt_line = lines.Next();
  if (!prompt_line) {
    last_.failed = true;
    return last_;
  }
  if (!LineHas(log_, *prompt_line, kFileNamePrompt)) return last_;

  // The first character is the prompt that precedes the typed name.
  const auto name_line = lines.Next();
  if (!name_line) {
    last_.failed = true;
    return last_;
  }
  last_.file_name = Trimmed(From(name_line->Text(log_), 1));
  return last_;
}

HeaderLayout ReadHeaderFields(const Log& log, std::size_t window_start, std::size_t record_end,
                              RecordRow& row) {
  const std::size_t id = FindWordBackward(log, kAuthorId, window_start, record_end);
  if (id == kNone) return HeaderLayout::kNoAuthor;

  row.SetRowNumber();
  // What follows "ID：" on its line: the first "：" from there is its own.
  row.Set(kFieldAuthorId, TrimBlanks(RestOfLine(log, id + kAuthorId.bytes())));

  // The data name that pairs with this ID is the first one after the ID
  // before it; a later one cannot pair with it.
  const std::size_t previous_id =
      id > window_start ? FindWordBackward(log, kAuthorId, window_start, id - 1) : kNone;
  const std::size_t pair_from = previous_id == kNone ? window_start : previous_id + 1;
  const std::size_t name = FindWord(log, kDataName, pair_from, id);
  if (name != kNone) {
    row.Set(kFieldDataName, TrimBlanks(RestOfLine(log, name + kDataName.bytes())));
    row.LetEventsRun();
    return HeaderLayout::kNormal;
  }

  // Fallback: the fields follow the last prompt with what the user typed;
  // without a prompt, they follow the last data name looked at, or the
  // window's start.
  bool completed = false;
  const std::size_t prompt = FindWordBackward(log, kPrompt, window_start, id);
  if (prompt != kNone) {
    const std::size_t width = TrimBlanks(RestOfLine(log, prompt)).size();
    completed = ReadFallbackLayout(log, prompt, width, row);
  } else {
    const std::size_t last_name = FindWordBackward(log, kDataName, window_start, id);
    completed = ReadFallbackLayout(log, last_name != kNone ? last_name : window_start, 0, row);
  }
  // A failure ends the step before its repaint.
  if (completed) row.LetEventsRun();
  return HeaderLayout::kFallback;
}

void ReadDirectCommandScreen(const Log& log, std::size_t window_start, std::size_t record_end,
                             RecordRow& row) {
  const std::size_t forum = LastBeginningLine(log, kForumLabel, window_start, record_end);
  if (forum == kNone) return;
  row.Set(kFieldForum, TrimBlanks(RestOfLine(log, forum + kForumLabel.bytes())));

  const std::size_t number =
      FirstBeginningLine(log, kLibraryNumberLabel, forum + kForumLabel.bytes(), record_end);
  if (number == kNone) return;
  const std::optional<Line> next = LineAfter(log, LineEndAt(log, number));
  if (!next) return;
  const std::u16string name_line = next->Text(log);
  const std::u16string_view name = TrimBlanks(name_line);
  if (name.substr(0, kLibraryNameLabel.chars()) != kLibraryNameLabel.text()) return;
  row.Set(kFieldLibNo, Trimmed(RestOfLine(log, number + kLibraryNumberLabel.bytes())) + u" : " +
                           Trimmed(From(name, kLibraryNameLabel.chars())));
}

}  // namespace zvk::extract
