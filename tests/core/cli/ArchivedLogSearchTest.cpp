// SPDX-License-Identifier: GPL-3.0-or-later
// The string search and zvk grep look into the LZH archives of the log
// folder: the members whose names match the pattern are read into memory
// and searched as logs; a hit is ARC.LZH:MEMBER.LOG, carried as the archive
// and the member to the viewer.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "archive/ArchiveTexts.h"
#include "archive/ArchiveWriter.h"
#include "archive/Extract.h"
#include "cli/Zvk.h"
#include "common/CommonTexts.h"
#include "common/Cp932.h"
#include "common/Text.h"
#include "support/ArchiveFiles.h"
#include "support/FileBytes.h"
#include "support/LzhCraft.h"
#include "support/RecordingUserInterface.h"
#include "support/TempDir.h"
#include "viewer/ArchivedLog.h"
#include "viewer/LogSearchTexts.h"
#include "viewer/LogTextSearch.h"

namespace zvk {
namespace {

std::string Sjis(std::u16string_view text) { return *cp932::Encode(text); }

// Records what the loop tells, the stop button pressed at a given hit.
class Recorder : public LogSearchObserver {
 public:
  void StartingLog(int index, int count, std::u16string_view path) override {
    events.push_back(ToUtf8(LogSearchProgressText(index, count)) + " " +
                     ToPath(path).filename().string());
  }
  void LogMatched(std::u16string_view name, std::u16string_view) override {
    events.push_back("hit " + ToUtf8(name));
  }
  void MemberMatched(const LogInArchive& log) override {
    events.push_back("member " + ToUtf8(ArchivedLogName(log)));
    members.push_back(log);
    if (stop_at_member && members.size() == 1) stop_at_member->Set();
  }
  void LogUnreadable(std::u16string_view, const FileStatus&) override {
    events.push_back("unreadable");
  }
  void ArchiveUnreadable(std::u16string_view path, const lzh::ArchiveError& error) override {
    events.push_back("damaged " + ToPath(path).filename().string());
    errors.push_back(error);
  }
  void BetweenLogs() override { events.push_back("events"); }
  std::vector<std::string> events;
  std::vector<LogInArchive> members;
  std::vector<lzh::ArchiveError> errors;
  StopFlag* stop_at_member = nullptr;
};

// A folder of one plain log and two archives:
//   PLAIN.LOG          検索
//   ARC.LZH            IN.LOG (検索 in Shift-JIS, packed -lh5-), OUT.LOG,
//                      NOTE.TXT (検索, but no *.LOG), UTF.LOG (検索 in UTF-8, LF)
//   low.lzh            sub/DEEP.LOG (検索; stored with a directory)
class ArchivedLogSearchTest : public testing::Test {
 protected:
  void SetUp() override {
    test::PutFile(dir_ / "PLAIN.LOG", Sjis(u"平文の検索\r\n"));
    const std::filesystem::path src = dir_ / "src";
    std::filesystem::create_directory(src);
    test::PutFile(src / "IN.LOG",
                  test::LogText(6000) + Sjis(u"\r\nここで検索\r\n") + test::LogText(3000, 9));
    test::PutFile(src / "OUT.LOG", test::LogText(4000));
    test::PutFile(src / "NOTE.TXT", Sjis(u"検索\r\n"));
    test::PutFile(src / "UTF.LOG", "ab\n\xe6\xa4\x9c\xe7\xb4\xa2 utf\n");
    ASSERT_TRUE(lzh::AddToArchive(dir_ / "ARC.LZH", {src / "IN.LOG", src / "OUT.LOG",
                                                     src / "NOTE.TXT", src / "UTF.LOG"})
                    .ok());
    test::CraftMember deep;
    deep.name = "DEEP.LOG";
    deep.dir = "sub";
    deep.data = Sjis(u"奥の検索\r\n");
    test::PutFile(dir_ / "low.lzh", test::CraftArchive({deep}));
    std::filesystem::remove_all(src);
  }
  LogsToSearch Logs(std::u16string pattern = u"*.LOG",
                    ArchiveMembers members = ArchiveMembers::kSearched) const {
    return ListLogsToSearch({FromPath(dir_.path()), pattern}, members);
  }
  std::u16string Dir() const { return FromPath(dir_.path()) + u"/"; }
  test::TempDir dir_;
};

TEST_F(ArchivedLogSearchTest, TheArchivesAreListedAfterTheLogsAndNeverAsLogs) {
  const LogsToSearch logs = Logs();
  EXPECT_EQ(logs.names, std::vector<std::u16string>{u"PLAIN.LOG"});
  EXPECT_EQ(logs.archives, (std::vector<std::u16string>{u"ARC.LZH", u"low.lzh"}));
  EXPECT_EQ(logs.count(), 3);
  // Every file: an archive is still read through its members only; left
  // out, it is a file like any other.
  EXPECT_EQ(Logs(u"*").names, std::vector<std::u16string>{u"PLAIN.LOG"});
  const LogsToSearch left_out = Logs(u"*", ArchiveMembers::kLeftOut);
  EXPECT_EQ(left_out.names, (std::vector<std::u16string>{u"ARC.LZH", u"low.lzh", u"PLAIN.LOG"}));
  EXPECT_TRUE(left_out.archives.empty());
}

TEST_F(ArchivedLogSearchTest, MembersMatchingThePatternAreSearchedAsLogs) {
  StopFlag stop;
  Recorder recorder;
  const LogSearchOutcome outcome = SearchLogs(Logs(), u"検索", stop, recorder);
  EXPECT_EQ(recorder.events,
            (std::vector<std::string>{
                "検索中．． 1/ 3 PLAIN.LOG", "hit PLAIN.LOG", "events", "検索中．． 2/ 3 ARC.LZH",
                "member ARC.LZH:IN.LOG", "events", "events", "member ARC.LZH:UTF.LOG", "events",
                "events", "検索中．． 3/ 3 low.lzh", "member low.lzh:DEEP.LOG", "events"}))
      << "NOTE.TXT is no *.LOG; OUT.LOG lacks the text";
  EXPECT_EQ(outcome.hits, 4);
  EXPECT_EQ(outcome.unreadable, 0);
  EXPECT_EQ(outcome.searched, 3);
  // The hit carries the member as stored and its place in the archive.
  ASSERT_EQ(recorder.members.size(), 3u);
  EXPECT_EQ(recorder.members[0], (LogInArchive{Dir() + u"ARC.LZH", u"IN.LOG", 0}));
  EXPECT_EQ(recorder.members[1], (LogInArchive{Dir() + u"ARC.LZH", u"UTF.LOG", 3}));
  EXPECT_EQ(recorder.members[2], (LogInArchive{Dir() + u"low.lzh", u"sub/DEEP.LOG", 0}));
  EXPECT_EQ(ArchivedLogPath(recorder.members[2]), Dir() + u"low.lzh:DEEP.LOG");

  // A text found only in a member that is no *.LOG: no hit; with *.TXT it is.
  Recorder txt;
  EXPECT_EQ(SearchLogs(Logs(u"*.TXT"), u"検索\r\n", stop, txt).hits, 1);
  EXPECT_EQ(txt.members, (std::vector<LogInArchive>{{Dir() + u"ARC.LZH", u"NOTE.TXT", 2}}));
  // Left out, the archives are not looked into.
  Recorder plain;
  EXPECT_EQ(SearchLogs(Logs(u"*.LOG", ArchiveMembers::kLeftOut), u"検索", stop, plain).hits, 1);
}

TEST_F(ArchivedLogSearchTest, StopEndsTheSearchAfterTheMemberBeingRead) {
  StopFlag stop;
  Recorder recorder;
  recorder.stop_at_member = &stop;
  const LogSearchOutcome outcome = SearchLogs(Logs(), u"検索", stop, recorder);
  EXPECT_EQ(recorder.events.back(), "member ARC.LZH:IN.LOG");
  EXPECT_EQ(outcome.hits, 2);
  EXPECT_TRUE(outcome.stopped);
  EXPECT_FALSE(stop.IsSet());
}

// The archive's bytes with one of them changed.
void Damage(const std::filesystem::path& archive, std::size_t at) {
  std::string bytes = test::Slurp(archive);
  ASSERT_LT(at, bytes.size());
  bytes[at] = static_cast<char>(bytes[at] ^ 0x55);
  test::PutFile(archive, bytes);
}

TEST_F(ArchivedLogSearchTest, ADamagedArchiveIsPassedOverAsAnUnreadableLog) {
  // A byte of IN.LOG's packed data: that member fails, the others are read.
  const lzh::ListResult listed = lzh::ListArchive(dir_ / "ARC.LZH");
  ASSERT_TRUE(listed.ok());
  lzh::ArchiveReader reader(dir_ / "ARC.LZH");
  lzh::MemberInfo first;
  ASSERT_TRUE(reader.Next(&first));
  const lzh::MemberSpan span = reader.span();
  Damage(dir_ / "ARC.LZH", static_cast<std::size_t>((span.data + span.end) / 2));
  // A broken first header: nothing of low.lzh is read.
  Damage(dir_ / "low.lzh", 3);

  StopFlag stop;
  Recorder recorder;
  const LogSearchOutcome outcome = SearchLogs(Logs(), u"検索", stop, recorder);
  EXPECT_EQ(outcome.hits, 2) << "PLAIN.LOG and ARC.LZH:UTF.LOG";
  EXPECT_EQ(outcome.unreadable, 2);
  EXPECT_EQ(outcome.ResultText(), u"検索結果: 2 件 (読めないファイル 2)");
  const std::vector<std::string> damaged = {"damaged ARC.LZH:IN.LOG", "damaged low.lzh"};
  std::vector<std::string> told;
  for (const std::string& e : recorder.events) {
    if (e.starts_with("damaged")) told.push_back(e);
  }
  EXPECT_EQ(told, damaged);
  ASSERT_EQ(recorder.errors.size(), 2u);
  EXPECT_NE(recorder.errors[0].kind, lzh::ArchiveErrorKind::kNone);
  // The path tells which; the error names no file of its own.
  EXPECT_EQ(lzh::Describe(recorder.errors[1]).find(u"「"), std::u16string::npos);
}

TEST_F(ArchivedLogSearchTest, AMemberIsReadWithTheLimitsOfExtraction) {
  // By place and name; by name when the place moved; missing otherwise.
  lzh::MemberBytes in = lzh::ReadMember(dir_ / "ARC.LZH", 0, u"IN.LOG");
  ASSERT_TRUE(in.ok());
  EXPECT_NE(in.bytes.find(Sjis(u"ここで検索")), std::string::npos);
  EXPECT_EQ(in.info.path, u"IN.LOG");
  EXPECT_EQ(lzh::ReadMember(dir_ / "ARC.LZH", 0, u"UTF.LOG").bytes.substr(0, 3), "ab\n");
  EXPECT_EQ(lzh::ReadMember(dir_ / "ARC.LZH", 1, u"GONE.LOG").error.kind,
            lzh::ArchiveErrorKind::kMemberMissing);
  EXPECT_EQ(lzh::ReadMember(dir_ / "NONE.LZH", 0, u"IN.LOG").error.kind,
            lzh::ArchiveErrorKind::kFileAccess);

  // A member whose packed data are longer than the size its header states:
  // never more bytes than that size.
  test::CraftMember longer;
  longer.name = "LONG.LOG";
  longer.data = "0123456789";
  longer.packed = std::string("0123456789") + std::string(10, 'x');
  test::PutFile(dir_ / "LONG.LZH", test::CraftArchive({longer}));
  const lzh::MemberBytes read = lzh::ReadMember(dir_ / "LONG.LZH", 0, u"LONG.LOG");
  EXPECT_LE(read.bytes.size(), 10u);

  // A member of more than 10,000 times its packed size is not unpacked.
  test::CraftMember bomb;
  bomb.name = "BOMB.LOG";
  bomb.data = std::string(20001, ' ');
  bomb.packed = "xy";
  bomb.method = "-lh5-";
  test::PutFile(dir_ / "BOMB.LZH", test::CraftArchive({bomb}));
  EXPECT_EQ(lzh::ReadMember(dir_ / "BOMB.LZH", 0, u"BOMB.LOG").error.kind,
            lzh::ArchiveErrorKind::kImplausibleSize);
  test::RecordingUserInterface ui;
  EXPECT_FALSE(LoadArchivedLog({FromPath(dir_ / "BOMB.LZH"), u"BOMB.LOG", 0}, ui));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            u"「" + Dir() + u"BOMB.LZH:BOMB.LOG」" + std::u16string(msg::kArchiveImplausibleSize));
  EXPECT_EQ(ui.messages[0].title, msg::kTitleCaution);

