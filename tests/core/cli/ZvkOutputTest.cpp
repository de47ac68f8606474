// SPDX-License-Identifier: GPL-3.0-or-later
// What zvk prints of text that came from files: escaped so that it never
// drives the terminal, valid JSON, and the reasons it gives for files it
// could not read.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <sstream>

#include <gtest/gtest.h>

#include "cli/CliTexts.h"
#include "cli/FileFailures.h"
#include "cli/Json.h"
#include "cli/TerminalText.h"
#include "cli/Zvk.h"
#include "common/CommonTexts.h"
#include "common/FileIo.h"
#include "common/Text.h"
#include "support/ArchiveFiles.h"
#include "support/LzhCraft.h"
#include "support/TempDir.h"

namespace zvk {
namespace {

// Whether `bytes` holds a control character: a C0 byte but TAB and LF, DEL,
// or a C1 character in UTF-8 (C2 80 to C2 9F).
bool HoldsRawControl(std::string_view bytes, bool tab_and_lf_allowed) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (tab_and_lf_allowed && (b == '\t' || b == '\n')) continue;
    if (b < 0x20 || b == 0x7F) return true;
    if (b == 0xC2 && i + 1 < bytes.size() && static_cast<unsigned char>(bytes[i + 1]) <= 0x9F)
      return true;
  }
  return false;
}

// Every character U+0000 to U+00FF, a surrogate pair and a lone surrogate.
std::u16string EveryLatin1Character() {
  std::u16string text;
  for (char16_t c = 0; c < 0x100; ++c) text += c;
  return text + u"\U0001F600" + char16_t{0xD800} + u"x";
}

TEST(ZvkTerminalText, ControlCharactersAreShownEscaped) {
  struct Case {
    std::u16string text;
    std::string shown;
  } cases[] = {
      {u"", ""},
      {u"TOOL10.LZH", "TOOL10.LZH"},
      {u"ＡＢＣＤフォーラム", "ＡＢＣＤフォーラム"},
      {u"a\x1b]2;pwned\x07z", "a\\x1b]2;pwned\\x07z"},  // sets the terminal's title
      {u"\x1b[2J\x1b[H", "\\x1b[2J\\x1b[H"},            // clears the screen
      {std::u16string(u"nul\0in", 6), "nul\\x00in"},
      {u"tab\tin", "tab\\tin"},
      {u"line\nend", "line\\nend"},
      {u"cr\rlf\r\n", "cr\\rlf\\r\\n"},
      {u"\x7f del", "\\x7f del"},
      {u"c1 \x80 \x9b \x9f", "c1 \\x80 \\x9b \\x9f"},  // U+009B is CSI on some terminals
      {u"\xa0\xa5", "\u00a0\u00a5"},                   // no control: as it is
      {u"a\\x1b", "a\\\\x1b"},                         // a backslash is doubled: unambiguous
      {u"\\\\", "\\\\\\\\"},
      {u"\U0001F600", "\U0001F600"},
      {std::u16string{u'a', char16_t{0xDC00}, u'b'}, "a\uFFFDb"},  // never invalid UTF-8
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(cli::TerminalText(c.text), c.shown);
  }
  const std::string all = cli::TerminalText(EveryLatin1Character());
  EXPECT_FALSE(HoldsRawControl(all, false)) << all;
  EXPECT_EQ(cli::TerminalPath(std::filesystem::path("/tmp/a\x1b\x07.LOG")), "/tmp/a\\x1b\\x07.LOG");
}

TEST(ZvkTerminalText, BytesMeantToBeAsciiShowTheOthersAsHex) {
  EXPECT_EQ(cli::TerminalBytes("-lh5-"), "-lh5-");
  EXPECT_EQ(cli::TerminalBytes("-\x1b[J-"), "-\\x1b[J-");
  EXPECT_EQ(cli::TerminalBytes("\x9b\xff\\\t"), "\\x9b\\xff\\\\\\t");
}

TEST(ZvkTerminalText, AMessageKeepsItsLineBreaksOnly) {
  EXPECT_EQ(cli::TerminalMessage(u"履歴「/x\x1b]2;t\x07」\n読めません\r\n\t"),
            "履歴「/x\\x1b]2;t\\x07」\n読めません\\r\n\\t");
  EXPECT_FALSE(HoldsRawControl(cli::TerminalMessage(EveryLatin1Character()), true));
}

