// SPDX-License-Identifier: GPL-3.0-or-later
// Logs whose names are not UTF-8 (the Shift-JIS bytes of a name copied from
// an old disk) packed, read back, deleted and extracted like any other; a
// name the archive cannot hold leaves that log out and named, the others
// packed.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "archive/ArchiveWriter.h"
#include "archive/Extract.h"
#include "archive/PackQueue.h"
#include "common/CommonTexts.h"
#include "common/Text.h"
#include "program/AppState.h"
#include "program/ArchivingTexts.h"
#include "program/LogCompression.h"
#include "program/LogPacking.h"
#include "scan/LogFiles.h"
#include "support/ArchiveFiles.h"
#include "support/CompressSteps.h"
#include "support/FileBytes.h"
#include "support/LogDirectory.h"
#include "support/RecordingUserInterface.h"
#include "support/TempDir.h"

namespace zvk {
namespace {

const std::string kShiftJisName = "\x92\xca\x90\x4d\x82\x50.LOG";          // 通信１.LOG in CP932
const std::string kUtf8Name = "\xe9\x80\x9a\xe4\xbf\xa1\xef\xbc\x91.LOG";  // 通信１.LOG in UTF-8
const std::string kOddName = "\xff\xfe.LOG";                 // neither UTF-8 nor CP932
const std::string kEmojiName = "emoji\xf0\x9f\x98\x80.LOG";  // UTF-8 that Shift-JIS cannot hold

std::vector<std::u16string> MemberNames(const std::filesystem::path& archive) {
  const lzh::ListResult listed = lzh::ListArchive(archive);
  EXPECT_TRUE(listed.ok());
  std::vector<std::u16string> names;
  for (const lzh::MemberInfo& member : listed.members) names.push_back(member.path);
  return names;
}

// The name each file goes into the archive as, and the name reading the
// archive gives back.
TEST(LogNamesInArchives, EachNameIsStoredInShiftJis) {
  struct Case {
    const char* what;
    std::string file;
    std::optional<std::string> stored;
    std::u16string member;
  };
  const Case cases[] = {
      {"Shift-JIS bytes go in as they are", kShiftJisName, kShiftJisName, u"通信１.LOG"},
      {"UTF-8 goes in as its Shift-JIS form", kUtf8Name, kShiftJisName, u"通信１.LOG"},
      {"ASCII", "0521.LOG", "0521.LOG", u"0521.LOG"},
      {"half-width kana bytes", "\xb6\xc5.LOG", "\xb6\xc5.LOG", u"ｶﾅ.LOG"},
      {"bytes of no encoding have no form", kOddName, std::nullopt, u"\\xFF\\xFE.LOG"},
      {"a character Shift-JIS lacks", kEmojiName, std::nullopt, u"emoji\U0001F600.LOG"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::filesystem::path file = std::filesystem::path("/logs") / c.file;
    EXPECT_EQ(lzh::StoredNameFor(file), c.stored);
    EXPECT_EQ(lzh::MemberNameFor(file), c.member);
  }
}

class PackingOddNames : public ::testing::Test {
 protected:
  void SetUp() override {
    logs_ = dir_ / "logs";
    std::filesystem::create_directories(logs_);
    for (const std::string& name : {std::string("A.LOG"), kShiftJisName, kOddName, kEmojiName}) {
      test::WriteLog(logs_ / name, test::LocalTime(1996, 6, 12), test::LogText(2000) + name);
    }
  }

  std::vector<std::filesystem::path> Logs(const std::vector<std::string>& names) const {
    std::vector<std::filesystem::path> paths;
    for (const std::string& name : names) paths.push_back(logs_ / name);
    return paths;
  }

  test::TempDir dir_;
  std::filesystem::path logs_;
};

// A Shift-JIS name packs, checks and is deleted like any other; a name of
// no Shift-JIS form leaves that log where it is, named, and the others go.
TEST_F(PackingOddNames, ALogWhoseNameTheArchiveCannotHoldStaysOutAndNamed) {
  const std::string sjis = test::Slurp(logs_ / kShiftJisName);
  LogPacking packing;
  packing.archive = logs_ / "ARC.LZH";
  packing.logs = Logs({"A.LOG", kShiftJisName, kOddName, kEmojiName});
  packing.delete_after = true;
  const PackingResult result = PackLogs(packing);
  ASSERT_TRUE(result.ok()) << ToUtf8(lzh::Describe(result.packing));
  EXPECT_EQ(result.unnamed,
            (std::vector<std::u16string>{u"\\xFF\\xFE.LOG", u"emoji\U0001F600.LOG"}));
  EXPECT_EQ(result.deleted, 2u);
  EXPECT_TRUE(result.kept.empty());
  EXPECT_EQ(test::DirectoryNames(logs_), (std::set<std::string>{"ARC.LZH", kOddName, kEmojiName}));
  EXPECT_EQ(MemberNames(logs_ / "ARC.LZH"), (std::vector<std::u16string>{u"A.LOG", u"通信１.LOG"}));
  // The header holds the name's very bytes, and the member the log's.
  EXPECT_NE(test::Slurp(logs_ / "ARC.LZH").find(kShiftJisName), std::string::npos);
  const lzh::MemberBytes member = lzh::ReadMember(logs_ / "ARC.LZH", 1, u"通信１.LOG");
  ASSERT_TRUE(member.ok());
  EXPECT_EQ(member.bytes, sjis);
}

// Packing only such logs packs nothing and says why, naming the first.
TEST_F(PackingOddNames, WhenNoNameCanBeHeldNothingIsPacked) {
  LogPacking packing;
  packing.archive = logs_ / "ARC.LZH";
  packing.logs = Logs({kOddName, kEmojiName});
  packing.delete_after = true;
  const PackingResult result = PackLogs(packing);
  EXPECT_EQ(result.packing.kind, lzh::ArchiveErrorKind::kUnencodableName);
  EXPECT_NE(lzh::Describe(result.packing).find(u"\\xFF\\xFE.LOG"), std::u16string::npos);
  EXPECT_FALSE(std::filesystem::exists(logs_ / "ARC.LZH"));
  EXPECT_EQ(test::DirectoryNames(logs_).size(), 4u);
}

// The dialog's list holds such logs (shown decoded, sorted as shown), and
// its end message names what stayed out, the archive's name decoded too.
TEST_F(PackingOddNames, TheDialogListsThemAndItsMessageNamesWhatStayedOut) {
  const std::vector<std::u16string> files = CompressDialogFiles(FromPath(logs_), u"*.log");
  std::vector<std::u16string> shown;
  for (const std::u16string& name : files) shown.push_back(ShownPath(name));
  EXPECT_EQ(shown, (std::vector<std::u16string>{u"A.LOG", u"emoji\U0001F600.LOG", u"\\xFF\\xFE.LOG",
                                                u"通信１.LOG"}));
  EXPECT_EQ(ToPath(files.back()), std::filesystem::path(kShiftJisName));

  AppState state(dir_ / "PELUMIRA.INI", dir_.path());
  test::RecordingUserInterface ui;
  CompressRequest request;
  request.directory = FromPath(logs_);
  request.selected = files;
  request.current = files.back();
  request.current_selected = true;
  request.settings = {false, u"", false};
  const CompressResult result = test::PressCompressOk(request, state, ui);
  ASSERT_EQ(result.outcome, CompressOutcome::kPacked);
  ASSERT_TRUE(result.message);
  // Named after the current entry: the archive's name holds its bytes.
  EXPECT_TRUE(std::filesystem::exists(logs_ / "\x92\xca\x90\x4d\x82\x50.LZH"));
  EXPECT_EQ(result.message->text, u"ログ 2 個を圧縮しました。\n書庫： " + FromPath(logs_) +
                                      u"/通信１.LZH\n" +
                                      std::u16string(msg::kLogsNotPackedForName) +
                                      u"\nemoji\U0001F600.LOG\n\\xFF\\xFE.LOG");
  EXPECT_EQ(result.message->title, msg::kTitleCaution);
}

// Packed with deletion and extracted into the same folder, a log of a
// Shift-JIS name comes back under the UTF-8 form of its decoded name, with
// its bytes and time: the search takes it for the log it was (same stamp),
// and a record's log is found in it by the same name.
TEST_F(PackingOddNames, AShiftJisNamedLogPackedAndExtractedIsTheSameLog) {
  const std::string bytes = test::Slurp(logs_ / kShiftJisName);
  const auto stamp_of = [&](const std::string& name) {
    const LogListing listing = ListDirectory(FromPath(logs_), u"*.LOG");
    for (const LogFileEntry& entry : listing.entries) {
      if (ToPath(entry.path).filename() == name) return entry.stamp;
    }
    ADD_FAILURE() << "not listed";
    return std::u16string();
  };
  const std::u16string before = stamp_of(kShiftJisName);

  LogPacking packing;
  packing.archive = logs_ / "ARC.LZH";
  packing.logs = Logs({kShiftJisName});
  packing.delete_after = true;
  ASSERT_TRUE(PackLogs(packing).ok());
  ASSERT_FALSE(std::filesystem::exists(logs_ / kShiftJisName));
  const lzh::ExtractResult extracted = lzh::ExtractArchive(logs_ / "ARC.LZH", logs_);
  ASSERT_TRUE(extracted.ok());
  ASSERT_EQ(extracted.members.size(), 1u);
  EXPECT_EQ(extracted.members[0].written_as, u"通信１.LOG");
  EXPECT_EQ(test::Slurp(logs_ / kUtf8Name), bytes);
  EXPECT_EQ(stamp_of(kUtf8Name), before);
}

}  // namespace
}  // namespace zvk
