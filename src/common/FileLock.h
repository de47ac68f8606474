// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An exclusive lock that keeps two writers off one file, wherever they were
// started from: an flock on a lock file beside what it guards, so every
// process that reaches the guarded file, whatever its environment, meets
// the same lock. The lock file is made with mode 0600 without following a
// link, must be a regular file of the user's own, and is removed again when
// the lock is let go. A holder checks after taking the lock that the name
// still leads to the file it locked (a holder before it may have removed
// it), so a removal never lets two writers in.
#include <chrono>
#include <filesystem>
#include <functional>

#include "common/FileStatus.h"

namespace zvk {

class FileLock {
 public:
  enum class State {
    kNone,    // not tried, or let go
    kHeld,    // this process holds it
    kBusy,    // another process holds it
    kFailed,  // it could not be tried: see failure()
  };

  FileLock() = default;
  ~FileLock();
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Takes the lock at `path` if it is free, never waiting.
  static FileLock Try(const std::filesystem::path& path);

  // Waits for the lock at `path` up to `patience`; kBusy when it did not
  // come. `waiting_long` is called once (on this thread) when the lock has
  // not come after `notice`.
  struct Waiting {
    std::chrono::milliseconds patience{std::chrono::minutes(1)};
    std::chrono::milliseconds notice{std::chrono::seconds(2)};
    std::function<void()> waiting_long;
  };
  static FileLock Wait(const std::filesystem::path& path, const Waiting& waiting);

  State state() const { return state_; }
  bool Held() const { return state_ == State::kHeld; }
  // The lock file, as tried.
  const std::filesystem::path& path() const { return path_; }
  // Why it could not be tried. EPERM (kAccessDenied) for a lock file that
  // is not a regular file of the user's own.
  const FileStatus& failure() const { return failure_; }
  // A lock file that was no regular file of the user's (a link, a FIFO,
  // another user's file).
  bool Unsafe() const { return unsafe_; }

  // Lets the lock go (and removes the lock file) before the end of scope.
  void Release();

 private:
  // One attempt, never waiting: kHeld, kBusy or kFailed.
  State Attempt();

  State state_ = State::kNone;
  std::filesystem::path path_;
  FileStatus failure_;
  bool unsafe_ = false;
  int fd_ = -1;
};

}  // namespace zvk
