// SPDX-License-Identifier: GPL-3.0-or-later
// The extraction dialog's rules without windows: the overwrite question,
// what the end message counts, and a failure with its reason.
#include "program/LogExtraction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archive/ArchiveReader.h"
#include "archive/ArchiveTexts.h"
#include "archive/ArchiveWriter.h"
#include "archive/Extract.h"
#include "common/CommonTexts.h"
#include "common/Text.h"
#include "program/ArchivingTexts.h"
#include "support/ArchiveFiles.h"
#include "support/FileBytes.h"
#include "support/LogDirectory.h"
#include "support/LzhCraft.h"
#include "support/RecordingUserInterface.h"
#include "support/TempDir.h"

namespace zvk {
namespace {

using test::RecordingUserInterface;

// Every end comes back as the message for the dialog to show: nothing
// chosen, what was extracted where, and a failure with its reason below
// (and, when members came before it, what became of them).
TEST(ExtractSelectedArchive, ExtractsOrSaysWhy) {
  test::TempDir dir;
  const std::filesystem::path logs = dir / "my logs";
  std::filesystem::create_directories(logs);
  test::PutFile(logs / "A.LOG", "abc\r\n");
  test::PutFile(logs / "B.LOG", test::LogText(5000));
  // ARC.LZH holds A.LOG alone although B.LOG lies beside it, so the successful case must report
  // exactly 1 file.
  ASSERT_TRUE(lzh::AddToArchive(logs / "ARC.LZH", {logs / "A.LOG"}).ok());
  test::PutFile(dir / "BAD.LZH", "garbage");
  // Two members, the second one's header spoilt.
  const std::filesystem::path damaged = dir / "DAMAGED.LZH";
  ASSERT_TRUE(lzh::AddToArchive(damaged, {logs / "A.LOG", logs / "B.LOG"}).ok());
  std::string bytes = test::Slurp(damaged);
  lzh::ArchiveReader reader(damaged);
  lzh::MemberInfo first;
  ASSERT_TRUE(reader.Next(&first));
  // The first member's span ends where the second member's header begins. Zeroing the byte there
  // leaves A.LOG readable and makes the failure fall on B.LOG. The same offset goes into the
  // expected message, so it has to be read from the archive before the byte is changed.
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
  // The successful entry gives no icon and so relies on the default one, while each failure asks
  // for the stop icon. The damaged archive needs both halves of the text: the reason with its
  // offset, then the count of 1 for the A.LOG extracted before the bad header.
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
    // Each case starts without a destination directory, so extraction has to create it. Without
    // this, the A.LOG left by the ARC.LZH case would make the damaged archive's case ask about
    // overwriting, and no answer is queued for that.
    std::filesystem::remove_all(dest);
    RecordingUserInterface ui;
    const ExtractionOutcome outcome = ExtractSelectedArchive(c.archive, dest_text, ui);
    EXPECT_EQ(static_cast<bool>(outcome), c.extracted);
    EXPECT_EQ(outcome.message, c.message) << ToUtf8(outcome.message.text);
    // The text comes back in the outcome only; nothing may be shown through the user interface as
    // well, or the user would see it twice.
    EXPECT_TRUE(ui.messages.empty());
  }
  // The destination was cleared before the last case, so this A.LOG comes from the damaged
  // archive: a member extracted before the failure stays on disk.
  EXPECT_EQ(test::Slurp(dest / "A.LOG"), "abc\r\n");
}

// A file already at a member's name: the question names it with both
// sizes and times, and its answer decides.
TEST(ExtractSelectedArchive, AsksBeforeReplacingAFile) {
  test::TempDir dir;
  const std::filesystem::path logs = dir / "logs";
  std::filesystem::create_directories(logs);
  // Single-digit parts and an odd second make the expected 2001/05/21 09:08:07 show both the zero
  // padding and that the time survives the archive without rounding to two seconds.
  test::WriteLog(logs / "A.LOG", test::LocalTime(2001, 5, 21, 9, 8, 7), "abc\r\n");
  test::WriteLog(logs / "B.LOG", test::LocalTime(2001, 5, 21), "bcd\r\n");
  ASSERT_TRUE(lzh::AddToArchive(logs / "ARC.LZH", {logs / "A.LOG", logs / "B.LOG"}).ok());
  const std::u16string archive = FromPath(logs / "ARC.LZH");
  const std::filesystem::path dest = dir / "dest";

  RecordingUserInterface ui;
  std::filesystem::create_directories(dest);
  // Only A.LOG exists in the destination, so one queued answer is enough and B.LOG must be written
  // unasked. 1234 bytes is large enough to need the thousands separator in the question.
  test::WriteLog(dest / "A.LOG", test::LocalTime(2003, 1, 2, 3, 4, 5), std::string(1234, 'n'));
  ui.overwrite_answers = {OverwriteAnswer::kSkip};
  // Keeping a file at the user's wish still counts as success; in the cases below, only cancelling
  // turns the result false.
  EXPECT_TRUE(ExtractSelectedArchive(archive, FromPath(dest), ui));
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
  // Both files exist here, so the number of questions shows how far an answer reaches. Skip and
  // overwrite settle one member each, giving 2 questions; overwrite-all settles B.LOG too, giving
  // 1. Cancel also gives 1, because B.LOG is never reached and keeps its old content.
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
    // The previous case may have replaced either file, so both are put back before each run.
    test::PutFile(dest / "A.LOG", "old A");
    test::PutFile(dest / "B.LOG", "old B");
    // Questions recorded in earlier runs must go, since the count checked below is per case.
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
  // A directory member has no file name, only the -lhd- method and a path, in which LZH uses the
  // byte 0xFF as separator. It yields no file and so is what the skipped count picks up.
  test::CraftMember directory = member("", "");
  directory.method = "-lhd-";
  directory.dir = std::string("sub\xFF", 4);
  const std::filesystem::path archive = dir / "ARC.LZH";
  // The order matters: the directory and C.LOG come after B.LOG, so cancelling at B.LOG ends the
  // run before either is reached.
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
  // In "one replaced, one kept", A.LOG is replaced and C.LOG is new, which makes 2 extracted with
  // 1 of them replacing; B.LOG is the 1 kept and the directory the 1 skipped. When cancelled at
  // the second question, A.LOG is the 1 extracted, B.LOG counts as kept, and the message has no
  // skipped line.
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
    // C.LOG is extracted in every case but the cancelled one, so a leftover copy would raise a
    // third question in the next case.
    std::filesystem::remove_all(dest);
    std::filesystem::create_directories(dest);
    if (c.files_there) {
      test::PutFile(dest / "A.LOG", "old A");
      test::PutFile(dest / "B.LOG", "old B");
    }
    RecordingUserInterface ui;
    ui.overwrite_answers.assign(c.answers.begin(), c.answers.end());
    const ExtractionOutcome outcome = ExtractSelectedArchive(FromPath(archive), FromPath(dest), ui);
    // Every queued answer must be used and no further question asked; C.LOG has no file in its way
    // and never causes one.
    EXPECT_EQ(ui.overwrite_questions.size(), c.answers.size());
    EXPECT_EQ(outcome.message, c.message) << ToUtf8(outcome.message.text);
  }

  // The counting alone, on what ExtractArchive reports.
  lzh::ExtractResult result;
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
