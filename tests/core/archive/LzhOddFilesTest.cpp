// SPDX-License-Identifier: GPL-3.0-or-later
// Archives among odd files: a FIFO at the archive's name is refused at once
// (nothing waits for a writer), and the temporaries a killed packing or
// extraction left are removed by the next one, unless someone holds them.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "archive/ArchiveWriter.h"
#include "archive/Extract.h"
#include "common/Text.h"
#include "common/UniqueFd.h"
#include "support/ArchiveFiles.h"
#include "support/BoundedChild.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace zvk::lzh {
namespace {

TEST(LzhOddFiles, AFifoAsTheArchiveIsRefusedWithoutWaiting) {
  test::TempDir dir;
  const std::filesystem::path fifo = dir / "ARC.LZH";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  test::PutFile(dir / "A.LOG", "a\r\n");
  // Each in a child that an alarm ends: a blocking open fails the test
  // instead of hanging it. The exit code is the error's kind.
  auto kind_of = [](const ArchiveError& e) {
    return e.kind == ArchiveErrorKind::kFileAccess && !e.file.ok() ? 0 : 1;
  };
  EXPECT_EQ(test::RunInBoundedChild([&] { return kind_of(ListArchive(fifo).error); }), 0);
  EXPECT_EQ(
      test::RunInBoundedChild([&] { return kind_of(ExtractArchive(fifo, dir / "out").error); }), 0);
  EXPECT_EQ(
      test::RunInBoundedChild([&] { return kind_of(AddToArchive(fifo, {dir / "A.LOG"}).error); }),
      0);
  EXPECT_EQ(test::RunInBoundedChild(
                [&] { return kind_of(CheckArchiveHolds(fifo, {dir / "A.LOG"}).error); }),
            0);
  struct stat st {};
  ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_FALSE(std::filesystem::exists(dir / "out"));
}

// A directory holding a stale temporary, one being written (its lock held
// through another open file description) and names that only look alike.
struct Leftovers {
  std::filesystem::path dir;
  UniqueFd held{-1};

  explicit Leftovers(std::filesystem::path where) : dir(std::move(where)) {
    std::filesystem::create_directories(dir);
    test::PutFile(dir / ".zvk-stale00001", std::string(5000, 'x'));
    test::PutFile(dir / ".zvk-held000001", "being written");
    held = UniqueFd(::open((dir / ".zvk-held000001").c_str(), O_RDONLY | O_CLOEXEC));
    EXPECT_EQ(::flock(held.get(), LOCK_EX | LOCK_NB), 0);
    test::PutFile(dir / ".zvk-short", "not ours");
    test::PutFile(dir / ".zvk-toolong00001", "not ours");
    test::PutFile(dir / "zvk-notdotted", "not ours");
    std::filesystem::create_directory(dir / ".zvk-adirectory");
  }
  std::set<std::string> Expected(std::set<std::string> more) const {
    more.insert(
        {".zvk-held000001", ".zvk-short", ".zvk-toolong00001", "zvk-notdotted", ".zvk-adirectory"});
    return more;
  }
};

TEST(LzhOddFiles, PackingAndExtractingRemoveStaleTemporaries) {
  test::TempDir dir;
  test::PutFile(dir / "A.LOG", "a\r\n");

  Leftovers archive_dir(dir / "arc");
  ASSERT_TRUE(AddToArchive(archive_dir.dir / "ARC.LZH", {dir / "A.LOG"}).ok());
  EXPECT_EQ(test::DirectoryNames(archive_dir.dir), archive_dir.Expected({"ARC.LZH"}));

  Leftovers dest(dir / "out");
  ASSERT_TRUE(ExtractArchive(archive_dir.dir / "ARC.LZH", dest.dir).ok());
  EXPECT_EQ(test::DirectoryNames(dest.dir), dest.Expected({"A.LOG"}));

  // Once its writer lets go, the next one takes it.
  dest.held = UniqueFd(-1);
  ASSERT_TRUE(ExtractArchive(archive_dir.dir / "ARC.LZH", dest.dir).ok());
  EXPECT_FALSE(std::filesystem::exists(dest.dir / ".zvk-held000001"));
}

TEST(LzhOddFiles, ATemporaryHeldByAnotherProcessIsKept) {
  test::TempDir dir;
  test::PutFile(dir / "A.LOG", "a\r\n");
  const std::filesystem::path temp = dir / ".zvk-child00001";
  test::PutFile(temp, "being written");
  int to_child[2];  // closed by the parent when the child may let go
  int from_child[2];
  ASSERT_EQ(::pipe(to_child), 0);
  ASSERT_EQ(::pipe(from_child), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(to_child[1]);
    ::close(from_child[0]);
    ::alarm(10);  // never outlives a failed test
    const int fd = ::open(temp.c_str(), O_RDONLY);
    char c = ::flock(fd, LOCK_EX) == 0 ? 'y' : 'n';
    (void)!::write(from_child[1], &c, 1);
    (void)!::read(to_child[0], &c, 1);  // until the parent is done
    ::_exit(0);
  }
  char locked = 0;
  ASSERT_EQ(::read(from_child[0], &locked, 1), 1);
  EXPECT_EQ(locked, 'y');
  EXPECT_TRUE(AddToArchive(dir / "ARC.LZH", {dir / "A.LOG"}).ok());
  EXPECT_TRUE(std::filesystem::exists(temp));
  ::close(to_child[1]);  // the child's read ends
  ::waitpid(child, nullptr, 0);
  EXPECT_TRUE(AddToArchive(dir / "ARC.LZH", {dir / "A.LOG"}).ok());
  EXPECT_FALSE(std::filesystem::exists(temp));
  for (int fd : {to_child[0], from_child[0], from_child[1]}) ::close(fd);
}

// A write that fails part way (a full disk; here the file size limit, which
// fails the same writes) stops that member or archive with the reason and
// leaves neither a file nor a temporary (nor the archive's lock) behind. A
// new archive that could not be written is named, not the directory of its
// temporary.
TEST(LzhOddFiles, AWriteThatFailsPartWayLeavesNothing) {
  test::TempDir dir;
  test::PutFile(dir / "BIG.LOG", test::RandomBytes(200000));
  ASSERT_TRUE(AddToArchive(dir / "ARC.LZH", {dir / "BIG.LOG"}).ok());
  std::filesystem::create_directory(dir / "out");
  std::filesystem::create_directory(dir / "new");
  const int rc = test::RunInBoundedChild([&] {
    ::signal(SIGXFSZ, SIG_IGN);
    const struct rlimit limit = {100000, 100000};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
    auto refused = [](const ArchiveError& e) {
      return e.kind == ArchiveErrorKind::kFileAccess && e.file.sys_errno == EFBIG;
    };
    const bool extracted = refused(ExtractArchive(dir / "ARC.LZH", dir / "out").error);
    const ArchiveError packing = AddToArchive(dir / "new" / "ARC.LZH", {dir / "BIG.LOG"}).error;
    const bool packed = refused(packing) && packing.name == FromPath(dir / "new" / "ARC.LZH");
    return extracted && packed ? 0 : 1;
  });
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(test::DirectoryNames(dir / "out"), std::set<std::string>{});
  EXPECT_EQ(test::DirectoryNames(dir / "new"), std::set<std::string>{});
}

}  // namespace
}  // namespace zvk::lzh
