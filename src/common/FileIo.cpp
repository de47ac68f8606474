// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/FileIo.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>

#include "common/Cp932.h"
#include "common/UniqueFd.h"

namespace zvk {

namespace {

// umask() tells the old mask only while setting a new one, so it is set to 0 and put back by the
// second call. The mask is shared by the whole process, not kept per thread.
mode_t CurrentUmask() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// A failure met on the way to `target`, classified by the target and told
// with the path the caller gave.
FileStatus Failure(int err, const std::filesystem::path& target,
                   const std::filesystem::path& path) {
  FileStatus status = FileStatus::FromErrno(err, target);
  // The target may be where a link led, a path the caller never named, so the status gets the
  // caller's own path back.
  status.path = path;
  return status;
}

// More links than this in one chain count as a loop, as they do for the system.
constexpr int kMaxLinkHops = 40;

// The text of a symbolic link, or nothing when it cannot be read.
std::optional<std::string> ReadLink(const std::filesystem::path& link) {
  std::string text(256, '\0');
  for (;;) {
    const ssize_t n = ::readlink(link.c_str(), text.data(), text.size());
    if (n < 0) return std::nullopt;
    // readlink cuts a long text without an error and adds no terminator, so a full buffer may mean
    // a cut one. A text of exactly 256 bytes fills the first buffer and is read again with 512.
    if (static_cast<std::size_t>(n) < text.size()) {
      text.resize(static_cast<std::size_t>(n));
      return text;
    }
    text.resize(text.size() * 2);
  }
}

// mkostemp's six characters, or as many of the same kind.
bool IsTemporarySuffix(std::string_view suffix, std::size_t length) {
  return suffix.size() == length && std::all_of(suffix.begin(), suffix.end(), [](char c) {
           return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
         });
}

// A rename lives in the directory, so flushing the file alone does not make it last. Failures are
// passed over: by then the new file is already in place.
void FsyncDirectory(const std::filesystem::path& dir) {
  UniqueFd dir_fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir_fd.get() >= 0) ::fsync(dir_fd.get());
}

}  // namespace

