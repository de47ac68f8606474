// SPDX-License-Identifier: GPL-3.0-or-later
// The compression dialog's rules without windows: where the archive
// dialogs start, the archive name, packing with deletion only after the
// archive was read back.
#include "program/LogCompression.h"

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
#include "support/CompressSteps.h"
#include "support/FileBytes.h"
#include "support/LogDirectory.h"
#include "support/LzhCraft.h"
#include "support/RecordingUserInterface.h"
#include "support/TempDir.h"

namespace zvk {
namespace {

using test::RecordingUserInterface;

// The home directory is never created here, yet it is expected back as given, so a start at home
// must not depend on that directory existing. The log directory does have to exist, which is why
// it is made first.
TEST(ArchiveDialogs, StartWhereTheSearchPathPointsOrAtHome) {
  test::TempDir dir;
  const std::filesystem::path logs = dir / "logs.1998";  // a dot in the directory
  std::filesystem::create_directories(logs);
  const std::u16string logs_text = FromPath(logs);
  const std::filesystem::path home = dir / "home";

  // The path splits at its last slash: "logs.1998" stays whole although it holds a dot, and
  // "*.TXT" is left as the pattern.
  const ArchiveDialogStart compress = CompressDialogStart(logs_text + u"/*.TXT", home);
  EXPECT_EQ(compress.directory, logs_text);
  EXPECT_EQ(compress.pattern, u"*.TXT");
  // Extraction takes only the directory from the search path. The pattern "*.TXT" is dropped for
  // "*.LZH", since archives are what is being looked for.
  const ArchiveDialogStart extract = ExtractDialogStart(logs_text + u"/*.TXT", home);
  EXPECT_EQ(extract.directory, logs_text);
  EXPECT_EQ(extract.pattern, u"*.LZH");

  // Three ways to have no usable directory: an empty path, a directory that does not exist, and a
  // bare pattern without a directory part. Each falls back to home.
  for (const std::u16string& path :
       {std::u16string(), logs_text + u"/gone/*.LOG", std::u16string(u"*.LOG")}) {
    EXPECT_EQ(CompressDialogStart(path, home).directory, FromPath(home)) << ToUtf8(path);
    EXPECT_EQ(CompressDialogStart(path, home).pattern, u"*.LOG");
    EXPECT_EQ(ExtractDialogStart(path, home).directory, FromPath(home));
    EXPECT_EQ(ExtractDialogStart(path, home).pattern, u"*.LZH");
  }
  // The root is the edge case of the split: what stands before the last slash is empty here, but
  // the directory must come out as "/", not as an empty text or as home.
  EXPECT_EQ(CompressDialogStart(u"/*.LOG", home).directory, u"/");
}

TEST(ArchiveDialogs, ArchiveNames) {
  // The typed name, the log directory "/logs" and the current entry go in, and the full archive
  // path comes out. A typed path with a directory of its own replaces "/logs"; a lower-case ".lzh"
  // ends up as ".LZH".
  struct Case {
    const char16_t* typed;
    const char16_t* current;
    const char16_t* archive;
  };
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
  // Joining with the root must not double the slash: "/" and "A.LOG" give "/A.LZH", not "//A.LZH".
  EXPECT_EQ(ArchiveFileFor(u"", u"/", u"A.LOG"), u"/A.LZH");

  // A browsed name is treated differently from a typed one: an extension is exchanged for ".LZH",
  // but a name without one stays as it is. The dot in "keep.d" belongs to the directory and does
  // not count as an extension.
  EXPECT_EQ(ArchiveNameFromBrowse(u"/keep/ARC.BAK"), u"/keep/ARC.LZH");
  EXPECT_EQ(ArchiveNameFromBrowse(u"/keep.d/ARC"), u"/keep.d/ARC");
  EXPECT_EQ(ArchiveNameFromBrowse(u""), u"");
}

// A log directory with old logs (unscanned), listed into the state.
class CompressTest : public ::testing::Test {
 protected:
  // The three logs have to be on disk before the listing, because the state is filled from what
  // the search path finds there. The assertion stops a test early if the listing did not find
  // exactly those three.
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
    // Drops whatever the listing and the recount recorded, so that a test sees only the calls and
    // messages of its own steps.
    ui_ = {};
  }

