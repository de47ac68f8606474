// SPDX-License-Identifier: GPL-3.0-or-later
// VESKORA's procedures against a real settings file: the start-up check,
// starting ZOVEKA and what the interval dialog's OK writes.
#include "monitor/MonitorProgram.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "common/SettingKeys.h"
#include "common/Settings.h"
#include "common/Text.h"
#include "monitor/MonitorTexts.h"
#include "monitor/ProgramStart.h"
#include "scan/SearchRun.h"
#include "support/FileBytes.h"
#include "support/RecordingUserInterface.h"
#include "support/TempDir.h"

namespace zvk {
namespace {

using namespace std::chrono;

class FakeStarter : public ProgramStarter {
 public:
  std::vector<std::filesystem::path> started;
  int error = 0;
  // [AutoStart] Search as the started program would read it.
  const Settings* settings = nullptr;
  std::u16string search_at_start;
  int Start(const std::filesystem::path& program) override {
    started.push_back(program);
    if (settings) search_at_start = settings->Read(setting::kSearch);
    return error;
  }
  // A running ZOVEKA: whether it takes a request, and what it was told with
  // Search as it then read it.
  bool running_takes = false;
  std::vector<std::pair<std::string, std::u16string>> passed;
  bool PassToRunning(std::string_view name, std::string_view request) override {
    passed.emplace_back(std::string(name) + " " + std::string(request),
                        settings ? settings->Read(setting::kSearch) : u"");
    return running_takes;
  }
};

class MonitorProgramTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  std::filesystem::path ini = dir / "PELUMIRA.INI";
  Settings settings{ini};
  test::RecordingUserInterface ui;
  FakeStarter starter;
  std::filesystem::path program_dir = dir / "prog dir";
  // Noon today, local time.
  system_clock::time_point now = [] {
    const auto today = floor<days>(system_clock::now());
    return system_clock::time_point{today} + 12h;
  }();
  MonitorProgram monitor{settings, program_dir, ui, starter, [this] { return now; }};

  std::u16string DaysAgo(int n) { return LastTimeSearchText(now - days{n}); }
  std::string Stored(const SettingKey& key) { return ToUtf8(settings.Read(key)); }
};

TEST_F(MonitorProgramTest, DueSearchIsRequestedAndZovekaStartedFromTheProgramsDirectory) {
  settings.Write(setting::kNextSpace, u"1");
  settings.Write(setting::kLastTimeSearch, DaysAgo(3));
  settings.Write(setting::kSearch, u"NON");

  const AutoStartCheck check = monitor.CheckAutoStart();

  EXPECT_EQ(check.decision, AutoStartDecision::kStart);
  EXPECT_EQ(check.days_since_search, 3);
  EXPECT_EQ(Stored(setting::kSearch), "GO");
  EXPECT_TRUE(ReadSearchRequested(settings));
  ASSERT_EQ(starter.started.size(), 1u);
  EXPECT_EQ(starter.started[0], program_dir / "ZOVEKA");
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(monitor.StartInterval(), u"1");
}

TEST_F(MonitorProgramTest, NoRequestWithoutIntervalDateOrBeforeTheDaysHavePassed) {
  struct Case {
    const char* name;
    std::u16string interval;
    std::u16string last_search;
  } cases[] = {
      {"no interval", u"", DaysAgo(400)},      {"no last search", u"0", u""},
      {"not yet", u"5", DaysAgo(4)},           {"last search in the future", u"3", DaysAgo(-2)},
      {"unreadable date", u"0", u"last week"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(ini);
    if (!c.interval.empty()) settings.Write(setting::kNextSpace, c.interval);
    if (!c.last_search.empty()) settings.Write(setting::kLastTimeSearch, c.last_search);
    const std::string before = test::Slurp(ini);

    EXPECT_NE(monitor.CheckAutoStart().decision, AutoStartDecision::kStart);
    EXPECT_EQ(test::Slurp(ini), before);
    EXPECT_TRUE(starter.started.empty());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(monitor.StartInterval(), c.interval);
  }
}

// The date and interval are kept as read: the first ten characters of the
// date, the interval as stored.
TEST_F(MonitorProgramTest, KeepsTheFirstTenCharactersOfTheDate) {
  settings.Write(setting::kNextSpace, u"2days");
  settings.Write(setting::kLastTimeSearch, DaysAgo(2) + u" 23:59 extra");
  EXPECT_EQ(monitor.CheckAutoStart().decision, AutoStartDecision::kStart);
  EXPECT_EQ(monitor.Values().last_search_date, DaysAgo(2));
  EXPECT_EQ(monitor.Values().start_interval, u"2days");
}

TEST_F(MonitorProgramTest, MissingZovekaIsToldAndTheRequestIsWithdrawn) {
  settings.Write(setting::kNextSpace, u"0");
  settings.Write(setting::kLastTimeSearch, DaysAgo(0));
  settings.Write(setting::kSearch, u"NON");
  starter.error = ENOENT;
  monitor.CheckAutoStart();
  EXPECT_EQ(Stored(setting::kSearch), "NON");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, u"ZOVEKA.EXE を確認できません。");
  EXPECT_EQ(ui.messages[0].title, u"確 認");
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::kQuestion);
  EXPECT_EQ(ui.messages[0].buttons, MessageButtons::kOk);
}

