// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ProgramPaths.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "common/Text.h"

namespace zvk {

// Finds the directories the programs work with and answers questions about them from the file
// system. The user's data and cache directories come from absolute XDG variables, else from
// HomeDirectory. The queries give false when the system call fails, whatever the reason;
// MakePrivateDirectories reports the failing part and its errno instead.
std::filesystem::path ProgramDirectory() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // Without /proc the working directory stands in; the path is empty if that fails too.
  if (ec) return std::filesystem::current_path(ec);
  return exe.parent_path();
}

std::filesystem::path JoinPath(const std::filesystem::path& dir, std::u16string_view name) {
  std::string d = dir.native();
  std::string n = ToUtf8(name);
  // Joined as strings because path's operator/ would drop dir before an absolute name: "/opt/x"
  // and "/zoveka-installed" give "/opt/x/zoveka-installed".
  if (!n.empty() && n.front() == '/') n.erase(0, 1);
  if (d.empty() || d.back() != '/') d += '/';
  return std::filesystem::path(d + n);
}

std::filesystem::path HomeDirectory() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "/";
}

std::filesystem::path UserDataDirectory() {
  std::filesystem::path base;
  // A relative XDG_DATA_HOME is invalid and to be ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
    base = xdg;
  } else {
    base = HomeDirectory() / ".local" / "share";
  }
  return base / "zoveka";
}

bool IsInstalledProgramDirectory(const std::filesystem::path& program_dir) {
  struct stat st {};
  // lstat does not follow links, so a symbolic link of the marker's name does not count.
  return ::lstat(JoinPath(program_dir, kInstalledMarkerFile).c_str(), &st) == 0 &&
         S_ISREG(st.st_mode);
}

bool OwnedByThisUser(const std::filesystem::path& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && st.st_uid == ::geteuid();
}

std::filesystem::path UserCacheDirectory() {
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && xdg[0] == '/') return xdg;
  return HomeDirectory() / ".cache";
}

bool MayWriteIn(const std::filesystem::path& dir) {
  return ::faccessat(AT_FDCWD, dir.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

FileStatus MakePrivateDirectories(const std::filesystem::path& dir) {
  std::filesystem::path made;
  for (const auto& part : dir.lexically_normal()) {
    made /= part;
    if (part.empty()) continue;  // the end of a trailing "/"
    // Creating first and asking afterwards leaves no gap in which another process could make the
    // directory between check and mkdir.
    if (::mkdir(made.c_str(), 0700) == 0) continue;
    // Saved before stat can overwrite errno.
    const int err = errno;
    struct stat st {};
    // stat follows links, so a link to a directory serves as a part of the way.
    if (err == EEXIST && ::stat(made.c_str(), &st) == 0) {
      if (S_ISDIR(st.st_mode)) continue;
      return FileStatus::FromErrno(ENOTDIR, made);
    }
    return FileStatus::FromErrno(err, made);
  }
  return FileStatus::Ok();
}

}  // namespace zvk
