// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing the history and the searched-log list back while ZOVEKA runs, so
// that nothing the table gains waits for the shut-down: right after a search
// run, and about a second after an edit, a burst of edits in one write. The
// caller owns the clock (a timer in the window); everything else is here.
#include <chrono>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "common/FileStatus.h"
#include "scan/GivenDownloads.h"

namespace zvk {

struct AppState;
class UserInterface;

class HistoryWriteBack {
 public:
  using Clock = std::chrono::steady_clock;
  // How long a change waits for those that follow it.
  static constexpr Clock::duration kDelay = std::chrono::seconds(1);

  // Nothing is written before the history and the searched-log list have
  // been read: from then on (the end of the start-up's loading) what they
  // hold counts as on disk, and changes are written.
  void Start(const AppState& state);
  bool started() const { return started_; }

  // Whether the table or the searched-log list holds something their files
  // do not (the table: HistoryChanged).
  bool Changed(const AppState& state) const;

  // To be called after anything that may have changed the table or the
  // lists. When something is unwritten, the write falls due kDelay after the
  // first such call that found it so; later calls do not put it off, so a
  // burst of edits is written once, at most kDelay after its first edit.
  // Returns when the write is due; none when there is nothing to write.
  std::optional<Clock::time_point> NoteChange(const AppState& state, Clock::time_point now);

  // Writes when the write is due at `now`. Not while a search run is going
  // on: the records of the log being read are not the history's yet; the
  // write stays due. True when a write was made.
  bool WriteIfDue(AppState& state, UserInterface& ui, Clock::time_point now);

  // Writes what changed, now: the table to its file, ReadFile.zvk staged
  // beside it and put in place right after it (never after a history that
  // failed: the list would call logs searched whose records are not on
  // disk), and [ColItem] when the main history was written in a column order
  // the settings do not have. A failure is told once per kind and file until
  // that file is written again; what failed stays unwritten, to be tried at
  // the next change and at the shut-down. True when everything that changed
  // is on disk now.
  bool WriteNow(AppState& state, UserInterface& ui);

 private:
  enum class Target { kHistory, kSearchedLogs, kSettings };
  bool SearchedLogsChanged(const AppState& state, const std::filesystem::path& save_dir) const;
  void Tell(Target target, const FileStatus& status, UserInterface& ui);
  void Forget(Target target);

  bool started_ = false;
  std::optional<Clock::time_point> due_;
  // ReadFile.zvk as last read or written: its entries and its path.
  std::vector<std::u16string> searched_on_disk_;
  // LogDownloads.zvk as last read or written, which goes with it.
  GivenDownloads given_on_disk_;
  std::filesystem::path searched_path_;
  // The display order [ColItem] holds, as captions.
  std::vector<std::u16string> stored_column_order_;
  // The failures told already: which file, the kind, the system's error.
  std::set<std::tuple<Target, ErrorKind, int>> told_;
};

}  // namespace zvk
