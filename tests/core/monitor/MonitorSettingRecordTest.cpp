// SPDX-License-Identifier: GPL-3.0-or-later
// VESKORA's record of [AutoStart] against the settings file with every entry
// set that ZOVEKA's records are checked against (cli/SettingRecordsTest):
// read, and written back unchanged, it leaves the file as it was.
#include <filesystem>

#include <gtest/gtest.h>

#include "common/Settings.h"
#include "monitor/AutoStart.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace zvk {
namespace {

TEST(MonitorSettingRecord, ReadsTheStoredEntriesAndWritesThemBackAsTheyWere) {
  const std::filesystem::path every_entry =
      std::filesystem::path(ZVK_FIXTURES_DIR) / "PELUMIRA_every_entry.INI";
  const test::TempDir dir;
  const std::filesystem::path path = dir / "PELUMIRA.INI";
  std::filesystem::copy_file(every_entry, path);
  Settings settings(path);
  const MonitorSettings values = ReadMonitorSettings(settings);
  EXPECT_EQ(values.last_search_date, u"12-16-2026");
  EXPECT_EQ(values.start_interval, u"7");
  ASSERT_TRUE(WriteMonitorSettings(settings, values).ok());
  EXPECT_EQ(test::Slurp(path), test::Slurp(every_entry));
}

}  // namespace
}  // namespace zvk
