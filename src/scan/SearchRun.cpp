// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan/SearchRun.h"

#include <algorithm>
#include <ctime>
#include <optional>
#include <set>
#include <vector>

#include "common/CommonTexts.h"
#include "common/FileIo.h"
#include "common/SettingKeys.h"
#include "common/SettingRules.h"
#include "common/Settings.h"
#include "common/Text.h"
#include "common/UserInterface.h"
#include "history/Columns.h"
#include "history/HistoryFile.h"
#include "history/HistoryTable.h"
#include "history/Sort.h"
#include "scan/Extractor.h"
#include "scan/LogBytes.h"
#include "scan/ScanTexts.h"
#include "scan/SearchDisplay.h"
#include "scan/SearchedLogs.h"

namespace zvk {

namespace {

constexpr std::u16string_view kSearchRequestedWord = u"GO";
constexpr std::u16string_view kNoSearchRequestedWord = u"NON";

enum class ReadOutcome { kRead, kFailed };

// A run without a control cannot be abandoned, so callers need no null check of their own.
bool Abandoned(const SearchRunContext& ctx) { return ctx.control && ctx.control->abandoned; }

// The records found from here on belong to the log about to be read.
void StartOfLog(SearchRunContext& ctx) {
  if (ctx.control) ctx.control->records_before_log = ctx.table.RecordCount();
}

// Marks the control running for the length of a run.
class RunningMark {
 public:
  explicit RunningMark(SearchRunContext& ctx) : control_(ctx.control) {
    if (!control_) return;
    control_->running = true;
    control_->abandoned = false;
    control_->records_before_log = ctx.table.RecordCount();
  }
  ~RunningMark() {
    if (control_) control_->running = false;
  }
  RunningMark(const RunningMark&) = delete;
  RunningMark& operator=(const RunningMark&) = delete;
  RunningMark(RunningMark&&) = delete;
  RunningMark& operator=(RunningMark&&) = delete;

 private:
  SearchRunControl* control_;
};

// The records a normal or single-file run does not add: the downloads a log
// gave before. A log read again (appended to on a later day, copied without
// its dates, designated and read alone, then read by a normal run) begins
// with a state of it read before, whose downloads were taken: those stay out,
// whatever became of their rows, dates or cells since. A log no earlier read
// is known for (a history from before LogDownloads.zvk, another tool's)
// leaves out the records whose eight fields equal those of a record the
// history held when the run began: the table's and those its file keeps
// beside it (a split file's after 「全ての保存」). Only the records from before
// the run count, so a log's own repeats (two downloads of one file on one
// day) stay. A forced run adds everything again, as it was asked to.
class LeftOut {
 public:
  LeftOut(const HistoryTable& table, const HistoryFileState& history, bool forced) {
    if (forced) return;
    held_.emplace();
    for (int row = 1; row <= table.RecordCount(); ++row)
      held_->insert(Key(FieldTextsOfRow(table, row)));
    for (const RecordTexts& record : history.kept) held_->insert(Key(record));
    for (const RecordTexts& record : history.surplus) held_->insert(Key(record));
  }

  // Which records of a log stay, `given` of its downloads being known to
  // have been given before (none: the log is not known).
  [[nodiscard]] RecordFilter For(const HistoryTable& table, std::optional<int> given) const {
    if (!held_) return {};
    if (given) return [n = *given](int download, int) { return download >= n; };
    return
        [this, &table](int, int row) { return !held_->contains(Key(FieldTextsOfRow(table, row))); };
  }

  void Count(int left_out) { left_out_ += left_out; }
  [[nodiscard]] int left_out() const { return left_out_; }

  // A log the run could not read: named once the run ends.
  void Unread(std::u16string_view path) { unread_.push_back(ShownPath(path)); }
  // The run's note: what it left out, and which logs it could not read or
  // name (none passes without a word).
  [[nodiscard]] std::u16string Note(const std::vector<std::u16string>& unnamed) const {
    std::u16string note;
    auto add = [&note](std::u16string_view label, const std::vector<std::u16string>& logs) {
      if (logs.empty()) return;
      if (!note.empty()) note += u"  ";
      note += label;
      for (std::size_t i = 0; i < logs.size(); ++i) {
        if (i > 0) note += u"、";
        note += logs[i];
      }
    };
    if (left_out_ > 0) note = LeftOutText(left_out_);
    add(msg::kUnreadLogsNote, unread_);
    add(msg::kUnnamedLogsNote, unnamed);
    return note;
  }