OpenedFile OpenRegularFile(const std::filesystem::path& path) {
  OpenedFile opened;
  // Without blocking: opening a FIFO would wait for a writer.
  opened.fd = UniqueFd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (opened.fd.get() < 0) {
    opened.status = FileStatus::FromErrno(errno, path);
    return opened;
  }
  struct stat& st = opened.info;
  if (::fstat(opened.fd.get(), &st) != 0) {
    opened.status = FileStatus::FromErrno(errno, path);
    // Cleared so that NotRegular() answers false here: nothing is known about the file's type.
    st = {};
  } else if (!S_ISREG(st.st_mode)) {
    opened.status = FileStatus::NotRegularFile(path, S_ISDIR(st.st_mode));
  } else {
    // A regular file: reads may wait for the disk as usual.
    const int flags = ::fcntl(opened.fd.get(), F_GETFL);
    if (flags < 0 || ::fcntl(opened.fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
      opened.status = FileStatus::FromErrno(errno, path);
    }
    opened.size = static_cast<std::uint64_t>(st.st_size);
  }
  // No caller gets a descriptor along with a failure, while `info` stays filled for a file refused
  // because of its type.
  if (!opened.status.ok()) opened.fd = UniqueFd(-1);
  return opened;
}

ReadResult ReadWholeFile(const std::filesystem::path& path) {
  ReadResult result;
  OpenedFile file = OpenRegularFile(path);
  if (!file.status.ok()) {
    result.status = file.status;
    return result;
  }
  result.bytes.resize(static_cast<std::size_t>(file.size));
  std::size_t done = 0;
  for (;;) {
    // The end shows only as a read of 0 bytes, and a read into no space would return 0 too, so
    // there must be room. A file of 10 bytes is read in full, the buffer grows to 65546, and the
    // next read gives 0 and ends the loop.
    if (done == result.bytes.size()) result.bytes.resize(done + 65536);  // file grew
    ssize_t n = ::read(file.fd.get(), result.bytes.data() + done, result.bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      result.status = FileStatus::FromErrno(errno, path);
      result.bytes.clear();
      return result;
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  result.bytes.resize(done);
  return result;
}

WriteTarget ResolveWriteTarget(const std::filesystem::path& path) {
  std::filesystem::path at = path;
  // Hop 0 looks at `path` itself, so a chain of 40 links still resolves: hop 40 looks at its end.
  // With 41 links, hop 40 still finds a link and the loop runs out into ELOOP.
  for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
    struct stat st {};
    // Missing, or not to be looked at: the write itself tells why.
    if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return {FileStatus::Ok(), at};
    const auto text = ReadLink(at);
    if (!text) return {Failure(errno, at, path), {}};
    const std::filesystem::path next(*text);
    // For /a/b/link holding "../c" this gives /a/b/../c. The ".." is left for the system to
    // resolve, since /a/b may itself be a link.
    at = next.is_absolute() ? next : at.parent_path() / next;
  }
  return {Failure(ELOOP, path, path), {}};
}

int RemoveStaleTemporaries(const std::filesystem::path& directory, std::string_view file_name) {
  return RemoveStaleTemporaries(directory, "." + std::string(file_name) + ".", 6);
}

int RemoveStaleTemporaries(const std::filesystem::path& directory, std::string_view prefix,
                           std::size_t suffix_length) {
  const std::filesystem::path dir = directory.empty() ? "." : directory;
  UniqueFd dir_fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir_fd.get() < 0) return 0;
  // closedir will close the descriptor given to fdopendir, so the stream gets a duplicate and
  // dir_fd stays open for the calls by name below.
  const int list_fd = ::dup(dir_fd.get());
  if (list_fd < 0) return 0;
  DIR* stream = ::fdopendir(list_fd);
  if (!stream) {
    ::close(list_fd);
    return 0;
  }
  // Names are gathered before anything is removed, so the listing does not run over a directory
  // that this function is changing.
  std::vector<std::string> names;
  while (const dirent* ent = ::readdir(stream)) {
    const std::string_view name(ent->d_name);
    if (name.starts_with(prefix) && IsTemporarySuffix(name.substr(prefix.size()), suffix_length)) {
      names.emplace_back(name);
    }
  }
  ::closedir(stream);

  int removed = 0;
  for (const std::string& name : names) {
    UniqueFd fd(::openat(dir_fd.get(), name.c_str(),
                         O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW));
    if (fd.get() < 0) continue;
    struct stat held {};
    if (::fstat(fd.get(), &held) != 0 || !S_ISREG(held.st_mode) || held.st_uid != ::geteuid()) {
      continue;
    }
    // Its writer holds the lock until the rename; a lock that can be taken
    // was left by a writer that is gone.
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;
    // Still the same file under that name (not renamed in the meantime).
    struct stat named {};
    // A writer may rename its file after it was opened here and then let go of the lock. The lock
    // can then be taken, but on the finished file; the name is gone or leads to another inode, and
    // nothing may be removed.
    if (::fstatat(dir_fd.get(), name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
        named.st_dev != held.st_dev || named.st_ino != held.st_ino) {
      continue;
    }
    // The lock is still held here. A writer that has just created this file and waits for its lock
    // gets it after the removal, sees a link count of 0 and makes another temporary.
    if (::unlinkat(dir_fd.get(), name.c_str(), 0) == 0) ++removed;
  }
  return removed;
}

StagedFile::~StagedFile() { Discard(); }

StagedFile::StagedFile(StagedFile&& other) noexcept { *this = std::move(other); }

StagedFile& StagedFile::operator=(StagedFile&& other) noexcept {
  if (this != &other) {
    Discard();
    status_ = std::move(other.status_);
    path_ = std::move(other.path_);
    target_ = std::move(other.target_);
    temporary_ = std::move(other.temporary_);
    // With -1 left behind, the destructor of the moved-from object does not remove the temporary
    // that now belongs to this one.
    fd_ = std::exchange(other.fd_, -1);
    next_ = std::move(other.next_);
  }
  return *this;
}

void StagedFile::Then(StagedFile next) {
  // Only an object that holds nothing is replaced. A failed stage has its path and status set, so
  // it stays at the head and its failure is still reported.
  if (path_.empty() && fd_ < 0 && status_.ok() && !next_) {
    *this = std::move(next);
    return;
  }
  StagedFile* last = this;
  while (last->next_) last = last->next_.get();
  // `next` brings its own followers along: A, B followed by C, D becomes A, B, C, D.
  last->next_ = std::make_unique<StagedFile>(std::move(next));
}

FileStatus StagedFile::status() const {
  for (const StagedFile* file = this; file; file = file->next_.get()) {
    if (!file->status_.ok()) return file->status_;
  }
  return status_;
}

// fd_ of 0 or more means that a temporary exists and is ours to remove. Followers are dropped even
// without one, since they may not go in place without this file.
void StagedFile::Discard() {
  next_.reset();
  if (fd_ < 0) return;
  ::unlink(temporary_.c_str());
  ::close(fd_);
  fd_ = -1;
}

StagedFile StagedFile::Write(const std::filesystem::path& path, std::string_view bytes) {
  StagedFile staged;
  staged.path_ = path;
  const WriteTarget resolved = ResolveWriteTarget(path);
  if (!resolved.status.ok()) {
    staged.status_ = resolved.status;
    return staged;
  }
  const std::filesystem::path& target = resolved.path;
  staged.target_ = target;

  struct stat old {};
  const bool exists = ::lstat(target.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) {
    staged.status_ = Failure(errno, target, path);
    return staged;
  }
  // rename would replace a FIFO or a device with a plain file without complaint, so the type is
  // checked beforehand.
  if (exists && !S_ISREG(old.st_mode)) {
    staged.status_ = FileStatus::NotRegularFile(path, S_ISDIR(old.st_mode));
    return staged;
  }

  // The temporary goes into the target's own directory because rename cannot cross file systems.
  const std::filesystem::path dir = target.has_parent_path() ? target.parent_path() : ".";
  RemoveStaleTemporaries(dir, target.filename().string());

  std::string tmpl;
  std::optional<UniqueFd> fd;
  // A cleaner that found the new temporary before it was locked may have
  // removed it; then take another.
  for (int attempt = 0; attempt < 8 && !fd; ++attempt) {
    // mkostemp writes the chosen characters over the X's, so each attempt needs a fresh template.
    tmpl = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
    fd.emplace(::mkostemp(tmpl.data(), O_CLOEXEC));
    if (fd->get() < 0) {
      staged.status_ = Failure(errno, target, path);
      return staged;
    }
    while (::flock(fd->get(), LOCK_EX) != 0 && errno == EINTR) {
    }
    struct stat st {};
    if (::fstat(fd->get(), &st) != 0) {
      staged.status_ = Failure(errno, target, path);
      ::unlink(tmpl.c_str());
      return staged;
    }
    // A link count of 0 means that a cleaner removed the name before the lock was ours. Emptying
    // `fd` sends the loop round again; eight such losses in a row end in EAGAIN.
    if (st.st_nlink == 0) fd.reset();
  }
  if (!fd) {
    staged.status_ = Failure(EAGAIN, target, path);
    return staged;
  }

  // The error number comes in by value, before unlink can change errno. fd_ is still -1 in the
  // returned object, so it has nothing to rename or remove.
  auto fail = [&](int err) {
    ::unlink(tmpl.c_str());
    staged.status_ = Failure(err, target, path);
    return std::move(staged);
  };

  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd->get(), bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(errno);
    }
    done += static_cast<std::size_t>(n);
  }
  // Keep the old file's permission bits; a new file gets the usual 0666 & ~umask.
  const mode_t mode = exists ? (old.st_mode & 07777) : (0666 & ~CurrentUmask());
  // mkostemp creates the file with mode 0600, and fchmod ignores the umask, which is why it was
  // applied by hand: a umask of 022 gives a new file 0644.
  if (::fchmod(fd->get(), mode) != 0) return fail(errno);
  // The content must reach the disk before the rename, or a crash could leave the target's name on
  // an incomplete file.
  if (::fsync(fd->get()) != 0) return fail(errno);
  staged.temporary_ = tmpl;
  // From here the object owns the descriptor and its lock. Both members are set only after every
  // step has succeeded, so fd_ of 0 or more means a complete, flushed file.
  staged.fd_ = fd->release();
  return staged;
}

