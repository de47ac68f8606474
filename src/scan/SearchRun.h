// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The search run: reads the logs to scan, hands each to the extractor,
// marks them scanned, notes the date and sorts the history.
#include <functional>
#include <string>

#include "common/FileStatus.h"
#include "scan/LogFiles.h"

namespace zvk {

class HistoryTable;
class Settings;
class UserInterface;
class SearchDisplay;
struct HistoryFileState;
struct SortState;

// A run as a shut-down sees it. A shut-down may come whenever the run lets
// events run or shows a message: the records of the logs read to their end
// stay, those of the log being read go (that log is not marked searched, so
// the next run adds its records once), and the run ends at once, without
// its closing steps.
struct SearchRunControl {
  bool running = false;
  // The table's record count before the log being read.
  int records_before_log = 0;
  bool abandoned = false;

  // The shut-down's part: drops the records of the log being read and tells
  // the run to end. Nothing happens while no run is going on.
  void Abandon(HistoryTable& table);
};

// What a run works on and through; all of it outlives the run.
struct SearchRunContext {
  HistoryTable& table;
  HistoryFileState& history;
  LogLists& lists;
  // Emptied when the run, listing it again, finds the directory gone.
  std::u16string& search_path;
  std::u16string& target_log_file;
  const SortState& sort;
  Settings& settings;
  UserInterface& ui;
  SearchDisplay& display;
  std::function<LogClock::time_point()> now = [] { return LogClock::now(); };
  // The program's own control, when a shut-down can come during the run.
  SearchRunControl* control = nullptr;
  // Writes the history and the searched-log list (with what the logs gave);
  // true when both are on disk. A directory run that read every log calls
  // it after its sort and writes [AutoStart] LastTimeSearch only when it
  // says so. None: nothing to write, the date is written at once.
  std::function<bool()> save;
  // Set when [AutoStart] LastTimeSearch could not be written (the user was
  // told); the run itself went on.
  FileStatus settings_failure;
};

enum class SearchOutcome {
  kNotStarted,     // nothing set to search, the split-history question declined, or the
                   // search directory could not be listed
  kNothingToScan,  // a normal run found every log scanned or of today
  kCompleted,      // every log read: sorted, saved, LastTimeSearch written when saved
  kStopped,        // the record limit: sorted, LastTimeSearch not written
  kFileError,      // a log could not be read: not sorted
  kAbandoned,      // a shut-down came: the run ended where it was
};

// The search command: "ダウンロードファイルの検索(&S)" (forced = false) or
// "ダウンロードファィルの強制検索(&H)" (forced = true). Every run lists the
// search directory again first (RelistLogFiles), so that logs written while
// the program runs are read; a directory run whose listing failed (told to
// the user) does not start.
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
