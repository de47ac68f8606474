// SPDX-License-Identifier: GPL-3.0-or-later
// One writer per history: a second run on the history of a save directory
// (a ZOVEKA or zvk scan from any session) is refused before it reads or
// writes anything there, the save destination moves only to a history
// nobody else holds, and a directory nobody can write needs no lock.
#include <sys/stat.h>

#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>

#include "common/FileIo.h"
#include "common/SettingKeys.h"
#include "common/Text.h"
#include "history/HistoryLock.h"
#include "history/HistoryTexts.h"
#include "program/AppState.h"
#include "program/ChoiceSettings.h"
#include "program/ShutDown.h"
#include "program/StartUp.h"
#include "support/FakeWindow.h"
#include "support/FileBytes.h"
#include "support/RecordingUserInterface.h"
#include "support/TempDir.h"

namespace zvk {
namespace {

namespace fs = std::filesystem;

const char16_t kRecord[] = u"\"98/05/21\tA.LZH\tFORUM\t1\tQZX01234\t \tA.LZH\t100\"\r\n";

// One run of the program on the settings file of `dir`, its history in
// dir/save.
struct ProgramRun {
  explicit ProgramRun(const fs::path& dir) : state(dir / "PELUMIRA.INI", dir / "bin") {}
  void StartUp() {
    SetUpTableColumns(state);
    ApplyStartUpSettings(state, window);
    LoadHistoryAndLogLists(state, ui);
  }
  AppState state;
  test::FakeWindow window;
  test::RecordingUserInterface ui;
};

struct HistoryLockTest : ::testing::Test {
  void SetUp() override {
    fs::create_directories(dir / "bin");
    fs::create_directories(save);
    ASSERT_TRUE(WriteTextFile(save / "logdata.zvk", kRecord).ok());
    Settings(dir / "PELUMIRA.INI").Write(setting::kSaveDir, FromPath(save));
  }
  test::TempDir dir;
  fs::path save = dir / "save";
};

TEST_F(HistoryLockTest, ASecondRunOnTheHistoryIsRefusedAndReadsNothing) {
  ProgramRun first(dir.path());
  first.StartUp();
  ASSERT_TRUE(first.state.history_refused.empty());
  ASSERT_EQ(first.state.table.RecordCount(), 1);
  EXPECT_TRUE(fs::exists(save / "logdata.zvk.lock"));

  // Another session: another runtime directory, the same history.
  ::setenv("XDG_RUNTIME_DIR", (dir / "elsewhere").c_str(), 1);
  ProgramRun second(dir.path());
  second.StartUp();
  ::unsetenv("XDG_RUNTIME_DIR");
  EXPECT_NE(second.state.history_refused.find(msg::kHistoryInUse), std::u16string::npos);
  EXPECT_NE(second.state.history_refused.find(FromPath(save)), std::u16string::npos);
  EXPECT_FALSE(second.state.read.history);
  EXPECT_FALSE(second.state.read.searched_logs);
  EXPECT_EQ(second.state.table.RecordCount(), 0);

  // The first run ends: the lock goes with it, and the next run may start.
  RunShutDown(first.state, first.window, first.ui, ShutDownMode::kInteractive);
  first.state.history_lock.Release();
  EXPECT_FALSE(fs::exists(save / "logdata.zvk.lock"));
  ProgramRun third(dir.path());
  third.StartUp();
  EXPECT_TRUE(third.state.history_refused.empty());
}

TEST_F(HistoryLockTest, TheSaveDestinationMovesOnlyToAHistoryNobodyHolds) {
  ProgramRun run(dir.path());
  run.StartUp();
  const fs::path held = dir / "held";
  const fs::path free = dir / "free";
  fs::create_directories(held);
  fs::create_directories(free);
  FileLock other = LockHistory(held);
  ASSERT_TRUE(other.Held());

  EXPECT_FALSE(ChangeSaveDirectory(run.state, FromPath(held), run.ui));
  EXPECT_EQ(run.state.save_dir_setting, FromPath(save));
  ASSERT_EQ(run.ui.messages.size(), 1u);
  EXPECT_NE(run.ui.messages[0].text.find(msg::kHistoryInUse), std::u16string::npos);
  EXPECT_FALSE(fs::exists(held / "logdata.zvk"));
  EXPECT_EQ(LockHistory(save).state(), FileLock::State::kBusy);

  EXPECT_TRUE(ChangeSaveDirectory(run.state, FromPath(free), run.ui));
  EXPECT_EQ(run.state.save_dir_setting, FromPath(free));
  // The lock moved with the history.
  EXPECT_EQ(LockHistory(free).state(), FileLock::State::kBusy);
  EXPECT_TRUE(LockHistory(save).Held());
}

TEST_F(HistoryLockTest, WhereTheLockCannotBeHadTheRunIsToldWhyOrNeedsNone) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& save)> prepare;
    bool refused;
  } cases[] = {
      {"a link at the lock's name",
       [](const fs::path& s) { fs::create_symlink("/dev/null", s / "logdata.zvk.lock"); }, true},
      {"a directory at the lock's name",
       [](const fs::path& s) { fs::create_directory(s / "logdata.zvk.lock"); }, true},
      // Nothing can write the history there: read, with no lock.
      {"a save directory that is missing", [](const fs::path& s) { fs::remove_all(s); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.prepare(save);
    ProgramRun run(dir.path());
    run.StartUp();
    EXPECT_EQ(!run.state.history_refused.empty(), c.refused) << ToUtf8(run.state.history_refused);
    if (c.refused) {
      EXPECT_NE(run.state.history_refused.find(u"logdata.zvk.lock"), std::u16string::npos);
      EXPECT_EQ(run.state.table.RecordCount(), 0);
    }
    fs::remove_all(save);
  }
}

}  // namespace
}  // namespace zvk
