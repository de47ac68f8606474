// The archive dialogs' rules without windows: the [LZH] settings, the
// start-up reminder, where the dialogs start, the archive name, packing
// with deletion only after the archive was read back, and extraction.
#include "program/LogArchiving.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <fstream>
#include <map>
#include <thread>

#include "archive/ArchiveTexts.h"
#include "archive/ArchiveWriter.h"
#include "archive/Extract.h"
#include "common/CommonTexts.h"
#include "common/SettingKeys.h"
#include "common/Text.h"
#include "program/AppState.h"
#include "program/ArchivingTexts.h"
#include "scan/SearchedLogs.h"
#include "support/ArchiveFiles.h"
#include "support/FileBytes.h"
#include "support/LogDirectory.h"
#include "support/LzhCraft.h"
#include "support/RecordingUserInterface.h"
#include "support/TempDir.h"

namespace zvk {
namespace {

using test::RecordingUserInterface;

// Exercises archive settings, the reminder, archive names, packing and extraction on real files in
// temporary directories, with a RecordingUserInterface collecting questions and messages.
// CompressSelectedLogs packs the selected logs and, if deletion is asked, reads the archive back,
// deletes the logs that are still as they were packed and recounts the rest. The hooks in
// CompressView let a test act between those steps, so their order is what many of the tests pin
// down. ExtractSelectedArchive asks before it replaces a file and returns its closing message
// instead of showing it.
TEST(ArchiveSettings, ReadFromTheStoredEntries) {
  struct Case {
    const char16_t* disp_set;
    const char16_t* after;
    ArchiveSettings expected;
  };
  // The part before the comma switches the reminder, the part after it is kept as text, and the
  // second entry alone decides deletion. "ON,30" with "ON" gives true, "30" and true. The
  // threshold is not checked for being a number at this point, so "abc" comes through.
  const Case cases[] = {
      {u"", u"", {false, u"", false}},         {u"OFF", u"OFF", {false, u"", false}},
      {u"ON,30", u"ON", {true, u"30", true}},  {u"ON,12", u"OFF", {true, u"12", false}},
      {u"ON", u"", {true, u"", false}},         // no threshold text at all
      {u"ON,abc", u"", {true, u"abc", false}},  // shown as stored
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    Settings settings(dir / "PELUMIRA.INI");
    // A case without text writes no entry, so the reading also meets a settings file where the
    // entry is missing.
    if (*c.disp_set) {
      ASSERT_TRUE(settings.Write(setting::kLzhDispSet, c.disp_set).ok());
    }
    if (*c.after) {
      ASSERT_TRUE(settings.Write(setting::kLzhAfterLzh, c.after).ok());
    }
    EXPECT_EQ(ReadArchiveSettings(settings), c.expected) << ToUtf8(c.disp_set);
  }
}

TEST(ArchiveSettings, SavedAsOnWithTheThresholdOrOff) {
  struct Case {
    ArchiveSettings archive;
    const char16_t* disp_set;
    const char16_t* after;
  };
  // A reminder that is off is stored as plain "OFF" and its threshold is dropped, so the 40 of the
  // last case is not kept. The deletion choice has an entry of its own.
  const Case cases[] = {
      {{true, u"", true}, u"ON,30", u"ON"},  // an empty box stores the default
      {{true, u"5", false}, u"ON,5", u"OFF"},
      {{true, u"x1", false}, u"ON,x1", u"OFF"},  // written as typed
      {{false, u"40", false}, u"OFF", u"OFF"},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    Settings settings(dir / "PELUMIRA.INI");
    ASSERT_TRUE(SaveArchiveSettings(settings, c.archive).ok());
    EXPECT_EQ(settings.Read(setting::kLzhDispSet), c.disp_set);
    EXPECT_EQ(settings.Read(setting::kLzhAfterLzh), c.after);
  }
}

// Digits count from right behind the comma up to the first other character, so "12x" gives 12 and
// "x12" gives 0. Without a comma, or with nothing behind it, the threshold is 0 and a single log
// is already enough for the reminder.
TEST(ArchiveReminder, ThresholdIsTheLeadingNumberAfterTheComma) {
  EXPECT_EQ(ReminderThreshold(u"ON,30"), 30);
  EXPECT_EQ(ReminderThreshold(u"ON"), 0);
  EXPECT_EQ(ReminderThreshold(u"ON,"), 0);
  EXPECT_EQ(ReminderThreshold(u"ON,12x"), 12);
  EXPECT_EQ(ReminderThreshold(u"ON,x12"), 0);
  // A number too large for an int is held at INT_MAX. Wrapped round, it could turn into a small or
  // negative threshold and bring the reminder when the user had all but ruled it out.
  EXPECT_EQ(ReminderThreshold(u"ON,99999999999999"), INT_MAX);
}

// "More than N": N logs bring no reminder, N + 1 do; "ON" alone means 0.
TEST(ArchiveReminder, OfferedForMoreLogsThanTheThreshold) {
  struct Case {
    const char16_t* disp_set;
    int logs;
    bool offered;
  };
  const Case cases[] = {
      {u"ON,30", 30, false}, {u"ON,30", 31, true}, {u"ON", 1, true},
      {u"ON", 0, false},     {u"OFF", 500, false}, {u"", 500, false},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    AppState state(dir / "PELUMIRA.INI", dir.path());
    if (*c.disp_set) {
      ASSERT_TRUE(state.settings.Write(setting::kLzhDispSet, c.disp_set).ok());
    }
    // The reminder goes by the number of entries, so default ones will do.
    state.log_lists.log_files.resize(static_cast<std::size_t>(c.logs));
    RecordingUserInterface ui;
    int opened = 0;
    // No answer is queued in this loop, and the interface's reply then counts as consent: an offer
    // leads to exactly one call of the callback.
    OfferLogCompression(state, ui, [&] { ++opened; });
    SCOPED_TRACE(ToUtf8(c.disp_set) + " " + std::to_string(c.logs));
    ASSERT_EQ(ui.messages.size(), c.offered ? 1u : 0u);
    EXPECT_EQ(opened, c.offered ? 1 : 0);
    if (c.offered) {
      EXPECT_EQ(ui.messages[0].text, msg::kOfferCompression);
      EXPECT_EQ(ui.messages[0].title, msg::kTitleMessage);
      EXPECT_EQ(ui.messages[0].buttons, MessageButtons::kOkCancel);
    }
  }
  // Cancel opens nothing.
  test::TempDir dir;
  AppState state(dir / "PELUMIRA.INI", dir.path());
  // With threshold 0 and one log the offer is due, since 1 is more than 0. So it is the cancel
  // answer, and not a missing offer, that keeps the callback from running.
  ASSERT_TRUE(state.settings.Write(setting::kLzhDispSet, u"ON,0").ok());
  state.log_lists.log_files.resize(1);
  RecordingUserInterface ui;
  ui.answers = {MessageAnswer::kCancel};
  int opened = 0;
  OfferLogCompression(state, ui, [&] { ++opened; });
  EXPECT_EQ(opened, 0);
}

TEST(ArchiveDialogs, StartWhereTheSearchPathPointsOrAtHome) {
  test::TempDir dir;
  const std::filesystem::path logs = dir / "logs.1998";  // a dot in the directory
  std::filesystem::create_directories(logs);
  const std::u16string logs_text = FromPath(logs);
  const std::filesystem::path home = dir / "home";

  // The search path is divided at its last slash. The compress dialog keeps the pattern it finds
  // there, while the extract dialog takes the directory only and looks for *.LZH.
  const ArchiveDialogStart compress = CompressDialogStart(logs_text + u"/*.TXT", home);
  EXPECT_EQ(compress.directory, logs_text);
  EXPECT_EQ(compress.pattern, u"*.TXT");
  const ArchiveDialogStart extract = ExtractDialogStart(logs_text + u"/*.TXT", home);
  EXPECT_EQ(extract.directory, logs_text);
  EXPECT_EQ(extract.pattern, u"*.LZH");

  // No path, a directory that does not exist and a pattern without a directory all lead to the
  // home directory and the default pattern. The home directory is not created in this test either,
  // so it is used without a look at whether it exists.
  for (const std::u16string& path :
       {std::u16string(), logs_text + u"/gone/*.LOG", std::u16string(u"*.LOG")}) {
    EXPECT_EQ(CompressDialogStart(path, home).directory, FromPath(home)) << ToUtf8(path);
    EXPECT_EQ(CompressDialogStart(path, home).pattern, u"*.LOG");
    EXPECT_EQ(ExtractDialogStart(path, home).directory, FromPath(home));
    EXPECT_EQ(ExtractDialogStart(path, home).pattern, u"*.LZH");
  }
  // For a pattern right under the root the directory is the slash itself. Cut off like any other
  // trailing slash, it would leave an empty directory and send the dialog to home.
  EXPECT_EQ(CompressDialogStart(u"/*.LOG", home).directory, u"/");
}

TEST(ArchiveDialogs, ArchiveNames) {
  struct Case {
    const char16_t* typed;
    const char16_t* current;
    const char16_t* archive;
  };
  // A bare name goes into the log directory, a name with a directory stays where it points, and
  // .LZH takes the place of an extension or is added. "ARC.BAK" becomes /logs/ARC.LZH. Only the
  // last component is searched for an extension, so the dot in old.1998 cuts nothing off.
  const Case cases[] = {
      {u"", u"A.LOG", u"/logs/A.LZH"},           // the current entry's name
      {u"ARC.BAK", u"A.LOG", u"/logs/ARC.LZH"},  // an extension goes
      {u"ARC", u"A.LOG", u"/logs/ARC.LZH"},
      {u"/keep/old.1998/ARC.LZH", u"A.LOG", u"/keep/old.1998/ARC.LZH"},  // directory kept whole
      {u"my arc.lzh", u"A.LOG", u"/logs/my arc.LZH"},
      {u"say \"hi\"", u"A.LOG", u"/logs/say \"hi\".LZH"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ArchiveFileFor(c.typed, u"/logs", c.current), c.archive) << ToUtf8(c.typed);
  }
  // Under the root the name is joined without a second slash: /A.LZH and not //A.LZH.
  EXPECT_EQ(ArchiveFileFor(u"", u"/", u"A.LOG"), u"/A.LZH");

  // A browsed name is changed only where it has an extension: ARC.BAK becomes ARC.LZH, while ARC
  // stays bare although its directory has a dot. ArchiveFileFor adds the extension to a bare name
  // later.
  EXPECT_EQ(ArchiveNameFromBrowse(u"/keep/ARC.BAK"), u"/keep/ARC.LZH");
  EXPECT_EQ(ArchiveNameFromBrowse(u"/keep.d/ARC"), u"/keep.d/ARC");
  EXPECT_EQ(ArchiveNameFromBrowse(u""), u"");
}

// A log directory with old logs (unscanned), listed into the state.
class CompressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    logs_ = dir_ / "my logs";
    std::filesystem::create_directories(logs_);
    const std::time_t old = test::LocalTime(2001, 5, 21);
    test::WriteLog(logs_ / "0521.LOG", old, test::LogText(70000, 1));
    test::WriteLog(logs_ / "0522 b.LOG", old, test::LogText(3000, 2));
    test::WriteLog(logs_ / "0523.LOG", old, test::LogText(100, 3));
    state_.search_path = FromPath(logs_) + u"/*.LOG";
    ListLogFiles(state_.search_path, state_.log_lists, ui_);
    RecountUnscannedLogs(state_.log_lists, ui_);
    ASSERT_EQ(state_.log_lists.log_files.size(), 3u);
    // Listing and counting were handed ui_ as well. It is emptied so that the tests count only the
    // calls and messages of their own steps.
    ui_ = {};
  }

