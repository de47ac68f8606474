// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The forum and the library a download came from, found by looking back from
// the download: the forum menu or the last GO command, then the library list
// with the row the user chose, or the LIB header.
//
// These searches start far before the download (at ForumSearchStart, or at
// the forum), and the selection and its row are looked for without limit
// after the list heading. Done from scratch per download they would read the
// same stretch of a long log again and again; instead each search keeps a
// cursor that only moves forward, so every position is looked at a bounded
// number of times in one log.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "scan/LineReading.h"
#include "scan/RecordRow.h"

namespace zvk::extract {

// The last occurrence of a word at or before a limit that never decreases,
// among those whose line goes on to hold every one of `line_words`. The
// last one at or before the limit in the whole text is also the last one
// after any start that it lies after.
class LastOccurrence {
 public:
  LastOccurrence(const Log& log, const Word& word,
                 std::initializer_list<const Word*> line_words = {});
  std::size_t UpTo(std::size_t limit);

 private:
  bool LineHolds(std::size_t pos);

  const Log& log_;
  const Word& word_;
  NextFinder line_end_;
  std::vector<RestOfLineHas> line_words_;
  std::size_t from_ = 0;  // where the occurrences not yet judged begin
  std::size_t last_ = kNone;
};

// The last occurrence of a word in [start, limit], both never decreasing,
// found by reading back from the limit: a stretch read once is not read
// again, and nothing before the start or after the limit is read, so a word
// that stands a few lines above the limit costs those lines only.
class LastBefore {
 public:
  LastBefore(const Log& log, const Word& word) : log_(log), word_(word) {}
  std::size_t In(std::size_t start, std::size_t limit);

 private:
  const Log& log_;
  const Word& word_;
  bool asked_ = false;
  std::size_t start_ = 0;  // [start_, end_) has been read; last_ is its last occurrence
  std::size_t end_ = 0;
  std::size_t last_ = kNone;
};

// The selection typed after a library list heading: the first "＞" after
// it that a digit follows on its line.
struct Selection {
  enum class Kind { kFound, kNone, kUnterminated };
  Kind kind = Kind::kNone;
  std::size_t prompt = kNone;  // the "＞"
  std::u16string text;         // what follows it on its line, untrimmed
};

class SelectionFinder {
 public:
  explicit SelectionFinder(const Log& log);
  // `heading` never decreases from one call to the next.
  Selection After(std::size_t heading);

 private:
  const Log& log_;
  NextFinder prompts_;
  NextFinder line_end_;
  bool asked_ = false;
  std::size_t query_ = 0;
  Selection last_;
};

// The first line of a library list whose row number equals the selection.
// Row numbers come from two characters, so there are a hundred of them; per
// number the search goes on from where it last stopped.
class LibraryRowFinder {
 public:
  explicit LibraryRowFinder(const Log& log) : log_(log) {}
  // The first line from `begin` on (a line start) whose number is `number`;
  // nothing when a line without CR is reached first.
  std::optional<Line> Find(std::size_t begin, int number);

 private:
  struct Memo {
    bool valid = false;
    std::size_t from = 0;
    std::optional<Line> line;
  };
  const Log& log_;
  std::array<Memo, 100> memo_;
};

class ForumLibraryWalk {
 public:
  explicit ForumLibraryWalk(const Log& log);

  // ReadForumName: sets the forum name and returns the forum's position
  // (the menu line or the GO command), kNone when there is neither.
  std::size_t ReadForumName(std::size_t record_end, RecordRow& row);
  // Its GO step alone: the forum name from the last GO command after
  // ForumSearchStart, empty without one; returns the command's position.
  // ForumSearchStart stays: ReadForumName moves it to the command.
  std::size_t ReadGoCommand(std::size_t record_end, RecordRow& row);
  // ReadLibraryNumber: sets Lib No from the library list or header after `forum`.
  void ReadLibraryNumber(std::size_t forum, std::size_t record_end, RecordRow& row);

 private:
  struct TitleWalk {
    std::size_t menu = kNone;
    bool found = false;
    std::u16string title;
    std::size_t stop = kNone;  // the CR where the walk stopped
  };
  const TitleWalk& WalkToTitle(std::size_t menu);

  const Log& log_;
  std::size_t forum_search_start_ = 0;
  LastOccurrence menus_;
  LastBefore go_full_width_;
  LastBefore go_ascii_;
  LastOccurrence headings_;
  LastOccurrence lib_headers_;
  SelectionFinder selections_;
  LibraryRowFinder rows_;
  TitleWalk walk_;
};

}  // namespace zvk::extract
