// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/FileIo.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "support/BoundedChild.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace zvk {
namespace {

namespace fs = std::filesystem;
using test::Slurp;

std::set<std::string> Names(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename());
  return names;
}

TEST(FileIo, AtomicWriteReplacesContentAndKeepsPermissions) {
  test::TempDir dir;
  auto file = dir / "a.txt";
  ASSERT_TRUE(WriteFileAtomically(file, "first").ok());
  ::chmod(file.c_str(), 0640);
  ASSERT_TRUE(WriteFileAtomically(file, "second\r\n").ok());
  EXPECT_EQ(Slurp(file), "second\r\n");
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  // No temporary file is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(FileIo, FullDiskLeavesOldFileWholeAndNoTemporaryFile) {
  test::TempDir dir;
  auto file = dir / "keep.txt";
  ASSERT_TRUE(WriteFileAtomically(file, "old").ok());
  // A file-size limit makes write() fail as on a full disk, also for root.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit {
      1024, 1024
    };
    ::setrlimit(RLIMIT_FSIZE, &limit);
    FileStatus st = WriteFileAtomically(file, std::string(4096, 'x'));
    ::_exit(st.ok() ? 1 : 0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the write should have failed";
  EXPECT_EQ(Slurp(file), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(FileIo, MissingFileAndMissingDirectoryAreTold) {
  test::TempDir dir;
  EXPECT_EQ(ReadWholeFile(dir / "none.zvk").status.ClassicErrorNumber(), 53);
  EXPECT_EQ(ReadWholeFile(dir / "nodir" / "none.zvk").status.ClassicErrorNumber(), 76);
  FileStatus w = WriteFileAtomically(dir / "nodir" / "x.zvk", "x");
  EXPECT_EQ(w.kind, ErrorKind::kPathNotFound);
  EXPECT_EQ(w.path, dir / "nodir" / "x.zvk");
}

TEST(FileIo, ReadsWholeFileAndSplitsLines) {
  test::TempDir dir;
  auto file = dir / "l.txt";
  std::string big(200000, 'x');
  ASSERT_TRUE(WriteFileAtomically(file, big).ok());
  EXPECT_EQ(ReadWholeFile(file).bytes.size(), big.size());

  auto lines = SplitLines(u"a\r\nb\rc\n\r\nd");
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], u"a");
  EXPECT_EQ(lines[2], u"c");
  EXPECT_EQ(lines[3], u"");
  EXPECT_EQ(lines[4], u"d");
  EXPECT_EQ(SplitLines(u"x\r\n").size(), 1u);
  EXPECT_TRUE(SplitLines(u"").empty());
}

TEST(FileIo, TextFileRefusesCharactersShiftJisCannotHold) {
  test::TempDir dir;
  auto file = dir / "t.txt";
  ASSERT_TRUE(WriteTextFile(file, u"履歴\r\n").ok());
  EXPECT_EQ(Slurp(file), "\x97\x9A\x97\xF0\r\n");
  FileStatus st = WriteTextFile(file, u"emoji \U0001F600");
  EXPECT_EQ(st.kind, ErrorKind::kUnencodable);
  EXPECT_EQ(ReadTextFile(file).text, u"履歴\r\n");
}

