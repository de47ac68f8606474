// SPDX-License-Identifier: GPL-3.0-or-later
#include <cerrno>
#include <fstream>

#include <gtest/gtest.h>

#include "common/CommonTexts.h"
#include "common/FileIo.h"
#include "common/SettingKeys.h"
#include "history/Columns.h"
#include "program/AppState.h"
#include "program/MainWindowPort.h"
#include "program/ProgramTexts.h"
#include "program/ShutDown.h"
#include "program/StartUp.h"
#include "support/FakeWindow.h"
#include "support/FileBytes.h"
#include "support/RecordingUserInterface.h"
#include "support/TempDir.h"

namespace zvk {
namespace {

using test::FakeWindow;
using test::Slurp;

// Drives the program's start-up and shut-down steps against a fake window, a recording user
// interface and a temporary directory, then checks the settings, window, messages and files they
// leave behind. A test stores settings or files first, calls StartUp, changes the table or the
// window as a user would, calls ShutDown and reads the settings back. Both halves share the one
// AppState, so shut-down works from what start-up put there. StartUp keeps a fixed order: columns,
// stored settings, history and log lists, the requested search, and the sort last.
struct Program {
  test::TempDir dir;
  // Members are initialised in the order they are declared: prog needs dir, and state needs both.
  // Moving dir down would build the paths from an unconstructed directory.
  std::filesystem::path prog = dir / "bin";
  AppState state{dir / "config" / "PELUMIRA.INI", prog};
  FakeWindow window;
  test::RecordingUserInterface ui;
  StartUpCommands commands;

