#pragma once
// The search run: reads the logs to scan, hands each to the extractor,
// marks them scanned, notes the date and sorts the history.
#include <functional>
#include <string>

#include "scan/LogFiles.h"

namespace zvk {

class HistoryTable;
class Settings;
class UserInterface;
class SearchDisplay;
struct HistoryFileState;
struct SortState;

// What a run works on and through; all of it outlives the run.
struct SearchRunContext {
  HistoryTable& table;
  HistoryFileState& history;
  LogLists& lists;
  const std::u16string& search_path;
  std::u16string& target_log_file;
  const SortState& sort;
  Settings& settings;
  UserInterface& ui;
  SearchDisplay& display;
  std::function<LogClock::time_point()> now = [] { return LogClock::now(); };
};

enum class SearchOutcome {
  kNotStarted,     // nothing set to search, or the split-history question declined
  kNothingToScan,  // a normal run found every log scanned or of today
  kCompleted,      // every log read: LastTimeSearch written, sorted
  kStopped,        // the record limit: sorted, LastTimeSearch not written
  kFileError,      // a log could not be read: not sorted
};

// The search command: "ダウンロードファイルの検索(&S)" (forced = false) or
// "ダウンロードファィルの強制検索(&H)" (forced = true).
SearchOutcome RunSearchCommand(SearchRunContext& ctx, bool forced);

// MM-DD-YYYY of the local date of `now`.
std::u16string LastTimeSearchText(LogClock::time_point now);

// [AutoStart] LastTimeSearch as stored (empty when no search ran to its
// end), and storing LastTimeSearchText(now).
std::u16string ReadLastTimeSearch(const Settings& settings);
FileStatus WriteLastTimeSearch(Settings& settings, LogClock::time_point now);

// [AutoStart] Search: the monitor asks for a search at ZOVEKA's next start
// with "GO" (the value contains it); "NON" answers the request.
bool ReadSearchRequested(const Settings& settings);
FileStatus WriteSearchRequested(Settings& settings, bool requested);

}  // namespace zvk