TEST(ZvkJson, StringsEscapeEveryControlCharacter) {
  struct Case {
    std::u16string text;
    std::string quoted;
  } cases[] = {
      {u"plain", R"("plain")"},
      {u"q\"b\\", R"("q\"b\\")"},
      {u"\t\n\r", R"("\t\n\r")"},
      {u"a\x1b]2;t\x07", R"("a\u001b]2;t\u0007")"},
      {std::u16string(u"\0", 1), R"("\u0000")"},
      {u"\x7f\x80\x9b\x9f\xa0", "\"\\u007f\\u0080\\u009b\\u009f\u00a0\""},
      {u"ＡＢ\U0001F600", "\"ＡＢ\U0001F600\""},
      {std::u16string{char16_t{0xD800}}, "\"\uFFFD\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quoted);
    EXPECT_EQ(json::Quote(c.text), c.quoted);
  }
  EXPECT_FALSE(HoldsRawControl(json::Quote(EveryLatin1Character()), false));
}

// zvk extract's error for each way a log cannot be read: it names the log
// and says why; ENOTDIR and ELOOP are not "file not found".
TEST(ZvkFileFailures, ExtractNamesTheLogAndTheRightReason) {
  test::TempDir dir;
  const auto file = dir / "file.LOG";
  {
    FILE* f = std::fopen(file.c_str(), "w");
    std::fclose(f);
  }
  ASSERT_EQ(::symlink("loop2", (dir / "loop1").c_str()), 0);
  ASSERT_EQ(::symlink("loop1", (dir / "loop2").c_str()), 0);
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  std::filesystem::create_directory(dir / "dir.LOG");
  struct Case {
    std::filesystem::path log;
    std::u16string_view reason;
  } cases[] = {
      {dir / "none.LOG", msg::kFileNotFound},
      {dir / "gone" / "none.LOG", msg::kFileNotFound},
      {file / "x.LOG", msg::kNotDirectoryOnPath},
      {dir / "loop1", msg::kTooManyLinks},
      {dir / "loop1" / "x.LOG", msg::kTooManyLinks},
      {dir / "dir.LOG", msg::kIsDirectory},
      {dir / "fifo", msg::kNotRegularFile},
      {dir / std::string(300, 'n'), msg::kPathTooLong},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.log.string());
    std::ostringstream out, err;
    EXPECT_EQ(cli::Run({"extract", c.log.string(), file.string()}, out, err), cli::kExitFailure);
    EXPECT_EQ(err.str(), c.log.string() + ": 注意: " + ToUtf8(c.reason) + "\n");
    EXPECT_EQ(out.str(), "");
  }
  EXPECT_EQ(cli::FailureReason(cli::OutOfMemory(file)), msg::kTooLargeForMemory);
  EXPECT_EQ(cli::FailureReason(FileStatus::FromErrno(EIO, file)), msg::kDeviceIo);
}

// A link member named with a title sequence: listed and told as not
// extracted, its name escaped both times; a member's method id is bytes
// of the archive too.
TEST(ZvkLzh, MemberNamesAreShownEscaped) {
  test::TempDir dir;
  test::CraftMember link;
  link.method = "-lhd-";
  link.name = "l\x1b]2;pwned\x07|target";
  link.unix_mode = 0120777;
  test::CraftMember method;  // a method id that clears the screen
  method.method = "-\x1b[J-";
  method.name = "M.LOG";
  method.data = "x";
  test::PutFile(dir / "in.lzh", test::CraftArchive({link, method}));
  std::filesystem::create_directory(dir / "out");
  {
    std::ostringstream out, err;
    cli::Run({"lzh", "l", (dir / "in.lzh").string()}, out, err);
    EXPECT_EQ(out.str().substr(0, out.str().find('\t')), "l\\x1b]2;pwned\\x07|target") << out.str();
    EXPECT_NE(out.str().find("\t-\\x1b[J-\t"), std::string::npos) << out.str();
    EXPECT_FALSE(HoldsRawControl(out.str(), true)) << out.str();
  }
  std::ostringstream out, err;
  cli::Run({"lzh", "e", (dir / "in.lzh").string(), (dir / "out").string()}, out, err);
  EXPECT_NE(err.str().find("): l\\x1b]2;pwned\\x07|target\n"), std::string::npos) << err.str();
  EXPECT_FALSE(HoldsRawControl(err.str(), true)) << err.str();
}

}  // namespace
}  // namespace zvk