  // For the viewer: the member as its CP932 CR LF form, sized as unpacked.
  const std::optional<ViewerLogBytes> utf =
      LoadArchivedLog({Dir() + u"ARC.LZH", u"UTF.LOG", 3}, ui);
  ASSERT_TRUE(utf);
  EXPECT_EQ(utf->bytes, "ab\r\n" + Sjis(u"検索") + " utf\r\n");
  EXPECT_EQ(utf->file_size, 14u);
  EXPECT_EQ(utf->form.encoding, TextEncoding::kUtf8);
}

TEST(ArchivedLogNamesTest, NamesOfArchivesAndMembers) {
  EXPECT_TRUE(IsArchiveName(u"ARC.LZH"));
  EXPECT_TRUE(IsArchiveName(u"arc.Lzh"));
  EXPECT_FALSE(IsArchiveName(u".LZH.LOG"));
  EXPECT_FALSE(IsArchiveName(u"LZH"));
  EXPECT_EQ(MemberFileName(u"a/b/C.LOG"), u"C.LOG");
  EXPECT_EQ(ArchivedLogName({u"/log/A:B.LZH", u"x/M:1.LOG", 4}), u"A:B.LZH:M:1.LOG");
}

// zvk grep, in-process: members printed as DIR/ARC.LZH:MEMBER.LOG; a damaged
// archive reported on stderr with the exit status of an unreadable log.
TEST_F(ArchivedLogSearchTest, ZvkGrepLooksIntoTheArchives) {
  const std::string pattern = ToUtf8(Dir()) + "*.LOG";
  const std::string dir = ToUtf8(Dir());
  auto grep = [&](std::vector<std::string> args, std::string* err_text = nullptr) {
    std::ostringstream out, err;
    args.insert(args.begin(), "grep");
    const int status = cli::Run(args, out, err);
    if (err_text) *err_text = err.str();
    return std::make_pair(status, out.str());
  };
  EXPECT_EQ(
      grep({"検索", pattern}),
      std::make_pair(int{cli::kExitOk}, dir + "PLAIN.LOG\n" + dir + "ARC.LZH:IN.LOG\n" + dir +
                                            "ARC.LZH:UTF.LOG\n" + dir + "low.lzh:DEEP.LOG\n"));
  EXPECT_EQ(grep({"ここで", pattern}), std::make_pair(int{cli::kExitOk}, dir + "ARC.LZH:IN.LOG\n"));
  EXPECT_EQ(grep({"--no-archives", "ここで", pattern}),
            std::make_pair(int{cli::kExitFailure}, std::string()));

  // A folder of archives alone.
  const std::filesystem::path only = dir_ / "only";
  std::filesystem::create_directory(only);
  std::filesystem::copy_file(dir_ / "low.lzh", only / "low.lzh");
  EXPECT_EQ(grep({"奥の", (only / "*.LOG").string()}),
            std::make_pair(int{cli::kExitOk}, (only / "low.lzh").string() + ":DEEP.LOG\n"));

  Damage(dir_ / "low.lzh", 3);
  std::string err;
  EXPECT_EQ(grep({"奥の", pattern}, &err), std::make_pair(int{cli::kExitUsage}, std::string()));
  EXPECT_EQ(err, "zvk: " + ToUtf8(msg::kLogNotRead) + "「" + dir + "low.lzh」 " +
                     ToUtf8(msg::ArchiveDamagedAt(0)) + "\n");
  EXPECT_EQ(grep({"--no-archives", "奥の", pattern}, &err).first, cli::kExitFailure);
  EXPECT_EQ(err, "");
}

}  // namespace
}  // namespace zvk
