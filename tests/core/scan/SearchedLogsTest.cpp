// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan/SearchedLogs.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/CommonTexts.h"
#include "common/Cp932.h"
#include "common/Text.h"
#include "scan/ScanTexts.h"
#include "support/FileBytes.h"
#include "support/LogDirectory.h"
#include "support/RecordingUserInterface.h"
#include "support/TempDir.h"

namespace zvk {
namespace {

namespace fs = std::filesystem;
using test::LocalTime;
using test::WriteLog;
using Entries = std::vector<std::u16string>;

using test::Slurp;

// Binary mode keeps the CRLF line ends as given, and trunc replaces what an earlier write left, so
// a test knows the file's exact bytes.
void WriteBytes(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// The text must have a CP932 form: value() has nothing to hand back for a character without a
// code.
std::string Cp932(std::u16string_view text) { return cp932::Encode(text).value(); }

// The progress values the ui was given, in order.
std::vector<int> ProgressValues(const test::RecordingUserInterface& ui) {
  std::vector<int> values;
  for (const std::string& call : ui.calls) {
    // The shown and hidden calls share the prefix but carry no number, and std::stoi would throw
    // on them. The 9 is the length of "progress " with its blank: "progress 12" gives 12.
    if (call.starts_with("progress ") && call != "progress shown" && call != "progress hidden") {
      values.push_back(std::stoi(call.substr(9)));
    }
  }
  return values;
}

// Parsing is looser than writing: blanks before the quote, a bare LF and a missing closing quote
// are accepted, and writing brings them all to one form, a quoted entry and CRLF. The written text
// therefore differs from the one read, but parses to the same entries.
TEST(SearchedLogFile, OneQuotedEntryPerLine) {
  const std::u16string text =
      u"\"/log/A,B.LOG98/05/21 1:00:00\"\r\n"  // a comma belongs to the entry
      u"\r\n"                                  // a blank line holds none
      u"\"\"\r\n"                              // the empty entry
      u"  \"x.log\"\n"
      u"\"unterminated";
  // The blank line gives no entry while "" gives an empty one. That difference must last, because
  // an empty entry is kept and written back.
  const Entries entries = {u"/log/A,B.LOG98/05/21 1:00:00", u"", u"x.log", u"unterminated"};
  EXPECT_EQ(ParseSearchedLogText(text), entries);
  EXPECT_EQ(SearchedLogText(entries),
            u"\"/log/A,B.LOG98/05/21 1:00:00\"\r\n\"\"\r\n\"x.log\"\r\n\"unterminated\"\r\n");
  EXPECT_EQ(ParseSearchedLogText(SearchedLogText(entries)), entries);
}

// An entry stays when a listed log's stamp contains it, ASCII case ignored. A stamp is the path
// with the time text right after it, so a log written again has a new stamp and its old entry
// goes.
TEST(ReconcileSearchedLogs, KeepsWhatAPresentStampContains) {
  const std::vector<LogFileEntry> logs = {
      {u"/log/a.log", u"/LOG/A.LOG98/05/21 23:10:05"},
      {u"/log/b.log", u"/LOG/B.LOG98/05/22"},
      {u"/log/c.log", u"/LOG/C.LOG98/05/23 1:00:00"},
  };
  // With nothing removed, the list keeps its order and case. One removal is enough to leave the
  // whole list upper-cased and sorted: in "deleted log" the c entry is read first but ends up
  // after the a entry. In "only in an earlier stamp", '/' sorts before 'B', so the c entry is
  // looked up first. B.LOG is then sought from the c stamp on, and the b stamp that contains it is
  // already passed.
  struct Case {
    const char* what;
    bool with_logs;
    Entries read;
    Entries after;  // upper-cased and sorted when something went
    bool removed;
  } cases[] = {
      {"all present: kept as read",
       true,
       {u"/log/c.log98/05/23 1:00:00", u"/log/A.LOG98/05/21 23:10:05"},
       {u"/log/c.log98/05/23 1:00:00", u"/log/A.LOG98/05/21 23:10:05"},
       false},
      {"deleted log",
       true,
       {u"/log/c.log98/05/23 1:00:00", u"/log/d.log98/05/21", u"/log/a.log98/05/21 23:10:05"},
       {u"/LOG/A.LOG98/05/21 23:10:05", u"/LOG/C.LOG98/05/23 1:00:00"},
       true},
      {"changed log",
       true,
       {u"/log/b.log98/05/01 2:00:00", u"/log/a.log98/05/21 23:10:05"},
       {u"/LOG/A.LOG98/05/21 23:10:05"},
       true},
      {"shorter entries",
       true,
       {u"/log/a.log", u"/LOG/B.LOG98/05"},
       {u"/log/a.log", u"/LOG/B.LOG98/05"},
       false},
      {"empty entry", true, {u""}, {u""}, false},
      {"duplicates",
       true,
       {u"/LOG/B.LOG98/05/22", u"/log/b.log98/05/22"},
       {u"/LOG/B.LOG98/05/22", u"/log/b.log98/05/22"},
       false},
      // The walk goes on from the stamp the previous entry was found in.
      {"only in an earlier stamp",
       true,
       {u"B.LOG", u"/log/c.log98/05/23 1:00:00"},
       {u"/LOG/C.LOG98/05/23 1:00:00"},
       true},
      {"no listed log", false, {u"/gone/x.log98/01/01", u""}, {u"/gone/x.log98/01/01", u""}, false},
  };
  for (const Case& c : cases) {
    LogLists lists;
    // Without listed logs there is nothing to check against, so even the entry of a log that is
    // gone stays.
    if (c.with_logs) lists.log_files = logs;
    lists.searched = c.read;
    test::RecordingUserInterface ui;
    EXPECT_EQ(ReconcileSearchedLogs(lists, ui), c.removed) << c.what;
    EXPECT_EQ(lists.searched, c.after) << c.what;
    // Reconciling fills the first half of the bar and ends at 50 in each case, also with no listed
    // log. The recount takes the second half.
    EXPECT_EQ(ProgressValues(ui).back(), 50) << c.what;
  }
}

// Gives each test its own log and save directories, empty at the start, and a fixed present time,
// so that results depend neither on the clock nor on another test's files.
class SearchedLogsTest : public ::testing::Test {
 protected:
  SearchedLogsTest() {
    fs::create_directory(log_dir_);
    fs::create_directory(save_dir_);
  }

  std::u16string LogPath(const char* name) const { return FromPath(log_dir_ / name); }
  // The stamp as a search would have added it: real case.
  std::u16string Entry(const char* name, std::time_t t) const {
    return LogPath(name) + TimestampText(t);
  }
  void ListLogs() {
    // The pattern is upper case while most test logs end in .log: the listing has to match without
    // regard to case.
    std::u16string search_path = FromPath(log_dir_) + u"/*.LOG";
    // ASSERT_ macros need a function returning void, and a failure here leaves only this helper,
    // not the test that called it.
    ASSERT_TRUE(ListLogFiles(search_path, lists_, ui_).ok());
  }
  void WriteReadFile(const Entries& entries) {
    // Goes through SearchedLogText, so the file has the program's own form. Tests about the exact
    // bytes write them with WriteBytes instead.
    WriteBytes(save_dir_ / "ReadFile.zvk", Cp932(SearchedLogText(entries)));
  }
  std::string ReadFileBytes() const { return Slurp(save_dir_ / "ReadFile.zvk"); }

  // Must stay declared before log_dir_ and save_dir_, whose initializers use it; members are
  // initialized in order of declaration.
  test::TempDir tmp_;
  const fs::path log_dir_ = tmp_ / "log.d";
  const fs::path save_dir_ = tmp_ / "save";
  LogLists lists_;
  test::RecordingUserInterface ui_;
  // Mid-afternoon, so that a log of the same day can lie hours earlier and still count as today's.
  const std::time_t now_ = LocalTime(2024, 6, 10, 15, 0, 0);
  const std::time_t old_ = LocalTime(1998, 5, 21, 23, 10, 5);
};

TEST_F(SearchedLogsTest, StartUpDropsDeletedAndChangedLogsAndWritesUpperCaseSorted) {
  WriteLog(log_dir_ / "a.log", old_);
  WriteLog(log_dir_ / "b.log", LocalTime(1998, 5, 22, 10, 0, 0));  // written again since
  WriteLog(log_dir_ / "c.log", LocalTime(1998, 5, 23));            // never scanned
  WriteLog(log_dir_ / "t.log", LocalTime(2024, 6, 10, 9, 0, 0));   // today's
  // Of these four, b has an older time than its log and d has no log, so both go. The entry of a
  // and the empty one stay, and the empty one sorts first.
  WriteReadFile({Entry("b.log", LocalTime(1998, 5, 22, 9, 0, 0)), Entry("a.log", old_),
                 Entry("d.log", old_), u""});
  ListLogs();

  ASSERT_TRUE(LoadSearchedLogList(save_dir_, lists_, ui_, test::TimePoint(now_)).ok());
  EXPECT_EQ(lists_.searched, (Entries{u"", ToUpperAscii(Entry("a.log", old_))}));
  EXPECT_EQ(lists_.unscanned, (Entries{LogPath("b.log"), LogPath("c.log")}));
  // All four logs are listed, but only b and c are unscanned: a has its entry and t is today's.
  // The progress steps below are whole numbers, i * 50 / 4, which gives 0, 12, 25, 37.
  EXPECT_EQ(lists_.shown, (LogCounts{4, 2}));
  // 0..50 over the four entries, 50, 50..100 over the four logs, then 0.
  EXPECT_EQ(ProgressValues(ui_), (std::vector<int>{0, 12, 25, 37, 50, 50, 50, 62, 75, 87, 0}));

  ASSERT_TRUE(SaveSearchedLogList(save_dir_, lists_, ui_).ok());
  EXPECT_EQ(ReadFileBytes(), Cp932(u"\"\"\r\n\"" + ToUpperAscii(Entry("a.log", old_)) + u"\"\r\n"));
}

// The directory name is Japanese, so the entry has to survive the way through CP932 and still
// match the listed path.
TEST_F(SearchedLogsTest, NothingRemovedKeepsTheReadFormAndAddsInRealCase) {
  fs::create_directory(log_dir_ / "ログ");
  const fs::path jp = log_dir_ / "ログ";
  WriteLog(jp / "0521.log", old_);
  WriteLog(jp / "0522.Log", LocalTime(1998, 5, 22));
  WriteReadFile({Entry("ログ/0521.log", old_)});
  std::u16string search_path = FromPath(jp) + u"/*.LOG";
  ASSERT_TRUE(ListLogFiles(search_path, lists_, ui_).ok());

  ASSERT_TRUE(LoadSearchedLogList(save_dir_, lists_, ui_, test::TimePoint(now_)).ok());
  EXPECT_EQ(lists_.unscanned, (Entries{LogPath("ログ/0522.Log")}));
  // The new entry goes after the one read, with its stamp and in the case of the file name. No
  // removal took place, so nothing is upper-cased or sorted on saving.
  AddSearchedLog(lists_, LogPath("ログ/0522.Log"));
  EXPECT_TRUE(lists_.unscanned.empty());
  ASSERT_TRUE(SaveSearchedLogList(save_dir_, lists_, ui_).ok());
  EXPECT_EQ(ReadFileBytes(), Cp932(u"\"" + Entry("ログ/0521.log", old_) + u"\"\r\n\"" +
                                   Entry("ログ/0522.Log", LocalTime(1998, 5, 22)) + u"\"\r\n"));

  // The added entry counts at once: the next recount finds nothing to scan.
  RecountUnscannedLogs(lists_, ui_, test::TimePoint(now_));
  EXPECT_TRUE(lists_.unscanned.empty());
}

// No ListLogs() here, so log_files is empty: no entry can be judged gone and no log is unscanned.
// The bytes are written out by hand, so that the comparison covers the quoting, the comma and the
// empty entry too.
TEST_F(SearchedLogsTest, WithoutASearchPathEveryEntryStaysAndIsWrittenBackUnchanged) {
  const std::string original =
      Cp932(u"\"/gone/x.log98/05/21\"\r\n\"\"\r\n\"/LOG/A,B.LOG98/05/22 1:02:03\"\r\n");
  WriteBytes(save_dir_ / "ReadFile.zvk", original);
  ASSERT_TRUE(LoadSearchedLogList(save_dir_, lists_, ui_, test::TimePoint(now_)).ok());
  EXPECT_EQ(lists_.searched.size(), 3u);
  EXPECT_TRUE(lists_.unscanned.empty());
  EXPECT_EQ(lists_.shown.unscanned, 0);
  ASSERT_TRUE(SaveSearchedLogList(save_dir_, lists_, ui_).ok());
  EXPECT_EQ(ReadFileBytes(), original);
}

TEST_F(SearchedLogsTest, RecountLeavesTodayOutAndCountsOnlyEqualStamps) {
  WriteLog(log_dir_ / "old.log", old_);
  WriteLog(log_dir_ / "short.log", old_);
  // These two logs are one second apart on either side of local midnight: the first counts as
  // unscanned, the second is today's and is left out.
  WriteLog(log_dir_ / "yesterday.log", LocalTime(2024, 6, 9, 23, 59, 59));
  WriteLog(log_dir_ / "today.log", LocalTime(2024, 6, 10, 0, 0, 0));
  ListLogs();
  // The upper-case entry equals its log's stamp once case is ignored. The bare path is only
  // contained in one, which is enough to stay in the list but not to count as scanned.
  lists_.searched = {ToUpperAscii(Entry("old.log", old_)), LogPath("short.log")};

  RecountUnscannedLogs(lists_, ui_, test::TimePoint(now_));
  // A shorter entry keeps its place in the file but does not count as scanned.
  EXPECT_EQ(lists_.unscanned, (Entries{LogPath("short.log"), LogPath("yesterday.log")}));
  EXPECT_EQ(lists_.shown.unscanned, 2);

  // The start-up fallback takes every listed log, today's too.
  TakeAllLogsAsUnscanned(lists_);
  EXPECT_EQ(lists_.unscanned, (Entries{LogPath("old.log"), LogPath("short.log"),
                                       LogPath("today.log"), LogPath("yesterday.log")}));
  EXPECT_EQ(lists_.shown.unscanned, 4);

  LogLists none;
  // A value that no count here would give, so that any write to it shows.
  none.shown.unscanned = 9;
  TakeAllLogsAsUnscanned(none);  // nothing listed: panel 2 stays
  EXPECT_EQ(none.shown.unscanned, 9);
}

TEST_F(SearchedLogsTest, OneEntryCountsForOneLogOnly) {
  // Two names that differ only in case share a stamp.
  WriteLog(log_dir_ / "a.log", old_);
  // Needs a file system that tells case apart; the size check below stops the test where both
  // names are one file.
  WriteLog(log_dir_ / "A.LOG", old_);
  ListLogs();
  ASSERT_EQ(lists_.log_files.size(), 2u);
  lists_.searched = {Entry("a.log", old_)};
  RecountUnscannedLogs(lists_, ui_, test::TimePoint(now_));
  // The entry is used up by A.LOG, although it was written in the case of a.log, so a.log is left
  // as unscanned.
  EXPECT_EQ(lists_.unscanned, (Entries{LogPath("a.log")}));
}

TEST_F(SearchedLogsTest, MissingFileOrDirectoryIsNotFoundAndChangesNothing) {
  WriteLog(log_dir_ / "a.log", old_);
  ListLogs();
  // A recount would put a.log here, so this made-up path shows whether the list was touched.
  lists_.unscanned = {u"/before"};
  const LogLists before = lists_;
  // Drops the calls recorded while listing, so that the check at the end sees only those of the
  // two failed loads.
  ui_.calls.clear();

  const FileStatus no_file = LoadSearchedLogList(save_dir_, lists_, ui_, test::TimePoint(now_));
  EXPECT_EQ(no_file.kind, ErrorKind::kFileNotFound);
  // A missing directory is told apart from a missing file: kPathNotFound against kFileNotFound.
  const FileStatus no_dir =
      LoadSearchedLogList(tmp_ / "no save dir", lists_, ui_, test::TimePoint(now_));
  EXPECT_EQ(no_dir.kind, ErrorKind::kPathNotFound);
  EXPECT_EQ(lists_.searched, before.searched);
  EXPECT_EQ(lists_.unscanned, before.unscanned);
  EXPECT_TRUE(ui_.calls.empty());
}

TEST_F(SearchedLogsTest, AddingAVanishedLogOnlyTakesItOffTheUnscannedList) {
  // Neither log exists on disk. The vanished one gets no entry, yet leaves the list, and the other
  // keeps its place.
  lists_.unscanned = {LogPath("gone.log"), LogPath("other.log")};
  AddSearchedLog(lists_, LogPath("gone.log"));
  EXPECT_TRUE(lists_.searched.empty());
  EXPECT_EQ(lists_.unscanned, (Entries{LogPath("other.log")}));
}

// An empty list is not written at all: the old file keeps its content, and a missing directory is
// neither an error nor created. With one entry the same directory makes the save fail, and the
// user gets one message naming the file.
TEST_F(SearchedLogsTest, SavingAnEmptyListLeavesTheFileAndAFailureIsShown) {
  WriteBytes(save_dir_ / "ReadFile.zvk", "\"kept\"\r\n");
  ASSERT_TRUE(SaveSearchedLogList(save_dir_, lists_, ui_).ok());
  EXPECT_EQ(ReadFileBytes(), "\"kept\"\r\n");
  ASSERT_TRUE(SaveSearchedLogList(tmp_ / "elsewhere", lists_, ui_).ok());
  EXPECT_FALSE(fs::exists(tmp_ / "elsewhere"));

  lists_.searched = {u"/log/a.log98/05/21"};
  const FileStatus failed = SaveSearchedLogList(tmp_ / "elsewhere", lists_, ui_);
  EXPECT_TRUE(failed.IsNotFound());
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].text, msg::FileFailure(msg::kSearchedLogSaveFailed, failed));
  EXPECT_NE(ui_.messages[0].text.find(u"ReadFile.zvk"), std::u16string::npos);
  EXPECT_EQ(ui_.messages[0].title, msg::kTitleError);
  EXPECT_EQ(ui_.messages[0].icon, MessageIcon::kStop);
}

}  // namespace
}  // namespace zvk