  // Fills a request as the dialog would: the first selected log is the current entry, and with
  // nothing selected 0521.LOG is current without being selected. The threshold stays empty, so a
  // successful run with the reminder on stores the default "ON,30".
  CompressRequest Request(std::vector<std::u16string> selected, bool delete_after) {
    CompressRequest request;
    request.directory = FromPath(logs_);
    request.current = selected.empty() ? u"0521.LOG" : selected.front();
    request.current_selected = !selected.empty();
    // The vector is moved only here, after current and current_selected have been taken from it.
    // Moved earlier, it would look empty and give the wrong entry.
    request.selected = std::move(selected);
    request.archive_name = u"ARC";
    request.settings = {true, u"", delete_after};
    return request;
  }

  // dir_ has to stand before state_: members are initialised in the order of their declaration,
  // and state_ takes its paths from dir_.
  test::TempDir dir_;
  std::filesystem::path logs_;
  AppState state_{dir_ / "PELUMIRA.INI", dir_.path()};
  RecordingUserInterface ui_;
};

TEST_F(CompressTest, WithoutASelectionOnlyTheSettingsAreSaved) {
  CompressRequest request = Request({}, true);
  EXPECT_EQ(CompressSelectedLogs(request, state_, ui_).outcome, CompressOutcome::kSettingsSaved);
  // The request is changed in place. The name ARC it came with is cleared, and no archive of that
  // name is made.
  EXPECT_EQ(request.archive_name, u"");
  EXPECT_EQ(state_.settings.Read(setting::kLzhDispSet), u"ON,30");
  EXPECT_EQ(state_.settings.Read(setting::kLzhAfterLzh), u"ON");
  EXPECT_FALSE(std::filesystem::exists(logs_ / "ARC.LZH"));
  EXPECT_TRUE(ui_.messages.empty());
}