// A ZOVEKA that runs already is told of the request once it is on disk
// (it reads it there, as its start-up would) and nothing is started; one
// that does not take it (none runs, it does not answer, it is older) is
// started as ever, the request kept. A request that could not be written
// is passed to nobody: ZOVEKA is started without it, as when none runs.
TEST_F(MonitorProgramTest, RunningZovekaIsToldOfTheRequestInsteadOfAStart) {
  settings.Write(setting::kNextSpace, u"1");
  settings.Write(setting::kLastTimeSearch, DaysAgo(3));
  starter.settings = &settings;
  for (const bool takes : {true, false}) {
    SCOPED_TRACE(takes ? "taken" : "not taken");
    settings.Write(setting::kSearch, u"NON");
    starter.running_takes = takes;
    starter.passed.clear();
    starter.started.clear();
    EXPECT_EQ(monitor.CheckAutoStart().decision, AutoStartDecision::kStart);
    ASSERT_EQ(starter.passed.size(), 1u);
    EXPECT_EQ(starter.passed[0].first, "ZOVEKA search");
    EXPECT_EQ(starter.passed[0].second, u"GO");
    EXPECT_EQ(starter.started.size(), takes ? 0u : 1u);
    EXPECT_EQ(Stored(setting::kSearch), "GO");
    EXPECT_TRUE(ui.messages.empty());
  }
}

// The request is on disk before ZOVEKA starts (it reads it at the end of its
// start-up), and stays only when the start succeeded: a failed one, told or
// not, leaves the entry as it was, so no manual start later finds it.
TEST_F(MonitorProgramTest, RequestStaysOnlyWhenZovekaStarted) {
  struct Case {
    int error;
    const char16_t* before;
    const char* after;
  } cases[] = {
      {0, u"NON", "GO"},       {0, u"", "GO"},    {ENOENT, u"NON", "NON"},  {EACCES, u"NON", "NON"},
      {EAGAIN, u"NON", "NON"}, {ENOMEM, u"", ""}, {ENOEXEC, u"odd", "odd"},
  };
  starter.settings = &settings;
  settings.Write(setting::kNextSpace, u"1");
  settings.Write(setting::kLastTimeSearch, DaysAgo(2));
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.error << " " << ToUtf8(c.before));
    settings.Write(setting::kSearch, c.before);
    starter.error = c.error;
    starter.search_at_start.clear();
    EXPECT_EQ(monitor.CheckAutoStart().decision, AutoStartDecision::kStart);
    EXPECT_EQ(starter.search_at_start, u"GO");
    EXPECT_EQ(Stored(setting::kSearch), c.after);
  }
}

