// SPDX-License-Identifier: GPL-3.0-or-later
// The login start entry VESKORA writes on request: its Exec line for any
// path, switching on and off, and the names it shares with the menu entry.
#include "monitor/LoginStart.h"

#include <filesystem>
#include <fstream>
#include <map>

#include <gtest/gtest.h>

#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace zvk {
namespace {

std::map<std::string, std::string> EntryKeys(const std::string& text) {
  std::map<std::string, std::string> keys;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    if (const auto eq = line.find('='); eq != std::string::npos) {
      keys[line.substr(0, eq)] = line.substr(eq + 1);
    }
    start = end + 1;
  }
  return keys;
}

TEST(MonitorLoginStart, ExecLineForAnyPath) {
  const std::pair<std::string, std::string> cases[] = {
      {"/usr/lib/zoveka/VESKORA", "/usr/lib/zoveka/VESKORA"},
      {"/home/u/my programs/VESKORA", R"("/home/u/my programs/VESKORA")"},
      {"/opt/100%/VESKORA", "/opt/100%%/VESKORA"},
      // Inside quotes "$", "`", "\"" and "\\" take a backslash; the value
      // then doubles every backslash.
      {R"(/a b/$x`y"z\w)", R"("/a b/\\$x\\`y\\"z\\\\w")"},
      {"/a;b/V", R"("/a;b/V")"},
      {"/日本語/VESKORA", "/日本語/VESKORA"},
  };
  for (const auto& [path, exec] : cases) EXPECT_EQ(DesktopExecProgram(path), exec) << path;
}

TEST(MonitorLoginStart, SwitchedOnAndOff) {
  test::TempDir dir;
  const auto entry = LoginStartEntryPath(dir.path());
  EXPECT_EQ(entry, dir / "autostart" / "veskora.desktop");
  EXPECT_FALSE(IsLoginStartOn(entry));
  EXPECT_TRUE(SetLoginStart(entry, false, "/x/VESKORA").ok()) << "nothing to remove";

  ASSERT_TRUE(SetLoginStart(entry, true, "/opt/my apps/VESKORA").ok());
  EXPECT_TRUE(IsLoginStartOn(entry));
  const auto keys = EntryKeys(test::Slurp(entry));
  EXPECT_EQ(keys.at("Exec"), R"("/opt/my apps/VESKORA")");
  // Once the program is gone (a package purged) the entry does nothing.
  EXPECT_EQ(keys.at("TryExec"), "/opt/my apps/VESKORA");
  EXPECT_EQ(keys.at("Type"), "Application");

  ASSERT_TRUE(SetLoginStart(entry, false, "/opt/my apps/VESKORA").ok());
  EXPECT_FALSE(std::filesystem::exists(entry));
  EXPECT_FALSE(IsLoginStartOn(entry));
}

// An installed VESKORA's entry names the link in PREFIX/bin, which the
// package owns, when that leads to it; any other place its own program.
TEST(MonitorLoginStart, ProgramTheEntryStarts) {
  namespace fs = std::filesystem;
  test::TempDir dir;
  const fs::path installed = dir / "usr" / "lib" / "zoveka";
  const fs::path unlinked = dir / "opt" / "lib" / "zoveka";
  const fs::path elsewhere = dir / "other" / "lib" / "zoveka";
  const fs::path build = dir / "build" / "bin";
  for (const fs::path& d : {installed, unlinked, elsewhere, build}) {
    fs::create_directories(d);
    std::ofstream(d / "VESKORA") << "x";
  }
  fs::create_directories(dir / "usr" / "bin");
  fs::create_symlink("../lib/zoveka/VESKORA", dir / "usr" / "bin" / "VESKORA");
  fs::create_directories(dir / "other" / "bin");
  fs::create_symlink(build / "VESKORA", dir / "other" / "bin" / "VESKORA");

  const std::pair<fs::path, fs::path> cases[] = {
      {installed, dir / "usr" / "bin" / "VESKORA"},
      {unlinked, unlinked / "VESKORA"},    // no link in opt/bin
      {elsewhere, elsewhere / "VESKORA"},  // the link leads to another VESKORA
      {build, build / "VESKORA"},
  };
  for (const auto& [program_dir, program] : cases) {
    EXPECT_EQ(LoginStartProgram(program_dir), program) << program_dir;
  }
}

// Desktops switch an entry off inside it rather than removing it.
TEST(MonitorLoginStart, EntrySwitchedOffInside) {
  test::TempDir dir;
  const auto entry = dir / "veskora.desktop";
  const std::pair<std::string, bool> cases[] = {
      {"[Desktop Entry]\nExec=VESKORA\n", true},
      {"[Desktop Entry]\nExec=VESKORA\nHidden=true\n", false},
      {"[Desktop Entry]\r\nHidden = true\r\n", false},
      {"[Desktop Entry]\nX-GNOME-Autostart-enabled=false\n", false},
      {"[Desktop Entry]\nHidden=false\nX-GNOME-Autostart-enabled=true\n", true},
      {"[Desktop Entry]\nExec=VESKORA\n[Desktop Action x]\nHidden=true\n", true},
  };
  for (const auto& [text, on] : cases) {
    std::ofstream(entry, std::ios::binary | std::ios::trunc) << text;
    EXPECT_EQ(IsLoginStartOn(entry), on) << text;
  }
}

TEST(MonitorLoginStart, PathWithALineBreakIsRefused) {
  test::TempDir dir;
  const auto entry = LoginStartEntryPath(dir.path());
  EXPECT_FALSE(LoginStartEntryText("/a\nExec=evil/VESKORA"));
  EXPECT_FALSE(SetLoginStart(entry, true, "/a\nExec=evil/VESKORA").ok());
  EXPECT_FALSE(std::filesystem::exists(entry));
}

// The entry carries the names and icon of VESKORA's menu entry.
TEST(MonitorLoginStart, NamesMatchTheMenuEntry) {
  const auto menu_entry =
      std::filesystem::path(ZVK_FIXTURES_DIR) / ".." / ".." / "data" / "org.zoveka.Veskora.desktop";
  const auto installed = EntryKeys(test::Slurp(menu_entry));
  const auto login = EntryKeys(*LoginStartEntryText("/usr/lib/zoveka/VESKORA"));
  ASSERT_FALSE(installed.empty()) << menu_entry;
  for (const char* key : {"Name", "Name[ja]", "Comment", "Comment[ja]", "Icon", "Type"}) {
    EXPECT_EQ(login.at(key), installed.at(key)) << key;
  }
}

}  // namespace
}  // namespace zvk