// The selection is packed whichever entry was clicked last; with an empty
// name box that entry names the archive, or the first log packed when the
// click took it out of the selection.
TEST_F(CompressTest, TheSelectionIsPackedWhicheverEntryWasClickedLast) {
  struct Case {
    const char16_t* current;
    bool current_selected;
    const char* archive;
  };
  const Case cases[] = {
      {u"0523.LOG", true, "0523.LZH"},
      {u"0521.LOG", false, "0522 b.LZH"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.archive);
    ui_ = {};
    CompressRequest request = Request({u"0522 b.LOG", u"0523.LOG"}, false);
    request.archive_name.clear();
    request.current = c.current;
    request.current_selected = c.current_selected;
    EXPECT_EQ(CompressSelectedLogs(request, state_, ui_).outcome, CompressOutcome::kPacked);
    const lzh::ListResult listed = lzh::ListArchive(logs_ / c.archive);
    ASSERT_TRUE(listed.ok());
    std::vector<std::u16string> members;
    for (const lzh::MemberInfo& member : listed.members) members.push_back(member.path);
    // Whatever the archive is called, it holds the same two members in the order of the selection,
    // under bare file names without their directory.
    EXPECT_EQ(members, (std::vector<std::u16string>{u"0522 b.LOG", u"0523.LOG"}));
    std::filesystem::remove(logs_ / c.archive);
  }
}

TEST_F(CompressTest, PackedLogsAreDeletedAndTheCountsRedone) {
  // Both logs are read up front because they are gone by the time the archive is compared with
  // them.
  const std::string a = test::Slurp(logs_ / "0521.LOG");
  const std::string b = test::Slurp(logs_ / "0522 b.LOG");
  CompressRequest request = Request({u"0521.LOG", u"0522 b.LOG"}, true);
  bool recount_shown = false;
  CompressView view;
  // The variable keeps the last value the hook received, so the check below asks that the recount
  // display is not left switched off.
  view.show_recount = [&](bool shown) { recount_shown = shown; };
  EXPECT_EQ(CompressSelectedLogs(request, state_, ui_, view).outcome, CompressOutcome::kPacked);
  EXPECT_TRUE(ui_.messages.empty());
  EXPECT_TRUE(recount_shown);

  EXPECT_EQ(test::DirectoryNames(logs_), (std::set<std::string>{"0523.LOG", "ARC.LZH"}));
  const std::filesystem::path out = dir_ / "out";
  ASSERT_TRUE(lzh::ExtractArchive(logs_ / "ARC.LZH", out).ok());
  EXPECT_EQ(test::Slurp(out / "0521.LOG"), a);
  EXPECT_EQ(test::Slurp(out / "0522 b.LOG"), b);

  // Three logs less the two deleted leave one. The list itself shrinks, and as the remaining log
  // has not been scanned, both shown counts become 1.
  EXPECT_EQ(state_.log_lists.log_files.size(), 1u);
  EXPECT_EQ(state_.log_lists.shown.logs, 1);
  EXPECT_EQ(state_.log_lists.shown.unscanned, 1);
  EXPECT_EQ(state_.settings.Read(setting::kLzhAfterLzh), u"ON");
}

// O K ends with what it did: how many logs went into which archive and,
// with deletion, how many were deleted and which stayed because they
// changed after the read-back.
TEST_F(CompressTest, PackingEndsWithWhatItDid) {
  const std::u16string packed =
      u"ログ 3 個を圧縮しました。\n書庫： " + FromPath(logs_) + u"/ARC.LZH";
  struct Case {
    const char* what;
    bool delete_after;
    std::vector<std::string> changed;  // after the read-back
    ArchivingMessage message;
  };
  // A log that changed after the read-back does not make the packing fail: the outcome stays
  // kPacked, but the title turns to a caution and the kept logs are listed. With one of three
  // changed the text speaks of 2 deleted logs, and with all three changed it says that none was.
  const Case cases[] = {
      {"no deletion asked", false, {}, {packed, msg::kTitleMessage}},
      {"all deleted",
       true,
       {},
       {packed + u"\n書庫を読み返して確かめ、ログ 3 個を消去しました。", msg::kTitleMessage}},
      {"one kept",
       true,
       {"0522 b.LOG"},
       {packed + u"\n書庫を読み返して確かめ、ログ 2 個を消去しました。\n" +
            std::u16string(msg::kLogsChangedKept) + u"\n0522 b.LOG",
        msg::kTitleCaution, MessageIcon::kQuestion}},
      {"nothing to delete",
       true,
       {"0521.LOG", "0522 b.LOG", "0523.LOG"},
       {packed + u"\n消去したログはありません。\n" + std::u16string(msg::kLogsChangedKept) +
            u"\n0521.LOG\n0522 b.LOG\n0523.LOG",
        msg::kTitleCaution, MessageIcon::kQuestion}},
  };
  // The cases with deletion remove logs, so the bytes are kept here and each case gets all three
  // files back with the same date.
  std::map<std::string, std::string> logs;
  for (const char* name : {"0521.LOG", "0522 b.LOG", "0523.LOG"}) {
    logs[name] = test::Slurp(logs_ / name);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An archive left by the case before would be added to, so each case starts without one.
    std::filesystem::remove(logs_ / "ARC.LZH");
    for (const auto& [name, bytes] : logs) {
      test::WriteLog(logs_ / name, test::LocalTime(2001, 5, 21), bytes);
    }
    ui_ = {};
    CompressRequest request = Request({u"0521.LOG", u"0522 b.LOG", u"0523.LOG"}, c.delete_after);
    CompressView view;
    // The hook runs between the read-back and the deletion. A line appended here is in the log but
    // not in the archive, so deleting the log now would lose it.
    view.packing.before_deleting = [&] {
      for (const std::string& name : c.changed) {
        std::ofstream(logs_ / name, std::ios::app) << "one more line\r\n";
      }
    };
    const CompressResult result = CompressSelectedLogs(request, state_, ui_, view);
    EXPECT_EQ(result.outcome, CompressOutcome::kPacked);
    // The message is optional, so the failure text looks whether there is one before it reads it.
    EXPECT_EQ(result.message, c.message) << ToUtf8(result.message ? result.message->text : u"");
    EXPECT_TRUE(ui_.messages.empty());
  }
}