TEST_F(MonitorProgramTest, OnlyFailuresOnTheFileAreTold) {
  const std::pair<int, bool> cases[] = {
      {ENOENT, true},  {EACCES, true},  {ENOEXEC, true}, {ENAMETOOLONG, true},
      {ENOTDIR, true}, {EAGAIN, false}, {ENOMEM, false}, {0, false},
  };
  for (const auto& [error, told] : cases) {
    SCOPED_TRACE(error);
    ui.messages.clear();
    starter.error = error;
    monitor.StartMainProgram();
    EXPECT_EQ(ui.messages.size(), told ? 1u : 0u);
  }
  // The menu's start asks for no search.
  EXPECT_EQ(Stored(setting::kSearch), "");
}

// A request that cannot be written is told; ZOVEKA still starts (without
// a search, as it finds no request).
TEST_F(MonitorProgramTest, UnwritableRequestIsToldAndZovekaStillStarts) {
  settings.Write(setting::kNextSpace, u"1");
  settings.Write(setting::kLastTimeSearch, DaysAgo(1));
  const std::string before = test::Slurp(ini);
  // A file-size limit makes the write fail as on a full disk, also for root;
  // reading is not touched by it.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit {
      16, 16
    };
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // A running ZOVEKA would take it, but there is no request to serve.
    starter.running_takes = true;
    monitor.CheckAutoStart();
    const bool told = ui.messages.size() == 1 && ui.messages[0].title == u"エラー";
    ::_exit(told && starter.started.size() == 1 && starter.passed.empty() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "told once, passed to nobody and started";
  EXPECT_EQ(test::Slurp(ini), before);
}

TEST_F(MonitorProgramTest, IntervalOkWritesTheDateItHasAndTheTypedInterval) {
  settings.Write(setting::kLastTimeSearch, DaysAgo(1) + u" stale");
  settings.Write(setting::kNextSpace, u"5");
  monitor.CheckAutoStart();

  monitor.AcceptInterval(u"14");
  EXPECT_EQ(Stored(setting::kNextSpace), "14");
  EXPECT_EQ(Stored(setting::kLastTimeSearch), ToUtf8(DaysAgo(1)));
  EXPECT_EQ(monitor.StartInterval(), u"14");

  // An empty box keeps the interval; a text is taken as typed.
  monitor.AcceptInterval(u"");
  EXPECT_EQ(Stored(setting::kNextSpace), "14");
  monitor.AcceptInterval(u"二週間");
  EXPECT_EQ(Stored(setting::kNextSpace), "二週間");
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(starter.started.empty());  // no new decision
}

// With no search on record the first OK starts the count today.
TEST_F(MonitorProgramTest, IntervalOkWithoutALastSearchWritesToday) {
  monitor.CheckAutoStart();
  monitor.AcceptInterval(u"3");
  EXPECT_EQ(Stored(setting::kLastTimeSearch), ToUtf8(DaysAgo(0)));
  EXPECT_EQ(Stored(setting::kNextSpace), "3");
  // The next start three days later asks for the search.
  now += days{3};
  EXPECT_EQ(monitor.CheckAutoStart().decision, AutoStartDecision::kStart);
}

// An unreadable date stops the automatic start, not the dialog.
TEST_F(MonitorProgramTest, UnreadableDateStillLetsTheIntervalBeSet) {
  settings.Write(setting::kLastTimeSearch, u"mm-dd-yyyy");
  settings.Write(setting::kNextSpace, u"1");
  EXPECT_EQ(monitor.CheckAutoStart().decision, AutoStartDecision::kUnreadableDate);
  monitor.AcceptInterval(u"2");
  EXPECT_EQ(Stored(setting::kNextSpace), "2");
  EXPECT_EQ(Stored(setting::kLastTimeSearch), "mm-dd-yyyy");
}

TEST_F(MonitorProgramTest, FailedIntervalWriteIsTold) {
  std::filesystem::create_directories(ini);  // the settings file's name is taken by a directory
  monitor.AcceptInterval(u"3");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, u"エラー");
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::kStop);
  EXPECT_NE(ui.messages[0].text.find(msg::kSettingsNotWritten), std::u16string::npos);
}

}  // namespace
}  // namespace zvk
