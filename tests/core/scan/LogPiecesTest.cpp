// SPDX-License-Identifier: GPL-3.0-or-later
// A log searched in pieces gives the answer of the whole log searched at
// once, wherever the pieces end: an occurrence across the end of a piece is
// found, bytes that only look like one across it are not.
#include "scan/LogPieces.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "scan/LogBytes.h"
#include "scan/TextSearch.h"
#include "support/Encoded.h"
#include "support/TempDir.h"

namespace zvk {
namespace {

using test::Encoded;

bool WholeHolds(const std::filesystem::path& path, const TextSearch& search) {
  LogBytes log;
  EXPECT_TRUE(log.Read(path).ok());
  return search.FoundIn(log.bytes());
}

struct PieceCase {
  const char* name;
  const char* encoding;  // as iconv names it
  std::string filler;    // repeated around the text looked for
  std::string line_end;  // after each filler, or nothing: one long line
};

void PrintTo(const PieceCase& c, std::ostream* os) { *os << c.name; }

class SearchedInPieces : public testing::TestWithParam<PieceCase> {};

// The text looked for stands at each place around the ends of the first
// pieces (a piece of 20,000 bytes ends near there), and once a byte later
// than a character start, where it must not be found.
TEST_P(SearchedInPieces, FindsWhatTheWholeLogHolds) {
  const PieceCase& c = GetParam();
  // Its blanks are where a piece of one long line may end.
  const std::string needle = "ダウンロード  完了";
  const TextSearch search(u"ダウンロード  完了");
  test::TempDir dir;
  const std::filesystem::path path = dir.path() / "a.log";
  constexpr std::size_t kPiece = 20000;
  LogPieces pieces(std::nullopt, kPiece);
  // Each part encoded alone ends in ASCII, so parts join into one text.
  const std::string unit = Encoded(c.filler + c.line_end, c.encoding);
  const std::string hit = Encoded(needle, c.encoding);
  int checked = 0;
  for (std::size_t boundary : {kPiece, 2 * kPiece}) {
    for (std::size_t at = boundary - 48; at < boundary + 16; at += 3) {
      std::string bytes;
      while (bytes.size() + unit.size() <= at) bytes += unit;
      bytes.append(at - bytes.size(), ' ');  // so that the hit moves a byte at a time
      bytes += hit;
      while (bytes.size() < 3 * kPiece) bytes += unit;
      { std::ofstream(path, std::ios::binary) << bytes; }
      bool found = false;
      ASSERT_TRUE(pieces.Holds(path, search, found).ok());
      EXPECT_TRUE(found) << c.name << " at " << at;
      EXPECT_EQ(found, WholeHolds(path, search)) << c.name << " at " << at;
      ++checked;
    }
  }
  EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, SearchedInPieces,
    testing::Values(PieceCase{"Cp932Lines", "CP932", "漢字の行です ", "\r\n"},
                    PieceCase{"Cp932OneLine", "CP932", "漢字  ", ""},
                    PieceCase{"Cp932KanjiRuns", "CP932", "亜亜亜亜亜亜亜亜亜 ", ""},
                    PieceCase{"Cp932Cr", "CP932", "漢字の行です", "\r"},
                    PieceCase{"Utf8Lf", "UTF-8", "漢字の行です", "\n"},
                    PieceCase{"Utf8OneLine", "UTF-8", "漢字  ", ""},
                    PieceCase{"EucJpLf", "EUC-JP", "漢字の行です", "\n"},
                    PieceCase{"Iso2022JpLf", "ISO-2022-JP", "漢字の行です", "\n"},
                    PieceCase{"Iso2022JpOneLine", "ISO-2022-JP", "漢字  ", ""}),
    [](const testing::TestParamInfo<PieceCase>& info) { return info.param.name; });

// Bytes of the text looked for that stand one byte after a character start
// across the end of a piece (the trail byte of the character before makes
// up its first byte) are no occurrence, in pieces as whole.
TEST(SearchedInPiecesTraps, TrailBytesAcrossTheEndFakeNothing) {
  test::TempDir dir;
  const std::filesystem::path path = dir.path() / "a.log";
  // 「ア」 is 83 41; 「ャ」 is 83 83; after the lead 83 of 「ャ」, 83 41 reads as
  // a pair that is not there.
  const TextSearch search(u"アア");
  LogPieces pieces(std::nullopt, 20000);
  for (std::size_t at = 19980; at < 20020; ++at) {
    std::string bytes(at, 'x');
    bytes += "\x83\x83\x41\x83\x41";  // ャ A ア: no アア
    bytes += std::string(30000, 'y');
    bytes[100] = static_cast<char>(0x82);  // Japanese from the start: judged CP932
    bytes[101] = static_cast<char>(0xA0);
    { std::ofstream(path, std::ios::binary) << bytes; }
    bool found = true;
    ASSERT_TRUE(pieces.Holds(path, search, found).ok());
    EXPECT_EQ(found, WholeHolds(path, search)) << at;
    EXPECT_FALSE(found) << at;
  }
}

// A CP932 log with a UTF-8 part well after its first piece is read again by
// line: a text of the UTF-8 part is found, as in the whole log.
TEST(SearchedInPiecesMixed, APartInAnotherEncodingLaterIsReadByLine) {
  test::TempDir dir;
  const std::filesystem::path path = dir.path() / "a.log";
  std::string bytes;
  while (bytes.size() < 70000) bytes += Encoded("ダウンロードの行です\r\n", "CP932");
  bytes += "ファイル名：ゲーム\r\n";  // UTF-8
  for (int i = 0; i < 100; ++i) bytes += Encoded("あとの行です\r\n", "CP932");
  { std::ofstream(path, std::ios::binary) << bytes; }
  LogPieces pieces(std::nullopt, 20000);
  for (const std::u16string_view text : {u"ファイル名：ゲーム", u"あとの行", u"ゲーム\r\nあと"}) {
    const TextSearch search(text);
    bool found = false;
    ASSERT_TRUE(pieces.Holds(path, search, found).ok());
    EXPECT_TRUE(found);
    EXPECT_EQ(found, WholeHolds(path, search));
  }
}

TEST(SearchedInPiecesFiles, ADirectoryIsRefusedAsLogBytesRefusesIt) {
  test::TempDir dir;
  LogPieces pieces;
  bool found = true;
  const FileStatus status = pieces.Holds(dir.path(), TextSearch(u"a"), found);
  LogBytes whole;
  const FileStatus whole_status = whole.Read(dir.path());
  EXPECT_FALSE(status.ok());
  EXPECT_EQ(status.kind, whole_status.kind);
  EXPECT_EQ(status.sys_errno, whole_status.sys_errno);
  EXPECT_FALSE(found);
}

}  // namespace
}  // namespace zvk
