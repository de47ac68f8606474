// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Log files with chosen last-modified times, for the tests of log selection
// and the searched-log list. Times are local, as the programs read them.
#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace zvk::test {

// The local time y-m-d h:mi:s.
inline std::time_t LocalTime(int y, int mo, int d, int h = 12, int mi = 0, int s = 0) {
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  tm.tm_sec = s;
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

inline std::chrono::system_clock::time_point TimePoint(std::time_t t) {
  return std::chrono::system_clock::from_time_t(t);
}

inline void SetModified(const std::filesystem::path& path, std::time_t t) {
  const timespec times[2] = {{t, 0}, {t, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

// Creates (or rewrites) a file and gives it the modified time t.
inline void WriteLog(const std::filesystem::path& path, std::time_t t,
                     const std::string& bytes = "log\r\n") {
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  SetModified(path, t);
}

}  // namespace zvk::test
