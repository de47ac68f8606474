// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan/Extractor.h"

#include <algorithm>
#include <cmath>

#include "common/CommonTexts.h"
#include "scan/DownloadPass.h"
#include "scan/ForumLibrary.h"
#include "scan/Gateway.h"
#include "scan/RecordFields.h"
#include "scan/RecordRow.h"
#include "scan/ScanTexts.h"

namespace zvk {

namespace {

using extract::HeaderLayout;

// Lit while the extractor works, however it ends.
class SearchLamp {
 public:
  explicit SearchLamp(ScanDisplay& display) : display_(display) {
    display_.SetLamp(ScanLamp::kSearching, true);
  }
  ~SearchLamp() { display_.SetLamp(ScanLamp::kSearching, false); }
  SearchLamp(const SearchLamp&) = delete;
  SearchLamp& operator=(const SearchLamp&) = delete;
  SearchLamp(SearchLamp&&) = delete;
  SearchLamp& operator=(SearchLamp&&) = delete;

 private:
  ScanDisplay& display_;
};

// The grid scrolls down from its top row until `row` is wholly in view.
void ScrollIntoView(HistoryTable& table, int row) {
  if (table.IsRowFullyVisible(row) || row < table.TopRow()) return;
  const int whole_rows = static_cast<int>(std::floor(table.RowsInView()));
  // The header takes one of the whole rows in view.
  const int top = whole_rows >= 2 ? row - (whole_rows - 2) : row;
  table.SetTopRow(std::max(top, table.TopRow()));
}

// StartRecordRow: every field one blank, then the DL date.
void StartRecordRow(HistoryTable& table, int row, std::u16string_view date, FoundFields& found) {
  for (int column = 1; column <= kFieldCount; ++column) table.SetCell(row, column, u" ");
  found.fill(u" ");
  ScrollIntoView(table, row);
  table.SetCell(row, table.Columns().ColumnOfField(kFieldDate), date);
  found[kFieldDate - 1] = date;
}

}  // namespace

void WarnRecordLimit(UserInterface& ui) {
  ui.PlayWarningSound();
  ui.ShowMessage(msg::kRecordLimit, msg::kTitleCautionSpaced, MessageIcon::kQuestion,
                 MessageButtons::kOk);
}

ExtractResult ExtractDownloadRecords(std::string_view log_bytes, std::u16string_view file_timestamp,
                                     HistoryTable& table, UserInterface& ui, ScanDisplay& display,
                                     const RecordFilter& keep) {
  display.SetFrameCaption(msg::kProgressCaption);
  SearchLamp lamp(display);
  ExtractResult result;

  const extract::Log log(log_bytes);
  const extract::DownloadList downloads = extract::FindDownloads(log);
  if (downloads.cut_off) {
    ui.ShowMessage(msg::kExtractUnexpected, msg::kTitleError, MessageIcon::kStop,
                   MessageButtons::kOk);
  }
  if (downloads.record_ends.empty()) return result;
  // A table filled by other means may already be at the limit: no row past
  // the table's end is ever written.
  if (table.RecordCount() > kRecordLimitThreshold) {
    WarnRecordLimit(ui);
    result.record_limit_warned = true;
    return result;
  }

  const std::u16string_view date = file_timestamp.substr(0, 8);
  extract::SizeAndNameReader size_and_name(log);
  extract::ForumLibraryWalk forum_library(log);
  extract::GatewayReader gateway(log);
  std::size_t window_start = 0;
  for (const std::size_t record_end : downloads.record_ends) {
    const int row_index = table.RecordCount() + 1;
    FoundFields found_fields;
    extract::RecordRow row(table, ui, row_index, found_fields);
    StartRecordRow(table, row_index, date, found_fields);

    const extract::SizeAndName& found = size_and_name.Read(record_end);
    if (found.failed) row.Fail(msg::kSizeAndNameMayFail);

    const HeaderLayout layout = extract::ReadHeaderFields(log, window_start, record_end, row);
    bool kept = layout != HeaderLayout::kNoAuthor;
    if (layout == HeaderLayout::kNormal) {
      const std::size_t forum = forum_library.ReadForumName(record_end, row);
      if (forum != extract::kNone) {
        forum_library.ReadLibraryNumber(forum, record_end, row);
      } else {
        extract::ReadDirectCommandScreen(log, window_start, record_end, row);
      }
    } else if (layout == HeaderLayout::kNoAuthor) {
      kept = gateway.Read(window_start, record_end, forum_library, row);
    }
    window_start = record_end;

    if (!kept) {
      // The row is discarded and reused by the next record.
      row.Set(kFieldDate, u"");
      row.Set(kFieldFileSize, u"");
      row.Set(kFieldFileName, u"");
      continue;
    }
    // Size and file name go in only now that the row stays: downloads packed
    // on one line without IDs cost no copies of those texts.
    if (found.size) row.Set(kFieldFileSize, *found.size);
    if (found.file_name) row.Set(kFieldFileName, *found.file_name);
    const int download = result.downloads_taken++;
    if (keep && !keep(download, row_index)) {
      table.EmptyRange({row_index, 0, row_index, kFieldCount});
      ++result.records_left_out;
      continue;
    }
    table.SetRecordCount(row_index);
    ++result.records_added;
    result.positions.push_back({row_index, record_end});
    display.RecordAdded(row_index, found_fields);
    if (table.RecordCount() > kRecordLimitThreshold) {
      WarnRecordLimit(ui);
      result.record_limit_warned = true;
      break;
    }
  }
  return result;
}

}  // namespace zvk