 private:
  // An empty field and a blank are one: a history loaded before its one-time
  // conversion holds empty cells where the extractor writes blanks.
  static RecordTexts Key(RecordTexts record) {
    for (std::u16string& field : record) {
      if (field.empty()) field = u" ";
    }
    return record;
  }

  std::optional<std::set<RecordTexts>> held_;
  int left_out_ = 0;
  std::vector<std::u16string> unread_;
};

// Opening steps: make room for the progress frame and show it. The last
// run's note goes.
void OpenProgressFrame(SearchRunContext& ctx) {
  ctx.display.ShowRunNote(u"");
  ctx.display.ShowProgressFrame(true);
  ctx.ui.LetEventsRun();
}

// Closing steps 1 to 3, the sort when asked, and the records left out.
void CloseProgressFrame(SearchRunContext& ctx, bool sort, const LeftOut& left_out) {
  ctx.display.SetScanningLogText(ctx.target_log_file);
  ctx.display.ShowProgressFrame(false);
  if (sort) SortHistory(ctx.table, ctx.sort.kind, ctx.sort.ascending, ctx.ui);
  const std::u16string note = left_out.Note(
      ctx.target_log_file.empty() ? ctx.lists.unnamed : std::vector<std::u16string>{});
  if (!note.empty()) ctx.display.ShowRunNote(note);
}

// A log that cannot be read ends the run: the warning sound and the mapped
// message, question icon, titled "注意".
void ReportReadFailure(SearchRunContext& ctx, const FileStatus& status) {
  ctx.ui.PlayWarningSound();
  ctx.ui.ShowMessage(msg::ForError(status.kind), msg::kTitleCaution, MessageIcon::kQuestion,
                     MessageButtons::kOk);
}

// Reads one log with the lamps and the size label, then extracts its records.
struct LogScan {
  ReadOutcome outcome = ReadOutcome::kRead;
  FileStatus status;
  std::string_view bytes;  // valid until `buffer` reads the next log
};

LogScan ReadOneLog(SearchRunContext& ctx, LogBytes& buffer, const std::u16string& path,
                   bool directory_run) {
  LogScan scan;
  const std::filesystem::path file = ToPath(path);
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  ctx.display.SetLamp(ScanLamp::kReading, true);
  if (directory_run) ctx.display.SetScanningLogText(path);
  ctx.display.SetFrameCaption(msg::kProgressCaption);
  ctx.display.SetLogSizeText(LogSizeText(ec ? 0 : size));
  ctx.ui.LetEventsRun();

  const FileStatus status = buffer.Read(file);
  ctx.display.SetLamp(ScanLamp::kReading, false);
  ctx.ui.LetEventsRun();
  // Errors other than the four named ones are passed over: the run goes on
  // with what was read (nothing).
  if (!status.ok()) {
    if (status.kind != ErrorKind::kOther) scan.outcome = ReadOutcome::kFailed;
    scan.status = status;
    return scan;
  }
  scan.bytes = buffer.bytes();
  return scan;
}

// The log's records, less those it gave before; what it gave is noted.
ExtractResult Extract(SearchRunContext& ctx, const std::u16string& path, const LogScan& scan,
                      LeftOut& left_out) {
  const std::u16string stamp = FileTimestampText(ToPath(path)).value_or(u"");
  const GivenDownloads::Look known = ctx.lists.given.LookUp(scan.bytes);
  ExtractResult result = ExtractDownloadRecords(scan.bytes, stamp, ctx.table, ctx.ui, ctx.display,
                                                left_out.For(ctx.table, known.given));
  if (Abandoned(ctx) || !scan.status.ok()) return result;
  left_out.Count(result.records_left_out);
  ctx.lists.given.Note(scan.bytes.size(), known.hash,
                       std::max(result.downloads_taken, known.given.value_or(0)), ShownPath(path));
  return result;
}

// LastTimeSearch is the date of a search whose records are kept: written
// only once the history and the searched-log list are on disk, so that a
// history that could not be written (a full disk) leaves it as it was and
// the monitor's reminder still comes.
void NoteSearchDate(SearchRunContext& ctx) {
  if (ctx.save && !ctx.save()) return;
  if (Abandoned(ctx)) return;
  const FileStatus written = WriteLastTimeSearch(ctx.settings, ctx.now());
  if (written.ok()) return;
  ctx.settings_failure = written;
  ctx.ui.ShowMessage(msg::FileFailure(msg::kSettingsNotWritten, written), msg::kTitleError,
                     MessageIcon::kStop, MessageButtons::kOk);
}

// AddSearchedLog shortens the list log by log, but the panel follows only when this is called at
// the end of a normal run. Forced runs skip the call because they leave the unscanned list alone.
void ShowUnscannedCount(SearchRunContext& ctx) {
  const int count = static_cast<int>(ctx.lists.unscanned.size());
  ctx.lists.shown.unscanned = count;
  ctx.display.ShowUnscannedCount(count);
}

SearchOutcome SingleFileRun(SearchRunContext& ctx, LeftOut& left_out) {
  OpenProgressFrame(ctx);
  const std::u16string path = ctx.target_log_file;
  StartOfLog(ctx);
  LogBytes buffer;
  LogScan scan = ReadOneLog(ctx, buffer, path, false);
  if (Abandoned(ctx)) return SearchOutcome::kAbandoned;
  if (!scan.status.ok()) left_out.Unread(path);
  if (scan.outcome == ReadOutcome::kFailed) {
    ReportReadFailure(ctx, scan.status);
    if (Abandoned(ctx)) return SearchOutcome::kAbandoned;
    CloseProgressFrame(ctx, false, left_out);
    return SearchOutcome::kFileError;
  }
  Extract(ctx, path, scan, left_out);
  if (Abandoned(ctx)) return SearchOutcome::kAbandoned;
  CloseProgressFrame(ctx, true, left_out);
  return SearchOutcome::kCompleted;
}

SearchOutcome DirectoryRun(SearchRunContext& ctx, bool forced, LeftOut& left_out) {
  OpenProgressFrame(ctx);
  const std::u16string target_before = ctx.target_log_file;
  std::vector<std::u16string> to_scan;
  if (forced) {
    for (const LogFileEntry& entry : ctx.lists.log_files) to_scan.push_back(entry.path);
  } else {
    to_scan = ctx.lists.unscanned;
    if (to_scan.empty()) {
      if (Abandoned(ctx)) return SearchOutcome::kAbandoned;
      CloseProgressFrame(ctx, false, left_out);
      ctx.ui.ShowMessage(msg::kNothingToScan, msg::kTitleCaution, MessageIcon::kQuestion,
                         MessageButtons::kOk);
      return SearchOutcome::kNothingToScan;
    }
  }

  bool limit_just_warned = false;
  LogBytes buffer;  // one for all the logs
  for (const std::u16string& path : to_scan) {
    StartOfLog(ctx);
    LogScan scan = ReadOneLog(ctx, buffer, path, true);
    if (Abandoned(ctx)) return SearchOutcome::kAbandoned;
    if (!scan.status.ok()) left_out.Unread(path);
    if (scan.outcome == ReadOutcome::kFailed) {
      ReportReadFailure(ctx, scan.status);
      if (Abandoned(ctx)) return SearchOutcome::kAbandoned;
      ctx.target_log_file = target_before;
      if (!forced) ShowUnscannedCount(ctx);
      CloseProgressFrame(ctx, false, left_out);
      return SearchOutcome::kFileError;
    }
    if (ctx.table.RecordCount() > kRecordLimitThreshold) {
      if (!limit_just_warned) WarnRecordLimit(ctx.ui);
      if (Abandoned(ctx)) return SearchOutcome::kAbandoned;
      ctx.target_log_file = target_before;
      if (!forced) ShowUnscannedCount(ctx);
      CloseProgressFrame(ctx, true, left_out);
      return SearchOutcome::kStopped;
    }
    limit_just_warned = Extract(ctx, path, scan, left_out).record_limit_warned;
    if (Abandoned(ctx)) return SearchOutcome::kAbandoned;
    if (!forced) AddSearchedLog(ctx.lists, path);
  }
  // Every log is read: a shut-down from here on keeps all the records.
  StartOfLog(ctx);

  ctx.target_log_file = target_before;
  if (!forced) ShowUnscannedCount(ctx);
  CloseProgressFrame(ctx, true, left_out);
  if (Abandoned(ctx)) return SearchOutcome::kAbandoned;
  NoteSearchDate(ctx);
  return Abandoned(ctx) ? SearchOutcome::kAbandoned : SearchOutcome::kCompleted;
}

}  // namespace

std::u16string LastTimeSearchText(LogClock::time_point now) {
  const std::time_t t = LogClock::to_time_t(now);
  std::tm local{};
  ::localtime_r(&t, &local);
  char buf[40];
  // tm_mon counts from 0 and tm_year from 1900: for 5 March 2024 they are 2 and 124, giving
  // "03-05-2024". Three ints of at most 11 characters, two dashes and the terminator need 36
  // places, so the buffer suffices.
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", local.tm_mon + 1, local.tm_mday,
                local.tm_year + 1900);
  return FromUtf8(buf);
}

