// SPDX-License-Identifier: GPL-3.0-or-later
// A log read from its file in pieces gives the bytes and the form of the
// same log converted whole, wherever the pieces end: a character, an
// ISO-2022-JP shift or a CR LF across the end of a piece, a part in another
// encoding after the first pieces, a reader kept from log to log.
#include "scan/LogBytes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/Encoded.h"
#include "support/TempDir.h"

namespace zvk {
namespace {

using test::Encoded;

struct ReadCase {
  const char* name;
  const char* encoding;     // of the log, as iconv names it
  std::string line;         // repeated, in `encoding`, with...
  std::string line_end;     // ...after each (nothing: one long line)
  std::string ascii_start;  // bytes before the lines
  std::string late;         // bytes put in once, a few pieces in (raw, in their own encoding)
  std::optional<TextEncoding> forced;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

// A few pieces of the reader's (256 KB), then a part of the lines, of a
// length no piece size divides.
std::string LogOf(const ReadCase& c) {
  std::string bytes = c.ascii_start;
  const std::string unit = Encoded(c.line + c.line_end, c.encoding);
  while (bytes.size() < 700'001) bytes += unit;
  if (!c.late.empty()) {
    bytes += c.late;
    while (bytes.size() < 1'000'003) bytes += unit;
  }
  return bytes;
}

const std::string kLine = "＞ダウンロードの準備をしてください。漢字 ABC 123 ";

std::vector<ReadCase> Cases() {
  const std::string utf8_line = "ダウンロード完了しました\r\n";
  const std::string cp932_line = Encoded("データ名：表計算\n", "CP932");
  const std::string ascii(1'300'000, 'a');
  return {
      {"Utf8CrLf", "UTF-8", kLine, "\r\n", "", "", {}},
      {"Utf8Lf", "UTF-8", kLine, "\n", "", "", {}},
      {"Utf8OneLine", "UTF-8", kLine, "", "", "", {}},
      {"Utf8Bom", "UTF-8", kLine, "\n", "\xEF\xBB\xBF", "", {}},
      {"EucJpCrLf", "EUC-JP", kLine, "\r\n", "", "", {}},
      {"EucJpOneLine", "EUC-JP", kLine, "", "", "", {}},
      {"Iso2022JpLf", "ISO-2022-JP", kLine, "\n", "", "", {}},
      // Pieces cut inside a line: the shift into kanji carries over.
      {"Iso2022JpOneLine", "ISO-2022-JP", kLine + "漢", "", "", "", {}},
      {"Cp932CrLf", "CP932", kLine, "\r\n", "", "", {}},
      {"Cp932Lf", "CP932", kLine, "\n", "", "", {}},
      {"Cp932Cr", "CP932", kLine, "\r", "", "", {}},
      // Pieces of ASCII alone before the form is known.
      {"AsciiThenUtf8CrLf", "UTF-8", kLine, "\r\n", ascii + "\r\n", "", {}},
      {"AsciiThenUtf8Lf", "UTF-8", kLine, "\n", ascii + "\n", "", {}},
      {"AsciiThenCp932", "CP932", kLine, "\r\n", ascii + "\r\n", "", {}},
      // Read again from the start, by line.
      {"Cp932WithAUtf8LineLate", "CP932", kLine, "\r\n", "", utf8_line, {}},
      {"Utf8WithACp932LineLate", "UTF-8", kLine, "\n", "", cp932_line, {}},
      {"Utf8ForcedOnCp932", "CP932", kLine, "\r\n", "", "", TextEncoding::kUtf8},
      {"EucJpForcedOnUtf8", "UTF-8", kLine, "\n", "", cp932_line, TextEncoding::kEucJp},
  };
}

class ReadInPieces : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadInPieces, GivesWhatTheWholeLogConvertedGives) {
  const ReadCase& c = GetParam();
  test::TempDir dir;
  const std::filesystem::path path = dir.path() / "a.log";
  const std::string bytes = LogOf(c);
  { std::ofstream(path, std::ios::binary) << bytes; }
  LogBytes whole(c.forced);
  whole.Take(bytes);
  LogBytes read(c.forced);
  ASSERT_TRUE(read.Read(path).ok());
  EXPECT_EQ(read.form(), whole.form());
  EXPECT_EQ(read.form().mixed, !c.late.empty() && !c.forced);  // read again by line
  ASSERT_EQ(read.bytes().size(), whole.bytes().size());
  EXPECT_TRUE(read.bytes() == whole.bytes());
}

INSTANTIATE_TEST_SUITE_P(Forms, ReadInPieces, testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// One reader, as the search run keeps it, over logs of every form in turn:
// each gives what a reader of its own gives.
TEST(LogBytesRead, OneReaderForLogsOfEveryForm) {
  test::TempDir dir;
  LogBytes kept;
  int n = 0;
  for (const ReadCase& c : Cases()) {
    if (c.forced) continue;
    const std::filesystem::path path = dir.path() / (std::to_string(n++) + ".log");
    const std::string bytes = LogOf(c);
    { std::ofstream(path, std::ios::binary) << bytes; }
    LogBytes own;
    own.Take(bytes);
    ASSERT_TRUE(kept.Read(path).ok()) << c.name;
    EXPECT_EQ(kept.form(), own.form()) << c.name;
    EXPECT_TRUE(kept.bytes() == own.bytes()) << c.name;
  }
  // An empty log after them all is empty.
  const std::filesystem::path empty = dir.path() / "empty.log";
  { std::ofstream(empty, std::ios::binary) << ""; }
  ASSERT_TRUE(kept.Read(empty).ok());
  EXPECT_TRUE(kept.bytes().empty());
  EXPECT_EQ(kept.form(), TextForm{});
}

}  // namespace
}  // namespace zvk
