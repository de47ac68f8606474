// SPDX-License-Identifier: GPL-3.0-or-later
// The history and the searched-log list written while the program runs:
// when (a burst of changes once, about a second after its first change),
// what (only what changed; the list only beside a history on disk) and how
// a failure is told (once per kind, until that file is written again).
#include "program/HistoryWriteBack.h"

#include <chrono>
#include <filesystem>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/CommonTexts.h"
#include "common/Cp932.h"
#include "common/FileIo.h"
#include "common/SettingKeys.h"
#include "history/Columns.h"
#include "history/HistoryFile.h"
#include "history/HistoryTexts.h"
#include "program/AppState.h"
#include "program/ChoiceSettings.h"
#include "program/ColumnOrder.h"
#include "program/ShutDown.h"
#include "program/StartUp.h"
#include "scan/SearchedLogs.h"
#include "support/FakeWindow.h"
#include "support/FileBytes.h"
#include "support/RecordingUserInterface.h"
#include "support/TempDir.h"

namespace zvk {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = HistoryWriteBack::Clock;
using test::Slurp;

std::u16string Text(int row, int column) {
  return FromUtf8("r" + std::to_string(row) + "c" + std::to_string(column));
}

// ZOVEKA after its start-up over a save directory of its own.
struct Program {
  test::TempDir dir;
  fs::path save = dir / "save";
  AppState state{dir / "PELUMIRA.INI", dir.path()};
  test::FakeWindow window;
  test::RecordingUserInterface ui;
  Clock::time_point t0 = Clock::time_point{} + 1h;

  explicit Program(int records = 0) {
    fs::create_directories(save);
    state.settings.Write(setting::kSaveDir, FromPath(save));
    if (records > 0) {
      std::u16string text;
      for (int r = 1; r <= records; ++r) {
        text += u"\"";
        for (int c = 1; c <= 8; ++c) text += (c > 1 ? u"\t" : u"") + Text(r, c);
        text += u"\"\r\n";
      }
      EXPECT_TRUE(WriteTextFile(save / "logdata.zvk", text).ok());
    }
    SetUpTableColumns(state);
    ApplyStartUpSettings(state, window);
    LoadHistoryAndLogLists(state, ui);
    RestoreSortSetting(state, window);
    state.write_back.Start(state);
  }

