// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ProgramPaths.h"

#include <cerrno>
#include <cstdlib>

#include <gtest/gtest.h>

#include "common/CommonTexts.h"
#include "common/Settings.h"
#include "history/SaveDirectory.h"

namespace zvk {
namespace {

TEST(ProgramPaths, SaveDirectoryFromTheSetting) {
  const std::filesystem::path prog = "/opt/zoveka";
  EXPECT_EQ(ResolveSaveDirectory(u"", prog), prog);
  EXPECT_EQ(ResolveSaveDirectory(u"Original", prog), prog);
  EXPECT_EQ(ResolveSaveDirectory(u"/data/Original", prog), "/data/Original");
  EXPECT_EQ(ResolveSaveDirectory(u"/", prog), "/");
  EXPECT_EQ(JoinPath("/", u"/logdata.zvk"), "/logdata.zvk");
  EXPECT_EQ(JoinPath("/data/ログ", u"/ReadFile.zvk"), "/data/ログ/ReadFile.zvk");
  EXPECT_EQ(JoinPath("/data/", u"x.DLO"), "/data/x.DLO");
}

TEST(ProgramPaths, SettingsFileFollowsTheXdgConfigDirectory) {
  const char* old_xdg = std::getenv("XDG_CONFIG_HOME");
  const std::string saved = old_xdg ? old_xdg : "";
  ::setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
  EXPECT_EQ(DefaultSettingsPath(), "/tmp/cfg/PELUMIRA.INI");
  ::setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: ignored
  ::setenv("HOME", "/home/u", 1);
  EXPECT_EQ(DefaultSettingsPath(), "/home/u/.config/PELUMIRA.INI");
  if (old_xdg)
    ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else
    ::unsetenv("XDG_CONFIG_HOME");
}

TEST(ProgramPaths, ErrorsMapToTheFourMessages) {
  struct Case {
    int err;
    int number;
    std::u16string_view text;
  } cases[] = {
      {ENOENT, 53, msg::kFileNotFound}, {ENOTDIR, 76, msg::kFileNotFound},
      {EACCES, 75, msg::kFileInUse},    {EBUSY, 75, msg::kFileInUse},
      {EIO, 57, msg::kDeviceIo},        {ENOSPC, 71, msg::kCheckDisk},
      {ENOMEDIUM, 71, msg::kCheckDisk},
  };
  for (const auto& c : cases) {
    FileStatus s = FileStatus::FromErrno(c.err, "/");
    EXPECT_EQ(s.ClassicErrorNumber(), c.number) << c.err;
    EXPECT_EQ(msg::ForError(s.kind), c.text) << c.err;
  }
  // ENOENT under a missing directory is "path not found".
  EXPECT_EQ(FileStatus::FromErrno(ENOENT, "/no/such/dir/file").ClassicErrorNumber(), 76);
}

}  // namespace
}  // namespace zvk
