// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The programs' version, licence and desktop names, as the build sets them
// (one version for ZOVEKA, VESKORA and zvk: the project's).
#include <string>
#include <string_view>

namespace zvk {

// "2.6".
std::string_view ProgramVersion();

// The names of the programs' desktop entries, without ".desktop": the
// application ids task bars and Wayland compositors match windows by.
std::string_view ZovekaDesktopId();
std::string_view VeskoraDesktopId();

// What `--version` prints: the program's name and version, the copyright
// and the licence, one line each, UTF-8.
std::string VersionText(std::string_view program);

}  // namespace zvk