  // Builds what the dialog would hand over on O K. With an empty selection the current entry is
  // "0521.LOG" and counts as not selected; otherwise it is the first selected log.
  CompressRequest Request(std::vector<std::u16string> selected, bool delete_after) {
    CompressRequest request;
    request.directory = FromPath(logs_);
    request.current = selected.empty() ? u"0521.LOG" : selected.front();
    request.current_selected = !selected.empty();
    // The move comes after the lines above have read the first entry and the emptiness of the
    // list; moved earlier, they would look at a list already emptied.
    request.selected = std::move(selected);
    request.archive_name = u"ARC";
    request.settings = {true, u"", delete_after};
    return request;
  }

  // The order of the members matters: the state is built from the temporary directory, so that one
  // has to be declared before it. Members are destroyed in reverse, so the directory also outlives
  // the state.
  test::TempDir dir_;
  std::filesystem::path logs_;
  AppState state_{dir_ / "PELUMIRA.INI", dir_.path()};
  RecordingUserInterface ui_;
};

TEST_F(CompressTest, WithoutASelectionOnlyTheSettingsAreSaved) {
  CompressRequest request = Request({}, true);
  EXPECT_EQ(test::PressCompressOk(request, state_, ui_).outcome, CompressOutcome::kSettingsSaved);
  // The request is changed by the call: the "ARC" typed into it does not survive, although nothing
  // was packed under that name.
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
  // In the second case "0521.LOG" was clicked last but is no longer selected, so the name comes
  // from "0522 b.LOG", the first of the two logs packed. The clicked log itself must not get into
  // the archive.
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
    EXPECT_EQ(test::PressCompressOk(request, state_, ui_).outcome, CompressOutcome::kPacked);
    // The archive itself is read to see what was packed. Members carry the bare log names, without
    // the log directory, so they unpack into whichever directory is chosen.
    const lzh::ListResult listed = lzh::ListArchive(logs_ / c.archive);
    ASSERT_TRUE(listed.ok());
    std::vector<std::u16string> members;
    for (const lzh::MemberInfo& member : listed.members) members.push_back(member.path);
    EXPECT_EQ(members, (std::vector<std::u16string>{u"0522 b.LOG", u"0523.LOG"}));
    std::filesystem::remove(logs_ / c.archive);
  }
}

TEST_F(CompressTest, PackedLogsAreDeletedAndTheCountsRedone) {
  // The contents are taken before packing, since the logs are gone afterwards and only these
  // copies can be compared with the extracted files.
  const std::string a = test::Slurp(logs_ / "0521.LOG");
  const std::string b = test::Slurp(logs_ / "0522 b.LOG");
  CompressRequest request = Request({u"0521.LOG", u"0522 b.LOG"}, true);
  bool recount_shown = false;
  test::CompressSteps view;
  view.recounting = [&] { recount_shown = true; };
  EXPECT_EQ(test::PressCompressOk(request, state_, ui_, view).outcome, CompressOutcome::kPacked);
  EXPECT_TRUE(ui_.messages.empty());
  EXPECT_TRUE(recount_shown);

  EXPECT_EQ(test::DirectoryNames(logs_), (std::set<std::string>{"0523.LOG", "ARC.LZH"}));
  const std::filesystem::path out = dir_ / "out";
  ASSERT_TRUE(lzh::ExtractArchive(logs_ / "ARC.LZH", out).ok());
  EXPECT_EQ(test::Slurp(out / "0521.LOG"), a);
  EXPECT_EQ(test::Slurp(out / "0522 b.LOG"), b);

  // Of three logs two were deleted, so the list holds one. That one, "0523.LOG", was never scanned
  // and therefore counts both as a log and as unscanned.
  EXPECT_EQ(state_.log_lists.log_files.size(), 1u);
  EXPECT_EQ(state_.log_lists.shown.logs, 1);
  EXPECT_EQ(state_.log_lists.shown.unscanned, 1);
  EXPECT_EQ(state_.settings.Read(setting::kLzhAfterLzh), u"ON");
}

