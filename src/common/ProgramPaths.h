// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "common/FileStatus.h"

namespace zvk {

// The directory of the running executable: "the program's directory".
std::filesystem::path ProgramDirectory();

// The file an installation puts into the installed programs' directory
// (`cmake --install`, the Debian package); a build tree or a copy of its
// programs has none.
inline constexpr std::u16string_view kInstalledMarkerFile = u"/zoveka-installed";

// Whether `program_dir` holds installed programs (the marker file is there):
// their directory is the system's, never a user's save directory, whoever
// may write it.
bool IsInstalledProgramDirectory(const std::filesystem::path& program_dir);

// Whether `path` (not followed when it is a link) belongs to this process's
// effective user.
bool OwnedByThisUser(const std::filesystem::path& path);

// directory + "/" + name, without doubling a "/" at the end of directory.
std::filesystem::path JoinPath(const std::filesystem::path& dir, std::u16string_view name);

// $HOME, else the user's entry in the password database, else "/".
std::filesystem::path HomeDirectory();

// The user's own directory for the programs' data: $XDG_DATA_HOME/zoveka,
// or ~/.local/share/zoveka when XDG_DATA_HOME is unset, empty or not an
// absolute path.
std::filesystem::path UserDataDirectory();

// The user's cache directory: $XDG_CACHE_HOME, or ~/.cache when it is
// unset, empty or not an absolute path.
std::filesystem::path UserCacheDirectory();

// Whether this process, by its effective user and group ids, may create and
// replace files in `dir` (write and search permission on it).
bool MayWriteIn(const std::filesystem::path& dir);

// Makes `dir` and each of its missing parents with mode 0700. A directory
// already there is left as it is. A part of the way that is no directory
// fails with ENOTDIR.
FileStatus MakePrivateDirectories(const std::filesystem::path& dir);

}  // namespace zvk
