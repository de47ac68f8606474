// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The searched-log list and its file ReadFile.zvk: which logs were scanned
// already, so that a normal search reads each state of a log once.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/FileIo.h"
#include "common/FileStatus.h"
#include "scan/LogFiles.h"

namespace zvk {

class UserInterface;

inline constexpr std::u16string_view kSearchedLogFile = u"/ReadFile.zvk";

// save_dir + "/ReadFile.zvk".
std::filesystem::path SearchedLogFilePath(const std::filesystem::path& save_dir);

// The entries of the file's text: the quoted text of each line, a comma
// inside the quotes included. A blank line holds no entry.
std::vector<std::u16string> ParseSearchedLogText(std::u16string_view text);
// One quoted entry per line, every line ending in CR LF.
std::u16string SearchedLogText(const std::vector<std::u16string>& entries);

// Drops the entries of logs no longer present: walking the entries in
// ascending upper-case order with a position in lists.log_files, an entry
// stays when a stamp from that position on contains it (the position moves
// to that stamp) and goes otherwise. With no listed log nothing goes. When
// something went, the list becomes the rest upper-cased and ascending.
// Progress 0..50 as the entries are handled. True when an entry went.
bool ReconcileSearchedLogs(LogLists& lists, UserInterface& ui);

// LoadSearchedLogList: reads save_dir's ReadFile.zvk into lists.searched,
// reconciles it, sets the progress to 50 and recounts. A file that cannot be
// read leaves everything as it was and its status is returned, without a
// message: a missing file or directory (IsNotFound) is for the caller's
// fallback, TakeAllLogsAsUnscanned.
FileStatus LoadSearchedLogList(const std::filesystem::path& save_dir, LogLists& lists,
                               UserInterface& ui, LogClock::time_point now = LogClock::now());

// Reads save_dir's LogDownloads.zvk into lists.given. A file that is missing
// or cannot be read leaves it empty (the searches then fall back on the
// table's records); its status is returned, without a message.
FileStatus LoadGivenDownloads(const std::filesystem::path& save_dir, LogLists& lists);

// RecountUnscannedLogs: every listed log that is not dated today (local date
// of `now`, by its current last-modified time) and whose stamp does not
// equal a searched entry upper-cased goes on lists.unscanned, and panel 2
// shows the count. A searched entry counts for one listed log only. Progress
// runs 50..100, then goes back to 0.
void RecountUnscannedLogs(LogLists& lists, UserInterface& ui,
                          LogClock::time_point now = LogClock::now());

// The search path's logs listed again (ListLogFiles) while the program runs,
// so that logs written since the last listing are seen: a log that appeared
// or changed is counted as RecountUnscannedLogs counts it, a log that went
// leaves the unscanned list, and the logs already waiting stay on it (those
// the start-up took without a searched-log list, today's among them). Panel
// 1 and 2 counts are recorded as shown. A listing that failed was told and
// leaves both lists as they were; its status is returned.
FileStatus RelistLogFiles(std::u16string& search_path, LogLists& lists, UserInterface& ui,
                          LogClock::time_point now = LogClock::now());

// Start-up without a history file, save directory or ReadFile.zvk: every
// listed log, today's too, is unscanned and panel 2 shows the count. With no
// listed log nothing changes.
void TakeAllLogsAsUnscanned(LogLists& lists);

// After a normal search has scanned `path`: path + its FileTimestampText now
// goes on the searched list (not when the file is gone: no stamp could match
// it), and path leaves the unscanned list.
void AddSearchedLog(LogLists& lists, std::u16string_view path);

// SaveSearchedLogList: writes lists.searched to save_dir's ReadFile.zvk,
// replacing it atomically, right after lists.given to its LogDownloads.zvk
// (and only when that went well); an empty list leaves its file as it is. A
// failure is shown (which file, why) and returned; the old file stays whole.
FileStatus SaveSearchedLogList(const std::filesystem::path& save_dir, const LogLists& lists,
                               UserInterface& ui);

// SaveSearchedLogList in two steps, so that the list goes in place right
// after the history whose records it speaks of (SaveHistoryFile's
// follower): staged first (nothing for an empty list), LogDownloads.zvk
// first and ReadFile.zvk after it, then told about.
StagedFile StageSearchedLogList(const std::filesystem::path& save_dir, const LogLists& lists);
// Puts a staged list in place if the history's save has not done so yet,
// and shows a failure of either step (which file, why).
FileStatus PutSearchedLogListInPlace(StagedFile& staged, UserInterface& ui);

}  // namespace zvk