std::u16string ReadLastTimeSearch(const Settings& settings) {
  return settings.Read(setting::kLastTimeSearch);
}

FileStatus WriteLastTimeSearch(Settings& settings, LogClock::time_point now) {
  return settings.Write(setting::kLastTimeSearch, LastTimeSearchText(now));
}

bool ReadSearchRequested(const Settings& settings) {
  // Looks for the word within the value. "NON" does not contain "GO", so the two values written
  // below read back as different answers.
  return ContainsWord(settings.Read(setting::kSearch), kSearchRequestedWord);
}

FileStatus WriteSearchRequested(Settings& settings, bool requested) {
  return settings.Write(setting::kSearch,
                        requested ? kSearchRequestedWord : kNoSearchRequestedWord);
}

void SearchRunControl::Abandon(HistoryTable& table) {
  if (!running) return;
  abandoned = true;
  // With 120 records before the log and 7 found in it so far, the count goes from 127 back to 120.
  // The run itself ends later, at its next look at the flag.
  table.SetRecordCount(records_before_log);
}

SearchOutcome RunSearchCommand(SearchRunContext& ctx, bool forced) {
  RunningMark running(ctx);
  if (ctx.target_log_file.empty() && ctx.search_path.empty()) {
    ctx.ui.PlayWarningSound();
    ctx.ui.ShowMessage(msg::kNoSearchTarget, msg::kTitleCaution, MessageIcon::kQuestion,
                       MessageButtons::kOk);
    return SearchOutcome::kNotStarted;
  }
  if (ctx.history.current_file.empty()) ctx.history.current_file = kMainHistoryFile;
  if (ctx.history.current_file != kMainHistoryFile) {
    ctx.ui.PlayWarningSound();
    std::u16string question = ctx.history.current_file;
    question += msg::kSplitHistorySuffix;
    question += u'\n';
    question += msg::kContinueWithSplitHistory;
    if (ctx.ui.ShowMessage(question, msg::kTitleCaution, MessageIcon::kQuestion,
                           MessageButtons::kOkCancel) != MessageAnswer::kOk ||
        Abandoned(ctx)) {
      return Abandoned(ctx) ? SearchOutcome::kAbandoned : SearchOutcome::kNotStarted;
    }
  }
  // Logs written since the last listing are seen, and the counts follow.
  if (!ctx.search_path.empty()) {
    const FileStatus listed = RelistLogFiles(ctx.search_path, ctx.lists, ctx.ui, ctx.now());
    if (Abandoned(ctx)) return SearchOutcome::kAbandoned;
    ctx.display.ShowLogCounts(ctx.lists.shown);
    if (!listed.ok() && listed.kind != ErrorKind::kOther && ctx.target_log_file.empty()) {
      return SearchOutcome::kNotStarted;
    }
  }
  LeftOut left_out(ctx.table, ctx.history, forced && ctx.target_log_file.empty());
  if (!ctx.target_log_file.empty()) return SingleFileRun(ctx, left_out);
  return DirectoryRun(ctx, forced, left_out);
}

}  // namespace zvk
