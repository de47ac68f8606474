// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The warning sound that precedes most caution messages: "Pin2.wav" in the
// program's directory, played to its end before the message is shown.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string_view>

namespace zvk {

inline constexpr std::string_view kWarningSoundFile = "Pin2.wav";

std::filesystem::path WarningSoundPath(const std::filesystem::path& program_dir);

// How long the sound of a RIFF/WAVE file lasts, from its "fmt " and "data"
// chunks (rounded up to whole milliseconds). Nothing when the file cannot be
// read or is not a wave file a player could start: whoever plays it then
// stays silent, and knows how long to wait otherwise.
std::optional<std::chrono::milliseconds> WaveDuration(const std::filesystem::path& path);

}  // namespace zvk