StagedFile StagedFile::WriteText(const std::filesystem::path& path, std::u16string_view text) {
  auto bytes = cp932::Encode(text);
  if (!bytes) {
    StagedFile refused;
    refused.path_ = path;
    refused.status_.kind = ErrorKind::kUnencodable;
    refused.status_.path = path;
    return refused;
  }
  return Write(path, *bytes);
}

FileStatus StagedFile::Rename() {
  FileStatus status = RenameThis();
  if (!status.ok()) return status;
  // A failed one drops those after it.
  for (StagedFile* file = next_.get(); file && file->RenameThis().ok(); file = file->next_.get()) {
  }
  // This tells the outcome of this file alone. A follower that failed keeps the failure in its own
  // status_, where status() finds it.
  return status;
}

FileStatus StagedFile::RenameThis() {
  // An empty object, or one already in place, has no descriptor and just returns its status, so a
  // second call renames nothing.
  if (!status_.ok() || fd_ < 0) return status_;
  // Renamed while still held, so no cleaner takes it for a stale one.
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
    status_ = Failure(errno, target_, path_);
    Discard();
    return status_;
  }
  // The content is on the disk already: closing can tell nothing new.
  ::close(fd_);
  // Marks the file as placed: Discard and the destructor now leave the temporary's old name alone.
  fd_ = -1;
  return status_;
}

