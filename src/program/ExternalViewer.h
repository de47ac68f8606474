// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program that opens a log instead of the built-in viewer, stored as
// [File] Editor.
#include <string>
#include <string_view>

#include "common/FileStatus.h"

namespace zvk {

class Settings;

// Its program path, whole; empty for the built-in viewer.
std::u16string ReadExternalViewer(const Settings& settings);
FileStatus WriteExternalViewer(Settings& settings, std::u16string_view program);

}  // namespace zvk