// Names are passed as paths: a double quote or a blank is an ordinary
// character of a log's or the archive's name.
TEST_F(CompressTest, ALogWhoseNameHoldsAQuotePacks) {
  const std::string quoted = test::LogText(2000, 4);
  test::WriteLog(logs_ / "say \"hi\".LOG", test::LocalTime(2001, 5, 21), quoted);
  // The pattern *.log matches both of these names without regard to case, yet the list must leave
  // them out: one is a directory and the other a hidden file.
  std::filesystem::create_directory(logs_ / "dir.LOG");
  test::PutFile(logs_ / ".hidden.LOG", "");
  // The dialog lists it, unlike the log lists (the searched-log file cannot
  // hold its name).
  EXPECT_EQ(
      CompressDialogFiles(FromPath(logs_), u"*.log"),
      (std::vector<std::u16string>{u"0521.LOG", u"0522 b.LOG", u"0523.LOG", u"say \"hi\".LOG"}));
  // Both are taken away again so that the directory listing below shows only logs and the archive.
  std::filesystem::remove(logs_ / "dir.LOG");
  std::filesystem::remove(logs_ / ".hidden.LOG");
  CompressRequest request = Request({u"say \"hi\".LOG", u"0523.LOG"}, true);
  request.archive_name = u"\"q\" arc";
  EXPECT_EQ(CompressSelectedLogs(request, state_, ui_).outcome, CompressOutcome::kPacked);
  EXPECT_TRUE(ui_.messages.empty());
  EXPECT_EQ(test::DirectoryNames(logs_),
            (std::set<std::string>{"0521.LOG", "0522 b.LOG", "\"q\" arc.LZH"}));
  const std::filesystem::path out = dir_ / "out";
  ASSERT_TRUE(lzh::ExtractArchive(logs_ / "\"q\" arc.LZH", out).ok());
  EXPECT_EQ(test::Slurp(out / "say \"hi\".LOG"), quoted);
}

// The percent rises to 100 over the packing and, with deletion, the
// read-back after it; a failed packing never reaches 100.
TEST_F(CompressTest, PackingReportsItsProgressInPercent) {
  // Four logs of 600,000 bytes each give the packing enough steps for percentages between its
  // start and its end.
  for (int i = 0; i < 4; ++i) {
    test::PutFile(logs_ / ("BIG" + std::to_string(i) + ".LOG"), test::LogText(600000, 10 + i));
  }
  // The run without deletion comes first, as the run with deletion removes the logs that both of
  // them pack.
  for (const bool delete_after : {false, true}) {
    SCOPED_TRACE(delete_after ? "with deletion" : "without");
    std::filesystem::remove(logs_ / "ARC.LZH");
    LogPacking packing{logs_ / "ARC.LZH", {}, delete_after};
    for (int i = 0; i < 4; ++i)
      packing.logs.push_back(logs_ / ("BIG" + std::to_string(i) + ".LOG"));
    std::vector<int> percents;
    PackingCallbacks callbacks;
    callbacks.progress = [&](int percent) { percents.push_back(percent); };
    ASSERT_TRUE(PackLogs(packing, callbacks).ok());
    ASSERT_FALSE(percents.empty());
    // Sorted and free of equal neighbours together mean strictly rising: a percentage is not
    // reported twice and does not fall back when the read-back begins.
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    EXPECT_EQ(std::adjacent_find(percents.begin(), percents.end()), percents.end());
    EXPECT_EQ(percents.back(), 100);
    // Counts the reports strictly between two bounds. With deletion the packing is expected to
    // take the range up to 25 and the read-back the range from 25 to 100. Without deletion the
    // packing has the whole range, so its upper bound is 100.
    const auto between = [&](int low, int high) {
      return std::count_if(percents.begin(), percents.end(),
                           [&](int p) { return p > low && p < high; });
    };
    EXPECT_GE(between(0, delete_after ? 25 : 100), 3);  // each log on its way
    if (delete_after) {
      EXPECT_GE(between(25, 100), 3);  // the read-back, log by log
    }
    EXPECT_EQ(std::filesystem::exists(packing.logs[0]), !delete_after);
  }

  std::vector<int> percents;
  PackingCallbacks callbacks;
  callbacks.progress = [&](int percent) { percents.push_back(percent); };
  // The second log does not exist, so the packing fails although the first could be read. Deletion
  // was asked for, but 0521.LOG has to stay.
  const PackingResult failed =
      PackLogs({logs_ / "ARC2.LZH", {logs_ / "0521.LOG", logs_ / "none.LOG"}, true}, callbacks);
  EXPECT_EQ(failed.packing.kind, lzh::ArchiveErrorKind::kFileAccess);
  // The failure may come before the first report, and back() on an empty vector is undefined, so
  // the emptiness is tested first.
  EXPECT_TRUE(percents.empty() || percents.back() < 100);
  EXPECT_TRUE(std::filesystem::exists(logs_ / "0521.LOG"));
}

// The packing may run on another thread: it calls no UserInterface, and
// what it has to say comes after it, from the caller's thread. A shut-down
// while it runs leaves the rest unsaid and unsaved.
TEST_F(CompressTest, ThePackingRunsWithoutTheUserInterface) {
  CompressRequest request = Request({u"0521.LOG", u"0522 b.LOG"}, true);
  CompressView view;
  view.packing.before_deleting = [&] {
    std::ofstream(logs_ / "0522 b.LOG", std::ios::app) << "one more line\r\n";
  };
  std::size_t calls_during = 0;
  // The hook receives the packing as a function and must not return before it has finished,
  // because its result is used right afterwards. Here a second thread runs it and is joined. The
  // calls on ui_ are counted across that span, and none is expected, as the interface belongs to
  // the caller's thread.
  view.run_packing = [&](const std::function<void()>& packing) {
    const std::size_t before = ui_.calls.size();
    std::thread worker(packing);
    worker.join();
    calls_during = ui_.calls.size() - before;
  };
  const CompressResult packed = CompressSelectedLogs(request, state_, ui_, view);
  EXPECT_EQ(packed.outcome, CompressOutcome::kPacked);
  EXPECT_EQ(calls_during, 0u);
  EXPECT_TRUE(ui_.messages.empty());
  ASSERT_TRUE(packed.message);
  EXPECT_TRUE(
      packed.message->text.ends_with(std::u16string(msg::kLogsChangedKept) + u"\n0522 b.LOG"));

  ui_ = {};
  std::filesystem::remove(logs_ / "ARC.LZH");
  request = Request({u"0523.LOG"}, true);
  // The first run stored "ON,30". Were the settings saved in spite of the shut-down, the entry
  // would now read "OFF", so the unchanged text below shows that nothing was saved.
  request.settings.remind = false;  // would be stored as "OFF"
  view = {};
  view.run_packing = [&](const std::function<void()>& packing) {
    // The flag is set while CompressSelectedLogs is waiting for the packing, so it has to look at
    // the flag again after the hook returns. The packing still completes and its archive stays on
    // disk, but the outcome is kClosed and the interface is not called.
    state_.ended = true;  // the shut-down ran while the packing went on
    packing();
  };
  EXPECT_EQ(CompressSelectedLogs(request, state_, ui_, view).outcome, CompressOutcome::kClosed);
  EXPECT_TRUE(ui_.calls.empty());
  EXPECT_EQ(state_.settings.Read(setting::kLzhDispSet), u"ON,30");
  EXPECT_TRUE(std::filesystem::exists(logs_ / "ARC.LZH"));
}

