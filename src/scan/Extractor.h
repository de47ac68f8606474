// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Download-record extraction: finds every completed library download in
// one communication log and appends one record per download to the
// history table.
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "common/UserInterface.h"
#include "history/HistoryTable.h"
#include "scan/ScanDisplay.h"

namespace zvk {

// A search appends no more records once RecordCount exceeds this: the last
// rows stay free so that a log's records never run past the table's end.
inline constexpr int kRecordLimitThreshold = kTableRows - 10;  // 1291

// Where in the log a record was found: for the viewer, which selects the
// record's text where the download happened.
struct RecordPosition {
  int row = 0;                      // the table row the record went to
  std::size_t preparation_end = 0;  // the byte just after its preparation marker
};

struct ExtractResult {
  int records_added = 0;
  // Records the caller's filter left out; they take no row and do not count
  // towards the record limit.
  int records_left_out = 0;
  // Downloads gone through, kept or left out, from the log's first on: all
  // of them unless the record limit stopped the log.
  int downloads_taken = 0;
  bool record_limit_warned = false;       // WarnRecordLimit was shown
  std::vector<RecordPosition> positions;  // of the records added that have one, in log order
};

// `log_bytes` is the whole log as its file holds it (CP932); texts are
// matched and fields read with a-z taken as A-Z. `file_timestamp` is the log
// file's timestamp text ("98/05/21 23:10:05"), whose first eight characters
// are the DL date of every record of the log. Records go to rows
// RecordCount + 1 onwards, fields placed by the column map.
//
// `keep`, when given, is asked about each record once its row is written,
// with the download's index in the log (0 for the first) and its row: a
// record it declines leaves the row again and is counted left out.
using RecordFilter = std::function<bool(int download, int row)>;
ExtractResult ExtractDownloadRecords(std::string_view log_bytes, std::u16string_view file_timestamp,
                                     HistoryTable& table, UserInterface& ui, ScanDisplay& display,
                                     const RecordFilter& keep = {});

// The warning sound, then asks the user to split the history.
void WarnRecordLimit(UserInterface& ui);

}  // namespace zvk