// O K ends with what it did: how many logs went into which archive and,
// with deletion, how many were deleted and which stayed because they
// changed after the read-back.
TEST_F(CompressTest, PackingEndsWithWhatItDid) {
  // Each expected message starts with this text; what follows depends on the deletion. With one of
  // three logs changed it says that 2 were deleted and names the third, and both the title and the
  // icon change from the plain ones.
  const std::u16string packed =
      u"ログ 3 個を圧縮しました。\n書庫： " + FromPath(logs_) + u"/ARC.LZH";
  struct Case {
    const char* what;
    bool delete_after;
    std::vector<std::string> changed;  // after the read-back
    ArchivingMessage message;
  };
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
  // The deleting cases use up the logs, so their bytes are kept here and written back before each
  // case. The old archive goes too, and every case starts from the same files.
  std::map<std::string, std::string> logs;
  for (const char* name : {"0521.LOG", "0522 b.LOG", "0523.LOG"}) {
    logs[name] = test::Slurp(logs_ / name);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(logs_ / "ARC.LZH");
    for (const auto& [name, bytes] : logs) {
      test::WriteLog(logs_ / name, test::LocalTime(2001, 5, 21), bytes);
    }
    ui_ = {};
    CompressRequest request = Request({u"0521.LOG", u"0522 b.LOG", u"0523.LOG"}, c.delete_after);
    test::CompressSteps view;
    // This hook runs when the read-back has already succeeded but no log is gone yet. A line
    // appended here makes a log newer than its archived copy, which the deletion has to notice.
    // With an empty list of changes the hook does nothing.
    view.packing.before_deleting = [&] {
      for (const std::string& name : c.changed) {
        std::ofstream(logs_ / name, std::ios::app) << "one more line\r\n";
      }
    };
    const CompressResult result = test::PressCompressOk(request, state_, ui_, view);
    EXPECT_EQ(result.outcome, CompressOutcome::kPacked);
    // The message is optional, so the text for a failed comparison guards against there being
    // none.
    EXPECT_EQ(result.message, c.message) << ToUtf8(result.message ? result.message->text : u"");
    EXPECT_TRUE(ui_.messages.empty());
  }
}

// Names are passed as paths: a double quote or a blank is an ordinary
// character of a log's or the archive's name.
TEST_F(CompressTest, ALogWhoseNameHoldsAQuotePacks) {
  const std::string quoted = test::LogText(2000, 4);
  test::WriteLog(logs_ / "say \"hi\".LOG", test::LocalTime(2001, 5, 21), quoted);
  // Both names match the pattern, but a directory is no log to pack and a name starting with a dot
  // is hidden, so neither may be listed. The pattern is written in lower case to show that "*.log"
  // also finds "0521.LOG".
  std::filesystem::create_directory(logs_ / "dir.LOG");
  test::PutFile(logs_ / ".hidden.LOG", "");
  // The dialog lists it, unlike the log lists (the searched-log file cannot
  // hold its name).
  EXPECT_EQ(
      CompressDialogFiles(FromPath(logs_), u"*.log"),
      (std::vector<std::u16string>{u"0521.LOG", u"0522 b.LOG", u"0523.LOG", u"say \"hi\".LOG"}));
  // Both decoys go before the packing, because the directory comparison further down counts every
  // name left in it.
  std::filesystem::remove(logs_ / "dir.LOG");
  std::filesystem::remove(logs_ / ".hidden.LOG");
  CompressRequest request = Request({u"say \"hi\".LOG", u"0523.LOG"}, true);
  request.archive_name = u"\"q\" arc";
  EXPECT_EQ(test::PressCompressOk(request, state_, ui_).outcome, CompressOutcome::kPacked);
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
  for (int i = 0; i < 4; ++i) {
    test::PutFile(logs_ / ("BIG" + std::to_string(i) + ".LOG"), test::LogText(600000, 10 + i));
  }
  // The run without deletion has to come first: it leaves the four big logs in place, and the
  // second run packs the same files again and then deletes them.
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
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    // Sorted alone would allow repeats. With no two equal neighbours as well, the percents rise
    // strictly, so a value is reported once and not again.
    EXPECT_EQ(std::adjacent_find(percents.begin(), percents.end()), percents.end());
    EXPECT_EQ(percents.back(), 100);
    // Both bounds are excluded, so the end of a phase is not counted as progress within it.
    const auto between = [&](int low, int high) {
      return std::count_if(percents.begin(), percents.end(),
                           [&](int p) { return p > low && p < high; });
    };
    // With deletion the packing fills 0 to 25 and the read-back 25 to 100; without it the packing
    // has the whole range. Reports after each of four equal logs would be 25, 50, 75 and 100, of
    // which three lie strictly between 0 and 100.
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
  // was asked for, yet the first log must stay, because no complete archive holds it.
  const PackingResult failed =
      PackLogs({logs_ / "ARC2.LZH", {logs_ / "0521.LOG", logs_ / "none.LOG"}, true}, callbacks);
  EXPECT_EQ(failed.packing.kind, lzh::ArchiveErrorKind::kFileAccess);
  EXPECT_TRUE(percents.empty() || percents.back() < 100);
  EXPECT_TRUE(std::filesystem::exists(logs_ / "0521.LOG"));
}

