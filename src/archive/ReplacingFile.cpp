// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/ReplacingFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>  // renameat2
#include <random>

#include "common/FileIo.h"

namespace zvk::lzh {

namespace {

// umask can't be read without setting it, so the old value is put back at once.
mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

constexpr std::string_view kTemporaryPrefix = ".zvk-";
constexpr std::size_t kTemporaryLetters = 10;

std::string TemporaryName() {
  static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  static thread_local std::mt19937_64 rng{std::random_device{}()};
  std::string name(kTemporaryPrefix);
  for (std::size_t i = 0; i < kTemporaryLetters; ++i) name += kChars[rng() % (sizeof(kChars) - 1)];
  return name;
}

// Renames `from` to `to` in `dir_fd` unless `to` is taken; 0 or the errno.
int RenameWithoutReplacing(int dir_fd, const char* from, const char* to) {
  if (::renameat2(dir_fd, from, dir_fd, to, RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system without that rename: a second link fails on a taken
  // name just as well.
  if (::linkat(dir_fd, from, dir_fd, to, 0) == 0) {
    ::unlinkat(dir_fd, from, 0);
    return 0;
  }
  if (errno == EEXIST) return EEXIST;
  // Nor links (FAT): look, then rename.
  struct stat st {};
  if (::fstatat(dir_fd, to, &st, AT_SYMLINK_NOFOLLOW) == 0) return EEXIST;
  return ::renameat(dir_fd, from, dir_fd, to) == 0 ? 0 : errno;
}

}  // namespace

int OpenDirectory(const std::filesystem::path& dir) {
  return ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

int RemoveStaleTemporaryFiles(const std::filesystem::path& dir) {
  return RemoveStaleTemporaries(dir, kTemporaryPrefix, kTemporaryLetters);
}

ReplacingFile::~ReplacingFile() { Abandon(); }

FileStatus ReplacingFile::Open(int dir_fd, const std::filesystem::path& dir) {
  Abandon();
  dir_fd_ = dir_fd;
  dir_ = dir;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = TemporaryName();
    const int fd =
        ::openat(dir_fd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno != EEXIST) return FileStatus::FromErrno(errno, dir);
      continue;
    }
    // Held until the rename. A cleaner that found the file before it was
    // locked may have removed it; then take another name.
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_nlink == 0) {
      ::close(fd);
      continue;
    }
    fd_ = fd;
    temp_name_ = std::move(name);
    return FileStatus::Ok();
  }
  return FileStatus::FromErrno(EEXIST, dir);
}

FileStatus ReplacingFile::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return FileStatus::FromErrno(errno, dir_);
    }
    // write may take only part of the bytes, so the loop goes on with the rest.
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return FileStatus::Ok();
}

FileStatus ReplacingFile::Commit(const std::string& name, std::optional<time_t> mtime,
                                 bool replace) {
  const std::filesystem::path target = dir_ / name;
  auto fail = [&](int err) {
    Abandon();
    return FileStatus::FromErrno(err, target);
  };
  struct stat st {};
  const bool replaces_file = replace &&
                             ::fstatat(dir_fd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                             S_ISREG(st.st_mode);
  const mode_t mode = replaces_file ? (st.st_mode & 07777) : (0666 & ~CurrentUmask());
  if (::fchmod(fd_, mode) != 0) return fail(errno);
  if (::fsync(fd_) != 0) return fail(errno);
  if (mtime) {
    const struct timespec times[2] = {{0, UTIME_OMIT}, {*mtime, 0}};
    if (::futimens(fd_, times) != 0) return fail(errno);
  }
  // Renamed while still open and locked, so no cleaner takes it for a
  // stale one.
  if (replace) {
    if (::renameat(dir_fd_, temp_name_.c_str(), dir_fd_, name.c_str()) != 0) return fail(errno);
  } else if (const int err = RenameWithoutReplacing(dir_fd_, temp_name_.c_str(), name.c_str());
             err != 0) {
    return fail(err);
  }
  temp_name_.clear();
  // The content is on the disk already: closing can tell nothing new.
  ::close(fd_);
  fd_ = -1;
  ::fsync(dir_fd_);  // the rename itself made durable
  return FileStatus::Ok();
}

void ReplacingFile::Abandon() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!temp_name_.empty()) {
    ::unlinkat(dir_fd_, temp_name_.c_str(), 0);
    temp_name_.clear();
  }
}

}  // namespace zvk::lzh
