#pragma once
// A log as a viewer window shows it, and which log a history record came from.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/FileStatus.h"
#include "common/TextEncoding.h"
#include "scan/LogFiles.h"

namespace zvk {

class HistoryTable;
class UserInterface;

// A log as read for a viewer window.
struct ViewerLogBytes {
  std::string bytes;  // CP932 with CR LF line ends, whatever the file's form
  TextForm form;      // how the file is written
  std::uintmax_t file_size = 0;
};

// Reads the whole log as its CP932 CR LF form (for nearly every log, the
// bytes as the file holds them). On failure: the warning sound and the
// shared message for the failure (title 「注意」), and nothing comes back.
std::optional<ViewerLogBytes> LoadViewerLog(const std::filesystem::path& path, UserInterface& ui);

// Status panel 2: " 12345ﾊﾞｲﾄ".
std::u16string ByteSizeText(std::uintmax_t size);
// Status panel 3: "文字コード: UTF-8", the line end after it when it is not
// CR LF ("文字コード: EUC-JP  改行: LF").
std::u16string EncodingPanelText(TextForm form);
// Status panel 1: "<line>/<lines>" of the text, lines counted 1-based.
std::u16string LinePanelText(int line, int lines);

// The log's text as the text area holds it, decoded from Shift-JIS into
// `out`, which has room for bytes.size() units; the number of units written.
// Bytes that are no Shift-JIS show as U+FFFD. A CR LF is one line break in
// the area, so every CR LF becomes LF; nothing else is altered, and
// positions in this text are positions in the area. One pass, no copy: a
// log of many megabytes goes straight into the buffer the area takes.
std::size_t DecodeForDisplay(std::string_view bytes, char16_t* out);

// A double-click on the history grid, on the current row.
struct RecordLogNoDate {};  // the DL-date cell is empty: a beep
// No listed log carries the date: a message, unless a log of that date was
// packed into an archive of the log folder (ArchivedLogOfRecord).
struct RecordLogNotListed {
  std::u16string date;
  int column = 0;            // as RecordLogFound's
  std::u16string find_text;  // as RecordLogFound's
};
struct RecordLogFound {
  std::u16string path;       // the log's real path
  int column = 0;            // the column that becomes current
  std::u16string find_text;  // its cell's text
};
using RecordLog = std::variant<RecordLogNoDate, RecordLogNotListed, RecordLogFound>;

// Which log the record of `row` came from, the grid's column having been
// `clicked_column`. The find text is the clicked cell's, or the data name's
// when the DL date was clicked. Of the listed logs whose stamp contains the
// record's DL date, the first (in the list's order) whose text holds the
// find text, as the extractor reads a log (a-z as A-Z); when none does, or
// none can be read, the first of them. The logs of that date are read one
// after another until one holds it.
RecordLog LogOfRecord(const HistoryTable& table, int row, int clicked_column,
                      const std::vector<LogFileEntry>& log_files);

}  // namespace zvk
