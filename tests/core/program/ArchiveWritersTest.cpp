// SPDX-License-Identifier: GPL-3.0-or-later
// One writer per archive, and nothing reported that did not happen: two
// writers on one archive both end with every member in it, or the second
// is refused and changes nothing; the compression dialog's packing keeps
// the archive from other writers until its logs are deleted; a log the
// terminal program writes to meanwhile stays; and the log list afterwards
// is listed again as while the program runs.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "archive/ArchiveError.h"
#include "archive/ArchiveTexts.h"
#include "archive/ArchiveWriter.h"
#include "archive/Extract.h"
#include "common/SettingKeys.h"
#include "common/Text.h"
#include "program/AppState.h"
#include "program/ArchivingTexts.h"
#include "program/LogCompression.h"
#include "scan/LogFiles.h"
#include "scan/SearchedLogs.h"
#include "support/ArchiveFiles.h"
#include "support/CompressSteps.h"
#include "support/FileBytes.h"
#include "support/LogDirectory.h"
#include "support/RecordingUserInterface.h"
#include "support/TempDir.h"

namespace zvk {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::RecordingUserInterface;

std::set<std::u16string> MembersOf(const fs::path& archive) {
  std::set<std::u16string> names;
  for (const lzh::MemberInfo& m : lzh::ListArchive(archive).members) names.insert(m.path);
  return names;
}

// `count` small files named PREFIXn.LOG in `dir`.
std::vector<fs::path> Files(const fs::path& dir, const std::string& prefix, int count) {
  std::vector<fs::path> files;
  for (int i = 0; i < count; ++i) {
    files.push_back(dir / (prefix + std::to_string(i) + ".LOG"));
    test::PutFile(files.back(), prefix + " line " + std::to_string(i) + "\r\n");
  }
  return files;
}

TEST(ArchiveWriters, TwoWritersAtOnceBothEndWithEveryMemberInTheArchive) {
  test::TempDir dir;
  const fs::path archive = dir / "SAME.LZH";
  const std::vector<fs::path> a = Files(dir.path(), "A", 10);
  const std::vector<fs::path> b = Files(dir.path(), "B", 10);
  for (int round = 0; round < 5; ++round) {
    fs::remove(archive);
    auto first = std::async(std::launch::async, [&] { return lzh::AddToArchive(archive, a); });
    auto second = std::async(std::launch::async, [&] { return lzh::AddToArchive(archive, b); });
    ASSERT_TRUE(first.get().ok());
    ASSERT_TRUE(second.get().ok());
    EXPECT_EQ(MembersOf(archive).size(), 20u) << "round " << round;
  }
  EXPECT_FALSE(fs::exists(dir / ".SAME.LZH.lock"));
}

TEST(ArchiveWriters, AWriterThatWaitsTooLongIsRefusedAndChangesNothing) {
  test::TempDir dir;
  const fs::path archive = dir / "ARC.LZH";
  ASSERT_TRUE(lzh::AddToArchive(archive, Files(dir.path(), "A", 2)).ok());
  const std::string before = test::Slurp(archive);
  const FileLock other = lzh::LockArchive(archive, {});
  ASSERT_TRUE(other.Held());

  int told = 0;
  lzh::ArchiveLocking locking;
  locking.waiting = {.patience = 100ms, .notice = 20ms, .waiting_long = [&] { ++told; }};
  const lzh::AddResult result = lzh::AddToArchive(archive, Files(dir.path(), "B", 2), {}, locking);
  EXPECT_EQ(result.error.kind, lzh::ArchiveErrorKind::kBusy);
  EXPECT_TRUE(result.members.empty());
  EXPECT_EQ(told, 1);
  EXPECT_EQ(test::Slurp(archive), before);
  EXPECT_EQ(lzh::Describe(result.error),
            u"「" + FromPath(archive) + u"」" + std::u16string(msg::kArchiveBusy));
}

// The logs' dialog, as the compression dialog runs it.
class PackingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    logs_ = dir_ / "logs";
    fs::create_directories(logs_);
    const std::time_t old = test::LocalTime(2001, 5, 21);
    for (const char* name : {"0521.LOG", "0522.LOG", "0523.LOG"}) {
      test::WriteLog(logs_ / name, old, std::string(20000, 'x') + name + "\r\n");
    }
    state_.search_path = FromPath(logs_) + u"/*.LOG";
    ListLogFiles(state_.search_path, state_.log_lists, ui_);
    RecountUnscannedLogs(state_.log_lists, ui_);
    ui_ = {};
  }
  CompressRequest Request() {
    CompressRequest request;
    request.directory = FromPath(logs_);
    request.selected = {u"0521.LOG", u"0522.LOG", u"0523.LOG"};
    request.current = u"0521.LOG";
    request.current_selected = true;
    request.archive_name = u"ARC";
    request.settings = {false, u"", true};
    return request;
  }

  test::TempDir dir_;
  fs::path logs_;
  AppState state_{dir_ / "PELUMIRA.INI", dir_.path()};
  RecordingUserInterface ui_;
};

