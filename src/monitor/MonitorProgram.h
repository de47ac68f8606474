// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// VESKORA without its windows: the check at its start, starting ZOVEKA, and
// the interval dialog's OK. The windows call these and show what they keep.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "monitor/AutoStart.h"

namespace zvk {

class ProgramStarter;
class Settings;
class UserMessages;

// ZOVEKA's file in the program's directory, and the name its single-instance
// lock goes by.
inline constexpr std::string_view kMainProgramName = "ZOVEKA";
// VESKORA's own single-instance name.
inline constexpr std::string_view kMonitorProgramName = "VESKORA";

class MonitorProgram {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  MonitorProgram(
      Settings& settings, std::filesystem::path program_dir, UserMessages& ui,
      ProgramStarter& starter, Clock now = [] { return std::chrono::system_clock::now(); });

  // The start-up check: reads LastTimeSearch and NextSpace (kept for the
  // interval dialog) and, once the interval's days have passed since the
  // last search, writes Search = "GO" and tells a running ZOVEKA so, or
  // starts ZOVEKA when none runs or answers. When ZOVEKA cannot be started,
  // Search gets back the value it had.
  AutoStartCheck CheckAutoStart();

  // Starts ZOVEKA from the program's directory. When its file is missing or
  // cannot be run the user is told; either way the program goes on. No
  // search is asked for here.
  void StartMainProgram();

  // What the interval dialog's box shows: NextSpace as last read or set.
  const std::u16string& StartInterval() const { return values_.start_interval; }
  const MonitorSettings& Values() const { return values_; }

  // The interval dialog's OK with the box's text: a text that is not empty
  // becomes the interval (as typed); LastTimeSearch keeps its date, or gets
  // today's when it has none; both are written. A failed write is told.
  void AcceptInterval(std::u16string_view text);

  std::filesystem::path MainProgramPath() const;

 private:
  void TellSettingsNotWritten(const FileStatus& status);
  // A file that is missing or cannot be run is told; other errors are not.
  void TellStartFailure(int error);

  Settings& settings_;
  std::filesystem::path program_dir_;
  UserMessages& ui_;
  ProgramStarter& starter_;
  Clock now_;
  MonitorSettings values_;
};

}  // namespace zvk
