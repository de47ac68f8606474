/*
 * Checks reading and writing of whole files against real files, each test in a temporary directory
 * of its own. Results are read back with Slurp or the matching read function, so both the returned
 * status and the bytes on disk are compared. The write tests also count the directory's entries,
 * which shows a leftover temporary file. The disk-full case runs in a forked child and reports
 * back through its exit status.
 */
#include "common/FileIo.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include <gtest/gtest.h>

#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace zvk {
namespace {

using test::Slurp;

TEST(FileIo, AtomicWriteReplacesContentAndKeepsPermissions) {
  test::TempDir dir;
  auto file = dir / "a.txt";
  ASSERT_TRUE(WriteFileAtomically(file, "first").ok());
  ::chmod(file.c_str(), 0640);
  // The second write meets an existing file whose mode was changed to 0640, so the mode checked
  // below has to be carried over from it.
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
  // The child alone takes the size limit and ignores SIGXFSZ; the limit would otherwise stay on
  // the test process for later tests.
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    // The 4096 bytes written below exceed this limit. With SIGXFSZ ignored, write() returns an
    // error instead of the signal ending the process.
    struct rlimit limit {
      1024, 1024
    };
    ::setrlimit(RLIMIT_FSIZE, &limit);
    FileStatus st = WriteFileAtomically(file, std::string(4096, 'x'));
    ::_exit(st.ok() ? 1 : 0);
  }
  // The child left through _exit, which runs no destructors, so the directory is still there for
  // the parent's checks.
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the write should have failed";
  EXPECT_EQ(Slurp(file), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(FileIo, MissingFileAndMissingDirectoryAreTold) {
  test::TempDir dir;
  // A missing file and a missing directory on the way to it give different numbers.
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

  // CR LF, a lone CR and a lone LF each end one line. The LF after "c" and the CR LF behind it are
  // two ends, which makes lines[3] empty.
  auto lines = SplitLines(u"a\r\nb\rc\n\r\nd");
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], u"a");
  EXPECT_EQ(lines[2], u"c");
  EXPECT_EQ(lines[3], u"");
  EXPECT_EQ(lines[4], u"d");
  // A line end at the very end of the text opens no further line, and an empty text has no lines
  // at all.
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
  // The refused write left the earlier text in place.
  EXPECT_EQ(ReadTextFile(file).text, u"履歴\r\n");
}

}  // namespace
}  // namespace zvk
