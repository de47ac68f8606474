// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One running instance per user: a lock held for the program's life. A
// second start finds it taken and ends without touching any file.
//
// The lock lives in the user's runtime directory: $XDG_RUNTIME_DIR when it
// is a directory of the user's in which nobody else may make a name, or
// else a private directory zoveka-UID in the user's cache directory
// ($XDG_CACHE_HOME or ~/.cache), so that no other user's file can stop the
// programs. Its name carries the user id. Which runtime directory a session has depends on how
// it was started (cron, ssh and su differ from the desktop), so this lock
// only finds the instance of the same session: the history has a lock of
// its own beside it (history/HistoryLock.h).
#include <filesystem>
#include <string>
#include <string_view>

#include "common/FileLock.h"
#include "common/FileStatus.h"

namespace zvk {

class InstanceLock {
 public:
  enum class State {
    kAcquired,  // this process is the instance
    kHeld,      // another process holds it
    kFailed,    // it could not be tried: see FailureText
  };

  // Tries to take the lock named `name`.
  explicit InstanceLock(std::string_view name);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  State state() const { return state_; }
  bool Acquired() const { return state_ == State::kAcquired; }
  bool Failed() const { return state_ == State::kFailed; }
  // Which file or directory failed and why, for the user.
  std::u16string FailureText() const;

  // <runtime directory>/<name>-<uid>.lock. Empty when there is no runtime
  // directory this user can safely use.
  static std::filesystem::path PathFor(std::string_view name);

  // The private directory `base`/zoveka-UID, made with mode 0700 when it is
  // missing. Refused (not ok) unless it is a real directory (not a link)
  // owned by this user that no group or other user may use.
  static FileStatus PrivateRuntimeDirectory(const std::filesystem::path& base,
                                            std::filesystem::path& dir);

 private:
  State state_ = State::kFailed;
  // The failure, and whether it is an unsafe place rather than a failed call.
  FileStatus failure_;
  bool unsafe_ = false;
  FileLock lock_;
};

}  // namespace zvk