  // What a search run leaves: a record and a log marked searched.
  void AddSearchedRecord(int row, const std::u16string& log) {
    for (int c = 1; c <= 8; ++c) state.table.SetCell(row, c, Text(row, c));
    state.table.SetRecordCount(row);
    state.log_lists.searched.push_back(log);
  }
  std::vector<std::u16string> SearchedOnDisk() const {
    const TextReadResult read = ReadTextFile(save / "ReadFile.zvk");
    return ParseSearchedLogText(read.text);
  }
  int RecordsOnDisk() const {
    const TextReadResult read = ReadTextFile(save / "logdata.zvk");
    return static_cast<int>(ParseHistoryText(read.text, SaveStyle::kTab).size());
  }
};

TEST(HistoryWriteBack, ABurstOfEditsIsWrittenOnceASecondAfterItsFirstEdit) {
  Program p(3);
  HistoryWriteBack& wb = p.state.write_back;
  EXPECT_FALSE(wb.Changed(p.state));
  EXPECT_EQ(wb.NoteChange(p.state, p.t0), std::nullopt);

  p.state.table.SetCell(1, 2, u"first");
  EXPECT_EQ(wb.NoteChange(p.state, p.t0), p.t0 + 1s);
  p.state.table.SetCell(2, 2, u"second");
  EXPECT_EQ(wb.NoteChange(p.state, p.t0 + 400ms), p.t0 + 1s);  // not put off
  p.state.table.SetCell(3, 2, u"third");
  EXPECT_EQ(wb.NoteChange(p.state, p.t0 + 900ms), p.t0 + 1s);

  EXPECT_FALSE(wb.WriteIfDue(p.state, p.ui, p.t0 + 999ms));
  EXPECT_EQ(ReadTextFile(p.save / "logdata.zvk").text.find(u"first"), std::u16string::npos);
  const auto before = fs::last_write_time(p.save / "logdata.zvk");

  EXPECT_TRUE(wb.WriteIfDue(p.state, p.ui, p.t0 + 1s));
  const std::u16string text = ReadTextFile(p.save / "logdata.zvk").text;
  for (const char16_t* edit : {u"first", u"second", u"third"}) {
    EXPECT_NE(text.find(edit), std::u16string::npos) << ToUtf8(edit);
  }
  EXPECT_FALSE(wb.Changed(p.state));
  // Nothing more to write: no further write falls due.
  EXPECT_EQ(wb.NoteChange(p.state, p.t0 + 2s), std::nullopt);
  EXPECT_FALSE(wb.WriteIfDue(p.state, p.ui, p.t0 + 5s));
  EXPECT_NE(fs::last_write_time(p.save / "logdata.zvk"), before);
  EXPECT_TRUE(p.ui.messages.empty());

  // A cell set to what it holds is no change.
  p.state.table.SetCell(1, 2, u"first");
  EXPECT_EQ(wb.NoteChange(p.state, p.t0 + 6s), std::nullopt);
}

TEST(HistoryWriteBack, NothingIsWrittenBeforeTheStartUpHasReadTheFiles) {
  test::TempDir dir;
  AppState state(dir / "PELUMIRA.INI", dir.path());
  test::RecordingUserInterface ui;
  state.table.SetCell(1, 1, u"x");
  state.table.SetRecordCount(1);
  EXPECT_FALSE(state.write_back.Changed(state));
  EXPECT_EQ(state.write_back.NoteChange(state, Clock::now()), std::nullopt);
  EXPECT_TRUE(state.write_back.WriteNow(state, ui));
  EXPECT_FALSE(fs::exists(dir / "logdata.zvk"));
}

TEST(HistoryWriteBack, ASearchRunHoldsTheWriteUntilItEnds) {
  Program p(1);
  HistoryWriteBack& wb = p.state.write_back;
  p.state.search_run.running = true;
  p.AddSearchedRecord(2, u"/logs/A.LOG98/05/21 10:00:00");
  ASSERT_TRUE(wb.NoteChange(p.state, p.t0));
  EXPECT_FALSE(wb.WriteIfDue(p.state, p.ui, p.t0 + 5s));
  EXPECT_EQ(p.RecordsOnDisk(), 1);
  p.state.search_run.running = false;
  EXPECT_TRUE(wb.WriteIfDue(p.state, p.ui, p.t0 + 6s));
  EXPECT_EQ(p.RecordsOnDisk(), 2);
}

// The list says whose records the history holds: it reaches the disk with
// its history, never beside one that could not be written.
TEST(HistoryWriteBack, TheSearchedLogListFollowsItsHistoryAndNeverAFailedOne) {
  Program p(1);
  HistoryWriteBack& wb = p.state.write_back;
  p.AddSearchedRecord(2, u"/logs/A.LOG98/05/21 10:00:00");
  ASSERT_TRUE(wb.WriteNow(p.state, p.ui));
  EXPECT_EQ(p.RecordsOnDisk(), 2);
  EXPECT_EQ(p.SearchedOnDisk(), p.state.log_lists.searched);

  // The save directory turns into a file: every write fails the same way.
  fs::rename(p.save, p.dir / "moved");
  { std::ofstream(p.save) << "x"; }
  p.AddSearchedRecord(3, u"/logs/B.LOG98/05/22 10:00:00");
  EXPECT_FALSE(wb.WriteNow(p.state, p.ui));
  p.state.table.SetCell(3, 2, u"edited");
  EXPECT_FALSE(wb.WriteNow(p.state, p.ui));
  ASSERT_EQ(p.ui.messages.size(), 1u);  // told once, not at every try
  EXPECT_EQ(p.ui.messages[0].title, u"エラー");
  EXPECT_EQ(p.ui.messages[0].text.rfind(msg::kHistorySaveFailed, 0), 0u);
  EXPECT_TRUE(wb.Changed(p.state));  // still to be written

  // Back in place: the next try writes both, the list with its history.
  fs::remove(p.save);
  fs::rename(p.dir / "moved", p.save);
  ASSERT_TRUE(wb.NoteChange(p.state, p.t0));
  EXPECT_TRUE(wb.WriteIfDue(p.state, p.ui, p.t0 + 1s));
  EXPECT_EQ(p.RecordsOnDisk(), 3);
  EXPECT_EQ(p.SearchedOnDisk(), p.state.log_lists.searched);

  // A failure after a success is told again.
  fs::rename(p.save, p.dir / "moved");
  { std::ofstream(p.save) << "x"; }
  p.state.table.SetCell(1, 2, u"again");
  EXPECT_FALSE(wb.WriteNow(p.state, p.ui));
  EXPECT_EQ(p.ui.messages.size(), 2u);
}

TEST(HistoryWriteBack, AListChangedAloneIsWrittenAlone) {
  // A search that found no record still read its logs.
  Program p(2);
  const auto history_before = Slurp(p.save / "logdata.zvk");
  p.state.log_lists.searched.push_back(u"/logs/EMPTY.LOG98/05/21 10:00:00");
  EXPECT_TRUE(p.state.write_back.Changed(p.state));
  ASSERT_TRUE(p.state.write_back.WriteNow(p.state, p.ui));
  EXPECT_EQ(p.SearchedOnDisk(), p.state.log_lists.searched);
  EXPECT_EQ(Slurp(p.save / "logdata.zvk"), history_before);
}

// The main history has no header: the next start reads its columns by
// [ColItem], which must say the order it was written in.
TEST(HistoryWriteBack, ANewColumnOrderGoesToTheSettingsWithTheMainHistory) {
  Program p(2);
  std::vector<std::u16string> order = ColumnOrderOf(p.state.table);
  std::swap(order[0], order[2]);
  ASSERT_TRUE(ApplyColumnOrder(p.state.table, order, nullptr));
  ASSERT_TRUE(p.state.write_back.WriteNow(p.state, p.ui));
  EXPECT_EQ(p.state.settings.Read(setting::kColItem[0]).rfind(u"フォーラム名,", 0), 0u);

  // The next start puts every field back under its caption.
  p.state.history_lock.Release();  // the first run has ended
  AppState state(p.dir / "PELUMIRA.INI", p.dir.path());
  test::RecordingUserInterface ui;
  SetUpTableColumns(state);
  LoadHistoryAndLogLists(state, ui);
  ASSERT_EQ(state.table.RecordCount(), 2);
  EXPECT_EQ(state.table.Cell(2, state.table.Columns().ColumnOfField(kFieldForum)), Text(2, 3));
  EXPECT_EQ(state.table.Cell(2, state.table.Columns().ColumnOfField(kFieldDate)), Text(2, 1));
}

TEST(HistoryWriteBack, ANewSaveDirectoryGetsTheHistoryBeforeTheSettingNamesIt) {
  Program p(2);
  p.state.log_lists.searched.push_back(u"/logs/A.LOG98/05/21 10:00:00");
  ASSERT_TRUE(p.state.write_back.WriteNow(p.state, p.ui));
  const fs::path other = p.dir / "other";
  fs::create_directories(other);
  p.state.save_dir_setting = FromPath(other);
  EXPECT_TRUE(p.state.write_back.Changed(p.state));
  StoreSaveDirectory(p.state, p.ui);
  EXPECT_EQ(Slurp(other / "logdata.zvk"), Slurp(p.save / "logdata.zvk"));
  EXPECT_EQ(Slurp(other / "ReadFile.zvk"), Slurp(p.save / "ReadFile.zvk"));
  EXPECT_EQ(p.state.settings.Read(setting::kSaveDir), FromPath(other));
  EXPECT_FALSE(p.state.write_back.Changed(p.state));

  // A directory that cannot take them is not stored.
  p.state.save_dir_setting = FromPath(p.dir / "missing");
  StoreSaveDirectory(p.state, p.ui);
  ASSERT_EQ(p.ui.messages.size(), 1u);
  EXPECT_EQ(p.ui.messages[0].text.rfind(msg::kHistorySaveFailed, 0), 0u);
  EXPECT_EQ(p.state.settings.Read(setting::kSaveDir), FromPath(other));
}

TEST(ChoiceSettings, AreWrittenWhenChosenOnlyOnceTheirRecordWasRead) {
  Program p;
  p.state.search_path = u"/logs/*.TXT";
  StoreSearchPath(p.state, p.ui);
  EXPECT_EQ(p.state.settings.Read(setting::kSearchFile), u"/logs/*.TXT");
  p.state.save_style = SaveStyle::kCsv;
  StoreSaveStyle(p.state, p.ui);
  EXPECT_EQ(p.state.settings.Read(setting::kSaveStyle), u"csv");
  p.state.sort.ascending = false;
  p.state.sort.kind = SortKind::kForum;
  StoreSortSetting(p.state, p.ui);
  EXPECT_EQ(p.state.settings.Read(setting::kSortType), u"DOWN,Forum");

  // A run that has not read them leaves them as stored.
  AppState unread(p.dir / "PELUMIRA.INI", p.dir.path());
  unread.search_path = u"/elsewhere/*.LOG";
  unread.save_style = SaveStyle::kTab;
  StoreSearchPath(unread, p.ui);
  StoreSaveStyle(unread, p.ui);
  StoreSortSetting(unread, p.ui);
  StoreSaveDirectory(unread, p.ui);
  EXPECT_EQ(p.state.settings.Read(setting::kSearchFile), u"/logs/*.TXT");
  EXPECT_EQ(p.state.settings.Read(setting::kSaveStyle), u"csv");
  EXPECT_EQ(p.state.settings.Read(setting::kSortType), u"DOWN,Forum");
  EXPECT_EQ(p.state.settings.Read(setting::kSaveDir), FromPath(p.save));
  EXPECT_TRUE(p.ui.messages.empty());
}

// A history file holds more than the table shows (here items past the
// eighth of each line): only a table that changed is written back over it.
TEST(HistoryWriteBack, AnUnchangedHistoryIsNotRewrittenByTheShutDown) {
  Program p;
  std::string wide;
  for (int r = 1; r <= 3; ++r) {
    wide += "\"d" + std::to_string(r) + "\"";
    for (int k = 2; k <= 500; ++k) wide += ",\"x" + std::to_string(k) + "\"";
    wide += "\r\n";
  }
  { std::ofstream(p.save / "logdata.zvk", std::ios::binary) << wide; }
  // Read with the conversion done, as after an earlier shut-down.
  p.state.settings.Write(setting::kChangeWin32, u"OK");
  p.state.history_lock.Release();  // its run has ended
  AppState state(p.dir / "PELUMIRA.INI", p.dir.path());
  SetUpTableColumns(state);
  ApplyStartUpSettings(state, p.window);
  LoadHistoryAndLogLists(state, p.ui);
  ASSERT_EQ(state.table.RecordCount(), 3);
  state.write_back.Start(state);
  EXPECT_TRUE(state.write_back.WriteNow(state, p.ui));
  RunShutDown(state, p.window, p.ui, ShutDownMode::kInteractive);
  EXPECT_EQ(Slurp(p.save / "logdata.zvk"), wide);
  EXPECT_EQ(state.settings.Read(setting::kChangeWin32), u"OK");
}

}  // namespace
}  // namespace zvk
