// SPDX-License-Identifier: GPL-3.0-or-later
// Where "Original" keeps the history: the program's directory when the user
// may write there, else the user's data directory; and the history an
// earlier version left in the program's directory, carried over once.
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ProgramPaths.h"
#include "common/Text.h"
#include "history/SaveDirectory.h"
#include "program/SaveDestination.h"
#include "support/BoundedChild.h"
#include "support/FileBytes.h"
#include "support/RecordingUserInterface.h"
#include "support/TempDir.h"

namespace zvk {
namespace {

namespace fs = std::filesystem;

// Sets or unsets an environment variable for the length of a scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

mode_t ModeOf(const fs::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return 0;
  return st.st_mode & 07777;
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

TEST(DataDirectory, FollowsXdgDataHomeWhenItIsAnAbsolutePath) {
  struct Case {
    const char* xdg_data_home;  // nullptr: unset
    const char* expected;
  } cases[] = {
      {"/srv/data", "/srv/data/zoveka"},
      {nullptr, "/home/u/.local/share/zoveka"},
      {"", "/home/u/.local/share/zoveka"},
      {"relative/data", "/home/u/.local/share/zoveka"},  // invalid: ignored
  };
  ScopedEnv home("HOME", "/home/u");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xdg_data_home ? c.xdg_data_home : "(unset)");
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg_data_home);
    EXPECT_EQ(UserDataDirectory(), fs::path(c.expected));
  }
}

