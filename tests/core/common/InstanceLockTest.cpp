// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/InstanceLock.h"

#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "common/Text.h"
#include "support/TempDir.h"

namespace zvk {
namespace {

namespace fs = std::filesystem;

const std::string kUid = std::to_string(::geteuid());

TEST(InstanceLock, SecondHolderIsRefusedUntilTheFirstLetsGo) {
  test::TempDir dir;
  ::setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
  {
    InstanceLock first("zvk-test");
    ASSERT_TRUE(first.Acquired());
    // Another process (a second start) is refused.
    pid_t child = ::fork();
    if (child == 0) {
      InstanceLock second("zvk-test");
      ::_exit(second.state() == InstanceLock::State::kHeld ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  InstanceLock again("zvk-test");
  EXPECT_TRUE(again.Acquired());
}

// The runtime directory is used only when nobody else may make a name in
// it; otherwise (none, /tmp, another user's after su) the lock goes to a
// private directory in the user's own cache directory, which no other user
// can take first.
TEST(InstanceLock, LockIsInARuntimeDirectoryOfTheUsersOwn) {
  test::TempDir dir;
  test::TempDir cache;
  ::setenv("XDG_CACHE_HOME", (cache / "cache").c_str(), 1);
  const fs::path fallback = cache / "cache" / ("zoveka-" + kUid) / ("ZOVEKA-" + kUid + ".lock");
  const fs::path own = dir / ("ZOVEKA-" + kUid + ".lock");
  struct Case {
    const char* name;
    const char* runtime;  // nullptr: unset
    fs::perms mode;
    fs::path expected;
  } cases[] = {
      {"the session's own (0700)", dir.path().c_str(), fs::perms::owner_all, own},
      {"readable by others (0755)", dir.path().c_str(),
       fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
           fs::perms::others_read | fs::perms::others_exec,
       own},
      {"open to others (0777)", dir.path().c_str(), fs::perms::all, fallback},
      {"shared /tmp", "/tmp", fs::perms::owner_all, fallback},
      {"none", nullptr, fs::perms::owner_all, fallback},
      {"relative", "run", fs::perms::owner_all, fallback},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::permissions(dir.path(), c.mode);
    if (c.runtime) {
      ::setenv("XDG_RUNTIME_DIR", c.runtime, 1);
    } else {
      ::unsetenv("XDG_RUNTIME_DIR");
    }
    EXPECT_EQ(InstanceLock::PathFor("ZOVEKA"), c.expected);
  }
  fs::permissions(dir.path(), fs::perms::owner_all);
  // The fallback and the cache directory above it are the user's alone.
  struct stat st {};
  ASSERT_EQ(::lstat(fallback.parent_path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  ::unsetenv("XDG_CACHE_HOME");
}

// The private directory is used only when it is a real directory of the
// user's that nobody else may use.
TEST(InstanceLock, PrivateDirectoryIsRefusedUnlessItIsTheUsersAlone) {
  const passwd* nobody = ::getpwnam("nobody");
  struct Case {
    const char* name;
    std::function<void(const fs::path& dir)> prepare;
    bool ok;
  } cases[] = {
      {"missing: made", [](const fs::path&) {}, true},
      {"the user's own, 0700",
       [](const fs::path& d) {
         fs::create_directory(d);
         fs::permissions(d, fs::perms::owner_all);
       },
       true},
      {"open to all (0777)",
       [](const fs::path& d) {
         fs::create_directory(d);
         fs::permissions(d, fs::perms::all);
       },
       false},
      {"readable by the group (0740)",
       [](const fs::path& d) {
         fs::create_directory(d);
         fs::permissions(d, fs::perms::owner_all | fs::perms::group_read);
       },
       false},
      {"a link to a directory of the user's",
       [](const fs::path& d) {
         fs::create_directory(d.parent_path() / "elsewhere");
         fs::permissions(d.parent_path() / "elsewhere", fs::perms::owner_all);
         fs::create_directory_symlink("elsewhere", d);
       },
       false},
      {"a file", [](const fs::path& d) { std::ofstream(d) << "x"; }, false},
      {"another user's",
       [nobody](const fs::path& d) {
         fs::create_directory(d);
         if (nobody && ::chown(d.c_str(), nobody->pw_uid, nobody->pw_gid) != 0) std::abort();
       },
       ::geteuid() != 0 || !nobody},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir base;
    c.prepare(base / ("zoveka-" + kUid));
    fs::path dir;
    const FileStatus status = InstanceLock::PrivateRuntimeDirectory(base.path(), dir);
    EXPECT_EQ(dir, base / ("zoveka-" + kUid));
    EXPECT_EQ(status.ok(), c.ok);
    if (c.ok) {
      struct stat st {};
      ASSERT_EQ(::lstat(dir.c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 0777, 0700u);
    }
  }
}

// A lock file that cannot be opened, or that another user made, is an
// error the program reports, never taken for a running instance.
TEST(InstanceLock, ALockFileThatCannotBeTakenIsAnError) {
  const passwd* nobody = ::getpwnam("nobody");
  struct Case {
    const char* name;
    std::function<void(const fs::path& lock)> prepare;
  } cases[] = {
      {"a directory at its name", [](const fs::path& l) { fs::create_directory(l); }},
      {"a link at its name",
       [](const fs::path& l) {
         std::ofstream(l.parent_path() / "target") << "";
         fs::create_symlink("target", l);
       }},
      {"another user's file",
       [nobody](const fs::path& l) {
         std::ofstream(l) << "";
         if (nobody && ::chown(l.c_str(), nobody->pw_uid, nobody->pw_gid) != 0) {
           ADD_FAILURE() << "chown " << l;
         }
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (std::string(c.name) == "another user's file" && (::geteuid() != 0 || !nobody)) continue;
    test::TempDir dir;
    ::setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
    const fs::path lock = InstanceLock::PathFor("zvk-test");
    c.prepare(lock);
    InstanceLock taken("zvk-test");
    EXPECT_EQ(taken.state(), InstanceLock::State::kFailed);
    EXPECT_NE(taken.FailureText().find(FromPath(lock)), std::u16string::npos)
        << ToUtf8(taken.FailureText());
  }
}

}  // namespace
}  // namespace zvk
