// SPDX-License-Identifier: GPL-3.0-or-later
// The lock that keeps two writers off one file: another holder, from another
// process or the same one, is refused or waited for; the lock file goes with
// its holder; a lock file that is not a regular file of the user's is never
// taken for a lock.
#include "common/FileLock.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace zvk {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A child process that holds `path` (as a second program would) until it
// is told to let go through its pipe, or is killed.
struct OtherHolder {
  pid_t pid = -1;
  int go = -1;
  explicit OtherHolder(const fs::path& path) {
    int ready[2];
    int let_go[2];
    if (::pipe(ready) != 0 || ::pipe(let_go) != 0) std::abort();
    pid = ::fork();
    if (pid == 0) {
      ::close(let_go[1]);
      ::close(ready[0]);
      FileLock lock = FileLock::Try(path);
      const char held = lock.Held() ? 'y' : 'n';
      (void)!::write(ready[1], &held, 1);
      char c = 0;
      (void)!::read(let_go[0], &c, 1);
      lock.Release();
      ::_exit(0);
    }
    ::close(ready[1]);
    ::close(let_go[0]);
    go = let_go[1];
    char held = 0;
    EXPECT_EQ(::read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');
    ::close(ready[0]);
  }
  void LetGo() {
    if (pid < 0) return;
    ::close(go);
    int status = 0;
    ::waitpid(pid, &status, 0);
    pid = -1;
  }
  void Kill() {
    if (pid < 0) return;
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(go);
    pid = -1;
  }
  ~OtherHolder() { LetGo(); }
};

TEST(FileLock, AnotherHolderIsRefusedUntilItLetsGo) {
  test::TempDir dir;
  const fs::path path = dir / "logdata.zvk.lock";
  OtherHolder other(path);
  FileLock refused = FileLock::Try(path);
  EXPECT_EQ(refused.state(), FileLock::State::kBusy);
  // A second holder in the same process is refused as well.
  other.LetGo();
  FileLock first = FileLock::Try(path);
  ASSERT_TRUE(first.Held());
  EXPECT_EQ(FileLock::Try(path).state(), FileLock::State::kBusy);

  struct stat st {};
  ASSERT_EQ(::lstat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // Let go, the lock file is gone and the lock free.
  first.Release();
  EXPECT_FALSE(fs::exists(path));
  EXPECT_TRUE(FileLock::Try(path).Held());
}

TEST(FileLock, AKilledHolderLeavesAFileThatIsFreeToTake) {
  test::TempDir dir;
  const fs::path path = dir / "a.lock";
  OtherHolder other(path);
  other.Kill();
  EXPECT_TRUE(fs::exists(path));
  EXPECT_TRUE(FileLock::Try(path).Held());
}

// A holder that lets go removes its lock file; whoever waited on that file
// must then take the new one, never the removed one beside a third holder.
TEST(FileLock, AWaiterGetsTheLockAfterTheHolderRemovedItsFile) {
  test::TempDir dir;
  const fs::path path = dir / "a.lock";
  OtherHolder other(path);
  bool told = false;
  FileLock::Waiting waiting{.patience = 5s, .notice = 0ms, .waiting_long = [&] {
                              told = true;
                              other.LetGo();
                            }};
  FileLock lock = FileLock::Wait(path, waiting);
  EXPECT_TRUE(told);
  ASSERT_TRUE(lock.Held());
  EXPECT_EQ(FileLock::Try(path).state(), FileLock::State::kBusy);
  // The name leads to the file held.
  struct stat by_name {};
  ASSERT_EQ(::lstat(path.c_str(), &by_name), 0);
  // A raw flock on the file by its name conflicts with the one held.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  EXPECT_NE(::flock(fd, LOCK_EX | LOCK_NB), 0);
  ::close(fd);
}

TEST(FileLock, AWaitHasAnEnd) {
  test::TempDir dir;
  const fs::path path = dir / "a.lock";
  OtherHolder other(path);
  int told = 0;
  const auto start = std::chrono::steady_clock::now();
  FileLock lock =
      FileLock::Wait(path, {.patience = 150ms, .notice = 50ms, .waiting_long = [&] { ++told; }});
  EXPECT_EQ(lock.state(), FileLock::State::kBusy);
  EXPECT_EQ(told, 1);
  EXPECT_GE(std::chrono::steady_clock::now() - start, 150ms);
}

TEST(FileLock, ALockFileThatIsNotTheUsersOwnRegularFileIsRefused) {
  const passwd* nobody = ::getpwnam("nobody");
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> prepare;
    bool unsafe;
  } cases[] = {
      {"a link to a file of the user's",
       [](const fs::path& l) {
         std::ofstream(l.parent_path() / "target") << "";
         fs::create_symlink("target", l);
       },
       true},
      {"a dangling link", [](const fs::path& l) { fs::create_symlink("nowhere", l); }, true},
      {"a FIFO", [](const fs::path& l) { ::mkfifo(l.c_str(), 0600); }, true},
      {"a directory", [](const fs::path& l) { fs::create_directory(l); }, false},
      {"another user's file",
       [nobody](const fs::path& l) {
         std::ofstream(l) << "";
         ::chmod(l.c_str(), 0666);
         if (nobody && ::chown(l.c_str(), nobody->pw_uid, nobody->pw_gid) != 0) std::abort();
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (std::string(c.name) == "another user's file" && (::geteuid() != 0 || !nobody)) continue;
    test::TempDir dir;
    const fs::path path = dir / "a.lock";
    c.prepare(path);
    const FileLock lock = FileLock::Try(path);
    EXPECT_EQ(lock.state(), FileLock::State::kFailed);
    EXPECT_EQ(lock.Unsafe(), c.unsafe);
    EXPECT_EQ(lock.failure().path, path);
    // What was there stays.
    EXPECT_TRUE(fs::exists(fs::symlink_status(path)));
    if (std::string(c.name).starts_with("a link")) {
      EXPECT_EQ(fs::file_size(dir / "target"), 0u);
    }
  }
}

}  // namespace
}  // namespace zvk
