// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// zvk's error lines for files it could not read or write. The reason is the
// shared message where that fits; where it would mislead (a part of the
// path that is no directory, a loop of links, a directory or a FIFO given
// as a file, a file too large for the memory) zvk says what it is.
#include <filesystem>
#include <string>
#include <string_view>

#include "common/FileStatus.h"

namespace zvk::cli {

std::u16string_view FailureReason(const FileStatus& status);

// What a read that ran out of memory is told as: a read failure of `path`.
FileStatus OutOfMemory(const std::filesystem::path& path);

// "PATH: REASON", the path shown escaped.
std::string PathFailure(const FileStatus& status);

// "WHAT「PATH」 REASON" on one line, the path shown escaped.
std::string FileFailure(std::u16string_view what, const FileStatus& status);

}  // namespace zvk::cli
