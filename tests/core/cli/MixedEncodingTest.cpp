// SPDX-License-Identifier: GPL-3.0-or-later
// Logs whose parts are in different encodings (tests/fixtures/mixed, made by
// scripts/make-mixed-fixtures.py): each part is read in its own, so the
// records, the search hits and the viewer's text are those of the same log
// written all in CP932.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/Zvk.h"
#include "common/Cp932.h"
#include "common/TextEncoding.h"
#include "history/HistoryTable.h"
#include "scan/Extractor.h"
#include "scan/LogBytes.h"
#include "support/ExtractTranscript.h"
#include "support/FileBytes.h"
#include "support/RecordingUserInterface.h"
#include "support/TempDir.h"
#include "viewer/ViewerLog.h"

namespace zvk {
namespace {

namespace fs = std::filesystem;

std::string Transcript(std::string_view bytes) {
  HistoryTable table;
  test::ExtractTranscript transcript(table);
  ExtractDownloadRecords(bytes, u"98/05/21 23:10:05", table, transcript, transcript);
  return transcript.text();
}

int Records(const std::string& transcript) {
  int count = 0;
  for (std::size_t at = transcript.find("\"fields\""); at != std::string::npos;
       at = transcript.find("\"fields\"", at + 1)) {
    ++count;
  }
  return count;
}

fs::path Fixture(const std::string& name) { return fs::path(ZVK_FIXTURES_DIR) / "mixed" / name; }

struct MixedLog {
  const char* name;
  TextEncoding detected;  // what the log's start says
};

// The first part's download, then the second's: TWO's two, MENU's one.
const MixedLog kMixedLogs[] = {
    {"utf8_then_cp932", TextEncoding::kCp932},       {"long_utf8_then_cp932", TextEncoding::kUtf8},
    {"bom_then_cp932", TextEncoding::kUtf8Bom},      {"cp932_then_utf8", TextEncoding::kCp932},
    {"long_cp932_then_utf8", TextEncoding::kCp932},  {"jis_part_then_cp932", TextEncoding::kCp932},
    {"one_jis_line_in_cp932", TextEncoding::kCp932},
};

TEST(MixedEncodings, EachPartIsReadInItsOwn) {
  LogBytes log;
  test::RecordingUserInterface ui;
  for (const MixedLog& c : kMixedLogs) {
    SCOPED_TRACE(c.name);
    const std::string cp932 = test::Slurp(Fixture(std::string(c.name) + ".cp932"));
    const std::string expected = Transcript(cp932);
    ASSERT_EQ(Records(expected), 3);

    // Extraction and the string search read through LogBytes.
    ASSERT_TRUE(log.Read(Fixture(std::string(c.name) + ".dat")).ok());
    EXPECT_EQ(log.form(), (TextForm{c.detected, LineEnd::kCrLf, true}));
    EXPECT_EQ(cp932::Decode(log.bytes()), cp932::Decode(cp932));
    EXPECT_EQ(Transcript(log.bytes()), expected);

    // The viewer the same bytes.
    const std::optional<ViewerLogBytes> viewed =
        LoadViewerLog(Fixture(std::string(c.name) + ".dat"), ui);
    ASSERT_TRUE(viewed);
    EXPECT_EQ(viewed->bytes, log.bytes());
    EXPECT_EQ(viewed->form, log.form());

    // Each part alone is of one encoding and read as it is.
    const Cp932CrLfText alone = AsCp932CrLf(cp932);
    EXPECT_TRUE(alone.form.IsCp932CrLf());
    EXPECT_EQ(alone.bytes, cp932);
  }
}

// zvk grep finds a text of each part.
TEST(MixedEncodings, ZvkGrepFindsEachPart) {
  test::TempDir dir;
  for (const MixedLog& c : kMixedLogs) {
    fs::copy_file(Fixture(std::string(c.name) + ".dat"), dir / (std::string(c.name) + ".LOG"));
  }
  const std::string pattern = (dir / "*.LOG").string();
  for (const char* text : {"桜の写真", "書庫操作ツール"}) {
    std::ostringstream out, err;
    EXPECT_EQ(cli::Run({"grep", text, pattern}, out, err), cli::kExitOk) << text;
    for (const MixedLog& c : kMixedLogs) {
      EXPECT_NE(out.str().find((dir / (std::string(c.name) + ".LOG")).string() + "\n"),
                std::string::npos)
          << text << " in " << c.name;
    }
  }
}

// A CP932 log that holds what a part of another encoding starts with is not
// taken for mixed when its line is CP932: VT100 escapes, and E3 xx xx E3
// (ゅう before a kanji of the second level) as two kana of UTF-8 would be.
TEST(MixedEncodings, OneEncodingWithLookAlikesIsNotMixed) {
  struct Case {
    std::string bytes;
    TextForm form;
  };
  const Case cases[] = {
      {"\x1b[31m\x88\xea\x1b[0m \x1b(B\r\n", {TextEncoding::kCp932, LineEnd::kCrLf}},
      {"\x82\xb5\x82\xe3\x82\xa4\xe3\x40\r\n\x83\x81\x81\x5b\x83\x8b\r\n",
       {TextEncoding::kCp932, LineEnd::kCrLf}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DetectTextForm(c.bytes), c.form) << testing::PrintToString(c.bytes);
  }
}

// A line that decodes in no encoding keeps the text's own; a UTF-8 line
// that is valid CP932 too (an even count of kana) is UTF-8 in a mixed text.
TEST(MixedEncodings, LineEncodings) {
  struct Case {
    std::string_view line;
    TextEncoding text;
    TextEncoding expected;
  };
  const Case cases[] = {
      {"plain\r\n", TextEncoding::kCp932, TextEncoding::kCp932},
      {"plain\r\n", TextEncoding::kUtf8, TextEncoding::kUtf8},
      {"\xe3\x81\x82\xe3\x81\x84\r\n", TextEncoding::kCp932, TextEncoding::kUtf8},  // あい
      {"\xe3\x81\x82\r\n", TextEncoding::kUtf8Bom, TextEncoding::kUtf8Bom},
      {"\x82\xa0\x82\xa2\r\n", TextEncoding::kUtf8, TextEncoding::kCp932},
      {"\x1b$B$\"\x1b(B\r\n", TextEncoding::kCp932, TextEncoding::kIso2022Jp},
      {"\x1b[0m\r\n", TextEncoding::kCp932, TextEncoding::kCp932},
      {"\xa4\xa2\r\n", TextEncoding::kEucJp, TextEncoding::kEucJp},
      {"\x82\xa0\r\n", TextEncoding::kEucJp, TextEncoding::kCp932},
      {"\xff\xfe\r\n", TextEncoding::kUtf8, TextEncoding::kUtf8},
      {"\xc3\xa9\r\n", TextEncoding::kCp932, TextEncoding::kCp932},  // ﾃｩ, or é
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LineEncoding(c.line, c.text), c.expected)
        << testing::PrintToString(std::string(c.line));
  }
}

}  // namespace
}  // namespace zvk
