// SPDX-License-Identifier: GPL-3.0-or-later
// A shut-down can come whenever the program lets events run or shows a
// message: during the start-up, in the middle of a search run, before the
// history was read. Whatever the moment, the next start must find every
// stored setting as it was or as this run changed it, and the next search
// must add every record exactly once.
#include <fstream>
#include <functional>
#include <map>

#include <gtest/gtest.h>

#include "common/CommonTexts.h"
#include "common/FileIo.h"
#include "common/SettingKeys.h"
#include "history/HistoryFile.h"
#include "program/AppState.h"
#include "program/ShutDown.h"
#include "program/StartUp.h"
#include "scan/SearchDisplay.h"
#include "scan/SearchRun.h"
#include "support/FakeWindow.h"
#include "support/FileBytes.h"
#include "support/LogDirectory.h"
#include "support/RecordingUserInterface.h"
#include "support/TempDir.h"

namespace zvk {
namespace {

namespace fs = std::filesystem;
using test::Slurp;

// Every chance to let events run or show a message is counted; at the
// chosen one the shut-down runs, as a signal would make it.
class InterruptingUserInterface : public test::RecordingUserInterface {
 public:
  int chances = 0;
  int shut_down_at = 0;  // 0: never
  std::function<void()> shut_down;

  MessageAnswer ShowMessage(std::u16string_view text, std::u16string_view title, MessageIcon icon,
                            MessageButtons buttons) override {
    const MessageAnswer answer = RecordingUserInterface::ShowMessage(text, title, icon, buttons);
    Chance();
    return answer;
  }
  void LetEventsRun() override {
    RecordingUserInterface::LetEventsRun();
    Chance();
  }

 private:
  void Chance() {
    if (++chances == shut_down_at && shut_down) shut_down();
  }
};

std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(ZVK_FIXTURES_DIR) + "/extract/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

const std::time_t kTwoDaysAgo = std::time(nullptr) - 2 * 24 * 3600;

// ZOVEKA's start-up and shut-down without windows, in the order the program
// entry runs them, stopping where it stops after a shut-down.
struct Program {
  fs::path ini;
  fs::path prog;
  AppState state{ini, prog};
  test::FakeWindow window;
  InterruptingUserInterface ui;
  NullSearchDisplay display;
  StartUpCommands commands;
  SearchOutcome outcome = SearchOutcome::kNotStarted;

  Program(fs::path ini_path, fs::path prog_dir) : ini(std::move(ini_path)), prog(prog_dir) {
    commands.search = [this] { Search(); };
    ui.shut_down = [this] { RunShutDown(state, window, ui, ShutDownMode::kUnattended); };
  }
  void Search(bool forced = false) {
    SearchRunContext ctx = SearchRunOver(state, ui, display);
    outcome = RunSearchCommand(ctx, forced);
  }
  void StartUp() {
    ui.LetEventsRun();  // the splash
    if (state.ended) return;
    SetUpTableColumns(state);
    ApplyStartUpSettings(state, window);
    ui.LetEventsRun();  // the main window shows
    if (state.ended) return;
    LoadHistoryAndLogLists(state, ui);
    if (state.ended) return;
    RunRequestedSearch(state, commands, ui);
    if (state.ended) return;
    RestoreSortSetting(state, window);
  }
  void ShutDown() {
    if (!state.ended) RunShutDown(state, window, ui, ShutDownMode::kUnattended);
  }
};

// A user's setup: a history with one record in its own save directory, two
// logs of two days ago with one and two downloads, a stored sort, and the
// monitor's request for a search.
struct UserSetup {
  test::TempDir dir;
  fs::path ini = dir / "config" / "PELUMIRA.INI";
  fs::path prog = dir / "bin";
  fs::path save = dir / "save";
  fs::path logs = dir / "logs";

  UserSetup() {
    for (const fs::path& d : {prog, save, logs}) fs::create_directories(d);
    test::WriteLog(logs / "a.LOG", kTwoDaysAgo, Fixture("realistic_forum_menu_download.log"));
    test::WriteLog(logs / "b.LOG", kTwoDaysAgo, Fixture("realistic_two_downloads_in_a_row.log"));
    EXPECT_TRUE(WriteTextFile(save / "logdata.zvk",
                              u"\"96/01/02\tOLD.LZH\tFORUM\t1\tID\t \tOLD.LZH\t10\"\r\n")
                    .ok());
    Settings settings(ini);
    Set(settings, setting::kSaveDir, FromPath(save));
    Set(settings, setting::kSearchFile, FromPath(logs) + u"/*.LOG");
    Set(settings, setting::kSortType, u"UP,Forum");
    Set(settings, setting::kChangeWin32, u"OK");
    Set(settings, setting::kSearch, u"GO");
  }
  static void Set(Settings& settings, const SettingKey& key, std::u16string_view value) {
    ASSERT_TRUE(settings.Write(key, value).ok());
  }
  std::unique_ptr<Program> NewProgram() const { return std::make_unique<Program>(ini, prog); }
  std::u16string Read(const SettingKey& key) const { return Settings(ini).Read(key); }

