// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starting another program: its file is run directly, without a shell, in a
// session of its own, and left to run on its own.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace zvk {

// Starts `program` with its file name as argv[0] and `arguments` after it,
// the environment and working directory of this process, the signal mask
// and dispositions reset to the defaults, and a new session, so that the
// program does not end with this one's terminal or process group. With
// `search_path`, a name without "/" is looked up in PATH. 0 once it runs
// (its id in *pid when asked for); otherwise the errno that tells why it
// could not (ENOENT, EACCES, ENOEXEC, ...).
int StartDetached(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                  bool search_path, pid_t* pid = nullptr);

// Whether a start failed on the file itself (missing, a bad name, not
// allowed, not a program) rather than on the system's resources.
bool IsFileStartError(int error);

}  // namespace zvk
