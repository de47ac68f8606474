// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan/LogFiles.h"

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/Text.h"
#include "scan/LogFilesDialogs.h"
#include "scan/ScanTexts.h"
#include "support/LogDirectory.h"
#include "support/RecordingUserInterface.h"
#include "support/TempDir.h"

namespace zvk {
namespace {

namespace fs = std::filesystem;
using test::LocalTime;
using test::WriteLog;

// The functions under test take UTF-16 text while the fixtures make files through fs::path.
// Expected paths are built from this text too, so no test depends on where the temporary directory
// lies.
std::u16string Text(const fs::path& p) { return FromPath(p); }

TEST(SplitSearchPath, SplitsAtTheLastSlash) {
  struct Case {
    std::u16string search_path;
    std::optional<std::u16string> directory;
    std::u16string pattern;
  } cases[] = {
      {u"/home/u/log/*.LOG", u"/home/u/log/", u"*.LOG"},
      {u"/home/u/term.d/log.old/*.TXT", u"/home/u/term.d/log.old/", u"*.TXT"},  // dots
      {u"/*.DOC", u"/", u"*.DOC"},
      {u"/home/u/log/", u"/home/u/log/", u""},
      {u"*.LOG", std::nullopt, u""},  // no directory: nothing to list
      {u"", std::nullopt, u""},
  };
  for (const Case& c : cases) {
    const auto parts = SplitSearchPath(c.search_path);
    // Stops the test on a mismatch, so a result below implies an expected directory and
    // *c.directory can be read. The pattern of the rows without a directory is never compared.
    ASSERT_EQ(parts.has_value(), c.directory.has_value()) << ToUtf8(c.search_path);
    if (!parts) continue;
    EXPECT_EQ(parts->directory, *c.directory);
    EXPECT_EQ(parts->pattern, c.pattern);
  }
}

// The pattern has to cover the whole name: "0521.log.bak" holds ".log" but fails "*.LOG". A star
// may stand for nothing, as in ".log", while a question mark needs exactly one character, so "ac"
// fails "a?c". In "axxbyyc" the stars of "a*b*c" take "xx" and "yy".
TEST(MatchesPattern, WildcardsWithoutRegardToCase) {
  struct Case {
    std::u16string name;
    std::u16string pattern;
    bool match;
  } cases[] = {
      {u"0521.log", u"*.LOG", true},
      {u"0521.LOG", u"*.log", true},
      {u"0521.Log", u"*.LOG", true},
      {u"ログ.LOG", u"*.log", true},
      {u"a.b.log", u"*.LOG", true},
      {u".log", u"*.LOG", true},
      {u"0521.logx", u"*.LOG", false},
      {u"0521.lo", u"*.LOG", false},
      {u"0521.log.bak", u"*.LOG", false},
      {u"0521.txt", u"*.LOG", false},
      {u"abc", u"a?c", true},
      {u"ac", u"a?c", false},
      {u"axxbyyc", u"a*b*c", true},
      {u"axxbyy", u"a*b*c", false},
      {u"anything", u"*", true},
      {u"", u"*", true},
      {u"abc", u"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.match)
        << ToUtf8(c.name) << " ~ " << ToUtf8(c.pattern);
  }
}

// Only the hour loses its leading zero; minutes and seconds keep theirs, as in 9:05:07. The time
// is dropped at exactly midnight, and one second later it is back as 0:00:01.
TEST(FileTimestampText, ShortDateAndTimeInLocalTime) {
  struct Case {
    std::time_t time;
    std::u16string text;
  } cases[] = {
      {LocalTime(1998, 5, 21, 23, 10, 5), u"98/05/21 23:10:05"},
      {LocalTime(1998, 5, 21, 9, 5, 7), u"98/05/21 9:05:07"},  // hour without a zero
      {LocalTime(1998, 5, 21, 0, 0, 0), u"98/05/21"},          // midnight: the date alone
      {LocalTime(2000, 1, 2, 0, 0, 1), u"00/01/02 0:00:01"},
      {LocalTime(2024, 12, 31, 12, 0, 0), u"24/12/31 12:00:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(TimestampText(c.time), c.text);

  test::TempDir dir;
  WriteLog(dir / "0521.log", LocalTime(1998, 5, 21, 23, 10, 5));
  // The same text has to come from the file's modification time, and a missing file gives no text
  // instead of an error.
  EXPECT_EQ(FileTimestampText(dir / "0521.log"), u"98/05/21 23:10:05");
  EXPECT_EQ(FileTimestampText(dir / "missing.log"), std::nullopt);
  // A stamp is the path in upper case with the time text straight after it, no separator between.
  // The entries of lists.searched have this form too.
  EXPECT_EQ(LogStamp(u"/log/0521.log", u"98/05/21 23:10:05"), u"/LOG/0521.LOG98/05/21 23:10:05");
}

TEST(ListLogFiles, DirectoryWithADotAndPatternIgnoringCase) {
  test::TempDir tmp;
  // The dot in the directory's name must not be taken for the start of an extension.
  const fs::path dir = tmp / "term.d";
  fs::create_directory(dir);
  WriteLog(dir / "c.Log", LocalTime(1998, 5, 20, 8, 0, 0));
  WriteLog(dir / "a.log", LocalTime(1998, 5, 21, 23, 10, 5));
  WriteLog(dir / "B.LOG", LocalTime(1998, 5, 22, 0, 0, 0));
  WriteLog(dir / "d.txt", LocalTime(1998, 5, 22));
  WriteLog(dir / ".e.log", LocalTime(1998, 5, 22));  // hidden
  WriteLog(dir / "g.log.bak", LocalTime(1998, 5, 22));
  // Its name matches the pattern, so only its being a directory keeps it off the list.
  fs::create_directory(dir / "f.log");
  // Links that lead to no file are no logs, and stop nothing.
  fs::create_symlink(dir / "gone", dir / "h.log");  // dangling
  // Following a loop fails with another system error than a dangling link does, so a listing that
  // tolerates only "not found" would stop here.
  fs::create_symlink("j.log", dir / "i.log");       // a loop of two
  fs::create_symlink("i.log", dir / "j.log");
  fs::create_symlink("k.log", dir / "k.log");    // a loop of one
  fs::create_symlink("a.log/x", dir / "m.log");  // through a file
  // Listed under the link's own name but with the time of the file it leads to: n.log is expected
  // with the 8:00:00 of c.Log.
  fs::create_symlink("c.Log", dir / "n.log");    // a link to a log is one
  // Names ReadFile.zvk could not hold as one entry: not read, but named.
  WriteLog(dir / "q\"uote.log", LocalTime(1998, 5, 22));
  // These four bytes are valid UTF-8 for U+1F600, a character outside the 16-bit range; the name
  // is expected in lists.unnamed, not among the logs.
  WriteLog(dir / "\xf0\x9f\x98\x80.log", LocalTime(1998, 5, 22));
  // Names that are not UTF-8 are logs: Shift-JIS, and bytes that are
  // neither, shown escaped.
  WriteLog(dir / "\x92\xca\x90\x4d\x82\x50.LOG", LocalTime(1998, 5, 22));  // 通信１ in CP932
  // Each undecodable byte is kept in the path as a lone surrogate, FF as U+DCFF, while the stamp
  // spells it out as \XFF after upper-casing.
  WriteLog(dir / "\xff\xfe.log", LocalTime(1998, 5, 22));

  std::u16string search_path = Text(dir) + u"/*.LOG";
  LogLists lists;
  test::RecordingUserInterface ui;
  EXPECT_TRUE(ListLogFiles(search_path, lists, ui).ok());

  const std::u16string d = Text(dir) + u"/";
  const std::u16string up = ToUpperAscii(d);
  // Paths keep the case found on disk and stamps are in upper case. The order expected is that of
  // the stamps: N (4E) comes before the backslash (5C), and that before 通 (901A). Sorting by the
  // path text would put the lowercase n.log elsewhere relative to a backslash.
  EXPECT_EQ(lists.log_files, (std::vector<LogFileEntry>{
                                 {d + u"a.log", up + u"A.LOG98/05/21 23:10:05"},
                                 {d + u"B.LOG", up + u"B.LOG98/05/22"},
                                 {d + u"c.Log", up + u"C.LOG98/05/20 8:00:00"},
                                 {d + u"n.log", up + u"N.LOG98/05/20 8:00:00"},
                                 {d + u"\xDCFF\xDCFE.log", up + u"\\XFF\\XFE.LOG98/05/22 12:00:00"},
                                 {d + PathTextFromBytes("\x92\xca\x90\x4d\x82\x50.LOG"),
                                  up + u"通信１.LOG98/05/22 12:00:00"},
                             }));
  // The path text must turn back into the exact bytes on disk, or the log could be listed but not
  // opened.
  EXPECT_EQ(ToPath(lists.log_files[5].path).filename(), "\x92\xca\x90\x4d\x82\x50.LOG");
  EXPECT_EQ(lists.unnamed,
            (std::vector<std::u16string>{d + u"q\"uote.log", d + u"\U0001F600.log"}));
  // Listing alone sets the number of logs and leaves the unscanned count without a value;
  // ChooseSearchDirectory below fills in both.
  EXPECT_EQ(lists.shown, (LogCounts{6, std::nullopt}));
  EXPECT_EQ(search_path, Text(dir) + u"/*.LOG");
  EXPECT_TRUE(ui.calls.empty());
}

// A search path without a directory is no error: the old list stays, and the count shown is taken
// from it.
TEST(ListLogFiles, WithoutADirectoryNothingIsListed) {
  LogLists lists;
  lists.log_files = {{u"/old/A.LOG", u"/OLD/A.LOG98/05/21"}};
  std::u16string search_path = u"*.LOG";
  test::RecordingUserInterface ui;
  EXPECT_TRUE(ListLogFiles(search_path, lists, ui).ok());
  EXPECT_EQ(lists.log_files.size(), 1u);
  EXPECT_EQ(lists.shown.logs, 1);
  EXPECT_EQ(search_path, u"*.LOG");
  EXPECT_TRUE(ui.calls.empty());
}

// A missing directory and a path that runs through a plain file fail differently in the system,
// yet both must be reported as not found.
TEST(ListLogFiles, UnreachableDirectoryClearsTheSearchPath) {
  test::TempDir tmp;
  WriteLog(tmp / "plain", LocalTime(1998, 5, 21));
  const std::u16string missing = Text(tmp.path()) + u"/no such dir/*.LOG";
  const std::u16string through_a_file = Text(tmp.path()) + u"/plain/*.LOG";
  for (const std::u16string& stored : {missing, through_a_file}) {
    LogLists lists;
    lists.log_files = {{u"/old/A.LOG", u"/OLD/A.LOG98/05/21"}};
    // Deliberately unlike the one entry in the list, so that a recount on failure would show up as
    // 1.
    lists.shown.logs = 7;
    // The trailing blanks must be gone from the path in the message.
    std::u16string search_path = stored + u"  ";
    test::RecordingUserInterface ui;
    EXPECT_TRUE(ListLogFiles(search_path, lists, ui).IsNotFound()) << ToUtf8(stored);
    EXPECT_EQ(ui.calls,
              (std::vector<std::string>{"sound", "message: " + ToUtf8(stored) + ": " +
                                                     ToUtf8(msg::kLogDirectoryNotFound)}));
    EXPECT_EQ(search_path, u"");
    EXPECT_EQ(lists.log_files.size(), 1u);  // the list and its count stay
    EXPECT_EQ(lists.shown.logs, 7);
  }
}

// Each test gets a fresh fixture. The search path starts with a value no test chooses, so an
// untouched path can be told from a rewritten one, and the fixed clock keeps the unscanned counts
// independent of the day the tests run.
class SearchDirectoryDialog : public ::testing::Test {
 protected:
  test::TempDir tmp_;
  LogLists lists_;
  std::u16string search_path_ = u"/before/*.LOG";
  test::RecordingUserInterface ui_;
  const std::time_t today_ = LocalTime(2024, 6, 10, 15, 0, 0);
};

// Without a pattern the call returns false and only warns; neither the search path nor the counts
// may have changed by then.
TEST_F(SearchDirectoryDialog, OkWithoutAPatternStays) {
  EXPECT_FALSE(ChooseSearchDirectory(Text(tmp_.path()), std::nullopt, search_path_, lists_, ui_,
                                     test::TimePoint(today_)));
  EXPECT_EQ(ui_.calls,
            (std::vector<std::string>{"sound", "message: 注意: " + ToUtf8(msg::kChoosePattern)}));
  EXPECT_EQ(search_path_, u"/before/*.LOG");
  EXPECT_EQ(lists_.shown, LogCounts{});
}

TEST_F(SearchDirectoryDialog, OkListsAndRecountsButLeavesTheSearchedList) {
  // Only fifteen hours before today_, but on the day before: the unscanned list goes by calendar
  // day, not by age. today.LOG, one second past midnight, is left out of it.
  WriteLog(tmp_ / "old.log", LocalTime(2024, 6, 9, 23, 59, 59));
  WriteLog(tmp_ / "today.LOG", LocalTime(2024, 6, 10, 0, 0, 1));
  WriteLog(tmp_ / "notes.txt", LocalTime(2024, 6, 1));
  lists_.searched = {u"/elsewhere/X.LOG24/06/01"};
  EXPECT_TRUE(ChooseSearchDirectory(Text(tmp_.path()), u"*.LOG", search_path_, lists_, ui_,
                                    test::TimePoint(today_)));
  EXPECT_EQ(search_path_, Text(tmp_.path()) + u"/*.LOG");
  EXPECT_EQ(lists_.log_files.size(), 2u);
  // Unscanned entries are plain paths, whereas searched entries are stamps.
  EXPECT_EQ(lists_.unscanned, (std::vector<std::u16string>{Text(tmp_ / "old.log")}));
  EXPECT_EQ(lists_.shown, (LogCounts{2, 1}));
  EXPECT_EQ(lists_.searched, (std::vector<std::u16string>{u"/elsewhere/X.LOG24/06/01"}));
}

// An empty directory is a valid choice, unlike an unreachable one: the old lists are emptied and
// both counts become zero, not unset.
TEST_F(SearchDirectoryDialog, DirectoryWithoutLogsSetsBothCountsToZero) {
  lists_.log_files = {{u"/old/A.LOG", u"/OLD/A.LOG98/05/21"}};
  lists_.unscanned = {u"/old/A.LOG"};
  // The slash already at the end must not be doubled when the pattern is joined on.
  EXPECT_TRUE(ChooseSearchDirectory(Text(tmp_.path()) + u"/", u"*.DOC", search_path_, lists_, ui_,
                                    test::TimePoint(today_)));
  EXPECT_EQ(search_path_, Text(tmp_.path()) + u"/*.DOC");
  EXPECT_TRUE(lists_.log_files.empty());
  EXPECT_TRUE(lists_.unscanned.empty());
  EXPECT_EQ(lists_.shown, (LogCounts{0, 0}));
}

TEST_F(SearchDirectoryDialog, FileListAndUnreadableDirectory) {
  WriteLog(tmp_ / "b.LOG", LocalTime(2024, 1, 1));
  WriteLog(tmp_ / "A.log", LocalTime(2024, 1, 2));
  WriteLog(tmp_ / "c.log", LocalTime(2023, 1, 1));
  WriteLog(tmp_ / "d.txt", LocalTime(2023, 1, 1));
  // Bare names come back, without the directory, and in sorted order, since the file system
  // promises none.
  EXPECT_EQ(SearchDirectoryFiles(Text(tmp_.path()), u"*.log"),
            (std::vector<std::u16string>{u"A.log", u"b.LOG", u"c.log"}));

  EXPECT_TRUE(CheckSearchDirectory(tmp_.path(), ui_));
  EXPECT_TRUE(ui_.calls.empty());
  EXPECT_FALSE(CheckSearchDirectory(tmp_ / "gone", ui_));
  EXPECT_EQ(ui_.calls,
            (std::vector<std::string>{"beep", "message: 確 認: " + ToUtf8(msg::kDriveNotReady)}));
}

TEST_F(SearchDirectoryDialog, TreeStartsInTheSearchDirectoryWhenThereIsOne) {
  fs::create_directory(tmp_ / "logs.d");
  // Never created, as the fallback is returned without a check that it exists.
  const fs::path program = tmp_ / "prog";
  EXPECT_EQ(SearchDirectoryDialogStart(Text(tmp_ / "logs.d") + u"/*.LOG", program),
            tmp_ / "logs.d");
  EXPECT_EQ(SearchDirectoryDialogStart(u"/*.LOG", program), fs::path("/"));
  EXPECT_EQ(SearchDirectoryDialogStart(Text(tmp_ / "gone") + u"/*.LOG", program), program);
  EXPECT_EQ(SearchDirectoryDialogStart(u"", program), program);
}

// Each letter becomes a bracket pair of both cases, so a case-sensitive glob accepts either;
// wildcards, digits and punctuation pass through unchanged.
TEST(LogListCommands, CaselessPatternsForTheFileDialog) {
  EXPECT_EQ(CaselessPattern(u"*.LOG"), u"*.[lL][oO][gG]");
  EXPECT_EQ(CaselessPattern(u"*.exe"), u"*.[eE][xX][eE]");
  EXPECT_EQ(CaselessPattern(u"?_1.*"), u"?_1.*");
}

TEST(LogListCommands, TargetLogAndClearing) {
  // The search path wins over the current target log, which is used only when the search path is
  // empty.
  EXPECT_EQ(TargetLogDialogStart(u"/log/*.LOG", u"/log/a.log"), u"/log/*.LOG");
  EXPECT_EQ(TargetLogDialogStart(u"", u"/log/a.log"), u"/log/a.log");

  std::u16string target = u"/log/a.log";
  ChooseTargetLogFile(target, std::nullopt);  // cancelled
  EXPECT_EQ(target, u"/log/a.log");
  ChooseTargetLogFile(target, u"/log/b.LOG");
  EXPECT_EQ(target, u"/log/b.LOG");
  ClearTargetLogFile(target);
  EXPECT_EQ(target, u"");

  LogLists lists;
  lists.log_files = {{u"/log/a.log", u"/LOG/A.LOG98/05/21"}};
  lists.unscanned = {u"/log/a.log"};
  lists.shown = {1, 1};
  const LogLists before = lists;
  std::u16string search_path = u"/log/*.LOG";
  ClearSearchDirectory(search_path);
  EXPECT_EQ(search_path, u"");
  EXPECT_EQ(lists.log_files, before.log_files);  // counts and lists stay
  EXPECT_EQ(lists.shown, before.shown);

  EXPECT_EQ(LogCountText(0), u"ログファイル： 0");
  // The number is written without a thousands separator.
  EXPECT_EQ(UnscannedCountText(1068), u"未検索ログファイル： 1068");
}

}  // namespace
}  // namespace zvk