// The packing may run on another thread: it calls no UserInterface, and
// what it has to say comes after it, from the caller's thread. A shut-down
// while it runs leaves the rest unsaid and unsaved.
TEST_F(CompressTest, ThePackingRunsWithoutTheUserInterface) {
  // The work is split in three: preparing and finishing take the user interface and belong to the
  // caller's thread, while the packing between them takes only callbacks and hands back its
  // result.
  CompressRequest request = Request({u"0521.LOG", u"0522 b.LOG"}, true);
  PackingCallbacks callbacks;
  callbacks.before_deleting = [&] {
    std::ofstream(logs_ / "0522 b.LOG", std::ios::app) << "one more line\r\n";
  };
  CompressPreparation prepared = PrepareCompression(request, state_, ui_);
  ASSERT_FALSE(prepared.ended);
  // Counted after the preparation, which is allowed to use the user interface; only calls made
  // during the packing would raise the number.
  const std::size_t before = ui_.calls.size();
  PackingResult packing;
  std::thread worker([&] { packing = PackLogs(prepared.packing, callbacks); });
  // Joining comes before the result is read: the worker writes it, and without the join both
  // threads would touch it at once.
  worker.join();
  EXPECT_EQ(ui_.calls.size() - before, 0u);
  const CompressResult packed = FinishCompression(request, prepared, packing, state_, ui_);
  EXPECT_EQ(packed.outcome, CompressOutcome::kPacked);
  EXPECT_TRUE(ui_.messages.empty());
  ASSERT_TRUE(packed.message);
  EXPECT_TRUE(
      packed.message->text.ends_with(std::u16string(msg::kLogsChangedKept) + u"\n0522 b.LOG"));

  // Cleared before the preparation, so the check for no calls at the end covers preparing, packing
  // and finishing of this second run.
  ui_ = {};
  std::filesystem::remove(logs_ / "ARC.LZH");
  request = Request({u"0523.LOG"}, true);
  request.settings.remind = false;  // would be stored as "OFF"
  prepared = PrepareCompression(request, state_, ui_);
  ASSERT_FALSE(prepared.ended);
  // The flag is set between preparing and finishing, so only the finishing step can notice it. It
  // then reports that the dialog is closed, and the stored "ON,30" is still the value from the
  // first run. The archive already written stays on disk.
  state_.ended = true;  // the shut-down ran while the packing went on
  packing = PackLogs(prepared.packing);
  EXPECT_EQ(FinishCompression(request, prepared, packing, state_, ui_).outcome,
            CompressOutcome::kClosed);
  EXPECT_TRUE(ui_.calls.empty());
  EXPECT_EQ(state_.settings.Read(setting::kLzhDispSet), u"ON,30");
  EXPECT_TRUE(std::filesystem::exists(logs_ / "ARC.LZH"));
}

TEST_F(CompressTest, WithoutDeletionTheLogsAndCountsStay) {
  CompressRequest request = Request({u"0523.LOG"}, false);
  request.archive_name = u"";       // the archive takes the current entry's name
  // The value 7 is deliberately wrong for a directory with three logs: a recount would replace it,
  // so finding 7 and 7 afterwards proves that none took place.
  state_.log_lists.shown = {7, 7};  // not redone: no log went
  EXPECT_EQ(test::PressCompressOk(request, state_, ui_).outcome, CompressOutcome::kPacked);
  EXPECT_EQ(test::DirectoryNames(logs_),
            (std::set<std::string>{"0521.LOG", "0522 b.LOG", "0523.LOG", "0523.LZH"}));
  EXPECT_EQ(state_.log_lists.shown, (LogCounts{7, 7}));
  EXPECT_EQ(state_.settings.Read(setting::kLzhAfterLzh), u"OFF");
}

