// Unlha's command lines, and the check that must pass before packed logs
// are deleted.
#include <gtest/gtest.h>

#include "archive/ArchiveWriter.h"
#include "archive/Extract.h"
#include "archive/Unlha.h"
#include "common/Text.h"
#include "support/ArchiveFiles.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace zvk::lzh {
namespace {

using test::Slurp;

// Each line is paired with the command it must give, nullopt meaning it is refused. An upper-case
// "E" comes back as u'e', and the archive name comes back as typed, with no extension added. A
// quote may close in the middle of an item, so "/a b"/ARC.LZH is one item, /a b/ARC.LZH. A
// backslash before a closing quote does not escape it and is dropped: "/c d\" gives /c d. An "a"
// needs at least one file, an "e" exactly one destination, and an empty archive name is refused.
TEST(LzhCommand, ItemsAreSplitAtBlanksUnlessQuoted) {
  struct Case {
    std::u16string line;
    std::optional<ArchiveCommand> command;
  };
  const Case cases[] = {
      {u"a /log/ARC /log/A.LOG /log/B.LOG",
       ArchiveCommand{u'a', u"/log/ARC", {u"/log/A.LOG", u"/log/B.LOG"}}},
      {u"a \"/my logs/ARC\" \"/my logs/a b.LOG\"  /x/C.LOG",
       ArchiveCommand{u'a', u"/my logs/ARC", {u"/my logs/a b.LOG", u"/x/C.LOG"}}},
      // Unquoted, a blank splits a name: the original's fault, kept for such lines.
      {u"a /my logs/ARC /log/A.LOG", ArchiveCommand{u'a', u"/my", {u"logs/ARC", u"/log/A.LOG"}}},
      {u"e /log/ARC.LZH /work/", ArchiveCommand{u'e', u"/log/ARC.LZH", {u"/work/"}}},
      {u"E \"/a b/ARC.LZH\" \"/c d\\\"", ArchiveCommand{u'e', u"/a b/ARC.LZH", {u"/c d"}}},
      {u"e \"/a b\"/ARC.LZH \"/c d\"/", ArchiveCommand{u'e', u"/a b/ARC.LZH", {u"/c d/"}}},
      {u"a /log/ARC", std::nullopt},
      {u"e /log/ARC.LZH", std::nullopt},
      {u"e /log/ARC.LZH /a /b", std::nullopt},
      {u"x /log/ARC.LZH /work/", std::nullopt},
      {u"a \"\" /log/A.LOG", std::nullopt},
      {u"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.line));
    const std::optional<ArchiveCommand> got = ParseArchiveCommand(c.line);
    // This has to stop the case on a mismatch, because the lines below dereference both optionals.
    // Once it passes, an empty `got` means that refusal was expected.
    ASSERT_EQ(got.has_value(), c.command.has_value());
    if (!got) continue;
    EXPECT_EQ(got->verb, c.command->verb);
    EXPECT_EQ(got->archive, c.command->archive);
    EXPECT_EQ(got->names, c.command->names);
  }
  // Quotes are added just where a blank would split the name. A name with a quote in it gives
  // nullopt, as the parser knows no escape that could carry it.
  EXPECT_EQ(CommandLineItem(u"/log/A.LOG"), u"/log/A.LOG");
  EXPECT_EQ(CommandLineItem(u"/my logs/A.LOG"), u"\"/my logs/A.LOG\"");
  EXPECT_EQ(CommandLineItem(u"say \"hi\".LOG"), std::nullopt);
  EXPECT_EQ(CommandLineItem(u"a\"b"), std::nullopt);
}

TEST(LzhCommand, UnlhaPacksAndExtractsNamesWithBlanks) {
  test::TempDir dir;
  std::filesystem::create_directory(dir / "my logs");
  test::PutFile(dir / "my logs" / "a b.LOG", test::LogText(7000));
  test::PutFile(dir / "my logs" / "会議 録.LOG", test::LogText(900, 2));
  // The optional is dereferenced unchecked, so the paths used here must not contain a double
  // quote.
  auto item = [](const std::filesystem::path& p) { return *CommandLineItem(FromPath(p)); };
  const std::u16string pack = u"a " + item(dir / "my logs" / "ARC") + u" " +
                              item(dir / "my logs" / "a b.LOG") + u" " +
                              item(dir / "my logs" / "会議 録.LOG");
  // Starts non-empty so that the check below proves a successful run clears it.
  std::u16string reason = u"unchanged";
  ASSERT_EQ(Unlha(pack, &reason), 0);
  EXPECT_EQ(reason, u"");
  ASSERT_TRUE(std::filesystem::exists(dir / "my logs" / "ARC.LZH"));

  // The slash is added after the closing quote, which gives the form "/x/out dir"/ that the parser
  // must join into one item. The directory "out dir" does not exist yet; extraction has to make
  // it.
  const std::u16string unpack =
      u"e " + item(dir / "my logs" / "ARC.LZH") + u" " + item(dir / "out dir") + u"/";
  ASSERT_EQ(Unlha(unpack), 0);
  EXPECT_EQ(Slurp(dir / "out dir" / "a b.LOG"), Slurp(dir / "my logs" / "a b.LOG"));
  EXPECT_EQ(Slurp(dir / "out dir" / "会議 録.LOG"), Slurp(dir / "my logs" / "会議 録.LOG"));

  // The reason must name the file that could not be packed, and the failed run must not leave a
  // new ARC2.LZH behind.
  EXPECT_NE(Unlha(u"a " + item(dir / "ARC2") + u" " + item(dir / "none.LOG"), &reason), 0);
  EXPECT_NE(reason.find(u"none.LOG"), std::u16string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir / "ARC2.LZH"));
  EXPECT_NE(Unlha(u"z nothing", &reason), 0);
  EXPECT_FALSE(reason.empty());
}

TEST(LzhCommand, TheCheckPassesOnlyWhenEveryFileIsInTheArchiveAsItIsNow) {
  test::TempDir dir;
  const std::vector<std::filesystem::path> logs = {dir / "A.LOG", dir / "B.LOG", dir / "C.LOG"};
  for (const auto& log : logs) test::PutFile(log, test::LogText(20000, log.string().size()));
  ASSERT_TRUE(AddToArchive(dir / "ARC.LZH", logs).ok());
  EXPECT_TRUE(CheckArchiveHolds(dir / "ARC.LZH", logs).ok());

  test::PutFile(dir / "D.LOG", "never packed");
  std::string b = Slurp(logs[1]);
  // Flipping one bit leaves the size of B as it was, so comparing sizes would not notice this
  // change. C below covers the other way, a file whose size no longer fits.
  b[100] ^= 1;
  test::PutFile(logs[1], b);                                     // changed after packing
  test::PutFile(logs[2], Slurp(logs[2]) + "one more line\r\n");  // grew after packing
  // The results come back in the order of the files given, so files[1] is B and files[3] is D. The
  // overall error has the kind of B, the first file that fails, and not the kMemberMissing of D.
  const CheckResult check =
      CheckArchiveHolds(dir / "ARC.LZH", {logs[0], logs[1], logs[2], dir / "D.LOG"});
  EXPECT_FALSE(check.ok());
  EXPECT_EQ(check.error.kind, ArchiveErrorKind::kMemberDiffers);
  const ArchiveErrorKind kinds[] = {ArchiveErrorKind::kNone, ArchiveErrorKind::kMemberDiffers,
                                    ArchiveErrorKind::kMemberDiffers,
                                    ArchiveErrorKind::kMemberMissing};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(check.files[i].error.kind, kinds[i]) << i;

  // A packed byte damaged in the archive: A no longer checks good.
  std::string arc = Slurp(dir / "ARC.LZH");
  // The reader is opened on the intact archive just to learn where the first member's packed data
  // begin. Next() must succeed before span() is used as an offset into `arc`. A.LOG itself stays
  // unchanged on disk, so the failure below can come from the archive alone.
  ArchiveReader reader(dir / "ARC.LZH");
  MemberInfo first;
  ASSERT_TRUE(reader.Next(&first));
  arc[reader.span().data + 20] ^= 0x40;
  test::PutFile(dir / "ARC.LZH", arc);
  EXPECT_FALSE(CheckArchiveHolds(dir / "ARC.LZH", {logs[0]}).ok());
}

}  // namespace
}  // namespace zvk::lzh
