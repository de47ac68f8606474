// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/FileLock.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace zvk {

FileLock::~FileLock() { Release(); }

FileLock::FileLock(FileLock&& other) noexcept
    : state_(std::exchange(other.state_, State::kNone)),
      path_(std::move(other.path_)),
      failure_(std::move(other.failure_)),
      unsafe_(other.unsafe_),
      fd_(std::exchange(other.fd_, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    Release();
    state_ = std::exchange(other.state_, State::kNone);
    path_ = std::move(other.path_);
    failure_ = std::move(other.failure_);
    unsafe_ = other.unsafe_;
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

void FileLock::Release() {
  if (fd_ < 0) return;
  // Removed while still held: whoever waits on this file finds its name gone
  // once it gets the lock, and tries again on a new one.
  ::unlink(path_.c_str());
  ::close(fd_);
  fd_ = -1;
  state_ = State::kNone;
}

FileLock::State FileLock::Attempt() {
  // The lock file is made once and then only opened; a holder that lets go
  // removes it, so a name that no longer leads to the locked file means
  // "try again".
  for (int round = 0; round < 100; ++round) {
    const int fd = ::open(path_.c_str(),
                          O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
    if (fd < 0) {
      const int err = errno;
      failure_ = FileStatus::FromErrno(err, path_);
      // A link at the name (ELOOP with O_NOFOLLOW) is somebody else's doing.
      if (err == ELOOP) {
        unsafe_ = true;
        failure_ = FileStatus::FromErrno(EPERM, path_);
      }
      return State::kFailed;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
      ::close(fd);
      unsafe_ = true;
      failure_ = FileStatus::FromErrno(EPERM, path_);
      return State::kFailed;
    }
    int locked = 0;
    while ((locked = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (locked != 0) {
      const int err = errno;
      ::close(fd);
      if (err == EWOULDBLOCK) return State::kBusy;
      failure_ = FileStatus::FromErrno(err, path_);
      return State::kFailed;
    }
    struct stat now {};
    if (::lstat(path_.c_str(), &now) == 0 && now.st_dev == st.st_dev && now.st_ino == st.st_ino) {
      fd_ = fd;
      return State::kHeld;
    }
    ::close(fd);  // its holder removed it meanwhile
  }
  failure_ = FileStatus::FromErrno(EAGAIN, path_);
  return State::kFailed;
}

FileLock FileLock::Try(const std::filesystem::path& path) {
  FileLock lock;
  lock.path_ = path;
  lock.state_ = lock.Attempt();
  return lock;
}

FileLock FileLock::Wait(const std::filesystem::path& path, const Waiting& waiting) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  FileLock lock;
  lock.path_ = path;
  bool told = false;
  for (;;) {
    lock.state_ = lock.Attempt();
    if (lock.state_ != State::kBusy) return lock;
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    if (waited >= waiting.patience) return lock;
    if (!told && waited >= waiting.notice) {
      told = true;
      if (waiting.waiting_long) waiting.waiting_long();
    }
    // A poll for the lock rather than a blocking flock, so that the wait
    // has an end.
    const auto left = waiting.patience - waited;
    ::poll(nullptr, 0, static_cast<int>(std::min<std::int64_t>(left.count(), 20)));
  }
}

}  // namespace zvk
