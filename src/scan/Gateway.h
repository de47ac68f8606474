// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Downloads through the service's Internet gateway (its anonymous-FTP
// screens). The gateway prints no author's ID: its data name comes with an
// ASCII colon on the line after the host's, and the host and the directory
// the user gave stand for the library.
#include <cstddef>

#include "scan/ForumLibrary.h"
#include "scan/LineReading.h"
#include "scan/RecordRow.h"

namespace zvk::extract {

class GatewayReader {
 public:
  explicit GatewayReader(const Log& log) : log_(log), paths_(log) {}

  // For a download whose window [window_start, record_end] holds no
  // author's ID: when its last "データ名:" begins its line under a
  // "ホスト名:" line, sets the data name, the forum (the GO step of
  // `forum_library`) and Lib No (the host and the last path line given
  // before it), and returns true: the record stays. Otherwise sets nothing.
  bool Read(std::size_t window_start, std::size_t record_end, ForumLibraryWalk& forum_library,
            RecordRow& row);

 private:
  // The last path line ("パス名", blanks, ":" and a path) at or before a
  // limit that never decreases, read forward through the log once.
  class PathLines {
   public:
    explicit PathLines(const Log& log) : log_(log) {}
    // The position of its "パス名", kNone when there is none.
    std::size_t UpTo(std::size_t limit);
    // The path of the line whose "パス名" is at `label`, trimmed.
    std::u16string PathAt(std::size_t label) const;

   private:
    // Where the path begins (past the colon and the blanks after it), kNone
    // when `label` does not start a path line.
    std::size_t PathStart(std::size_t label) const;

    const Log& log_;
    std::size_t from_ = 0;  // where the labels not yet judged begin
    std::size_t last_ = kNone;
  };

  const Log& log_;
  PathLines paths_;
};

}  // namespace zvk::extract