// A second writer that comes while the dialog reads its archive back, or
// deletes its logs, waits; when both have ended, every deleted log is in
// the archive, and so is the second writer's file.
TEST_F(PackingTest, AnotherWriterWaitsUntilTheLogsAreDeleted) {
  const fs::path archive = logs_ / "ARC.LZH";
  const fs::path other = dir_ / "OTHER.LOG";
  test::PutFile(other, "other\r\n");
  std::future<lzh::AddResult> second;
  test::CompressSteps view;
  view.packing.before_deleting = [&] {
    second = std::async(std::launch::async, [&] { return lzh::AddToArchive(archive, {other}); });
    // It has had time to read the archive had it not waited.
    EXPECT_EQ(second.wait_for(100ms), std::future_status::timeout);
  };
  CompressRequest request = Request();
  EXPECT_EQ(test::PressCompressOk(request, state_, ui_, view).outcome, CompressOutcome::kPacked);
  ASSERT_TRUE(second.valid());
  EXPECT_TRUE(second.get().ok());
  for (const char* name : {"0521.LOG", "0522.LOG", "0523.LOG"}) {
    EXPECT_FALSE(fs::exists(logs_ / name)) << name;
  }
  EXPECT_EQ(MembersOf(archive),
            (std::set<std::u16string>{u"0521.LOG", u"0522.LOG", u"0523.LOG", u"OTHER.LOG"}));
}

// While the dialog packs with deletion, the terminal program appends to a
// log: that log stays and is named, the others go, and the archive holds
// all three as they were packed.
TEST_F(PackingTest, ALogWrittenToAfterItWasPackedStaysAndTheOthersGo) {
  const fs::path growing = logs_ / "0522.LOG";
  const std::string packed_bytes = test::Slurp(growing);
  auto grow = [&] { std::ofstream(growing, std::ios::app) << "one more line\r\n"; };
  struct Case {
    const char* when;
    std::function<void(test::CompressSteps&, bool&)> arrange;
  } cases[] = {
      {"once it was packed, before the read-back",
       [&](test::CompressSteps& view, bool& grown) {
         // The packing's share of the bar is full: the archive is written.
         view.packing.progress = [&](int percent) {
           if (percent >= 25 && !grown) grow(), grown = true;
         };
       }},
      {"while the archive is read back",
       [&](test::CompressSteps& view, bool& grown) {
         view.packing.check_progress = [&](const lzh::ArchiveProgress&) {
           if (!grown) grow(), grown = true;
         };
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    SetUp();
    fs::remove(logs_ / "ARC.LZH");
    bool grown = false;
    test::CompressSteps view;
    c.arrange(view, grown);
    CompressRequest request = Request();
    const CompressResult result = test::PressCompressOk(request, state_, ui_, view);
    ASSERT_TRUE(grown);
    EXPECT_EQ(result.outcome, CompressOutcome::kPacked);
    EXPECT_TRUE(ui_.messages.empty());
    ASSERT_TRUE(result.message);
    EXPECT_NE(result.message->text.find(std::u16string(msg::kLogsChangedKept) + u"\n0522.LOG"),
              std::u16string::npos)
        << ToUtf8(result.message->text);
    EXPECT_NE(result.message->text.find(msg::LogsDeleted(2)), std::u16string::npos);
    EXPECT_FALSE(fs::exists(logs_ / "0521.LOG"));
    EXPECT_FALSE(fs::exists(logs_ / "0523.LOG"));
    EXPECT_EQ(test::Slurp(growing), packed_bytes + "one more line\r\n");
    // The archive holds the log as it was packed: nothing of it is lost.
    const lzh::MemberBytes member = lzh::ReadMember(logs_ / "ARC.LZH", 1, u"0522.LOG");
    ASSERT_TRUE(member.ok());
    EXPECT_EQ(member.bytes, packed_bytes);
  }
}

TEST_F(PackingTest, TheLogsLeftAreListedAgainAndADeletedLogIsDesignatedNoMore) {
  state_.target_log_file = FromPath(logs_) + u"/0521.LOG";
  test::WriteLog(logs_ / "0524.LOG", test::LocalTime(2001, 5, 24), "left\r\n");
  CompressRequest request = Request();
  EXPECT_EQ(test::PressCompressOk(request, state_, ui_).outcome, CompressOutcome::kPacked);
  EXPECT_EQ(state_.target_log_file, u"");
  ASSERT_EQ(state_.log_lists.log_files.size(), 1u);
  EXPECT_EQ(state_.log_lists.log_files[0].path, FromPath(logs_) + u"/0524.LOG");
  EXPECT_EQ(state_.log_lists.unscanned,
            std::vector<std::u16string>{FromPath(logs_) + u"/0524.LOG"});
  EXPECT_EQ(state_.log_lists.shown.unscanned, 1);
  EXPECT_EQ(state_.settings.Read(setting::kLzhAfterLzh), u"ON");

  // Another designated log stays designated.
  SetUp();
  state_.target_log_file = FromPath(dir_.path()) + u"/elsewhere.LOG";
  request = Request();
  EXPECT_EQ(test::PressCompressOk(request, state_, ui_).outcome, CompressOutcome::kPacked);
  EXPECT_EQ(state_.target_log_file, FromPath(dir_.path()) + u"/elsewhere.LOG");
}

// The search directory cannot be listed after the packing: the listing
// says so, the lists stay as they were, the settings are not saved, and
// the dialog still says what was packed and deleted.
TEST_F(PackingTest, AListingThatFailsAfterThePackingIsHonoured) {
  const LogLists before = state_.log_lists;
  state_.search_path = FromPath(dir_.path()) + u"/gone/*.LOG";
  CompressRequest request = Request();
  const CompressResult result = test::PressCompressOk(request, state_, ui_);
  EXPECT_EQ(result.outcome, CompressOutcome::kClosed);
  ASSERT_TRUE(result.message);
  EXPECT_NE(result.message->text.find(msg::LogsDeleted(3)), std::u16string::npos);
  EXPECT_EQ(ui_.messages.size(), 1u);  // the listing's own message
  EXPECT_EQ(state_.log_lists.log_files.size(), before.log_files.size());
  EXPECT_EQ(state_.log_lists.unscanned, before.unscanned);
  EXPECT_EQ(state_.settings.Read(setting::kLzhAfterLzh), u"");
}

}  // namespace
}  // namespace zvk