// Nothing is deleted unless the archive holds every log as it is now: an
// archive that cannot be extended, and a log that grew after it was
// packed (a terminal program still writing it), each delete nothing.
TEST_F(CompressTest, AFailedPackingOrCheckDeletesNothing) {
  // The offset is known only once the damaged archive has been built, which happens after the
  // table of cases is set up. That case therefore leaves its message empty, and the expected text
  // is put together from this offset later.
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
         ASSERT_TRUE(lzh::AddToArchive(logs_ / "ARC.LZH", {logs_ / "0521.LOG"}).ok());
         std::string bytes = test::Slurp(logs_ / "ARC.LZH");
         lzh::ArchiveReader reader(logs_ / "ARC.LZH");
         lzh::MemberInfo first;
         // The reader has to step onto the first member before its span means anything here. The
         // end of that span is the offset at which the second member's header begins, so zeroing
         // that byte leaves the first member intact.
         ASSERT_TRUE(reader.Next(&first));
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
    test::CompressSteps view;
    bool grown = false;
    // The case that tampers with a log is recognised by the start of its expected message. In the
    // other two the packing itself fails, so nothing is read back.
    const bool grows = c.message.starts_with(msg::kArchiveNotChecked);
    if (grows) {
      // Progress of the read-back is the signal that the archive is written. The log is changed on
      // the first call only. "0523.LOG" is the last one packed, which leaves time for the change
      // before its own turn to be compared.
      view.packing.check_progress = [&](const lzh::ArchiveProgress&) {
        if (grown) return;
        grown = true;
        const std::filesystem::path log = logs_ / "0523.LOG";
        // The times are taken before the rewrite, which would move them.
        struct stat st {};
        ASSERT_EQ(::stat(log.c_str(), &st), 0);
        std::string bytes = test::Slurp(log);
        // The replacement must differ from what is there: an "X" becomes "Y", and anything else
        // becomes "X". The size stays the same.
        bytes[0] = bytes[0] == 'X' ? 'Y' : 'X';
        test::PutFile(log, bytes);
        // Sets access and modification time back to the nanosecond. Size and time now agree with
        // the packed log, so only comparing the bytes can reveal the difference.
        const timespec times[2] = {st.st_atim, st.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, log.c_str(), times, 0), 0);
      };
    }
    const std::string archive_before = test::Slurp(logs_ / "ARC.LZH");
    EXPECT_EQ(test::PressCompressOk(request, state_, ui_, view).outcome, CompressOutcome::kStay);
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].text, c.message.empty()
                                        ? std::u16string(msg::kArchiverFailed) + u"\n「" +
                                              FromPath(logs_ / "ARC.LZH") + u"」" +
                                              msg::ArchiveDamagedAt(damaged_at)
                                        : c.message);
    // When the packing fails, the existing archive must keep its bytes. In the tampering case the
    // archive was written before the check failed, so there it is not compared.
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
  // Each change comes after a successful read-back, so the archive no longer proves that the log
  // can go. The comparison before deleting must notice more than size and contents: two of the
  // three changes leave both as they were.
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
         test::PutFile(logs_ / "copy", bytes);
         // The copy gets the log's time before it takes its place. Bytes, size and modification
         // time then all match, and what remains different is that another file now stands under
         // the name.
         std::filesystem::last_write_time(logs_ / "copy",
                                          std::filesystem::last_write_time(changing));
         std::filesystem::rename(logs_ / "copy", changing);
       },
       bytes},
      {"its time moved by a nanosecond",
       [&] {
         // The smallest step a nanosecond time can show; a comparison rounded to seconds would
         // miss it and delete the log.
         std::filesystem::last_write_time(
             changing, std::filesystem::last_write_time(changing) + std::chrono::nanoseconds(1));
       },
       bytes},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(logs_ / "ARC.LZH");
    // "0521.LOG" is deleted in each case and has to be written anew, while the changing log is
    // only put back to its first contents.
    test::WriteLog(logs_ / "0521.LOG", test::LocalTime(2001, 5, 21), test::LogText(70000, 1));
    test::PutFile(changing, bytes);
    ui_ = {};
    CompressRequest request = Request({u"0521.LOG", u"0522 b.LOG"}, true);
    test::CompressSteps view;
    view.packing.before_deleting = c.change;
    const CompressResult packed = test::PressCompressOk(request, state_, ui_, view);
    EXPECT_EQ(packed.outcome, CompressOutcome::kPacked);
    EXPECT_EQ(test::DirectoryNames(logs_),
              (std::set<std::string>{"0522 b.LOG", "0523.LOG", "ARC.LZH"}));
    // The kept log still holds its change: being left alone means neither deleted nor restored
    // from the archive.
    EXPECT_EQ(test::Slurp(changing), c.after);
    EXPECT_TRUE(ui_.messages.empty());
    ASSERT_TRUE(packed.message);
    EXPECT_TRUE(
        packed.message->text.ends_with(std::u16string(msg::kLogsChangedKept) + u"\n0522 b.LOG"));
    EXPECT_EQ(packed.message->title, msg::kTitleCaution);
    EXPECT_EQ(state_.log_lists.log_files.size(), 2u);  // recounted all the same
  }
}