TEST_F(CompressTest, WithoutDeletionTheLogsAndCountsStay) {
  CompressRequest request = Request({u"0523.LOG"}, false);
  request.archive_name = u"";       // the archive takes the current entry's name
  // The directory holds three logs, so no recount could arrive at 7. Finding both sevens
  // afterwards proves that the counts were left alone.
  state_.log_lists.shown = {7, 7};  // not redone: no log went
  EXPECT_EQ(CompressSelectedLogs(request, state_, ui_).outcome, CompressOutcome::kPacked);
  EXPECT_EQ(test::DirectoryNames(logs_),
            (std::set<std::string>{"0521.LOG", "0522 b.LOG", "0523.LOG", "0523.LZH"}));
  EXPECT_EQ(state_.log_lists.shown, (LogCounts{7, 7}));
  EXPECT_EQ(state_.settings.Read(setting::kLzhAfterLzh), u"OFF");
}

// Nothing is deleted unless the archive holds every log as it is now: an
// archive that cannot be extended, and a log that grew after it was
// packed (a terminal program still writing it), each delete nothing.
TEST_F(CompressTest, AFailedPackingOrCheckDeletesNothing) {
  // The offset is known only once the case's own preparation has run, after the table was built.
  // That case therefore carries no message, and its text is put together at the comparison below.
  std::uint64_t damaged_at = 0;
  struct Case {
    const char* what;
    std::function<void()> before;
    std::u16string message;
  };
  const Case cases[] = {
      {"no archive", [&] { test::PutFile(logs_ / "ARC.LZH", "not an archive at all"); },
       std::u16string(msg::kArchiverFailed) + u"\n「" + FromPath(logs_ / "ARC.LZH") + u"」" +
           std::u16string(msg::kArchiveNotLzh)},
      {"damaged archive",
       [&] {
         // Two members; the first byte of the second's header zeroed.
         test::PutFile(logs_ / "X.LOG", "x\r\n");
         ASSERT_TRUE(lzh::AddToArchive(logs_ / "ARC.LZH", {logs_ / "X.LOG"}).ok());
         // Each call adds one member to the same archive, so a sound first member stands before
         // the place that gets damaged.
         ASSERT_TRUE(lzh::AddToArchive(logs_ / "ARC.LZH", {logs_ / "0521.LOG"}).ok());
         std::string bytes = test::Slurp(logs_ / "ARC.LZH");
         lzh::ArchiveReader reader(logs_ / "ARC.LZH");
         lzh::MemberInfo first;
         ASSERT_TRUE(reader.Next(&first));
         // Next has read the first member, so the end of its span is the offset at which the
         // second member's header begins. The same offset is the one that the message has to name.
         bytes[reader.span().end] = '\0';
         test::PutFile(logs_ / "ARC.LZH", bytes);
         damaged_at = reader.span().end;
       },
       {}},
      // Its bytes differ from the archive's while its size and time are as
      // packed: the read-back does not hold it, and nothing goes.
      {"log differs, its size and time as packed", [] {},
       std::u16string(msg::kArchiveNotChecked) + u"\n「0523.LOG」" +
           std::u16string(msg::kArchiveMemberDiffers)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(logs_ / "ARC.LZH");
    c.before();
    ui_ = {};
    CompressRequest request = Request({u"0521.LOG", u"0522 b.LOG", u"0523.LOG"}, true);
    CompressView view;
    bool grown = false;
    // Only the last case expects the text about a failed check, so the beginning of its message
    // tells which case needs the hook.
    const bool grows = c.message.starts_with(msg::kArchiveNotChecked);
    if (grows) {
      // The hook is called during the read-back, when the archive is already written. The flag
      // makes it act on the first report only, since a second pass would flip the byte again.
      view.packing.check_progress = [&](const lzh::ArchiveProgress&) {
        if (grown) return;
        grown = true;
        const std::filesystem::path log = logs_ / "0523.LOG";
        struct stat st {};
        ASSERT_EQ(::stat(log.c_str(), &st), 0);
        std::string bytes = test::Slurp(log);
        // One changed byte keeps the length, whatever the byte was before.
        bytes[0] = bytes[0] == 'X' ? 'Y' : 'X';
        test::PutFile(log, bytes);
        // utimensat takes the access time first and the modification time second. With both put
        // back, size and time match the packed log again, so only a comparison of the bytes can
        // notice the change.
        const timespec times[2] = {st.st_atim, st.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, log.c_str(), times, 0), 0);
      };
    }
    // Read after the case has prepared its archive, so the comparison below covers only what the
    // packing did to it.
    const std::string archive_before = test::Slurp(logs_ / "ARC.LZH");
    EXPECT_EQ(CompressSelectedLogs(request, state_, ui_, view).outcome, CompressOutcome::kStay);
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].text, c.message.empty()
                                        ? std::u16string(msg::kArchiverFailed) + u"\n「" +
                                              FromPath(logs_ / "ARC.LZH") + u"」" +
                                              msg::ArchiveDamagedAt(damaged_at)
                                        : c.message);
    // In the last case the packing itself succeeded and only the check failed, so the archive has
    // rightly changed. The other two fail before anything is added.
    if (!grows) {
      EXPECT_EQ(test::Slurp(logs_ / "ARC.LZH"), archive_before);  // nothing packed
    }
    EXPECT_EQ(ui_.messages[0].title, msg::kTitleError);
    EXPECT_EQ(ui_.messages[0].icon, MessageIcon::kStop);
    for (const char* log : {"0521.LOG", "0522 b.LOG", "0523.LOG"}) {
      EXPECT_TRUE(std::filesystem::exists(logs_ / log)) << log;
    }
    EXPECT_EQ(state_.settings.Read(setting::kLzhDispSet), u"");  // not saved
  }
}