  // The data names of the stored history, each with how often it is there.
  std::map<std::string, int> StoredNames() const {
    HistoryTable table;
    HistoryFileState history;
    test::RecordingUserInterface quiet;
    Settings settings(ini);
    EXPECT_TRUE(LoadHistoryFile(table, history, save, settings, quiet).ok());
    std::map<std::string, int> names;
    const int column = table.Columns().ColumnOfField(kFieldDataName);
    for (int row = 1; row <= table.RecordCount(); ++row) ++names[ToUtf8(table.Cell(row, column))];
    return names;
  }
};

const std::map<std::string, int> kEveryRecordOnce = {
    {"GLVIEW.LZH", 1}, {"LHSTOOL.LZH", 1}, {"OLD.LZH", 1}, {"SAKURA.GIF", 1}};

TEST(ShutDownMidway, AtEveryMomentNothingIsLostOrDoubledAndNoSettingDrifts) {
  int chances = 0;
  {
    UserSetup s;
    auto p = s.NewProgram();
    p->StartUp();
    p->ShutDown();
    chances = p->ui.chances;
    ASSERT_EQ(p->outcome, SearchOutcome::kCompleted);
    ASSERT_EQ(s.StoredNames(), kEveryRecordOnce);
  }
  ASSERT_GT(chances, 10);

  for (int at = 1; at <= chances; ++at) {
    SCOPED_TRACE("shut down at chance " + std::to_string(at));
    UserSetup s;
    const std::u16string save_dir = s.Read(setting::kSaveDir);
    const std::u16string search_file = s.Read(setting::kSearchFile);
    {
      auto p = s.NewProgram();
      p->ui.shut_down_at = at;
      p->StartUp();
      p->ShutDown();
      ASSERT_TRUE(p->state.ended);
      EXPECT_NE(p->outcome, SearchOutcome::kCompleted) << "the run must end at the shut-down";
    }
    EXPECT_EQ(s.Read(setting::kSaveDir), save_dir);
    EXPECT_EQ(s.Read(setting::kSearchFile), search_file);
    EXPECT_EQ(s.Read(setting::kSortType), u"UP,Forum");
    EXPECT_EQ(s.Read(setting::kLastTimeSearch), u"");
    // The request is answered only by a run that ended.
    EXPECT_EQ(s.Read(setting::kSearch), u"GO");

    // The next start does the search again and adds what is missing, once.
    auto next = s.NewProgram();
    next->StartUp();
    next->ShutDown();
    EXPECT_EQ(next->outcome, SearchOutcome::kCompleted);
    EXPECT_EQ(s.StoredNames(), kEveryRecordOnce);
    EXPECT_EQ(s.Read(setting::kSearch), u"NON");
  }
}

// The chance at which the first message of a start-up shows.
int FirstMessageChance(const UserSetup& s) {
  auto probe = s.NewProgram();
  probe->StartUp();
  int chance = 0;
  for (const std::string& call : probe->ui.calls) {
    const bool message = call.rfind("message:", 0) == 0;
    if (call == "events" || message) ++chance;
    if (message) return chance;
  }
  return 0;
}

TEST(ShutDownMidway, DuringTheFirstStartUpMessageOnlyWhatWasReadIsWritten) {
  const auto setup = [](const UserSetup& s) {
    Settings settings(s.ini);
    UserSetup::Set(settings, setting::kSearchFile, FromPath(s.dir / "gone") + u"/*.LOG");
  };
  int chance = 0;
  {
    UserSetup probe;
    setup(probe);
    chance = FirstMessageChance(probe);
  }
  ASSERT_GT(chance, 0);

  UserSetup s;
  setup(s);
  const std::string history = Slurp(s.save / "logdata.zvk");
  auto p = s.NewProgram();
  p->ui.shut_down_at = chance;
  p->StartUp();
  ASSERT_TRUE(p->state.ended);
  ASSERT_EQ(p->ui.messages.size(), 1u);
  EXPECT_EQ(s.Read(setting::kSaveDir), FromPath(s.save));
  EXPECT_EQ(s.Read(setting::kSearchFile), FromPath(s.dir / "gone") + u"/*.LOG");
  EXPECT_EQ(s.Read(setting::kSortType), u"UP,Forum");
  EXPECT_EQ(Slurp(s.save / "logdata.zvk"), history);
  EXPECT_FALSE(fs::exists(s.save / "ReadFile.zvk"));
  EXPECT_FALSE(fs::exists(s.prog / "logdata.zvk"));
}

TEST(ShutDownMidway, BeforeAnythingWasReadTheSettingsFileStaysByteForByte) {
  UserSetup s;
  const std::string before = Slurp(s.ini);
  auto p = s.NewProgram();
  p->ui.shut_down_at = 1;  // the splash's first events
  p->StartUp();
  EXPECT_EQ(Slurp(s.ini), before);
}

TEST(ShutDownMidway, AHistoryThatCannotBeWrittenLeavesTheSearchedLogListAsItWas) {
  UserSetup s;
  ASSERT_TRUE(WriteTextFile(s.save / "ReadFile.zvk", u"\"OTHER.LOG\"\r\n").ok());
  const std::string list = Slurp(s.save / "ReadFile.zvk");
  auto p = s.NewProgram();
  p->StartUp();
  ASSERT_EQ(p->outcome, SearchOutcome::kCompleted);
  // Something no rename can replace stands where the history goes.
  fs::remove(s.save / "logdata.zvk");
  fs::create_directories(s.save / "logdata.zvk" / "in-the-way");
  p->ui.shut_down = nullptr;
  RunShutDown(p->state, p->window, p->ui, ShutDownMode::kInteractive);  // rescue declined
  EXPECT_EQ(Slurp(s.save / "ReadFile.zvk"), list);
}

}  // namespace
}  // namespace zvk
