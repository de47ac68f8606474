// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole-file reads and atomic writes. Every file the programs write goes
// through WriteFileAtomically: a crash or a full disk leaves the old file whole.
// Both deal in regular files only: a FIFO, a device, a socket or a directory
// is refused at once (FileStatus::NotRegularFile), so nothing waits for a
// writer that never comes or reads without end.
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/FileStatus.h"
#include "common/UniqueFd.h"

namespace zvk {

struct ReadResult {
  FileStatus status;
  std::string bytes;
};

// Reads the whole file in one go. A link to a regular file is read as that
// file. A missing file gives a not-found status (IsNotFound()); a file that
// is there but cannot be read (refused, a directory, not a regular file, an
// input/output error) gives any other failure.
ReadResult ReadWholeFile(const std::filesystem::path& path);

// A regular file opened for reading, as ReadWholeFile opens it: without
// waiting, so that a FIFO never blocks; a FIFO, a device, a socket or a
// directory is refused at once (FileStatus::NotRegularFile). Once open,
// reads wait for the disk as usual. `size` is the file's size at the opening.
struct OpenedFile {
  FileStatus status;
  UniqueFd fd{-1};
  std::uint64_t size = 0;
  // The file as it was at the opening, also when it was refused for being
  // no regular file; all zero when it could not be looked at.
  struct stat info {};
  // Refused for being no regular file: a FIFO, a device, a socket or a directory.
  bool NotRegular() const { return info.st_mode != 0 && !S_ISREG(info.st_mode); }
};
OpenedFile OpenRegularFile(const std::filesystem::path& path);

// Where a write to `path` lands: `path` itself, or, when it is a symbolic
// link, the end of its chain of links (for a dangling link the path its last
// link names, relative links taken from the link's own directory). Links in
// the directories on the way are left to the system. A loop, or a chain too
// long to follow, fails with ELOOP (status.path is `path`).
struct WriteTarget {
  FileStatus status;
  std::filesystem::path path;
};
WriteTarget ResolveWriteTarget(const std::filesystem::path& path);

// Writes `bytes` to a temporary file beside the write target of `path` (see
// ResolveWriteTarget), flushes it to the disk and renames it over the target:
// a symbolic link stays a link and its target gets the new content. Keeps
// the old file's permission bits. A target that is there but is no regular
// file is refused, and so is a loop of links. A failure's status names `path`.
//
// The temporary file is ".<target name>.XXXXXX" (six letters or digits); its
// writer holds an flock on it from its creation to the rename. Each write
// first removes the temporaries of its target that no writer holds any
// more, i.e. those a killed or crashed writer left behind (see
// RemoveStaleTemporaries).
FileStatus WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// WriteFileAtomically in two steps: the file is written and flushed beside
// its target first and put in place later. Two files that speak of each
// other (the history and the list of logs whose records it holds) are both
// staged before either replaces its old file, so a crash between the two
// renames is all but impossible. A staged file never put in place is
// removed when the object goes.
class StagedFile {
 public:
  StagedFile() = default;
  ~StagedFile();
  StagedFile(StagedFile&& other) noexcept;
  StagedFile& operator=(StagedFile&& other) noexcept;
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  static StagedFile Write(const std::filesystem::path& path, std::string_view bytes);
  // Encodes `text` to CP932 first (ErrorKind::kUnencodable when it cannot).
  static StagedFile WriteText(const std::filesystem::path& path, std::u16string_view text);

  // `next` goes in place right after this file (and after the files put
  // after it before), and only when they went in place: files that speak of
  // one another in that order. Put after nothing (a default object), `next`
  // simply takes its place.
  void Then(StagedFile next);

  // Whether the writing and flushing went well, of this file and of those
  // to go after it: the first failure, which names its path.
  FileStatus status() const;
  // Renames the staged file over its target, then those put after it, and
  // makes the renames durable. Returns status(): a failed stage its status,
  // nothing staged (a default object) ok.
  FileStatus PutInPlace();
  // Puts `first` in place and, only if that went well, `second` right after
  // it (a default object: nothing); the renames come before the slower
  // flushes of the directories. Returns first's outcome; second's is its
  // status.
  static FileStatus PutInPlace(StagedFile& first, StagedFile& second);

 private:
  void Discard();
  // The renames of this file and those after it; the directories are
  // flushed by MakeDurable.
  FileStatus Rename();
  FileStatus RenameThis();
  void MakeDurable() const;

  FileStatus status_;
  std::filesystem::path path_;
  std::filesystem::path target_;
  std::filesystem::path temporary_;
  int fd_ = -1;  // held, with its flock, until put in place
  std::unique_ptr<StagedFile> next_;
};

// Removes from `directory` the temporary files WriteFileAtomically makes for
// `file_name` (".<file_name>.XXXXXX", exactly six characters of A-Z, a-z,
// 0-9) that are regular files of this user and whose writer has gone: the
// flock its writer holds can be taken. A temporary being written is kept.
// Errors are passed over. Returns how many were removed.
int RemoveStaleTemporaries(const std::filesystem::path& directory, std::string_view file_name);

// The same rule for the temporaries of another writer that holds an flock on
// its temporary until the rename: those named `prefix` followed by exactly
// `suffix_length` letters and digits.
int RemoveStaleTemporaries(const std::filesystem::path& directory, std::string_view prefix,
                           std::size_t suffix_length);

// Reads a CP932 text file and decodes it.
struct TextReadResult {
  FileStatus status;
  std::u16string text;
};
TextReadResult ReadTextFile(const std::filesystem::path& path);

// Encodes `text` to CP932 and writes it atomically. A character CP932 cannot
// hold fails the write (ErrorKind::kUnencodable); nothing is written then.
FileStatus WriteTextFile(const std::filesystem::path& path, std::u16string_view text);

// Splits text into lines at CR LF, CR or LF. A line end after the last line
// gives no extra empty line.
std::vector<std::u16string_view> SplitLines(std::u16string_view text);

}  // namespace zvk