  // Only the program directory is made here. The "config" directory of the settings file is not,
  // and the settings must still be stored there.
  Program() { std::filesystem::create_directories(prog); }
  void StartUp() {
    SetUpTableColumns(state);
    ApplyStartUpSettings(state, window);
    LoadHistoryAndLogLists(state, ui);
    RunRequestedSearch(state, commands, ui);
    RestoreSortSetting(state, window);
  }
  void ShutDown(ShutDownMode mode = ShutDownMode::kInteractive) {
    RunShutDown(state, window, ui, mode);
  }
  // A log directory with one log written now (today's), set as the search path.
  void MakeLogDirectory() {
    auto logs = dir / "logs";
    std::filesystem::create_directories(logs);
    // An ASSERT in a helper returns from the helper only. If the log cannot be written, the test
    // goes on without a search path and fails at its own checks.
    ASSERT_TRUE(WriteTextFile(logs / "0521.LOG", u"log\r\n").ok());
    state.settings.Write(setting::kSearchFile, FromPath(logs) + u"/*.LOG");
  }
  std::u16string Read(const SettingKey& key) { return state.settings.Read(key); }
  void Write(const SettingKey& key, std::u16string_view value) {
    ASSERT_TRUE(state.settings.Write(key, value).ok());
  }
};

// Neither a settings file nor a history exists, so whatever the window shows here is a default.
TEST(StartUpShutDown, FirstStartWithNothingWritesSettingsButNoHistory) {
  Program p;
  p.StartUp();
  // On the fake's screen of 19200 x 14400 twips this is three quarters of each side, centred:
  // (19200 - 14400) / 2 = 2400 and (14400 - 10800) / 2 = 1800.
  EXPECT_EQ(p.window.placement, (TwipsRect{2400, 1800, 14400, 10800}));
  EXPECT_EQ(p.window.style_mark, SaveStyle::kTab);
  EXPECT_EQ(p.ui.messages.size(), 0u);
  EXPECT_TRUE(p.state.log_lists.log_files.empty());
  // No count at all, which is not the same as a count of zero.
  EXPECT_FALSE(p.state.log_lists.shown.unscanned.has_value());
  EXPECT_EQ(p.window.shown_ascending, false);
  // With no stored sort no kind is marked in the window, though the state already holds kDay.
  // Shut-down writes from the state, hence "DOWN,Day" below.
  EXPECT_FALSE(p.window.shown_kind.has_value());
  EXPECT_EQ(p.state.sort.kind, SortKind::kDay);

  p.ShutDown();
  EXPECT_TRUE(p.window.help_closed);
  // An empty history is not written, so a first start leaves no file that a later start would take
  // for a loaded history.
  EXPECT_FALSE(std::filesystem::exists(p.prog / "logdata.zvk"));
  EXPECT_EQ(p.Read(setting::kLeft), u"2400");
  EXPECT_EQ(p.Read(setting::kWidth), u"14400");
  EXPECT_EQ(p.Read(setting::kChangeWin32), u"OK");
  EXPECT_EQ(p.Read(setting::kSortType), u"DOWN,Day");
  // No directory was chosen, so the history belongs in the program directory, and the entry holds
  // this word instead of a path.
  EXPECT_EQ(p.Read(setting::kSaveDir), u"Original");
  EXPECT_EQ(p.Read(setting::kSaveStyle), u"");  // no record, no style
  EXPECT_EQ(p.Read(setting::kColItem[0]), u"DL年月日, 1000");
  EXPECT_EQ(p.Read(setting::kColItem[7]), u"File Size, 1000");
  EXPECT_EQ(p.Read(setting::kFontName), u"ＭＳ Ｐゴシック");
  EXPECT_EQ(p.ui.messages.size(), 0u);
}

TEST(StartUpShutDown, ShutDownWritesInTheFixedOrder) {
  Program p;
  p.StartUp();
  p.ShutDown();
  // A new file lists each section's entries in the order they were written,
  // the sections in the order of their first entries.
  const std::string ini = Slurp(p.state.settings.Path());
  using namespace setting;
  // A selection in the expected order: kMaximized and the column entries between the second and
  // the eighth are left out. kSaveStyle cannot be here, because no style is stored while there is
  // no record.
  const SettingKey* order[] = {&kSearchFile,     &kLeft,          &kTop,        &kWidth,
                               &kHeight,         &kChangeWin32,   &kSortType,   &kSaveDir,
                               &kColItem[0],     &kColItem[1],    &kColItem[7], &kFontName,
                               &kFontSize,       &kFontBold,      &kFontItalic, &kFontUnderline,
                               &kFontStrikethru, &kFontForeColor, &kFontBkColor};
  std::size_t last = 0;
  std::u16string_view section;
  for (const SettingKey* key : order) {
    std::vector<std::string> expected;
    // A header is expected only where the section changes. The view starts empty, so the first key
    // asks for its header too.
    if (key->section != section) expected.push_back("[" + ToUtf8(key->section) + "]\r\n");
    // The line break in front ties the match to the start of a line, so an entry whose name merely
    // ends in the same letters is not found. For the first entry of a section it is the end of the
    // header line.
    expected.push_back("\n" + ToUtf8(key->entry) + "=");
    section = key->section;
    for (const std::string& line : expected) {
      std::size_t at = ini.find(line);
      // This must stop the test: npos is the largest size_t and would pass the comparison below.
      ASSERT_NE(at, std::string::npos) << line;
      // Each search begins at the top of the file, so a line written too early is found before
      // last and fails. Equality has to pass, since the first header may stand at offset 0, where
      // last begins.
      EXPECT_GE(at, last) << line;
      last = at;
    }
  }
}

TEST(StartUpShutDown, AFailedSettingsWriteIsToldOnceAndTheLaterWritesStillHappen) {
  Program p;
  p.StartUp();
  // CP932 cannot hold these: the first and the fifth record fail.
  p.state.search_path = u"/logs/\U0001F600/*.LOG";
  p.window.appearance.font.name = u"\U0001F600";
  p.ShutDown();
  // Two writes fail but one message shows. Later failures must not bring up another box while the
  // program closes.
  ASSERT_EQ(p.ui.messages.size(), 1u);
  EXPECT_EQ(p.ui.messages[0].title, u"エラー");
  const FileStatus unencodable{ErrorKind::kUnencodable, EINVAL, p.state.settings.Path()};
  EXPECT_EQ(p.ui.messages[0].text, msg::FileFailure(msg::kSettingsNotWritten, unencodable));
  // A write that failed leaves no entry, and an absent entry reads as empty text.
  EXPECT_EQ(p.Read(setting::kSearchFile), u"");
  EXPECT_EQ(p.Read(setting::kLeft), u"2400");
  EXPECT_EQ(p.Read(setting::kColItem[7]), u"File Size, 1000");
  EXPECT_EQ(p.Read(setting::kFontName), u"");
  // The other font entries are stored even though the name was not. The next start ignores them,
  // as it does for any font without a name.
  EXPECT_EQ(p.Read(setting::kFontSize), u"9");
  EXPECT_EQ(p.Read(setting::kSaveDir), u"Original");
}

TEST(StartUpShutDown, HistoryRoundTripsThroughARestart) {
  Program p;
  ASSERT_TRUE(WriteTextFile(p.prog / "logdata.zvk",
                            u"\"98/05/21\tA\tF\t1\tID\t \tA.LZH\t1\"\r\n"
                            u"\"98/05/22\tB\tF\t2\tID\t \tB.LZH\t2\"\r\n")
                  .ok());
  p.StartUp();
  EXPECT_EQ(p.state.table.RecordCount(), 2);
  // Column 0 holds the record's number, padded with a blank. The fields of the file begin at
  // column 1.
  EXPECT_EQ(p.state.table.Cell(1, 0), u" 1");
  EXPECT_EQ(p.ui.title, u"ダウンロード履歴  /logdata.zvk");
  // Row 2, column 2 is the data name of the second record. The first record stays untouched, so
  // the comparison below also shows that it came through unchanged.
  p.state.table.SetCell(2, 2, u"edited");
  // The file was read with tabs inside one pair of quotes per line. The style decides only how it
  // is written: as csv, each field gets its own quotes and commas stand between them.
  p.state.save_style = SaveStyle::kCsv;
  p.ShutDown();
  EXPECT_EQ(Slurp(p.prog / "logdata.zvk"),
            "\"98/05/21\",\"A\",\"F\",\"1\",\"ID\",\" \",\"A.LZH\",\"1\"\r\n"
            "\"98/05/22\",\"edited\",\"F\",\"2\",\"ID\",\" \",\"B.LZH\",\"2\"\r\n");
  EXPECT_EQ(p.Read(setting::kSaveStyle), u"csv");
}

TEST(StartUpShutDown, StoredSettingsComeBack) {
  Program p;
  p.Write(setting::kLeft, u"-300");  // closed while minimised
  // Numbers may be stored with a leading blank, and reading must accept it. The width is cut to
  // the screen's 19200 twips.
  p.Write(setting::kWidth, u" 99999");
  p.Write(setting::kSortType, u"UP,Forum");
  p.Write(setting::kSaveStyle, u"csv");
  p.Write(setting::kFontName, u"ＭＳ Ｐ明朝");
  p.Write(setting::kFontSize, u" 10.2");
  p.Write(setting::kFontBold, u"True");
  p.Write(setting::kFontForeColor, u" 255");
  p.Write(setting::kEditor, u"/usr/bin/my viewer.sh");
  p.StartUp();
  EXPECT_EQ(p.window.placement.left, 0);
  EXPECT_EQ(p.window.placement.width, 19200);
  EXPECT_EQ(p.window.shown_ascending, true);
  EXPECT_EQ(p.window.shown_kind, SortKind::kForum);
  EXPECT_EQ(p.window.style_mark, SaveStyle::kCsv);
  EXPECT_EQ(p.window.appearance.font.name, u"ＭＳ Ｐ明朝");
  EXPECT_DOUBLE_EQ(p.window.appearance.font.size, 10.2);
  EXPECT_TRUE(p.window.appearance.font.bold);
  EXPECT_EQ(p.window.appearance.font.color, 255);
  EXPECT_EQ(p.window.appearance.back_color, TableAppearance{}.back_color);  // no BkColor stored
  EXPECT_EQ(p.state.external_viewer, u"/usr/bin/my viewer.sh");

  EXPECT_FALSE(p.window.maximised);

  // A minimised window reports a place far off the screen. Shut-down stores that -48000 unchanged,
  // and it is the start that brings a negative left edge back to 0, as it did with -300 above.
  p.window.minimised = true;
  p.ShutDown();
  EXPECT_EQ(p.Read(setting::kLeft), u"-48000");  // stored as it was
  EXPECT_EQ(p.Read(setting::kMaximized), u"False");
  EXPECT_EQ(p.Read(setting::kSortType), u"UP,Forum");
  EXPECT_EQ(p.Read(setting::kFontSize), u"10.2");
}

// A placement stored on a larger (or unscaled) screen opens cut to this
// one, and what the user leaves as it opened goes back as it was stored: a
// later start on the larger screen finds it again.
TEST(StartUpShutDown, WhatTheScreenCutIsSavedAsStored) {
  Program p;  // a screen of 19200 x 14400 twips
  p.Write(setting::kLeft, u" 30000");
  p.Write(setting::kTop, u"-300");
  p.Write(setting::kWidth, u" 28800");
  p.Write(setting::kHeight, u" 21600");
  p.StartUp();
  // The size is cut first to the screen, 28800 to 19200 and 21600 to 14400. A window as large as
  // the screen fits only at 0, 0, so the left edge of 30000 goes too.
  EXPECT_EQ(p.window.placement, (TwipsRect{0, 0, 19200, 14400}));
  p.window.placement.height = 9000;  // the user made it lower
  p.ShutDown();
  // Each value is judged by itself. Left still stands at 0, where it opened, so the stored 30000
  // goes back; height was 14400 at the start and is 9000 now, so the new value is kept.
  EXPECT_EQ(p.Read(setting::kLeft), u"30000");
  EXPECT_EQ(p.Read(setting::kTop), u"0");  // below 0 is no place to keep
  EXPECT_EQ(p.Read(setting::kWidth), u"28800");
  EXPECT_EQ(p.Read(setting::kHeight), u"9000");
}

TEST(StartUpShutDown, AMaximisedWindowComesBackMaximisedOverItsOwnPlacement) {
  Program p;
  p.Write(setting::kLeft, u" 1500");
  p.Write(setting::kMaximized, u"True");
  p.StartUp();
  EXPECT_TRUE(p.window.maximised);
  EXPECT_EQ(p.window.placement.left, 1500);  // where it goes back to

  // Even while the window is maximised, shut-down stores the placement it would return to, not the
  // area it fills.
  p.window.placement.left = 2000;
  p.ShutDown();
  EXPECT_EQ(p.Read(setting::kMaximized), u"True");
  EXPECT_EQ(p.Read(setting::kLeft), u"2000");
}

TEST(StartUpShutDown, FontEntriesWithoutANameAreIgnored) {
  Program p;
  // The font name decides whether a stored font exists. Size and weight alone must not change the
  // default appearance.
  p.Write(setting::kFontSize, u" 30");
  p.Write(setting::kFontBold, u"True");
  p.StartUp();
  EXPECT_EQ(p.window.appearance, TableAppearance{});
}

TEST(StartUpShutDown, RequestedSearchRunsOnceAndIsAnsweredWithNon) {
  Program p;
  int searches = 0;
  p.commands.search = [&] { ++searches; };
  p.Write(setting::kSearch, u"GO");
  p.StartUp();
  EXPECT_EQ(searches, 1);
  // The answer replaces the request, and this is what keeps the next start from searching again.
  EXPECT_EQ(p.Read(setting::kSearch), u"NON");
  // A second start on the same state: the setting now reads "NON", so the count stays at 1.
  p.StartUp();
  EXPECT_EQ(searches, 1);
}

TEST(StartUpShutDown, HistoryWithoutSearchedLogListMakesEveryLogUnsearched) {
  Program p;
  p.MakeLogDirectory();
  // There is a history but no ReadFile.zvk beside it. Without that list nothing tells which logs
  // were searched, so each one counts as unsearched.
  ASSERT_TRUE(WriteTextFile(p.prog / "logdata.zvk", u"\"a\"\r\n").ok());
  p.StartUp();
  EXPECT_EQ(p.ui.phase_text, u"ログファイル確認中．．．");
  // Today's log is taken too.
  EXPECT_EQ(p.state.log_lists.unscanned.size(), 1u);
  EXPECT_EQ(p.state.log_lists.shown.unscanned, 1);
}

TEST(StartUpShutDown, MissingHistoryFileMakesEveryLogUnsearched) {
  Program p;
  p.MakeLogDirectory();
  p.StartUp();
  // Neither the history nor the list of searched logs exists. The logs are still looked up, and
  // the one found counts as unsearched.
  EXPECT_EQ(p.state.log_lists.shown.logs, 1);
  EXPECT_EQ(p.state.log_lists.shown.unscanned, 1);
}

// An emptied history file once blocked every later search: the searched-log
// list was never read and no fallback ran.
TEST(StartUpShutDown, EmptyHistoryFileIsAnEmptyHistoryThatLoaded) {
  Program p;
  p.MakeLogDirectory();
  // The file exists with a length of zero. The title below names it, so it counts as loaded and
  // not as missing.
  ASSERT_TRUE(WriteTextFile(p.prog / "logdata.zvk", u"").ok());
  p.StartUp();
  EXPECT_EQ(p.state.log_lists.shown.logs, 1);
  EXPECT_EQ(p.state.log_lists.shown.unscanned, 1);  // no ReadFile.zvk: every log
  EXPECT_EQ(p.ui.title, u"ダウンロード履歴  /logdata.zvk");
}

TEST(StartUpShutDown, UnwritableSaveDirectoryOffersAnotherPlaceAndKeepsTheHistory) {
  Program p;
  // This directory is not created, so start-up finds no history in it and shut-down cannot write
  // one there.
  auto gone = p.dir / "gone";
  p.Write(setting::kSaveDir, FromPath(gone));
  p.StartUp();  // the save directory is missing: empty history
  p.state.table.SetCell(1, 1, u"98/05/21");
  // The record count decides what belongs to the history. With the cell alone the table would
  // still be empty, and shut-down would have nothing to rescue.
  p.state.table.SetRecordCount(1);
  auto other = p.dir / "other";
  std::filesystem::create_directories(other);
  // What the fake window answers when it is asked for another directory.
  p.window.rescue_dir = other;
  p.ShutDown();
  ASSERT_GE(p.ui.messages.size(), 2u);
  EXPECT_EQ(p.ui.messages[0].title, u"エラー");
  EXPECT_NE(p.ui.messages[0].text.find(FromPath(gone / "logdata.zvk")), std::u16string::npos);
  EXPECT_EQ(p.ui.messages[1].buttons, MessageButtons::kOkCancel);
  EXPECT_EQ(p.window.rescue_asks, 1);
  EXPECT_NE(Slurp(other / "logdata.zvk").find("98/05/21"), std::string::npos);
  // The next start looks there.
  EXPECT_EQ(p.Read(setting::kSaveDir), FromPath(other));
  EXPECT_EQ(p.Read(setting::kSortType), u"DOWN,Day");  // later writes still ran
}

TEST(StartUpShutDown, UnattendedShutDownRescuesToTheHomeDirectoryWithoutAsking) {
  Program p;
  auto gone = p.dir / "gone";
  p.Write(setting::kSaveDir, FromPath(gone));
  p.StartUp();
  p.state.table.SetCell(1, 1, u"98/05/21");
  p.state.table.SetRecordCount(1);
  const char* old_home = std::getenv("HOME");
  // Copied, because the pointer from getenv may no longer be valid once setenv changes the
  // variable.
  std::string saved = old_home ? old_home : "";
  ::setenv("HOME", p.dir.path().c_str(), 1);
  // HOME points into the temporary directory for this call only, so the rescue cannot touch the
  // real home directory.
  p.ShutDown(ShutDownMode::kUnattended);
  ::setenv("HOME", saved.c_str(), 1);
  EXPECT_EQ(p.ui.messages.size(), 0u);
  EXPECT_EQ(p.window.rescue_asks, 0);
  // The rescue directory did not exist before; shut-down made it.
  EXPECT_TRUE(std::filesystem::exists(p.dir / "ZOVEKA-rescue" / "logdata.zvk"));
  EXPECT_EQ(p.Read(setting::kSaveDir), FromPath(p.dir / "ZOVEKA-rescue"));
}

}  // namespace
}  // namespace zvk
