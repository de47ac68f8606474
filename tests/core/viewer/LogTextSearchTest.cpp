// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/LogTextSearch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/Text.h"
#include "support/TempDir.h"

namespace zvk {
namespace {

TEST(LogTextSearchTest, FolderOfTheSearchPath) {
  const struct {
    std::u16string search_path;
    SearchFolder folder;
  } cases[] = {
      {u"/home/u/log/*.LOG", {u"/home/u/log/", u"*.LOG"}},
      {u"/home/u/log/*.TXT", {u"/home/u/log/", u"*.TXT"}},
      // A dot in a directory's name does not break the pattern.
      {u"/home/u.v/log/*.LOG", {u"/home/u.v/log/", u"*.LOG"}},
      {u"/home/u.v/log", {u"/home/u.v/", u"*"}},
      // The pattern is "*." and what follows its last dot.
      {u"/log/a*.b.DOC", {u"/log/", u"*.DOC"}},
      {u"", {u"/cwd/", u"*"}},
      {u"*.LOG", {u"/cwd/", u"*"}},
  };
  // The directory part always ends in a slash, whether it comes from the path or from the current
  // directory. A last part without a dot, as in "/home/u.v/log", is cut off and the pattern
  // becomes "*"; a path without any slash loses its own pattern too, so "*.LOG" gives "/cwd/" and
  // "*".
  for (const auto& c : cases) {
    EXPECT_EQ(FolderOfSearchPath(c.search_path, u"/cwd"), c.folder) << ToUtf8(c.search_path);
  }
}

TEST(LogTextSearchTest, TextsOfTheWindow) {
  EXPECT_EQ(LogSearchProgressText(3, 10), u"検索中．． 3/ 10");
  EXPECT_EQ(LogSearchResultText(3, 0), u"検索結果: 3 件");
  // No hits has a wording of its own instead of a 0, and the count of unreadable files is added
  // only when it is above zero.
  EXPECT_EQ(LogSearchResultText(0, 0), u"検索結果:該当無し");
  EXPECT_EQ(LogSearchResultText(3, 1), u"検索結果: 3 件 (読めないファイル 1)");
  EXPECT_EQ(LogSearchResultText(0, 2), u"検索結果:該当無し (読めないファイル 2)");
  EXPECT_EQ(LogReadingText(u"/log/a.LOG"), u"/log/a.LOG読込中");
  // Names are never trimmed: blanks of the name itself stay.
  EXPECT_EQ(HitLine(u" a.LOG"), u"      a.LOG");
  // HitLine puts five blanks before the name and NameOfHitLine takes off just those, so the sixth
  // blank here survives as part of the name.
  EXPECT_EQ(NameOfHitLine(HitLine(u" a.LOG")), u" a.LOG");
  // A line shorter than the five blanks gives an empty name.
  EXPECT_EQ(NameOfHitLine(u"   "), u"");
}

// Binary mode keeps the CR LF and the CP932 bytes as given. The stream is a temporary, so the file
// is closed before the caller goes on.
void Write(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Records what the loop tells, and can press the stop button.
class Recorder : public LogSearchObserver {
 public:
  // The flag is borrowed and must outlive the recorder; with null the search runs to its end.
  explicit Recorder(StopFlag* stop_on_first = nullptr) : stop_(stop_on_first) {}
  void StartingLog(int index, int count, std::u16string_view path) override {
    // Only the file name is kept, as the temporary directory differs from run to run.
    events.push_back(ToUtf8(LogSearchProgressText(index, count)) + " " +
                     std::filesystem::path(ToUtf8(path)).filename().string());
    if (stop_) stop_->Set();
  }
  void LogMatched(std::u16string_view name, std::u16string_view) override {
    events.push_back("hit " + ToUtf8(name));
  }
  void LogUnreadable(std::u16string_view, const FileStatus&) override {
    events.push_back("unreadable");
  }
  void BetweenLogs() override { events.push_back("events"); }
  std::vector<std::string> events;

 private:
  StopFlag* stop_;
};

class LogTextSearchFilesTest : public testing::Test {
 protected:
  void SetUp() override {
    Write(dir_ / "b.LOG", "ab\r\n\x8C\x9F\x8D\xF5\r\n");  // 検索
    Write(dir_ / "A.log", "\x8C\x9F\x8D\xF5");
    Write(dir_ / "c.log", "\x83\x41");  // ア: its second byte is no "A"
    Write(dir_ / "empty.LOG", "");
    Write(dir_ / "d.TXT", "\x8C\x9F\x8D\xF5");
    // A directory whose name fits the pattern, which the listing has to leave out.
    std::filesystem::create_directory(dir_ / "sub.LOG");
  }
  LogsToSearch Logs() const { return ListLogsToSearch({FromPath(dir_.path()), u"*.LOG"}); }
  test::TempDir dir_;
};

TEST_F(LogTextSearchFilesTest, ListsTheMatchingFilesByName) {
  const LogsToSearch logs = Logs();
  EXPECT_TRUE(logs.status.ok());
  EXPECT_EQ(logs.directory, FromPath(dir_.path()) + u"/");
  // "*.LOG" takes "A.log" and "c.log" as well, so the pattern ignores letter case.
  EXPECT_EQ(logs.names, (std::vector<std::u16string>{u"A.log", u"b.LOG", u"c.log", u"empty.LOG"}));
}

TEST_F(LogTextSearchFilesTest, SearchesEveryLogInOrder) {
  StopFlag stop;
  Recorder recorder;
  const LogSearchOutcome outcome = SearchLogs(Logs(), u"検索", stop, recorder);
  // BetweenLogs runs after a log's hit is told and not after the last log: four logs give three
  // "events".
  EXPECT_EQ(recorder.events, (std::vector<std::string>{
                                 "検索中．． 1/ 4 A.log", "hit A.log", "events",
                                 "検索中．． 2/ 4 b.LOG", "hit b.LOG", "events",
                                 "検索中．． 3/ 4 c.log", "events", "検索中．． 4/ 4 empty.LOG"}));
  EXPECT_EQ(outcome.hits, 2);
  EXPECT_EQ(outcome.searched, 4);
  EXPECT_FALSE(outcome.stopped);
  EXPECT_EQ(outcome.ResultText(), u"検索結果: 2 件");

  Recorder none;
  // The "ab" of b.LOG is no hit either: this search keeps letter case.
  EXPECT_EQ(SearchLogs(Logs(), u"A", stop, none).hits, 0);
  // A line end in the text finds the text across a line end.
  EXPECT_EQ(SearchLogs(Logs(), u"ab\r\n検", stop, none).hits, 1);
}

TEST_F(LogTextSearchFilesTest, StopEndsTheLoopAfterTheLogBeingRead) {
  StopFlag stop;
  Recorder recorder(&stop);
  const LogSearchOutcome outcome = SearchLogs(Logs(), u"検索", stop, recorder);
  // The first log is still searched and counted.
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"検索中．． 1/ 4 A.log", "hit A.log"}));
  EXPECT_EQ(outcome.hits, 1);
  EXPECT_TRUE(outcome.stopped);
  // The search clears the flag before it returns, so the same one can serve the next search; that
  // it was stopped is told by the outcome alone.
  EXPECT_FALSE(stop.IsSet());
}

TEST_F(LogTextSearchFilesTest, AnUnreadableLogIsPassedOverAndCounted) {
  LogsToSearch logs = Logs();
  // Gone since the listing, and no regular file.
  logs.names.insert(logs.names.begin(), {u"gone.LOG", u"sub.LOG"});
  StopFlag stop;
  Recorder recorder;
  const LogSearchOutcome outcome = SearchLogs(logs, u"検索", stop, recorder);
  EXPECT_EQ(outcome.unreadable, 2);
  EXPECT_EQ(outcome.hits, 2);
  // Unreadable logs count as searched: two that fail and the four listed make 6.
  EXPECT_EQ(outcome.searched, 6);
  EXPECT_EQ(outcome.ResultText(), u"検索結果: 2 件 (読めないファイル 2)");
}

TEST(LogTextSearchTest, AMissingDirectoryIsAnError) {
  test::TempDir dir;
  const LogsToSearch logs = ListLogsToSearch({FromPath(dir / "missing"), u"*.LOG"});
  // The failed status is what tells a missing directory from one without matching logs, as the
  // names are empty in both cases.
  EXPECT_FALSE(logs.status.ok());
  EXPECT_TRUE(logs.names.empty());
}

}  // namespace
}  // namespace zvk