TEST_F(CompressTest, AMissingArchiveDirectoryIsCreatedOnOk) {
  const std::filesystem::path keep = dir_ / "keep";
  CompressRequest request = Request({u"0521.LOG"}, false);
  request.archive_name = FromPath(keep) + u"/ARC";

  // The answer to the question whether the missing directory should be created. Cancel ends the
  // dialog without creating anything.
  ui_.answers = {MessageAnswer::kCancel};
  EXPECT_EQ(test::PressCompressOk(request, state_, ui_).outcome, CompressOutcome::kClosed);
  EXPECT_FALSE(std::filesystem::exists(keep));
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].text, msg::ArchiveDirectoryMissing(FromPath(keep) + u"/"));
  EXPECT_EQ(ui_.messages[0].title, msg::kTitleCaution);

  // Resetting also removes the Cancel prepared above. The same request now goes through with the
  // recorder's default answer, and the directory is created.
  ui_ = {};
  EXPECT_EQ(test::PressCompressOk(request, state_, ui_).outcome, CompressOutcome::kPacked);
  EXPECT_TRUE(std::filesystem::exists(keep / "ARC.LZH"));

  // One level only: a missing parent is the table's "path is invalid".
  ui_ = {};
  // Here the parent "no" is missing as well. The question still comes first and is answered by
  // default; creating the directory then fails, so the second message is the one that names the
  // invalid path.
  request.archive_name = FromPath(dir_ / "no" / "such") + u"/ARC";
  EXPECT_EQ(test::PressCompressOk(request, state_, ui_).outcome, CompressOutcome::kClosed);
  ASSERT_EQ(ui_.messages.size(), 2u);
  EXPECT_EQ(ui_.messages[1].text, msg::PathInvalid(FromPath(dir_ / "no" / "such") + u"/"));
}

// Only the missing path puts the directory into its text. An error the table does not know gives
// no message at all, so a caller has to be ready for an empty result.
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

    // The child works on its own copy of the state but on the same files. The parent's state stays
    // untouched for the second round, and only the disk carries over what the child did.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child must not return into the test framework or unwind the fixture, whose temporary
    // directory it shares with the parent. It ends by the signal, or by an exit that skips
    // destructors.
    if (child == 0) {
      KillingUserInterface ui;
      CompressRequest request = Request({u"0521.LOG", u"0522 b.LOG", u"0523.LOG"}, true);
      test::CompressSteps view;
      if (!kill_after_deleting) {
        view.packing.check_progress = [](const lzh::ArchiveProgress&) { ::raise(SIGKILL); };
      }
      test::PressCompressOk(request, state_, ui, view);
      ::_exit(0);  // not reached: killed on the way
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Ending any other way, the plain exit included, means that the intended point was not
    // reached, and the checks below would prove nothing.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    const std::filesystem::path out = dir_ / "out";
    // Without clearing, files extracted in the first round would pass as archived in the second,
    // where the archive is the only place left to hold the logs.
    std::filesystem::remove_all(out);
    lzh::ExtractArchive(logs_ / "ARC.LZH", out);
    for (const auto& [name, bytes] : before) {
      // A log that is merely present is not enough: a truncated file counts as lost. Existence is
      // tested first, so only files that are there are read.
      const bool kept = std::filesystem::exists(logs_ / name) && test::Slurp(logs_ / name) == bytes;
      const bool archived = std::filesystem::exists(out / name) && test::Slurp(out / name) == bytes;
      EXPECT_TRUE(kept || archived) << name;
      // Pins down where the kill fell: during the check all three logs must still be in place, and
      // after the deletion none of them.
      EXPECT_EQ(kept, !kill_after_deleting) << name;
    }
  }
}

}  // namespace
}  // namespace zvk