// A link stays a link: the write lands in the file at the end of its chain,
// its temporary file beside that file.
TEST(FileIo, WriteThroughASymbolicLinkUpdatesItsTargetAndKeepsTheLink) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> links;  // link name, text
    std::string target;  // the file that gets the write, under the directory
    bool target_exists = true;
  } cases[] = {
      {"relative link", {{"link", "real"}}, "real"},
      {"absolute link", {{"link", "@/real"}}, "real"},
      {"link into another directory", {{"link", "other/real"}}, "other/real"},
      {"relative to the link's own directory",
       {{"link", "other/hop"}, {"other/hop", "../real"}},
       "real"},
      {"dangling link", {{"link", "other/new"}}, "other/new", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir dir;
    fs::create_directory(dir / "other");
    const fs::path target = dir / c.target;
    if (c.target_exists) {
      ASSERT_TRUE(WriteFileAtomically(target, "old").ok());
      ::chmod(target.c_str(), 0640);
    }
    for (const auto& [name, text] : c.links) {
      const std::string to = text.starts_with('@') ? (dir.path() / text.substr(2)).string() : text;
      fs::create_symlink(to, dir / name);
    }
    const auto before_links = Names(dir.path());
    const auto before_other = Names(dir / "other");

    ASSERT_TRUE(WriteFileAtomically(dir / "link", "new\r\n").ok());
    EXPECT_EQ(ResolveWriteTarget(dir / "link").path.lexically_normal(), target.lexically_normal());
    EXPECT_TRUE(fs::is_symlink(dir / "link"));
    EXPECT_EQ(Slurp(target), "new\r\n");
    EXPECT_EQ(Slurp(dir / "link"), "new\r\n");
    struct stat st {};
    ASSERT_EQ(::lstat(target.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    if (c.target_exists) {
      EXPECT_EQ(st.st_mode & 0777, 0640u);
    }
    // No temporary file left, nothing else made.
    auto after_other = Names(dir / "other");
    if (!c.target_exists) after_other.erase("new");
    EXPECT_EQ(Names(dir.path()), before_links);
    EXPECT_EQ(after_other, before_other);
  }
}

TEST(FileIo, ALoopOfLinksIsRefusedAndLeftAsItIs) {
  test::TempDir dir;
  fs::create_symlink("b", dir / "a");
  fs::create_symlink("a", dir / "b");
  EXPECT_FALSE(ResolveWriteTarget(dir / "a").status.ok());
  const FileStatus st = WriteFileAtomically(dir / "a", "x");
  EXPECT_FALSE(st.ok());
  EXPECT_EQ(st.sys_errno, ELOOP);
  EXPECT_EQ(st.path, dir / "a");
  EXPECT_TRUE(fs::is_symlink(dir / "a"));
  EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"a", "b"}));
}

