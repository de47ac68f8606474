// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One writer per history: whoever writes the history files of a save
// directory (logdata.zvk, ReadFile.zvk, the split files) holds an flock on
// "logdata.zvk.lock" there, ZOVEKA for its whole run and `zvk scan` for
// its. The lock lies with the files it guards, so two programs meet it
// whatever environment each was started from (the instance lock's runtime
// directory differs under cron, ssh and su).
#include <filesystem>
#include <string>
#include <string_view>

#include "common/FileLock.h"

namespace zvk {

inline constexpr std::u16string_view kHistoryLockFile = u"logdata.zvk.lock";

// Tries the lock of `save_dir`'s history, never waiting.
FileLock LockHistory(const std::filesystem::path& save_dir);

// Why the history of `save_dir` may not be used by a run that could not
// take `lock`, for the user (which program, or which file and why); empty
// when the lock is held, or when it could not be made only because nobody
// can write there (a missing directory, one the user may not write, a
// read-only file system): then the history is read and nothing can write
// it, this run or another.
std::u16string HistoryLockRefusal(const FileLock& lock, const std::filesystem::path& save_dir);

}  // namespace zvk
