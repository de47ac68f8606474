// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan/SearchRun.h"

#include <algorithm>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "common/CommonTexts.h"
#include "common/ProgramPaths.h"
#include "common/Text.h"
#include "history/Columns.h"
#include "history/HistoryFile.h"
#include "history/HistoryTable.h"
#include "program/AppState.h"
#include "scan/LogFiles.h"
#include "scan/ScanTexts.h"
#include "scan/SearchDisplay.h"
#include "scan/SearchedLogs.h"
#include "support/LogDirectory.h"
#include "support/RecordingUserInterface.h"
#include "support/TempDir.h"

namespace zvk {
namespace {

// Remembers what the run showed.
class RecordingDisplay : public SearchDisplay {
 public:
  std::vector<std::string> calls;
  void SetFrameCaption(std::u16string_view c) override { calls.push_back("caption " + ToUtf8(c)); }
  void SetLamp(ScanLamp lamp, bool lit) override {
    calls.push_back(std::string(lamp == ScanLamp::kReading ? "reading " : "searching ") +
                    (lit ? "on" : "off"));
  }
  void RecordAdded(int row, const FoundFields&) override {
    calls.push_back("record " + std::to_string(row));
  }
  void ShowProgressFrame(bool shown) override { calls.push_back(shown ? "frame" : "no frame"); }
  void SetLogSizeText(std::u16string_view t) override { calls.push_back("size" + ToUtf8(t)); }
  void SetScanningLogText(std::u16string_view t) override {
    calls.push_back("panel1 " + ToUtf8(t));
    if (on_scanning) on_scanning(t);
  }
  // Called as a log starts being read.
  std::function<void(std::u16string_view path)> on_scanning;
  void ShowUnscannedCount(int count) override {
    calls.push_back("unscanned " + std::to_string(count));
  }
  void ShowRunNote(std::u16string_view t) override { calls.push_back("note " + ToUtf8(t)); }
  void ShowLogCounts(const LogCounts& shown) override {
    calls.push_back("counts " + std::to_string(shown.logs.value_or(-1)) + " " +
                    std::to_string(shown.unscanned.value_or(-1)));
  }
  bool Saw(const std::string& call) const {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  }
};

std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(ZVK_FIXTURES_DIR) + "/extract/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

const std::time_t kYesterday = test::LocalTime(2026, 12, 15);
const std::time_t kToday = test::LocalTime(2026, 12, 16, 9);
const LogClock::time_point kNow = test::TimePoint(test::LocalTime(2026, 12, 16, 18));

// A program with a log directory of three logs: one download in a.LOG,
// two in b.LOG (both yesterday's), and today's c.LOG with one download.
struct Program {
  test::TempDir dir;
  AppState state{dir / "PELUMIRA.INI", dir.path()};
  test::RecordingUserInterface ui;
  RecordingDisplay display;
  std::filesystem::path logs = dir / "logs";