TEST(DataDirectory, MissingDirectoriesAreMadePrivate) {
  test::TempDir dir;
  const fs::path data = dir / "share" / "deeper" / "zoveka";
  ASSERT_TRUE(MakePrivateDirectories(data).ok());
  EXPECT_EQ(ModeOf(data), 0700u);
  EXPECT_EQ(ModeOf(dir / "share" / "deeper"), 0700u);
  // One already there is left as it is.
  fs::permissions(data, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  EXPECT_TRUE(MakePrivateDirectories(data).ok());
  EXPECT_EQ(ModeOf(data), 0750u);
  // A file on the way is no directory.
  WriteFile(dir / "file", "x");
  EXPECT_FALSE(MakePrivateDirectories(dir / "file" / "zoveka").ok());
}

// The rule by the effective ids: root may write anywhere, so the cases of
// an unwritable program directory run as "nobody" in a child process.
class OriginalDirectory : public testing::Test {
 protected:
  void SetUp() override {
    const passwd* pw = ::getpwnam("nobody");
    if (!pw || ::geteuid() != 0) GTEST_SKIP() << "needs root and the user nobody";
    nobody_uid_ = pw->pw_uid;
    nobody_gid_ = pw->pw_gid;
    // The test's directory: searchable by all, its program directory root's.
    fs::permissions(dir_.path(), fs::perms::owner_all | fs::perms::group_exec |
                                     fs::perms::others_exec | fs::perms::group_read |
                                     fs::perms::others_read);
    fs::create_directory(program_);
    fs::permissions(program_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    fs::create_directory(user_home_);
    ASSERT_EQ(::chown(user_home_.c_str(), nobody_uid_, nobody_gid_), 0);
  }

  // Runs `body` in a child as nobody; its exit code comes back.
  template <class Body>
  int AsNobody(Body body) {
    return test::RunInBoundedChild([&] {
      if (::setgroups(0, nullptr) != 0 || ::setgid(nobody_gid_) != 0 ||
          ::setuid(nobody_uid_) != 0) {
        return 100;
      }
      return body();
    });
  }

  test::TempDir dir_;
  fs::path program_ = dir_ / "lib-zoveka";
  fs::path user_home_ = dir_ / "home";
  uid_t nobody_uid_ = 0;
  gid_t nobody_gid_ = 0;
};

TEST_F(OriginalDirectory, IsTheProgramsDirectoryWhereTheUserMayWriteThere) {
  ScopedEnv home("HOME", user_home_.c_str());
  ScopedEnv xdg("XDG_DATA_HOME", nullptr);
  EXPECT_EQ(OriginalSaveDirectory(program_), program_);
  EXPECT_FALSE(fs::exists(user_home_ / ".local"));  // nothing made then
  EXPECT_EQ(ResolveSaveDirectory(u"Original", OriginalSaveDirectory(program_)), program_);
}

// Installed programs (the marker file in their directory) keep nobody's
// history there, not even that of root, who may write it.
TEST_F(OriginalDirectory, IsTheUsersDataDirectoryForInstalledProgramsWhoeverMayWriteThere) {
  ScopedEnv home("HOME", user_home_.c_str());
  ScopedEnv xdg("XDG_DATA_HOME", nullptr);
  WriteFile(program_ / "zoveka-installed", "installed\n");
  ASSERT_TRUE(MayWriteIn(program_));
  EXPECT_EQ(OriginalSaveDirectory(program_), user_home_ / ".local/share/zoveka");
  EXPECT_EQ(ModeOf(user_home_ / ".local/share/zoveka"), 0700);
  // Only a regular file marks them: a directory of that name is no mark.
  fs::remove(program_ / "zoveka-installed");
  fs::create_directory(program_ / "zoveka-installed");
  EXPECT_EQ(OriginalSaveDirectory(program_), program_);
}

TEST_F(OriginalDirectory, IsTheUsersDataDirectoryWhereTheUserMayNot) {
  struct Case {
    const char* name;
    std::optional<fs::path> xdg_data_home;
    fs::path expected;
  } cases[] = {
      {"XDG_DATA_HOME unset", std::nullopt, user_home_ / ".local/share/zoveka"},
      {"XDG_DATA_HOME set", user_home_ / "xdg", user_home_ / "xdg/zoveka"},
      {"XDG_DATA_HOME relative", fs::path("xdg"), user_home_ / ".local/share/zoveka"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedEnv home("HOME", user_home_.c_str());
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg_data_home ? c.xdg_data_home->c_str() : nullptr);
    const int answer = AsNobody([&] {
      if (OriginalSaveDirectory(program_) != c.expected) return 1;
      // Made on the way, private, and the setting that means it resolves to it.
      if (ModeOf(c.expected) != 0700) return 2;
      if (ResolveSaveDirectory(u"", OriginalSaveDirectory(program_)) != c.expected) return 3;
      return 0;
    });
    EXPECT_EQ(answer, 0);
    fs::remove_all(user_home_ / ".local");
    fs::remove_all(user_home_ / "xdg");
  }
}

// The history an earlier version kept in the program's directory.
class CarryOver : public testing::Test {
 protected:
  test::TempDir dir_;
  fs::path program_ = dir_ / "prog";
  fs::path data_ = dir_ / "data";
  test::RecordingUserInterface ui_;

  void SetUp() override {
    fs::create_directory(program_);
    fs::create_directory(data_);
    WriteFile(program_ / "logdata.zvk", "\"98/05/21\tA.LZH\"\r\n");
    WriteFile(program_ / "ReadFile.zvk", "\"/logs/0521.LOG\"\r\n");
    WriteFile(program_ / "OLD.DLO", "\"split\"\r\n");
    WriteFile(program_ / "lower.dlo", "\"lower\"\r\n");
  }
};

TEST_F(CarryOver, CopiesTheHistoryItsListAndSplitFilesOnceAndKeepsTheOriginals) {
  EXPECT_TRUE(CarryOverOldHistory(program_, data_, ui_));
  for (const char* name : {"logdata.zvk", "ReadFile.zvk", "OLD.DLO", "lower.dlo"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(test::Slurp(data_ / name), test::Slurp(program_ / name));
  }
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_NE(ui_.messages[0].text.find(FromPath(data_)), std::u16string::npos);
  EXPECT_EQ(ui_.messages[0].icon, MessageIcon::kNone);

  // The next start finds its own history: nothing copied, nothing said,
  // even when the old one has changed since.
  WriteFile(program_ / "logdata.zvk", "changed");
  EXPECT_FALSE(CarryOverOldHistory(program_, data_, ui_));
  EXPECT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(test::Slurp(data_ / "logdata.zvk"), "\"98/05/21\tA.LZH\"\r\n");
}

TEST_F(CarryOver, NothingHappensWhenThereIsNothingToCarry) {
  struct Case {
    const char* name;
    std::function<void()> prepare;
    fs::path data_dir;
  } cases[] = {
      {"the data directory has a history", [&] { WriteFile(data_ / "logdata.zvk", "mine"); },
       data_},
      {"no old history", [&] { fs::remove(program_ / "logdata.zvk"); }, data_},
      {"the old history is no regular file",
       [&] {
         fs::remove(program_ / "logdata.zvk");
         fs::create_directory(program_ / "logdata.zvk");
       },
       data_},
      {"the program's directory is the save directory", [] {}, program_},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.prepare();
    EXPECT_FALSE(CarryOverOldHistory(program_, c.data_dir, ui_));
    EXPECT_TRUE(ui_.messages.empty());
    EXPECT_FALSE(fs::exists(data_ / "OLD.DLO"));
    EXPECT_FALSE(fs::exists(data_ / "ReadFile.zvk"));
    fs::remove_all(program_);
    fs::remove_all(data_);
  }
}

// Another user's history is never taken: not from a program directory of
// another user's (root's installed programs), not a file of another user's
// in the user's own directory; and no file already in the data directory is
// replaced, the list of searched logs included.
TEST_F(CarryOver, TakesOnlyTheUsersOwnFilesAndReplacesNothing) {
  const passwd* pw = ::getpwnam("nobody");
  if (!pw || ::geteuid() != 0) GTEST_SKIP() << "needs root and the user nobody";
  struct Case {
    const char* name;
    std::function<void()> prepare;
    bool carried;
    std::vector<std::string> not_copied;
  } cases[] = {
      {"the program directory is another user's",
       [&] { ASSERT_EQ(::chown(program_.c_str(), pw->pw_uid, pw->pw_gid), 0); },
       false,
       {"logdata.zvk", "ReadFile.zvk", "OLD.DLO"}},
      {"the history is another user's",
       [&] { ASSERT_EQ(::chown((program_ / "logdata.zvk").c_str(), pw->pw_uid, pw->pw_gid), 0); },
       false,
       {"logdata.zvk", "ReadFile.zvk", "OLD.DLO"}},
      {"a split file and the list are another user's",
       [&] {
         ASSERT_EQ(::chown((program_ / "OLD.DLO").c_str(), pw->pw_uid, pw->pw_gid), 0);
         ASSERT_EQ(::chown((program_ / "ReadFile.zvk").c_str(), pw->pw_uid, pw->pw_gid), 0);
       },
       true,
       {"ReadFile.zvk", "OLD.DLO"}},
      {"the data directory has its own list",
       [&] { WriteFile(data_ / "ReadFile.zvk", "\"/mine/0601.LOG\"\r\n"); },
       true,
       {"ReadFile.zvk"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(program_);
    fs::remove_all(data_);
    SetUp();
    c.prepare();
    const std::string own_list =
        fs::exists(data_ / "ReadFile.zvk") ? test::Slurp(data_ / "ReadFile.zvk") : "";
    EXPECT_EQ(CarryOverOldHistory(program_, data_, ui_), c.carried);
    EXPECT_EQ(fs::exists(data_ / "logdata.zvk"), c.carried);
    for (const std::string& name : c.not_copied) {
      SCOPED_TRACE(name);
      if (name == "ReadFile.zvk" && !own_list.empty()) {
        EXPECT_EQ(test::Slurp(data_ / name), own_list);
      } else {
        EXPECT_FALSE(fs::exists(data_ / name));
      }
    }
  }
}

TEST_F(CarryOver, ASplitFileAlreadyInTheDataDirectoryIsKept) {
  WriteFile(data_ / "OLD.DLO", "newer");
  fs::remove(program_ / "ReadFile.zvk");  // an old history without its list
  EXPECT_TRUE(CarryOverOldHistory(program_, data_, ui_));
  EXPECT_EQ(test::Slurp(data_ / "OLD.DLO"), "newer");
  EXPECT_FALSE(fs::exists(data_ / "ReadFile.zvk"));
  EXPECT_TRUE(fs::exists(data_ / "logdata.zvk"));
}

// The history never arrives without its list of searched logs: a list that
// cannot be read stops the copy before the history, and the next start
// tries again.
TEST_F(CarryOver, AListThatCannotBeReadStopsItBeforeTheHistory) {
  fs::remove(program_ / "ReadFile.zvk");
  fs::create_directory(program_ / "ReadFile.zvk");
  EXPECT_FALSE(CarryOverOldHistory(program_, data_, ui_));
  EXPECT_FALSE(fs::exists(data_ / "logdata.zvk"));
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].icon, MessageIcon::kStop);
  EXPECT_NE(ui_.messages[0].text.find(u"ReadFile.zvk"), std::u16string::npos);

  fs::remove(program_ / "ReadFile.zvk");
  EXPECT_TRUE(CarryOverOldHistory(program_, data_, ui_));
  EXPECT_TRUE(fs::exists(data_ / "logdata.zvk"));
}

}  // namespace
}  // namespace zvk