// A log changed between the read-back and its deletion (the terminal
// program appends a line, or puts a new file in its place, or only its
// time moves) stays and is named; the others go.
TEST_F(CompressTest, ALogChangedAfterTheReadBackIsKept) {
  const std::filesystem::path changing = logs_ / "0522 b.LOG";
  const std::string bytes = test::Slurp(changing);
  struct Case {
    const char* what;
    std::function<void()> change;
    std::string after;
  };
  const Case cases[] = {
      {"a line appended", [&] { std::ofstream(changing, std::ios::app) << "one more line\r\n"; },
       bytes + "one more line\r\n"},
      {"replaced by a copy",
       [&] {
         // The copy has the same bytes, size and modification time as the packed log, so comparing
         // only these would miss the exchange. It still has to be kept, being another file than
         // the one that was checked.
         test::PutFile(logs_ / "copy", bytes);
         std::filesystem::last_write_time(logs_ / "copy",
                                          std::filesystem::last_write_time(changing));
         std::filesystem::rename(logs_ / "copy", changing);
       },
       bytes},
      {"its time moved by a nanosecond",
       [&] {
         // A single nanosecond must be enough, so the times have to be compared in full and not in
         // whole seconds.
         std::filesystem::last_write_time(
             changing, std::filesystem::last_write_time(changing) + std::chrono::nanoseconds(1));
       },
       bytes},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(logs_ / "ARC.LZH");
    // The case before deleted this log and changed the other one, so both are written anew.
    // 0523.LOG is not selected and stays as SetUp left it.
    test::WriteLog(logs_ / "0521.LOG", test::LocalTime(2001, 5, 21), test::LogText(70000, 1));
    test::PutFile(changing, bytes);
    ui_ = {};
    CompressRequest request = Request({u"0521.LOG", u"0522 b.LOG"}, true);
    CompressView view;
    view.packing.before_deleting = c.change;
    const CompressResult packed = CompressSelectedLogs(request, state_, ui_, view);
    EXPECT_EQ(packed.outcome, CompressOutcome::kPacked);
    EXPECT_EQ(test::DirectoryNames(logs_),
              (std::set<std::string>{"0522 b.LOG", "0523.LOG", "ARC.LZH"}));
    EXPECT_EQ(test::Slurp(changing), c.after);
    EXPECT_TRUE(ui_.messages.empty());
    ASSERT_TRUE(packed.message);
    EXPECT_TRUE(
        packed.message->text.ends_with(std::u16string(msg::kLogsChangedKept) + u"\n0522 b.LOG"));
    EXPECT_EQ(packed.message->title, msg::kTitleCaution);
    // Of the three logs only 0521.LOG went, which leaves the changed log and 0523.LOG.
    EXPECT_EQ(state_.log_lists.log_files.size(), 2u);  // recounted all the same
  }
}

TEST_F(CompressTest, AMissingArchiveDirectoryIsCreatedOnOk) {
  const std::filesystem::path keep = dir_ / "keep";
  CompressRequest request = Request({u"0521.LOG"}, false);
  request.archive_name = FromPath(keep) + u"/ARC";

  // The missing directory brings a question first. Cancel ends the run with kClosed and creates
  // nothing, neither the directory nor the archive.
  ui_.answers = {MessageAnswer::kCancel};
  EXPECT_EQ(CompressSelectedLogs(request, state_, ui_).outcome, CompressOutcome::kClosed);
  EXPECT_FALSE(std::filesystem::exists(keep));
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].text, msg::ArchiveDirectoryMissing(FromPath(keep) + u"/"));
  EXPECT_EQ(ui_.messages[0].title, msg::kTitleCaution);

  ui_ = {};
  // With no answer queued the question counts as agreed to, so the directory is created and the
  // archive is put into it.
  EXPECT_EQ(CompressSelectedLogs(request, state_, ui_).outcome, CompressOutcome::kPacked);
  EXPECT_TRUE(std::filesystem::exists(keep / "ARC.LZH"));

  // One level only: a missing parent is the table's "path is invalid".
  ui_ = {};
  request.archive_name = FromPath(dir_ / "no" / "such") + u"/ARC";
  EXPECT_EQ(CompressSelectedLogs(request, state_, ui_).outcome, CompressOutcome::kClosed);
  // The first message is the question, which is agreed to. The second reports the failed creation:
  // "such" cannot be made while its parent "no" is missing.
  ASSERT_EQ(ui_.messages.size(), 2u);
  EXPECT_EQ(ui_.messages[1].text, msg::PathInvalid(FromPath(dir_ / "no" / "such") + u"/"));
}

// Of the kinds tried here, only kPathNotFound works the directory into its text. kOther has no
// message in the table and gives nullopt, so a caller has to be ready for an empty result.
TEST(CompressFailures, TheTableMapsErrorsToItsMessages) {
  EXPECT_EQ(CompressFailureMessage(FileStatus{ErrorKind::kDeviceIo, 0, {}}, u"/l/"),
            msg::kDeviceIo);
  EXPECT_EQ(CompressFailureMessage(FileStatus{ErrorKind::kNotReady, 0, {}}, u"/l/"),
            msg::kCheckDisk);
  EXPECT_EQ(CompressFailureMessage(FileStatus{ErrorKind::kAccessDenied, 0, {}}, u"/l/"),
            msg::kFileInUse);
  EXPECT_EQ(CompressFailureMessage(FileStatus{ErrorKind::kPathNotFound, 0, {}}, u"/l/"),
            u"パス /l/ が無効です。");
  EXPECT_EQ(CompressFailureMessage(FileStatus{ErrorKind::kOther, 0, {}}, u"/l/"), std::nullopt);
}

// A UI whose process is killed the moment the packing reaches a point.
class KillingUserInterface : public RecordingUserInterface {
 public:
  // CompressSelectedLogs lets events run once the logs are deleted, and that is the second point
  // at which the process dies. SIGKILL cannot be caught, so no destructor or other clean-up gets a
  // chance to tidy the disk.
  void LetEventsRun() override { ::raise(SIGKILL); }
};

// The process killed after the archive was written (while it is read
// back) or after the logs were deleted: every log is still there or in
// the archive on disk, byte for byte.
TEST_F(CompressTest, KilledBetweenPackingAndDeletingLosesNoLog) {
  std::map<std::string, std::string> before;
  for (const char* log : {"0521.LOG", "0522 b.LOG", "0523.LOG"}) {
    before[log] = test::Slurp(logs_ / log);
  }
  for (const bool kill_after_deleting : {false, true}) {
    SCOPED_TRACE(kill_after_deleting ? "after deleting" : "while checking");
    std::filesystem::remove(logs_ / "ARC.LZH");
    for (const auto& [name, bytes] : before) test::PutFile(logs_ / name, bytes);

    // The child has its own copy of the memory but works on the same files. After its death the
    // parent can therefore examine exactly what was left on disk.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      KillingUserInterface ui;
      CompressRequest request = Request({u"0521.LOG", u"0522 b.LOG", u"0523.LOG"}, true);
      CompressView view;
      // With the hook set, the child dies at the first report of the read-back, before any
      // deletion. Without it, the run goes on until the interface is asked to let events run.
      if (!kill_after_deleting) {
        view.packing.check_progress = [](const lzh::ArchiveProgress&) { ::raise(SIGKILL); };
      }
      CompressSelectedLogs(request, state_, ui, view);
      ::_exit(0);  // not reached: killed on the way
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child that got to its _exit would have passed neither kill point, and the checks below
    // would prove nothing.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    const std::filesystem::path out = dir_ / "out";
    std::filesystem::remove_all(out);
    // The result is not looked at here: what counts is which files come out, and they are compared
    // one by one below.
    lzh::ExtractArchive(logs_ / "ARC.LZH", out);
    for (const auto& [name, bytes] : before) {
      const bool kept = std::filesystem::exists(logs_ / name) && test::Slurp(logs_ / name) == bytes;
      const bool archived = std::filesystem::exists(out / name) && test::Slurp(out / name) == bytes;
      EXPECT_TRUE(kept || archived) << name;
      // Killed during the check, all three logs must still be in place. Killed after the deletion,
      // none is, so the archive alone has to hold every byte of them.
      EXPECT_EQ(kept, !kill_after_deleting) << name;
    }
  }
}