  Program() {
    std::filesystem::create_directories(logs);
    test::WriteLog(logs / "a.LOG", kYesterday, Fixture("realistic_forum_menu_download.log"));
    test::WriteLog(logs / "b.LOG", kYesterday, Fixture("realistic_two_downloads_in_a_row.log"));
    test::WriteLog(logs / "c.log", kToday, Fixture("realistic_forum_menu_download.log"));
    state.search_path = FromPath(logs) + u"/*.LOG";
    ListLogFiles(state.search_path, state.log_lists, ui);
    RecountUnscannedLogs(state.log_lists, ui, kNow);
  }
  LogClock::time_point now = kNow;
  std::function<bool()> save;
  SearchOutcome Search(bool forced = false) {
    SearchRunContext ctx = SearchRunOver(state, ui, display);
    ctx.now = [this] { return now; };
    ctx.save = save;
    return RunSearchCommand(ctx, forced);
  }
  std::u16string Cell(int row, int field) {
    return state.table.Cell(row, state.table.Columns().ColumnOfField(field));
  }
};

TEST(SearchRun, NormalRunScansTheUnscannedLogsOnceAndSorts) {
  Program r;
  ASSERT_EQ(r.state.log_lists.unscanned.size(), 2u);  // today's log waits
  r.state.sort = {SortKind::kData, true};
  EXPECT_EQ(r.Search(), SearchOutcome::kCompleted);
  EXPECT_EQ(r.state.table.RecordCount(), 3);
  // Sorted ascending by data name.
  EXPECT_EQ(r.Cell(1, kFieldDataName), u"GLVIEW.LZH");
  EXPECT_EQ(r.Cell(2, kFieldDataName), u"LHSTOOL.LZH");
  EXPECT_EQ(r.Cell(3, kFieldDataName), u"SAKURA.GIF");
  EXPECT_EQ(r.Cell(1, kFieldDate), u"26/12/15");
  EXPECT_EQ(r.state.log_lists.searched.size(), 2u);
  EXPECT_TRUE(r.state.log_lists.unscanned.empty());
  EXPECT_EQ(ReadLastTimeSearch(r.state.settings), u"12-16-2026");
  EXPECT_TRUE(r.display.Saw("frame"));
  EXPECT_TRUE(r.display.Saw("caption 進行状況　"));
  EXPECT_TRUE(r.display.Saw("panel1 " + ToUtf8(FromPath(r.logs / "b.LOG"))));
  EXPECT_TRUE(r.display.Saw("unscanned 0"));
  EXPECT_EQ(r.display.calls.back(), "no frame");
  EXPECT_TRUE(r.ui.messages.empty());

  // A second run finds nothing to scan and does not sort.
  r.state.table.SetCell(1, 2, u"ZZZ");
  EXPECT_EQ(r.Search(), SearchOutcome::kNothingToScan);
  ASSERT_EQ(r.ui.messages.size(), 1u);
  EXPECT_EQ(r.ui.messages[0].title, u"注意");
  EXPECT_EQ(r.ui.messages[0].text.rfind(u"検索するログファイルはありません。", 0), 0u);
  EXPECT_EQ(r.Cell(1, kFieldDataName), u"ZZZ");
}

TEST(SearchRun, ATouchedLogIsScannedAgain) {
  Program r;
  r.Search();
  // Written to again the same day: a second download after the first.
  test::WriteLog(r.logs / "a.LOG", kYesterday + 60,
                 Fixture("realistic_forum_menu_download.log") +
                     Fixture("realistic_direct_command_and_gateway.log"));
  ListLogFiles(r.state.search_path, r.state.log_lists, r.ui);
  RecountUnscannedLogs(r.state.log_lists, r.ui, kNow);
  ASSERT_EQ(r.state.log_lists.unscanned.size(), 1u);
  r.display.calls.clear();
  EXPECT_EQ(r.Search(), SearchOutcome::kCompleted);
  // The new downloads (the direct command's and the gateway's) are added;
  // the first one, already in the table, is not.
  EXPECT_EQ(r.state.table.RecordCount(), 5);
  EXPECT_TRUE(r.display.Saw("note 既にある 1 件は追加しませんでした"));
}

// A log read a second time gives back the records it gave before: a normal
// or single-file run leaves out those the table held when it began, and
// says how many; a forced run adds them again.
TEST(SearchRun, ARecordTheTableHeldIsNotAddedAgain) {
  struct Run {
    const char* target;  // the designated log, or nullptr for a directory run
    bool forced = false;
    std::function<void(Program&)> first = nullptr;  // done before the run
  };
  const std::time_t tomorrow = test::LocalTime(2026, 12, 17, 18);
  auto next_day = [tomorrow](Program& r) {
    r.now = test::TimePoint(tomorrow);
    ListLogFiles(r.state.search_path, r.state.log_lists, r.ui);
    RecountUnscannedLogs(r.state.log_lists, r.ui, r.now);
  };
  auto one_field_changed = [](Program& r) { r.state.table.SetCell(1, 8, u"41231"); };
  // The same download twice on one day.
  auto write_twice = [](Program& r) {
    test::WriteLog(r.logs / "twice.LOG", kYesterday,
                   Fixture("realistic_forum_menu_download.log") +
                       Fixture("realistic_forum_menu_download.log"));
  };
  struct Case {
    const char* what;
    std::vector<Run> runs;
    int records;
    const char* note;  // of the last run, if any
  };
  const std::vector<Case> cases = {
      {"a designated log searched twice",
       {{"a.LOG"}, {"a.LOG"}},
       1,
       "既にある 1 件は追加しませんでした"},
      {"designated, then a normal run",
       {{"a.LOG"}, {nullptr}},
       3,
       "既にある 1 件は追加しませんでした"},
      // c.log is a copy of a.LOG: a.LOG's download is the one c.log gave.
      {"today's log designated, then the next day's normal run",
       {{"c.log"}, {nullptr, false, next_day}},
       3,
       "既にある 2 件は追加しませんでした"},
      {"a forced run adds them again", {{nullptr}, {nullptr, true}}, 7, nullptr},
      {"a record corrected since is not added again",
       {{"a.LOG"}, {"a.LOG", false, one_field_changed}},
       1,
       "既にある 1 件は追加しませんでした"},
      {"a log's own repeats stay, the second reading adds none",
       {{"twice.LOG", false, write_twice}, {"twice.LOG"}},
       2,
       "既にある 2 件は追加しませんでした"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Program r;
    for (const Run& run : c.runs) {
      if (run.first) run.first(r);
      r.state.target_log_file = run.target ? FromPath(r.logs / run.target) : u"";
      r.display.calls.clear();
      EXPECT_EQ(r.Search(run.forced), SearchOutcome::kCompleted);
    }
    EXPECT_EQ(r.state.table.RecordCount(), c.records);
    std::vector<std::string> notes;
    for (const std::string& call : r.display.calls) {
      if (call.starts_with("note ") && call != "note ") notes.push_back(call.substr(5));
    }
    EXPECT_EQ(notes, c.note ? std::vector<std::string>{c.note} : std::vector<std::string>{});
    // The records moved up keep their numbers; no record is left behind them.
    for (int row = 1; row <= c.records; ++row)
      EXPECT_EQ(r.state.table.Cell(row, 0), RowNumberText(row));
    for (int column = 0; column <= kFieldCount; ++column) {
      EXPECT_EQ(r.state.table.Cell(c.records + 1, column), u"") << column;
    }
    EXPECT_TRUE(r.ui.messages.empty());
  }
}

// A log read before gives, read again, only the downloads it never gave:
// whatever became of its date, of the table's cells or of the table since.
// The first normal run reads a.LOG (1 download) and b.LOG (2); each case
// changes something, lets a day pass and runs again.
TEST(SearchRun, ALogReadAgainGivesOnlyWhatItNeverGave) {
  const std::time_t tomorrow = test::LocalTime(2026, 12, 17, 18);
  const std::string a_log = Fixture("realistic_forum_menu_download.log");
  const std::string b_log = Fixture("realistic_two_downloads_in_a_row.log");
  const std::string another = Fixture("realistic_paging_inside_sequence.log");
  auto touch = [](Program& r, const char* name, const std::string& text, std::time_t when) {
    test::WriteLog(r.logs / name, when, text);
  };
  auto blank_to_empty = [](Program& r) {
    for (int row = 1; row <= r.state.table.RecordCount(); ++row) {
      for (int column = 1; column <= kFieldCount; ++column) {
        if (r.state.table.Cell(row, column) == u" ") r.state.table.SetCell(row, column, u"");
      }
    }
  };
  // 「全ての保存」: the records go to the split file, the table empties.
  auto save_all = [](Program& r) {
    for (int row = 1; row <= r.state.table.RecordCount(); ++row) {
      r.state.history.kept.push_back(FieldTextsOfRow(r.state.table, row));
    }
    r.state.table.EmptyRange({1, 0, r.state.table.RecordCount(), kFieldCount});
    r.state.table.SetRecordCount(0);
    r.state.history.current_file = u"/SAVED.DLO";
  };
  struct Case {
    const char* what;
    std::function<void(Program&)> change;  // after the first run, before the day passes
    bool side_file_missing = false;        // what the logs gave is not known
    int records;                           // in the table after the second run
    int left_out;                          // told by the second run
  };
  const std::vector<Case> cases = {
      {"appended to on a later day: the new download alone",
       [&](Program& r) { touch(r, "a.LOG", a_log + another, kToday); }, false, 4, 1},
      {"copied without its dates",
       [&](Program& r) {
         touch(r, "a.LOG", a_log, kToday);
         touch(r, "b.LOG", b_log, kToday);
       },
       false, 3, 3},
      {"a copy under another name", [&](Program& r) { touch(r, "z.LOG", b_log, kYesterday); },
       false, 3, 2},
      {"備考 filled",
       [&](Program& r) {
         r.state.table.SetCell(1, r.state.table.Columns().ColumnOfField(kFieldRemarks),
                               u"気に入り");
         touch(r, "a.LOG", a_log, kToday);
         touch(r, "b.LOG", b_log, kToday);
       },
       false, 3, 3},
      {"a cell corrected",
       [&](Program& r) {
         r.state.table.SetCell(2, r.state.table.Columns().ColumnOfField(kFieldDataName), u"X.LZH");
         touch(r, "b.LOG", b_log, kYesterday + 60);
       },
       false, 3, 2},
      {"a record deleted stays deleted",
       [&](Program& r) {
         r.state.table.SetRecordCount(2);
         touch(r, "b.LOG", b_log, kYesterday + 60);
       },
       false, 2, 2},
      {"a history loaded before its conversion, nothing known of the logs",
       [&](Program& r) {
         blank_to_empty(r);
         touch(r, "b.LOG", b_log, kYesterday + 60);
       },
       true, 3, 2},
      {"the split file after 「全ての保存」",
       [&](Program& r) {
         save_all(r);
         touch(r, "b.LOG", b_log, kYesterday + 60);
       },
       false, 0, 2},
      {"the split file after 「全ての保存」, nothing known of the logs",
       [&](Program& r) {
         save_all(r);
         touch(r, "b.LOG", b_log, kYesterday + 60);
       },
       true, 0, 2},
      // Without what the logs gave, the eight fields decide: a log whose date
      // moved gives its records again (the fallback's known limit).
      {"nothing known of the logs: the eight fields, the date among them",
       [&](Program& r) { touch(r, "a.LOG", a_log, kToday); }, true, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Program r;
    ASSERT_EQ(r.Search(), SearchOutcome::kCompleted);
    ASSERT_EQ(r.state.table.RecordCount(), 3);
    std::filesystem::remove(r.logs / "c.log");
    c.change(r);
    if (c.side_file_missing) r.state.log_lists.given = GivenDownloads();
    r.now = test::TimePoint(tomorrow);
    r.display.calls.clear();
    EXPECT_EQ(r.Search(), SearchOutcome::kCompleted);
    EXPECT_EQ(r.state.table.RecordCount(), c.records);
    const std::string note = c.left_out ? "note " + ToUtf8(LeftOutText(c.left_out)) : "note ";
    EXPECT_TRUE(r.display.Saw(note)) << note;
    EXPECT_TRUE(r.ui.messages.empty() || r.ui.messages[0].text.starts_with(u"/SAVED.DLO"));
  }
}

// Near the record limit the records left out take no room: a log of twelve
// downloads read again at 1,282 records adds nothing and warns of nothing.
TEST(SearchRun, RecordsLeftOutDoNotCountTowardsTheLimit) {
  Program r;
  std::filesystem::remove(r.logs / "c.log");
  std::string twelve = "another session\r\n";
  for (int i = 0; i < 12; ++i) twelve += Fixture("realistic_forum_menu_download.log");
  test::WriteLog(r.logs / "big.LOG", kYesterday, twelve);
  RelistLogFiles(r.state.search_path, r.state.log_lists, r.ui, r.now);
  ASSERT_EQ(r.Search(), SearchOutcome::kCompleted);
  ASSERT_EQ(r.state.table.RecordCount(), 15);
  HistoryTable& table = r.state.table;
  for (int row = 16; row <= 1282; ++row) {
    for (int column = 1; column <= kFieldCount; ++column) table.SetCell(row, column, u"filler");
    table.SetCell(row, 0, RowNumberText(row));
  }
  table.SetRecordCount(1282);
  test::WriteLog(r.logs / "big.LOG", kYesterday + 60, twelve);
  r.ui.messages.clear();
  EXPECT_EQ(r.Search(), SearchOutcome::kCompleted);
  EXPECT_EQ(table.RecordCount(), 1282);
  EXPECT_TRUE(r.ui.messages.empty());
  EXPECT_TRUE(r.display.Saw("note " + ToUtf8(LeftOutText(12))));
}

// What the logs gave goes to LogDownloads.zvk with ReadFile.zvk, before it,
// and is read back at the next start.
TEST(SearchRun, WhatTheLogsGaveIsKeptBesideTheSearchedLogList) {
  Program r;
  ASSERT_EQ(r.Search(), SearchOutcome::kCompleted);
  ASSERT_EQ(r.state.log_lists.given.states().size(), 2U);
  const std::filesystem::path save = r.dir / "save";
  std::filesystem::create_directories(save);
  EXPECT_TRUE(SaveSearchedLogList(save, r.state.log_lists, r.ui).ok());
  LogLists read;
  EXPECT_TRUE(LoadGivenDownloads(save, read).ok());
  EXPECT_EQ(read.given, r.state.log_lists.given);
  // A side file that cannot be written keeps ReadFile.zvk as it was too.
  std::filesystem::remove(GivenDownloadsFilePath(save));
  std::filesystem::create_directory(GivenDownloadsFilePath(save));
  const auto list_before = std::filesystem::last_write_time(SearchedLogFilePath(save));
  r.state.log_lists.searched.push_back(u"/elsewhere/x.LOG98/01/01");
  EXPECT_FALSE(SaveSearchedLogList(save, r.state.log_lists, r.ui).ok());
  EXPECT_EQ(std::filesystem::last_write_time(SearchedLogFilePath(save)), list_before);
  // A missing or unreadable one is nothing known.
  EXPECT_FALSE(LoadGivenDownloads(save, read).ok());
  EXPECT_TRUE(read.given.empty());
}

// LastTimeSearch is the date of a search whose records are on disk: a
// history that cannot be written leaves it as it was.
TEST(SearchRun, TheDateOfASearchWaitsForItsRecordsOnDisk) {
  for (const bool writable : {true, false}) {
    SCOPED_TRACE(writable ? "history written" : "history cannot be written");
    Program r;
    r.state.read.history = true;
    r.state.read.searched_logs = true;
    r.state.write_back.Start(r.state);
    const std::filesystem::path history = JoinPath(r.state.SaveDirectory(), kMainHistoryFile);
    if (!writable) std::filesystem::create_directory(history);
    int saves = 0;
    r.save = [&] {
      ++saves;
      EXPECT_EQ(ReadLastTimeSearch(r.state.settings), u"");
      r.state.write_back.WriteNow(r.state, r.ui);
      return !r.state.write_back.Changed(r.state);
    };
    EXPECT_EQ(r.Search(), SearchOutcome::kCompleted);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(ReadLastTimeSearch(r.state.settings), writable ? u"12-16-2026" : u"");
    EXPECT_EQ(std::filesystem::is_regular_file(SearchedLogFilePath(r.state.SaveDirectory())),
              writable);
  }
}

// A log written while the program runs is read by the next search: every
// run lists the directory again, and the counts follow.
TEST(SearchRun, EachRunListsTheDirectoryAgain) {
  Program r;
  EXPECT_EQ(r.Search(), SearchOutcome::kCompleted);
  ASSERT_EQ(r.state.table.RecordCount(), 3);
  test::WriteLog(r.logs / "d.LOG", kYesterday, Fixture("realistic_paging_inside_sequence.log"));
  r.display.calls.clear();
  EXPECT_EQ(r.Search(), SearchOutcome::kCompleted);
  EXPECT_EQ(r.state.table.RecordCount(), 4);
  EXPECT_EQ(r.display.calls.front(), "counts 4 1");
  EXPECT_TRUE(r.display.Saw("unscanned 0"));

  // A log that went leaves the lists: the forced run reads the others.
  std::filesystem::remove(r.logs / "a.LOG");
  EXPECT_EQ(r.Search(true), SearchOutcome::kCompleted);
  EXPECT_EQ(r.state.log_lists.log_files.size(), 3U);
  EXPECT_EQ(r.state.table.RecordCount(), 8);  // b.LOG 2, c.log 1, d.LOG 1 again
  EXPECT_TRUE(r.ui.messages.empty());

  // The logs the start-up took without a searched-log list, today's among
  // them, stay waiting beside the new one.
  Program fallback;
  TakeAllLogsAsUnscanned(fallback.state.log_lists);
  test::WriteLog(fallback.logs / "d.LOG", kYesterday,
                 Fixture("realistic_paging_inside_sequence.log"));
  EXPECT_EQ(fallback.Search(), SearchOutcome::kCompleted);
  // a.LOG 1, b.LOG 2, d.LOG 1; today's c.log, a copy of a.LOG, adds nothing.
  EXPECT_EQ(fallback.state.table.RecordCount(), 4);
}

TEST(SearchRun, ADirectoryThatWentIsToldAndNoDirectoryRunStarts) {
  Program r;
  std::filesystem::remove_all(r.logs);
  EXPECT_EQ(r.Search(), SearchOutcome::kNotStarted);
  ASSERT_EQ(r.ui.messages.size(), 1U);
  EXPECT_EQ(r.ui.messages[0].text, msg::kLogDirectoryNotFound);
  EXPECT_TRUE(r.state.search_path.empty());
  EXPECT_FALSE(r.display.Saw("frame"));

  // A designated log elsewhere is read all the same.
  Program designated;
  test::WriteLog(designated.dir / "t.LOG", kYesterday,
                 Fixture("realistic_forum_menu_download.log"));
  designated.state.target_log_file = FromPath(designated.dir / "t.LOG");
  std::filesystem::remove_all(designated.logs);
  EXPECT_EQ(designated.Search(), SearchOutcome::kCompleted);
  EXPECT_EQ(designated.state.table.RecordCount(), 1);
  EXPECT_EQ(designated.ui.messages.size(), 1U);
}

TEST(SearchRun, ForcedRunReadsEveryLogAndLeavesTheListsAlone) {
  Program r;
  const auto unscanned = r.state.log_lists.unscanned;
  EXPECT_EQ(r.Search(true), SearchOutcome::kCompleted);
  EXPECT_EQ(r.state.table.RecordCount(), 4);  // today's log too
  EXPECT_EQ(r.state.log_lists.unscanned, unscanned);
  EXPECT_TRUE(r.state.log_lists.searched.empty());
  EXPECT_FALSE(r.display.Saw("unscanned 0"));
  EXPECT_EQ(ReadLastTimeSearch(r.state.settings), u"12-16-2026");
}

TEST(SearchRun, SingleFileRunLeavesListsAndDateAlone) {
  Program r;
  r.state.target_log_file = FromPath(r.logs / "c.log");
  EXPECT_EQ(r.Search(), SearchOutcome::kCompleted);
  EXPECT_EQ(r.state.table.RecordCount(), 1);
  EXPECT_TRUE(r.state.log_lists.searched.empty());
  EXPECT_EQ(r.state.target_log_file, FromPath(r.logs / "c.log"));
  EXPECT_EQ(ReadLastTimeSearch(r.state.settings), u"");
}

TEST(SearchRun, CommandsThatDoNotStartARun) {
  Program r;
  r.state.search_path.clear();
  r.ui.calls.clear();
  EXPECT_EQ(r.Search(), SearchOutcome::kNotStarted);
  ASSERT_EQ(r.ui.calls.size(), 2u);
  EXPECT_EQ(r.ui.calls[0], "sound");
  EXPECT_EQ(r.ui.calls[1], "message: 注意: Fileを指定してください。");

  Program split;
  split.state.history.current_file = u"/OLD.DLO";
  split.ui.answers = {MessageAnswer::kCancel};
  EXPECT_EQ(split.Search(), SearchOutcome::kNotStarted);
  ASSERT_EQ(split.ui.messages.size(), 1u);
  EXPECT_EQ(split.ui.messages[0].text,
            u"/OLD.DLO は分割保存した履歴です。\n続けてダウンロード履歴を取り出していいですか？");
  EXPECT_EQ(split.ui.messages[0].buttons, MessageButtons::kOkCancel);
  EXPECT_EQ(split.state.table.RecordCount(), 0);
}

TEST(SearchRun, AMissingLogEndsTheRunWithoutSortOrDate) {
  Program r;
  // Gone after the run listed it, while a.LOG is read.
  const std::u16string b_log = FromPath(r.logs / "b.LOG");
  r.display.on_scanning = [&](std::u16string_view path) {
    if (path != b_log) std::filesystem::remove(r.logs / "b.LOG");
  };
  EXPECT_EQ(r.Search(), SearchOutcome::kFileError);
  EXPECT_EQ(r.state.table.RecordCount(), 1);  // a.LOG was read first
  EXPECT_EQ(r.state.log_lists.unscanned.size(), 1u);
  EXPECT_TRUE(r.display.Saw("unscanned 1"));
  ASSERT_FALSE(r.ui.messages.empty());
  EXPECT_EQ(r.ui.messages.back().text, u"指定されたファイルが見つかりません。");
  EXPECT_EQ(r.ui.messages.back().icon, MessageIcon::kQuestion);
  EXPECT_EQ(ReadLastTimeSearch(r.state.settings), u"");
  // The message names no file: the note says which log it was.
  EXPECT_EQ(r.display.calls.back(), "note 読めなかったログ: " + ToUtf8(b_log));
  EXPECT_TRUE(r.display.Saw("no frame"));
}

TEST(SearchRun, AFullTableStopsBeforeTheFirstLogWithOneWarning) {
  Program r;
  r.state.table.SetRecordCount(1292);
  EXPECT_EQ(r.Search(), SearchOutcome::kStopped);
  EXPECT_EQ(r.state.table.RecordCount(), 1292);
  ASSERT_EQ(r.ui.messages.size(), 1u);
  EXPECT_EQ(r.ui.messages[0].text, u"検索数がだいぶ増えました。\nデータを分割保存して下さい。");
  EXPECT_EQ(r.state.log_lists.unscanned.size(), 2u);
  EXPECT_EQ(ReadLastTimeSearch(r.state.settings), u"");
}

// A date that cannot be stored once went unnoticed: zvk said nothing and
// LastTimeSearch kept its old value.
TEST(SearchRun, ADateThatCannotBeStoredIsToldAndKept) {
  Program r;
  // Something no rename can replace stands where the settings file goes.
  std::filesystem::create_directories(r.state.settings.Path() / "in-the-way");
  SearchRunContext ctx = SearchRunOver(r.state, r.ui, r.display);
  ctx.now = [] { return kNow; };
  EXPECT_EQ(RunSearchCommand(ctx, false), SearchOutcome::kCompleted);
  EXPECT_FALSE(ctx.settings_failure.ok());
  ASSERT_EQ(r.ui.messages.size(), 1u);
  EXPECT_EQ(r.ui.messages[0].title, u"エラー");
  EXPECT_EQ(r.ui.messages[0].text,
            msg::FileFailure(msg::kSettingsNotWritten, ctx.settings_failure));
  EXPECT_EQ(r.state.table.RecordCount(), 3);  // the records are not at stake
}

TEST(SearchRun, LastTimeSearchIsMonthDayYear) {
  EXPECT_EQ(LastTimeSearchText(test::TimePoint(test::LocalTime(1998, 5, 1, 23, 59))),
            u"05-01-1998");
}

}  // namespace
}  // namespace zvk
