// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record steps that read the download itself and the data's
// information screen.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "scan/LineReading.h"
#include "scan/RecordRow.h"

namespace zvk::extract {

// What counted lines 1 to 3 after a preparation marker give.
struct SizeAndName {
  std::optional<std::u16string> size;       // "File Size"; unset leaves " "
  std::optional<std::u16string> file_name;  // "DL FileName"
  bool failed = false;                      // a line to be read had no CR
};

// ReadSizeAndFileName. Downloads whose markers share a line share these
// lines too; they are read once for all of them.
class SizeAndNameReader {
 public:
  explicit SizeAndNameReader(const Log& log) : log_(log) {}
  const SizeAndName& Read(std::size_t record_end);

 private:
  const Log& log_;
  bool read_ = false;
  std::size_t line_cr_ = kNone;
  SizeAndName last_;
};

enum class HeaderLayout {
  kNormal,    // "データ名：" above the author's ID: forum and library are looked up
  kFallback,  // the lines after the last prompt gave the fields
  kNoAuthor,  // no "ID：" in the window: discarded unless the gateway's screens show it
};

// ReadHeaderFields for the download whose window is the log's bytes
// [window_start, record_end]: the author's ID, the data name and, in the
// fallback layout, forum and library.
HeaderLayout ReadHeaderFields(const Log& log, std::size_t window_start, std::size_t record_end,
                              RecordRow& row);

// For a download of the normal layout whose forum walk found no forum: the
// information screen of the direct download command names forum and
// library. The last "フォーラム名：" of the window that begins its line gives
// the forum; the first "ライブラリ番号：" after it that begins its line, with
// "ライブラリ名：" on the line right after, gives Lib No. Without the forum's
// line nothing is set.
void ReadDirectCommandScreen(const Log& log, std::size_t window_start, std::size_t record_end,
                             RecordRow& row);

}  // namespace zvk::extract