// Every end comes back as the message for the dialog to show: nothing
// chosen, what was extracted where, and a failure with its reason below
// (and, when members came before it, what became of them).
TEST(ExtractSelectedArchive, ExtractsOrSaysWhy) {
  test::TempDir dir;
  const std::filesystem::path logs = dir / "my logs";
  std::filesystem::create_directories(logs);
  test::PutFile(logs / "A.LOG", "abc\r\n");
  test::PutFile(logs / "B.LOG", test::LogText(5000));
  ASSERT_TRUE(lzh::AddToArchive(logs / "ARC.LZH", {logs / "A.LOG"}).ok());
  test::PutFile(dir / "BAD.LZH", "garbage");
  // Two members, the second one's header spoilt.
  const std::filesystem::path damaged = dir / "DAMAGED.LZH";
  ASSERT_TRUE(lzh::AddToArchive(damaged, {logs / "A.LOG", logs / "B.LOG"}).ok());
  std::string bytes = test::Slurp(damaged);
  lzh::ArchiveReader reader(damaged);
  lzh::MemberInfo first;
  ASSERT_TRUE(reader.Next(&first));
  // The first member's span ends where the second header starts. B.LOG is thus the member that
  // cannot be read, while A.LOG before it remains intact.
  const std::uint64_t damaged_at = reader.span().end;
  bytes[damaged_at] = '\0';
  test::PutFile(damaged, bytes);
  const std::filesystem::path dest = dir / "work dir";
  const std::u16string dest_text = FromPath(dest);

  struct Case {
    std::u16string archive;
    bool extracted;
    ArchivingMessage message;
  };
  // The damaged archive fails only after A.LOG has been extracted. Its message therefore gives the
  // reason first and then the count and the destination, although the outcome converts to false.
  const Case cases[] = {
      {u"", false, {std::u16string(msg::kNoArchiveChosen), msg::kTitleCaution, MessageIcon::kStop}},
      {FromPath(logs / "ARC.LZH"),
       true,
       {u"ファイル 1 個を解凍しました。\n解凍先： " + dest_text, msg::kTitleMessage}},
      {FromPath(dir / "BAD.LZH"),
       false,
       {std::u16string(msg::kArchiverFailed) + u"\n「" + FromPath(dir / "BAD.LZH") + u"」" +
            std::u16string(msg::kArchiveNotLzh),
        msg::kTitleError, MessageIcon::kStop}},
      {FromPath(damaged),
       false,
       {std::u16string(msg::kArchiverFailed) + u"\n「" + FromPath(damaged) + u"」" +
            msg::ArchiveDamagedAt(damaged_at) + u"\nファイル 1 個を解凍しました。\n解凍先： " +
            dest_text,
        msg::kTitleError, MessageIcon::kStop}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.archive));
    std::filesystem::remove_all(dest);
    RecordingUserInterface ui;
    const ExtractionOutcome outcome = ExtractSelectedArchive(c.archive, dest_text, ui);
    EXPECT_EQ(static_cast<bool>(outcome), c.extracted);
    EXPECT_EQ(outcome.message, c.message) << ToUtf8(outcome.message.text);
    // The closing message is part of the returned outcome. Nothing may go through the interface as
    // well, or the user would be told twice.
    EXPECT_TRUE(ui.messages.empty());
  }
  // The destination is cleared before each case, so this file comes from the last one: the member
  // extracted ahead of the damage is left in place.
  EXPECT_EQ(test::Slurp(dest / "A.LOG"), "abc\r\n");
}

