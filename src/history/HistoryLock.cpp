// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/HistoryLock.h"

#include <cerrno>

#include "common/CommonTexts.h"
#include "common/ProgramPaths.h"
#include "common/Text.h"
#include "history/HistoryTexts.h"

namespace zvk {

FileLock LockHistory(const std::filesystem::path& save_dir) {
  return FileLock::Try(JoinPath(save_dir, kHistoryLockFile));
}

std::u16string HistoryLockRefusal(const FileLock& lock, const std::filesystem::path& save_dir) {
  switch (lock.state()) {
    case FileLock::State::kHeld:
    case FileLock::State::kNone:
      return {};
    case FileLock::State::kBusy:
      return std::u16string(msg::kHistoryInUse) + u"\n「" + FromPath(save_dir) + u"」";
    case FileLock::State::kFailed:
      break;
  }
  if (lock.Unsafe()) {
    return std::u16string(msg::kHistoryLockUnsafe) + u"「" + FromPath(lock.path()) + u"」";
  }
  const int err = lock.failure().sys_errno;
  const bool nobody_writes =
      err == ENOENT || err == EROFS || (err == EACCES && !MayWriteIn(save_dir));
  if (nobody_writes) return {};
  return msg::FileFailure(msg::kHistoryLockFailed, lock.failure());
}

}  // namespace zvk