void StagedFile::MakeDurable() const {
  for (const StagedFile* file = this; file; file = file->next_.get()) {
    if (file->status_.ok() && !file->target_.empty()) {
      FsyncDirectory(file->target_.has_parent_path() ? file->target_.parent_path() : ".");
    }
  }
}

FileStatus StagedFile::PutInPlace() {
  // Noted beforehand because a successful Rename sets fd_ to -1.
  const bool staged = fd_ >= 0;
  Rename();
  if (staged) MakeDurable();
  return status();
}

FileStatus StagedFile::PutInPlace(StagedFile& first, StagedFile& second) {
  const bool first_staged = first.fd_ >= 0;
  const bool second_staged = second.fd_ >= 0;
  FileStatus status = first.Rename();
  if (!status.ok()) return status;
  // Runs before any directory flush, to keep the time between the two renames short. If `first`
  // failed, `second` is still staged and goes away with its object.
  second.Rename();
  if (first_staged) first.MakeDurable();
  if (second_staged) second.MakeDurable();
  return status;
}

FileStatus WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  StagedFile staged = StagedFile::Write(path, bytes);
  return staged.PutInPlace();
}

TextReadResult ReadTextFile(const std::filesystem::path& path) {
  ReadResult raw = ReadWholeFile(path);
  TextReadResult result;
  result.status = raw.status;
  if (raw.status.ok()) result.text = cp932::Decode(raw.bytes);
  return result;
}

FileStatus WriteTextFile(const std::filesystem::path& path, std::u16string_view text) {
  auto bytes = cp932::Encode(text);
  if (!bytes) {
    FileStatus status;
    status.kind = ErrorKind::kUnencodable;
    status.path = path;
    return status;
  }
  return WriteFileAtomically(path, *bytes);
}

// The views point into `text`, which must outlive them. "a\n\nb\n" gives "a", "" and "b"; an empty
// text gives no lines.
std::vector<std::u16string_view> SplitLines(std::u16string_view text) {
  std::vector<std::u16string_view> lines;
  std::size_t start = 0;
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (text[i] == u'\r' || text[i] == u'\n') {
      lines.push_back(text.substr(start, i - start));
      // Steps over the LF of a CR LF so that the pair ends one line. An LF followed by a CR counts
      // as two line ends.
      if (text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
      start = i + 1;
    }
  }
  if (start < n) lines.push_back(text.substr(start));
  return lines;
}

}  // namespace zvk