// A file already at a member's name: the question names it with both
// sizes and times, and its answer decides.
TEST(ExtractSelectedArchive, AsksBeforeReplacingAFile) {
  test::TempDir dir;
  const std::filesystem::path logs = dir / "logs";
  std::filesystem::create_directories(logs);
  test::WriteLog(logs / "A.LOG", test::LocalTime(2001, 5, 21, 9, 8, 7), "abc\r\n");
  test::WriteLog(logs / "B.LOG", test::LocalTime(2001, 5, 21), "bcd\r\n");
  ASSERT_TRUE(lzh::AddToArchive(logs / "ARC.LZH", {logs / "A.LOG", logs / "B.LOG"}).ok());
  const std::u16string archive = FromPath(logs / "ARC.LZH");
  const std::filesystem::path dest = dir / "dest";

  RecordingUserInterface ui;
  std::filesystem::create_directories(dest);
  // 1,234 bytes are enough to bring the thousands separator into the question, and the later date
  // tells this file from the five-byte member.
  test::WriteLog(dest / "A.LOG", test::LocalTime(2003, 1, 2, 3, 4, 5), std::string(1234, 'n'));
  ui.overwrite_answers = {OverwriteAnswer::kSkip};
  // A skipped member does not make the extraction a failure: the outcome still converts to true.
  EXPECT_TRUE(ExtractSelectedArchive(archive, FromPath(dest), ui));
  // B.LOG is not in the destination yet, so A.LOG alone raises a question.
  ASSERT_EQ(ui.overwrite_questions.size(), 1u);
  EXPECT_EQ(ui.overwrite_questions[0].text,
            u"同じ名前のファイルがあります。上書きしますか？\n\nA.LOG\n"
            u"今あるファイル： 1,234 バイト  2003/01/02 03:04:05\n"
            u"書庫のファイル： 5 バイト  2001/05/21 09:08:07");
  EXPECT_EQ(ui.overwrite_questions[0].title, msg::kTitleConfirm);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(test::Slurp(dest / "A.LOG"), std::string(1234, 'n'));
  EXPECT_EQ(test::Slurp(dest / "B.LOG"), "bcd\r\n");

  struct Case {
    const char* what;
    std::vector<OverwriteAnswer> answers;
    std::size_t questions;
    std::string a, b;  // A.LOG and B.LOG afterwards
    bool extracted;
  };
  // Overwriting all answers for B.LOG too, so one question serves both files. Cancelling at A.LOG
  // leaves both old files as they were, and it is the only answer here that makes the outcome
  // false.
  const Case cases[] = {
      {"上書き twice",
       {OverwriteAnswer::kOverwrite, OverwriteAnswer::kOverwrite},
       2,
       "abc\r\n",
       "bcd\r\n",
       true},
      {"スキップ, 上書き",
       {OverwriteAnswer::kSkip, OverwriteAnswer::kOverwrite},
       2,
       "old A",
       "bcd\r\n",
       true},
      {"すべて上書き", {OverwriteAnswer::kOverwriteAll}, 1, "abc\r\n", "bcd\r\n", true},
      {"中止", {OverwriteAnswer::kCancel}, 1, "old A", "old B", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both files are put back for each case, since the case before may have replaced them.
    test::PutFile(dest / "A.LOG", "old A");
    test::PutFile(dest / "B.LOG", "old B");
    ui = {};
    ui.overwrite_answers.assign(c.answers.begin(), c.answers.end());
    EXPECT_EQ(static_cast<bool>(ExtractSelectedArchive(archive, FromPath(dest), ui)), c.extracted);
    EXPECT_EQ(ui.overwrite_questions.size(), c.questions);
    EXPECT_EQ(test::Slurp(dest / "A.LOG"), c.a);
    EXPECT_EQ(test::Slurp(dest / "B.LOG"), c.b);
    EXPECT_TRUE(ui.messages.empty());
  }
}

// The end message counts what became of the members: extracted (replacing
// a file or not), kept because a file of their name was there, skipped
// (no file: a directory), and what was extracted before a 中止.
TEST(ExtractSelectedArchive, TheEndMessageSaysWhatBecameOfTheMembers) {
  test::TempDir dir;
  const auto member = [](std::string name, std::string data) {
    test::CraftMember m;
    m.name = std::move(name);
    m.data = std::move(data);
    return m;
  };
  test::CraftMember directory = member("", "");
  // "-lhd-" is the LZH method for a directory entry. This member holds no file, so it is counted
  // as skipped and not as extracted.
  directory.method = "-lhd-";
  directory.dir = std::string("sub\xFF", 4);
  const std::filesystem::path archive = dir / "ARC.LZH";
  test::PutFile(archive, test::CraftArchive({member("A.LOG", "new A"), member("B.LOG", "new B"),
                                             directory, member("C.LOG", "new C")}));
  const std::filesystem::path dest = dir / "dest";
  const std::u16string at = u"\n解凍先： " + FromPath(dest);
  const std::u16string skipped = u"\nファイルでないもの、展開を断ったもの 1 個は飛ばしました。";

  struct Case {
    const char* what;
    bool files_there;  // A.LOG and B.LOG in the destination
    std::vector<OverwriteAnswer> answers;
    ExtractionSummary summary;
    ArchivingMessage message;
  };
  // The summary lists extracted, replaced, kept and skipped members, and a replaced one is also
  // counted as extracted. With A.LOG replaced, B.LOG kept and C.LOG new, the directory makes it
  // {2, 1, 1, 1}. When the run is stopped at B.LOG, that file counts as kept, and the directory
  // and C.LOG are not reached: {1, 1, 1, 0}.
  const Case cases[] = {
      {"nothing there",
       false,
       {},
       {3, 0, 0, 1},
       {u"ファイル 3 個を解凍しました。" + at + skipped, msg::kTitleMessage}},
      {"both kept",
       true,
       {OverwriteAnswer::kSkip, OverwriteAnswer::kSkip},
       {1, 0, 2, 1},
       {u"ファイル 1 個を解凍しました。" + at +
            u"\n同じ名前のファイルがあったため、2 個は解凍していません。" + skipped,
        msg::kTitleMessage}},
      {"one replaced, one kept",
       true,
       {OverwriteAnswer::kOverwrite, OverwriteAnswer::kSkip},
       {2, 1, 1, 1},
       {u"ファイル 2 個を解凍しました（うち 1 個は上書き）。" + at +
            u"\n同じ名前のファイルがあったため、1 個は解凍していません。" + skipped,
        msg::kTitleMessage}},
      {"all replaced, asked once",
       true,
       {OverwriteAnswer::kOverwriteAll},
       {3, 2, 0, 1},
       {u"ファイル 3 個を解凍しました（うち 2 個は上書き）。" + at + skipped, msg::kTitleMessage}},
      {"中止 at the second",
       true,
       {OverwriteAnswer::kOverwrite, OverwriteAnswer::kCancel},
       {1, 1, 1, 0},
       {std::u16string(msg::kExtractionStopped) +
            u"\nファイル 1 個を解凍しました（うち 1 個は上書き）。" + at +
            u"\n同じ名前のファイルがあったため、1 個は解凍していません。",
        msg::kTitleMessage}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(dest);
    std::filesystem::create_directories(dest);
    if (c.files_there) {
      test::PutFile(dest / "A.LOG", "old A");
      test::PutFile(dest / "B.LOG", "old B");
    }
    RecordingUserInterface ui;
    ui.overwrite_answers.assign(c.answers.begin(), c.answers.end());
    const ExtractionOutcome outcome = ExtractSelectedArchive(FromPath(archive), FromPath(dest), ui);
    // Every queued answer must be used up by one question. Neither the directory nor C.LOG, which
    // has no file in its way, may ask.
    EXPECT_EQ(ui.overwrite_questions.size(), c.answers.size());
    EXPECT_EQ(outcome.message, c.message) << ToUtf8(outcome.message.text);
  }

  // The counting alone, on what ExtractArchive reports.
  lzh::ExtractResult result;
  // The index set passed below counts from 0 and names the members that were let replace a file.
  // Members 1 and 5 were extracted and member 3 failed, so of three extracted members two are
  // replacements. The failed one appears in none of the four counts.
  for (const lzh::MemberOutcome outcome :
       {lzh::MemberOutcome::kExtracted, lzh::MemberOutcome::kExtracted, lzh::MemberOutcome::kKept,
        lzh::MemberOutcome::kFailed, lzh::MemberOutcome::kSkipped,
        lzh::MemberOutcome::kExtracted}) {
    result.members.emplace_back().outcome = outcome;
  }
  // Member 3 was let replace its file but failed: no replacement.
  EXPECT_EQ(CountExtraction(result, {1, 3, 5}), (ExtractionSummary{3, 2, 1, 1}));
}

}  // namespace
}  // namespace zvk
