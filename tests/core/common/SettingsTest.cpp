// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Settings.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include "common/FileIo.h"
#include "support/BoundedChild.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace zvk {
namespace {

using test::Slurp;

void Put(const std::filesystem::path& p, const std::string& bytes) {
  ASSERT_TRUE(WriteFileAtomically(p, bytes).ok());
}

TEST(Settings, MissingFileReadsEmptyAndFirstWriteCreatesFileAndDirectory) {
  test::TempDir dir;
  Settings s(dir / "cfg" / "PELUMIRA.INI");
  EXPECT_EQ(s.Read({u"Sec", u"Path", SettingLength::kWhole}), u"");
  ASSERT_TRUE(s.Write({u"Auto", u"Key"}, u"GO").ok());
  EXPECT_EQ(Slurp(s.Path()), "[Auto]\r\nKey=GO\r\n");
  EXPECT_EQ(s.Read({u"Auto", u"Key"}), u"GO");
}

TEST(Settings, NamesIgnoreCaseAndValuesAreTrimmed) {
  test::TempDir dir;
  Settings s(dir / "PELUMIRA.INI");
  Put(s.Path(), "[sec]\r\n  style =  csv \t\r\nPos= 1068\r\n");
  EXPECT_EQ(s.Read({u"Sec", u"Style"}), u"csv");
  EXPECT_EQ(s.Read({u"SEC", u"pos"}), u"1068");
  EXPECT_EQ(s.Read({u"Sec", u"Missing"}), u"");
  EXPECT_EQ(s.Read({u"Other", u"Pos"}), u"");  // entries belong to their section
}

// Write trims the names it is given; Read trims them too, so a name given
// with blanks (as `zvk settings` may pass it) reads what it wrote.
TEST(Settings, NamesGivenWithBlanksReadWhatTheyWrote) {
  test::TempDir dir;
  Settings s(dir / "PELUMIRA.INI");
  ASSERT_TRUE(s.Write({u" File\t", u"\tSaveDir "}, u"/x").ok());
  EXPECT_EQ(Slurp(s.Path()), "[File]\r\nSaveDir=/x\r\n");
  EXPECT_EQ(s.Read({u" File\t", u"\tSaveDir "}), u"/x");
  EXPECT_EQ(s.Read({u"File", u"SaveDir"}), u"/x");
}

TEST(Settings, LongValuesAreCutAt79BytesOnACharacterBoundary) {
  test::TempDir dir;
  Settings s(dir / "PELUMIRA.INI");
  const std::u16string ascii(85, u'a');
  // 39 two-byte characters are 78 bytes; the 40th would make 80.
  const std::u16string kanji(45, u'漢');
  const std::u16string mixed = u"a" + std::u16string(45, u'漢');  // 1 + 78 bytes fits exactly
  ASSERT_TRUE(s.Write({u"Sec", u"A"}, ascii).ok());
  ASSERT_TRUE(s.Write({u"Sec", u"K"}, kanji).ok());
  ASSERT_TRUE(s.Write({u"Sec", u"M"}, mixed).ok());
  EXPECT_EQ(s.Read({u"Sec", u"A"}), std::u16string(79, u'a'));
  EXPECT_EQ(s.Read({u"Sec", u"K"}), std::u16string(39, u'漢'));
  EXPECT_EQ(s.Read({u"Sec", u"M"}), u"a" + std::u16string(39, u'漢'));
}

// The key alone decides: the same stored value, read through a whole key
// and a cut one.
TEST(Settings, AWholeKeyReadsTheValueWholeAndACutKeyCutsIt) {
  test::TempDir dir;
  Settings s(dir / "PELUMIRA.INI");
  const std::u16string long_path = u"/home/user/" + std::u16string(120, u'd') + u"/*.LOG";
  ASSERT_TRUE(s.Write({u"Sec", u"Path", SettingLength::kWhole}, long_path).ok());
  EXPECT_EQ(s.Read({u"Sec", u"Path", SettingLength::kWhole}), long_path);
  EXPECT_EQ(s.Read({u"sec", u"path", SettingLength::kWhole}), long_path);
  EXPECT_EQ(s.Read({u"Sec", u"Path", SettingLength::kCut}), long_path.substr(0, 79));
}

TEST(Settings, WriteLeavesEveryOtherLineAsItWas) {
  test::TempDir dir;
  Settings s(dir / "PELUMIRA.INI");
  // A comment, an unknown entry, a bad CP932 byte and LF-only line ends.
  Put(s.Path(), "; my notes\n[Sec]\nPath=Original\nUnknown=\x81\n\n[Other]\r\nName=X\r\n");
  ASSERT_TRUE(s.Write({u"sec", u"Order"}, u"UP,Day").ok());
  ASSERT_TRUE(s.Write({u"Other", u"name"}, u"ＭＳ Ｐゴシック").ok());
  ASSERT_TRUE(s.Write({u"Third", u"Item_1"}, u"DL年月日, 1000").ok());
  EXPECT_EQ(Slurp(s.Path()),
            "; my notes\n[Sec]\nPath=Original\nUnknown=\x81\nOrder=UP,Day\r\n\n"
            "[Other]\r\nname=\x82\x6c\x82\x72 \x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e\r\n"
            "\r\n[Third]\r\nItem_1=DL\x94\x4e\x8c\x8e\x93\xfa, 1000\r\n");
}

// Only the changed or added line is written anew (with CR LF); every other
// line keeps its bytes, its line end or the lack of one included. A last
// line without a line end gets one only when a line is added after it.
TEST(Settings, WriteKeepsTheLineEndsOfEveryOtherLine) {
  struct Case {
    const char* what;
    std::string before;
    SettingKey key;
    std::u16string value;
    std::string after;
  } cases[] = {
      {"change elsewhere, last line without a line end",
       "[Sec]\r\nA=1\r\nB=2",
       {u"Sec", u"A"},
       u"9",
       "[Sec]\r\nA=9\r\nB=2"},
      {"LF and CR line ends",
       "[Sec]\nA=1\rB=2\n; end",
       {u"Sec", u"B"},
       u"3",
       "[Sec]\nA=1\rB=3\r\n; end"},
      {"change of the last line itself", "[Sec]\r\nA=1", {u"Sec", u"A"}, u"2", "[Sec]\r\nA=2\r\n"},
      {"entry added after the last line",
       "[Sec]\nA=1",
       {u"Sec", u"C"},
       u"3",
       "[Sec]\nA=1\r\nC=3\r\n"},
      {"entry added in an earlier section",
       "[Sec]\r\nA=1\r\n[Last]\r\nZ=0",
       {u"Sec", u"C"},
       u"3",
       "[Sec]\r\nA=1\r\nC=3\r\n[Last]\r\nZ=0"},
      {"entry added before closing blanks",
       "[Sec]\r\nA=1\r\n  ",
       {u"Sec", u"C"},
       u"3",
       "[Sec]\r\nA=1\r\nC=3\r\n  "},
      {"section added",
       "[Sec]\r\nA=1",
       {u"New", u"X"},
       u"1",
       "[Sec]\r\nA=1\r\n\r\n[New]\r\nX=1\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir dir;
    Settings s(dir / "PELUMIRA.INI");
    Put(s.Path(), c.before);
    ASSERT_TRUE(s.Write(c.key, c.value).ok());
    EXPECT_EQ(Slurp(s.Path()), c.after);
  }
}

TEST(Settings, ALinkedFileStaysALinkAndItsTargetGetsTheWrites) {
  test::TempDir dir;
  std::filesystem::create_directory(dir / "dotfiles");
  Put(dir / "dotfiles" / "pelumira.ini", "[Sec]\r\nA=1\r\n");
  std::filesystem::create_directory(dir / "cfg");
  std::filesystem::create_symlink("../dotfiles/pelumira.ini", dir / "cfg" / "PELUMIRA.INI");
  Settings s(dir / "cfg" / "PELUMIRA.INI");
  ASSERT_TRUE(s.Write({u"Sec", u"A"}, u"2").ok());
  EXPECT_TRUE(std::filesystem::is_symlink(s.Path()));
  EXPECT_EQ(Slurp(dir / "dotfiles" / "pelumira.ini"), "[Sec]\r\nA=2\r\n");
  EXPECT_EQ(s.Read({u"Sec", u"A"}), u"2");
}

// A missing file is a first start: every entry empty. A file that is there
// but cannot be read is told, and never written over.
TEST(Settings, CheckTellsAFileThatCannotBeReadFromAMissingOne) {
  test::TempDir dir;
  Put(dir / "plain.ini", "[Sec]\r\nA=1\r\n");
  std::filesystem::create_directory(dir / "dir.ini");
  ASSERT_EQ(::mkfifo((dir / "fifo.ini").c_str(), 0600), 0);
  std::filesystem::create_symlink("loop.ini", dir / "loop.ini");
  struct Case {
    std::string name;
    bool readable;
  };
  std::vector<Case> cases = {
      {"plain.ini", true}, {"missing.ini", true}, {"no-dir/missing.ini", true},
      {"dir.ini", false},  {"fifo.ini", false},   {"loop.ini", false},
  };
  if (::geteuid() != 0) {  // root reads any file
    Put(dir / "locked.ini", "[Sec]\r\nA=1\r\n");
    ::chmod((dir / "locked.ini").c_str(), 0);
    cases.push_back({"locked.ini", false});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Settings s(dir / c.name);
    const int answer =
        test::RunInBoundedChild([&] { return s.Check().ok() == c.readable ? 0 : 1; });
    EXPECT_EQ(answer, 0);
    if (c.readable) continue;
    const int refused = test::RunInBoundedChild([&] {
      Settings writable(dir / c.name);
      if (!writable.Read({u"Sec", u"A"}).empty()) return 1;
      return writable.Write({u"Sec", u"A"}, u"2").ok() ? 2 : 0;
    });
    EXPECT_EQ(refused, 0);
  }
  struct stat st {};
  ASSERT_EQ(::lstat((dir / "fifo.ini").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_TRUE(std::filesystem::is_directory(dir / "dir.ini"));
}

TEST(Settings, RefusesValuesThatWouldBreakTheFile) {
  test::TempDir dir;
  Settings s(dir / "PELUMIRA.INI");
  const SettingKey path{u"Sec", u"Path", SettingLength::kWhole};
  ASSERT_TRUE(s.Write(path, u"/logs").ok());
  const std::string before = Slurp(s.Path());
  EXPECT_FALSE(s.Write(path, u"/x\r\n[Auto]\r\nKey=GO").ok());
  EXPECT_FALSE(s.Write({u"Sec]", u"A"}, u"b").ok());
  EXPECT_FALSE(s.Write({u"Sec", u"A=B"}, u"b").ok());
  EXPECT_FALSE(s.Write({u"Sec", u" ;A"}, u"b").ok());  // a comment line, never read back
  FileStatus st = s.Write(path, u"/home/\U0001F600");
  EXPECT_EQ(st.kind, ErrorKind::kUnencodable);
  EXPECT_EQ(Slurp(s.Path()), before);
}

TEST(SettingsWriter, KeepsTheFirstFailureAndGoesOnWriting) {
  test::TempDir dir;
  Settings s(dir / "PELUMIRA.INI");
  SettingsWriter w(s);
  w.Write({u"Sec", u"A"}, u"a");
  EXPECT_TRUE(w.FirstFailure().ok());
  w.Write({u"Sec", u"B"}, u"\U0001F600");  // unencodable
  w.Write({u"Sec", u"C"}, u"c");
  w.Write({u"Sec", u"D=E"}, u"d");  // a bad name: another kind of failure
  w.Keep(FileStatus::FromErrno(EACCES, s.Path()));
  w.Keep(FileStatus::Ok());
  w.Write({u"Sec", u"F"}, u"f");
  EXPECT_EQ(w.FirstFailure().kind, ErrorKind::kUnencodable);
  EXPECT_EQ(Slurp(s.Path()), "[Sec]\r\nA=a\r\nC=c\r\nF=f\r\n");

  SettingsWriter kept(s);
  kept.Keep(FileStatus::FromErrno(EACCES, s.Path()));
  kept.Write({u"Sec", u"B"}, u"\U0001F600");
  EXPECT_EQ(kept.FirstFailure().kind, ErrorKind::kAccessDenied);
}

// A batch gives the file the bytes the same writes one by one would, in one
// replacement: nothing reaches the file before the commit, Read sees the
// writes at once.
TEST(SettingsBatch, WritesOnceWhatSeparateWritesWouldWrite) {
  const std::vector<std::pair<SettingKey, std::u16string>> writes = {
      {{u"ColItem", u"Col_1"}, u"作者ID,1500"},
      {{u"ColItem", u"Col_2"}, u"DL年月日,1000"},
      {{u"File", u"SortType"}, u"UP,Day"},
      {{u"colitem", u"col_1"}, u"データ名,2500"},
      {{u"New", u"X"}, u"1"},
      {{u"File", u"Left"}, u"120"},
      {{u"Other", u"Name"}, u"ＭＳ Ｐゴシック"},
  };
  const std::string befores[] = {
      "",
      "[File]\r\nSaveDir=Original\r\n\r\n[ColItem]\r\nCol_1=No,700",
      "; notes\n[Other]\nName=X\n  \n[File]\rLeft=0\r",
  };
  for (const std::string& before : befores) {
    SCOPED_TRACE(before);
    test::TempDir dir;
    Settings one_by_one(dir / "one.ini");
    if (!before.empty()) Put(one_by_one.Path(), before);
    for (const auto& [key, value] : writes) ASSERT_TRUE(one_by_one.Write(key, value).ok());

    Settings batched(dir / "batch.ini");
    if (!before.empty()) Put(batched.Path(), before);
    SettingsBatch batch(batched);
    for (const auto& [key, value] : writes) ASSERT_TRUE(batched.Write(key, value).ok());
    EXPECT_EQ(Slurp(batched.Path()), before);
    EXPECT_EQ(batched.Read({u"ColItem", u"Col_1"}), u"データ名,2500");
    ASSERT_TRUE(batch.Commit().ok());
    EXPECT_EQ(Slurp(batched.Path()), Slurp(one_by_one.Path()));
  }
}

TEST(SettingsBatch, KeepsWhatAnotherProgramWroteMeanwhileAndTellsAFailedCommit) {
  test::TempDir dir;
  Settings mine(dir / "PELUMIRA.INI");
  Put(mine.Path(), "[File]\r\nLeft=0\r\n");
  {
    SettingsBatch batch(mine);
    ASSERT_TRUE(mine.Write({u"File", u"Left"}, u"5").ok());
    Settings other(mine.Path());
    ASSERT_TRUE(other.Write({u"AutoStart", u"NextSpace"}, u"7").ok());
    ASSERT_TRUE(mine.Write({u"File", u"Top"}, u"6").ok());
    EXPECT_EQ(mine.Read({u"AutoStart", u"NextSpace"}), u"7");
    EXPECT_EQ(mine.Read({u"File", u"Left"}), u"5");
    {
      SettingsBatch inner(mine);  // nested: only the outer one writes
      ASSERT_TRUE(mine.Write({u"File", u"Width"}, u"9").ok());
      EXPECT_TRUE(inner.Commit().ok());
      EXPECT_EQ(Settings(mine.Path()).Read({u"File", u"Width"}), u"");
    }
  }
  EXPECT_EQ(Slurp(mine.Path()),
            "[File]\r\nLeft=5\r\nTop=6\r\nWidth=9\r\n\r\n[AutoStart]\r\nNextSpace=7\r\n");

  // The file became something that cannot be written over before the commit.
  SettingsWriter writer(mine);
  writer.Write({u"File", u"Left"}, u"8");
  std::filesystem::remove(mine.Path());
  ASSERT_EQ(::mkfifo(mine.Path().c_str(), 0600), 0);
  EXPECT_FALSE(writer.FirstFailure().ok());
  EXPECT_EQ(mine.Read({u"File", u"Left"}), u"");
}

// The file is read once and kept while it stays the same file; a change by
// another writer is seen at the next Read, also one in place within the same
// tick of the clock that leaves the size as it was.
TEST(Settings, ReadSeesEveryChangeOfTheFile) {
  test::TempDir dir;
  Settings s(dir / "PELUMIRA.INI");
  Put(s.Path(), "[Sec]\r\nA=1\r\n");
  EXPECT_EQ(s.Read({u"Sec", u"A"}), u"1");
  { std::ofstream(s.Path(), std::ios::binary | std::ios::trunc) << "[Sec]\r\nA=2\r\n"; }
  EXPECT_EQ(s.Read({u"Sec", u"A"}), u"2");
  Settings other(s.Path());
  ASSERT_TRUE(other.Write({u"Sec", u"A"}, u"3").ok());
  EXPECT_EQ(s.Read({u"Sec", u"A"}), u"3");
  std::filesystem::remove(s.Path());
  EXPECT_EQ(s.Read({u"Sec", u"A"}), u"");
  ASSERT_TRUE(s.Write({u"Sec", u"B"}, u"4").ok());
  EXPECT_EQ(Slurp(s.Path()), "[Sec]\r\nB=4\r\n");
}

TEST(Settings, TwoProcessesWritingAThousandTimesLoseNothing) {
  test::TempDir dir;
  const auto ini = dir / "PELUMIRA.INI";
  constexpr int kWrites = 1000;
  auto writer = [&](const char16_t* section) {
    Settings s(ini);
    for (int i = 0; i < kWrites; ++i) {
      std::u16string entry = u"E" + std::u16string(1, static_cast<char16_t>(u'0' + i % 10));
      std::u16string value;
      for (char c : std::to_string(i)) value += static_cast<char16_t>(c);
      if (!s.Write({section, entry + value}, value).ok()) return 1;
    }
    return 0;
  };
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) ::_exit(writer(u"Child"));
  int mine = writer(u"Parent");
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_EQ(mine, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  Settings s(ini);
  for (const char16_t* section : {u"Parent", u"Child"}) {
    for (int i = 0; i < kWrites; i += 1) {
      std::u16string value;
      for (char c : std::to_string(i)) value += static_cast<char16_t>(c);
      std::u16string entry = u"E" + std::u16string(1, static_cast<char16_t>(u'0' + i % 10));
      ASSERT_EQ(s.Read({section, entry + value}), value) << i;
    }
  }
}

}  // namespace
}  // namespace zvk
