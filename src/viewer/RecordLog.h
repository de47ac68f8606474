// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which log a history record came from, and where in it its download
// happened: what a double-click on the grid (and the grid popup's
// 「ログファイルの表示」) opens and selects, and what `zvk history --where`
// prints.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "history/HistoryFile.h"
#include "history/HistoryTable.h"
#include "scan/LogFiles.h"
#include "viewer/ArchivedLog.h"

namespace zvk {

// A log that may hold a record of a date: a listed log, or a member of an
// archive of the search directory.
struct RecordLogCandidate {
  std::u16string path;                 // a listed log's real path; empty for a member
  std::optional<LogInArchive> member;  // a member of an archive
  bool operator==(const RecordLogCandidate&) const = default;
};

// The logs of `date`: the listed logs whose stamp holds it, in the list's
// order, then the members of the search directory's archives that the
// search path's pattern names and whose stamp (the member's path and time,
// as a log's stamp) holds it, archives by name and members in their order.
// An archive that cannot be read is passed over.
std::vector<RecordLogCandidate> RecordLogCandidates(std::u16string_view date,
                                                    const std::vector<LogFileEntry>& log_files,
                                                    std::u16string_view search_path);

// A download's stretch of a log, in byte positions of its CP932 CR LF form:
// from the end of the download before it to the end of its transfer-end line,
// and its preparation line.
struct DownloadStretch {
  std::size_t begin = 0;
  std::size_t preparation_begin = 0;
  std::size_t preparation_end = 0;
  std::size_t end = 0;
};

// Which side of the preparation line a field is read from.
enum class NearSide { kAbove, kBelow, kEither };
NearSide SideOfField(int field);

// A double-click on the history grid, on the current row.
struct RecordLogNoDate {};  // the DL-date cell is empty: a beep
// No listed log and no archived one carries the date: a message.
struct RecordLogNotListed {
  std::u16string date;
  int column = 0;            // as RecordLogFound's
  std::u16string find_text;  // as RecordLogFound's
};
struct RecordLogFound {
  std::u16string path;                 // the log's real path; empty when `member` is set
  std::optional<LogInArchive> member;  // the log is this member of an archive
  int column = 0;                      // the column that becomes current
  std::u16string find_text;            // its cell's text
  // Where the text is selected in the viewer's text (a character position,
  // CR LF counted as one), and the 1-based line of that place; none when
  // the log does not hold the text.
  std::optional<std::size_t> selection;
  int line = 0;
  // The log's extraction gave the record (otherwise it was chosen by text).
  bool by_record = false;
};
using RecordLog = std::variant<RecordLogNoDate, RecordLogNotListed, RecordLogFound>;

// Finds the logs of records; what it learnt of a log (its downloads) is
// kept for the next record, so a whole history is placed with each log read
// once for its downloads.
//
// The log of a record is the first candidate whose extraction gives a
// record equal to it in every field the extractor fills (備考 aside, both
// taken by the table's cell rule, an empty cell as a blank one). When none
// does: the first candidate whose text holds the find text (as the
// extractor reads a log, a-z as A-Z), else the first candidate.
//
// The find text is the clicked cell's, or the data name's when the DL date
// was clicked. Within a log chosen by its extraction, the selection is the
// occurrence of that text nearest to the download's preparation line inside
// the download's own stretch (from the end of the download before it to this
// one's transfer-end line): for the fields read above that line (data name,
// forum, library, ID) the nearest above it, for those read below it (size,
// file name) the nearest below, for 備考 the nearest either way, the other
// side when the preferred one holds none. When the stretch holds none, or
// the log was chosen by text, the first occurrence from the top.
class RecordLogFinder {
 public:
  RecordLogFinder(const std::vector<LogFileEntry>& log_files, std::u16string search_path);

  RecordLog Find(const HistoryTable& table, int row, int clicked_column);

 private:
  // One download of a candidate log: its fields by field (cell rule
  // applied) and its place in the log's CP932 CR LF bytes.
  struct Download {
    RecordTexts fields;
    std::optional<DownloadStretch> stretch;
  };
  struct Extracted {
    bool read = false;  // the log could be read
    std::vector<Download> downloads;
  };

  const std::vector<RecordLogCandidate>& CandidatesOf(std::u16string_view date);
  const Extracted& ExtractedOf(const RecordLogCandidate& candidate);

  const std::vector<LogFileEntry>& log_files_;
  std::u16string search_path_;
  std::map<std::u16string, std::vector<RecordLogCandidate>> candidates_;  // by date
  std::map<std::u16string, Extracted> extracted_;                         // by candidate
};

// Which log the record of `row` came from, the grid's column having been
// `clicked_column`, as RecordLogFinder finds it.
RecordLog LogOfRecord(const HistoryTable& table, int row, int clicked_column,
                      const std::vector<LogFileEntry>& log_files,
                      std::u16string_view search_path = {});

// Of the archived candidates of `date` (RecordLogCandidates without listed
// logs), the first that holds `find_text`, or the first of them when none
// does. Nothing without
// a search path or such a member; an archive that cannot be read is passed
// over.
std::optional<LogInArchive> ArchivedLogOfRecord(std::u16string_view search_path,
                                                std::u16string_view date,
                                                std::u16string_view find_text);

struct TextPlace {
  std::size_t position = 0;  // in the viewer's text, CR LF as one character
  int line = 1;              // 1-based; a CR LF, an LF or a lone CR ends a line
};

// The place of `text` in a log as the viewer shows it (`bytes`: its CP932
// CR LF form): inside the stretch, the occurrence nearest to its
// preparation line on `side`, else on the other side; without a stretch,
// or when it holds none, the first from the top. Found as the viewer's find
// finds (letter case aside, 〓 and U+FFFD alike). None when the log does not
// hold the text.
std::optional<TextPlace> PlaceOfText(std::string_view bytes, std::u16string_view text,
                                     const std::optional<DownloadStretch>& stretch, NearSide side);

}  // namespace zvk