// A FIFO without a writer, a device that never ends, a directory: refused at
// once, by reads and by writes, and told apart from a missing file.
TEST(FileIo, WhatIsNotARegularFileIsRefusedWithoutWaiting) {
  test::TempDir dir;
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  fs::create_directory(dir / "dir");
  fs::create_symlink(dir / "fifo", dir / "link-to-fifo");
  fs::create_symlink("/dev/zero", dir / "link-to-zero");
  struct Case {
    fs::path path;
    int sys_errno;
    bool write_too;  // writing over it is refused as well
  } cases[] = {
      {dir / "fifo", EINVAL, true},          {dir / "link-to-fifo", EINVAL, true},
      {"/dev/zero", EINVAL, false},  // its directory is no place for a test to write
      {dir / "link-to-zero", EINVAL, false}, {dir / "dir", EISDIR, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.string());
    const int read_answer = test::RunInBoundedChild([&] {
      const ReadResult r = ReadWholeFile(c.path);
      if (r.status.ok() || r.status.IsNotFound() || !r.bytes.empty()) return 1;
      if (r.status.kind != ErrorKind::kAccessDenied || r.status.sys_errno != c.sys_errno) return 2;
      return r.status.path == c.path ? 0 : 3;
    });
    EXPECT_EQ(read_answer, 0);
    EXPECT_EQ(test::RunInBoundedChild([&] { return ReadTextFile(c.path).status.ok() ? 1 : 0; }), 0);
    if (!c.write_too) continue;
    const int write_answer = test::RunInBoundedChild([&] {
      const FileStatus st = WriteFileAtomically(c.path, "x");
      return st.kind == ErrorKind::kAccessDenied && st.sys_errno == c.sys_errno ? 0 : 1;
    });
    EXPECT_EQ(write_answer, 0);
  }
  struct stat st {};
  ASSERT_EQ(::lstat((dir / "fifo").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_TRUE(fs::is_symlink(dir / "link-to-fifo"));
  EXPECT_EQ(Names(dir.path()),
            (std::set<std::string>{"dir", "fifo", "link-to-fifo", "link-to-zero"}));
}

TEST(FileIo, UnreadableFileIsNotTakenForAMissingOne) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads any file";
  test::TempDir dir;
  ASSERT_TRUE(WriteFileAtomically(dir / "locked", "x").ok());
  ::chmod((dir / "locked").c_str(), 0);
  const ReadResult r = ReadWholeFile(dir / "locked");
  EXPECT_EQ(r.status.kind, ErrorKind::kAccessDenied);
  EXPECT_FALSE(r.status.IsNotFound());
}

// A writer killed between creating its temporary file and the rename leaves
// the temporary behind; the next write of that file removes it. A temporary
// another writer is filling now stays, and so does everything not named like
// one of ours.
TEST(FileIo, AWriteRemovesTheTemporariesKilledWritersLeft) {
  test::TempDir dir;
  const fs::path file = dir / "logdata.zvk";
  ASSERT_TRUE(WriteFileAtomically(file, "old").ok());
  // What a writer killed with SIGKILL leaves: its temporary, no longer locked.
  const pid_t killed = ::fork();
  ASSERT_GE(killed, 0);
  if (killed == 0) {
    std::string name = (dir / ".logdata.zvk.XXXXXX").string();
    const int fd = ::mkostemp(name.data(), 0);
    ::flock(fd, LOCK_EX);
    if (::write(fd, "half", 4) != 4) ::_exit(1);
    ::pause();
  }
  for (int i = 0; i < 500 && Names(dir.path()).size() < 2; ++i) ::usleep(10000);
  ::kill(killed, SIGKILL);
  ::waitpid(killed, nullptr, 0);
  std::set<std::string> left = Names(dir.path());
  left.erase("logdata.zvk");
  ASSERT_EQ(left.size(), 1u);

  auto put = [&](const std::string& name) { std::ofstream(dir / name) << "x"; };
  put(".logdata.zvk.Old0zz");  // an older version's or a crashed writer's
  put(".logdata.zvk.Busy01");  // being written by another process now
  const int busy = ::open((dir / ".logdata.zvk.Busy01").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(::flock(busy, LOCK_EX), 0);
  const std::set<std::string> not_ours = {
      ".logdata.zvk.abc12",    // five characters
      ".logdata.zvk.abc1234",  // seven
      ".logdata.zvk.ab_123",   // not mkostemp's alphabet
      ".ReadFile.zvk.Abc123",  // another file's
      "logdata.zvk.Abc123",    // not hidden
  };
  for (const std::string& name : not_ours) put(name);
  fs::create_directory(dir / ".logdata.zvk.Dir123");

  ASSERT_TRUE(WriteFileAtomically(file, "new").ok());
  std::set<std::string> expected = not_ours;
  expected.insert({"logdata.zvk", ".logdata.zvk.Busy01", ".logdata.zvk.Dir123"});
  EXPECT_EQ(Names(dir.path()), expected);
  EXPECT_EQ(Slurp(file), "new");

  // Its writer gone, the next write removes that one too.
  ::close(busy);
  ASSERT_TRUE(WriteFileAtomically(file, "newer").ok());
  expected.erase(".logdata.zvk.Busy01");
  EXPECT_EQ(Names(dir.path()), expected);
}

// Two files that speak of each other are both written and flushed before
// either replaces its old file; one never put in place leaves no trace.
TEST(FileIo, AStagedFileReplacesItsTargetOnlyWhenPutInPlace) {
  test::TempDir dir;
  const fs::path history = dir / "history";
  const fs::path list = dir / "list";
  ASSERT_TRUE(WriteFileAtomically(history, "old history").ok());
  ASSERT_TRUE(WriteFileAtomically(list, "old list").ok());
  const auto entries = [&] {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.path())) names.insert(e.path().filename());
    return names;
  };
  {
    StagedFile staged_list = StagedFile::Write(list, "new list");
    ASSERT_TRUE(staged_list.status().ok());
    EXPECT_EQ(test::Slurp(list), "old list");
    EXPECT_EQ(entries().size(), 3u);  // the staged file waits beside its target
    ASSERT_TRUE(WriteFileAtomically(history, "new history").ok());
    ASSERT_TRUE(staged_list.PutInPlace().ok());
    EXPECT_TRUE(staged_list.PutInPlace().ok());  // once only; the second does nothing
  }
  EXPECT_EQ(test::Slurp(list), "new list");
  {
    StagedFile abandoned = StagedFile::Write(list, "never");
    ASSERT_TRUE(abandoned.status().ok());
  }
  EXPECT_EQ(test::Slurp(list), "new list");
  EXPECT_EQ(entries(), (std::set<std::string>{"history", "list"}));
  // Nothing staged is nothing to do.
  EXPECT_TRUE(StagedFile().PutInPlace().ok());
  EXPECT_EQ(StagedFile::WriteText(list, u"\U0001F600").status().kind, ErrorKind::kUnencodable);
}

}  // namespace
}  // namespace zvk
