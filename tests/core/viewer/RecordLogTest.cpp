// SPDX-License-Identifier: GPL-3.0-or-later
// Which log a record opens and where: the log whose downloads give the
// record, among the logs of its date and the members of the archives, and
// the record's text selected in that download's own stretch.
#include <gtest/gtest.h>
#include <utime.h>

#include <ctime>
#include <fstream>

#include "archive/ArchiveWriter.h"
#include "common/Cp932.h"
#include "common/Text.h"
#include "history/Columns.h"
#include "history/HistoryTable.h"
#include "support/TempDir.h"
#include "viewer/RecordLog.h"
#include "viewer/ViewerLog.h"

namespace zvk {
namespace {

// A library list naming two files, as the service showed it.
const char16_t kListing[] =
    u"＞3\n"
    u"LIB 3  画像・グラフィックス    総数  188  登録数    2\n"
    u"番号  登録日    バイト数  データ名        ID        タイトル\n"
    u" 188  96/06/02    254310  SAKURA.GIF      QZV02468  桜の写真\n"
    u" 187  96/06/01     63488  GLVIEW.LZH      QZU13579  画像ローダ\n"
    u"番号 (E:終了)\n";

// One download as the service printed it.
std::u16string Download(std::u16string_view name, std::u16string_view id, std::u16string_view size,
                        std::u16string_view saved_as) {
  std::u16string text = u"＞188\n\nデータ名：";
  text += name;
  text += u"\nID：";
  text += id;
  text +=
      u"\nタイトル：説明\n\n処理 (1:ダウンロード  E:終了)\n＞1\n"
      u"プロトコル (1:XMODEM  2:BPLUS  E:終了)\n：2\n"
      u"ダウンロードファイルを格納する準備をしてください(BPLUS)\n";
  text += size;
  text += u"バイトあります\nファイル名 (改行のみで終了)\n：";
  text += saved_as;
  text += u"\n－ダウンロード開始－\n－ダウンロード終了－\n番号 (E:終了)\n";
  return text;
}

// CP932 with CR LF, as the terminal program wrote it.
std::string LogBytesOf(std::u16string_view text) {
  std::u16string crlf;
  for (const char16_t c : text) {
    if (c == u'\n') crlf += u'\r';
    crlf += c;
  }
  return cp932::Encode(crlf).value();
}

// The 1-based line of the nth line of `text` that starts with `start`.
int LineStarting(std::u16string_view text, std::u16string_view start, int nth = 1) {
  int line = 1;
  int seen = 0;
  for (std::size_t at = 0; at < text.size(); ++line) {
    if (text.substr(at).starts_with(start) && ++seen == nth) return line;
    const std::size_t end = text.find(u'\n', at);
    if (end == std::u16string_view::npos) break;
    at = end + 1;
  }
  return 0;
}

// A log written at 21:03 local time of 1996-06-12 (its stamp's date).
std::filesystem::path WriteLog(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
  std::tm local{};
  local.tm_year = 96;
  local.tm_mon = 5;
  local.tm_mday = 12;
  local.tm_hour = 21;
  local.tm_min = 3;
  local.tm_isdst = -1;
  const std::time_t time = std::mktime(&local);
  const utimbuf times{time, time};
  ::utime(path.c_str(), &times);
  return path;
}

LogFileEntry Listed(const std::filesystem::path& path) {
  return {FromPath(path), ToUpperAscii(FromPath(path)) + u"96/06/12 21:03:00"};
}

struct Record {
  std::u16string name, id, size, saved_as;
};

void FillRecord(HistoryTable& table, const Record& record) {
  const ColumnLayout& columns = table.Columns();
  for (int column = 1; column <= kFieldCount; ++column) table.SetCell(1, column, u" ");
  table.SetCell(1, columns.ColumnOfField(kFieldDate), u"96/06/12");
  table.SetCell(1, columns.ColumnOfField(kFieldDataName), record.name);
  table.SetCell(1, columns.ColumnOfField(kFieldAuthorId), record.id);
  table.SetCell(1, columns.ColumnOfField(kFieldFileSize), record.size);
  table.SetCell(1, columns.ColumnOfField(kFieldFileName), record.saved_as);
  table.SetCell(1, columns.ColumnOfField(kFieldRemarks), u"the user's note");
  table.SetRecordCount(1);
}

const Record kSakura{u"SAKURA.GIF", u"QZV02468", u"254310", u"SAKURA1.GIF"};
const Record kGlview{u"GLVIEW.LZH", u"QZU13579", u"63488", u"GLVIEW.LZH"};
const Record kDirsort{u"DIRSORT.LZH", u"QZY05678", u"8811", u"DIRSORT.LZH"};

class RecordLogOfDay : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(logs_);
    // 0612A only lists the files; 0612B downloads two of them; 0612C one.
    a_text_ =
        std::u16string(kListing) + u" 12  96/05/30      8811  DIRSORT.LZH     QZY05678  整列\n";
    b_text_ = std::u16string(kListing) +
              Download(kSakura.name, kSakura.id, kSakura.size, kSakura.saved_as) +
              Download(kGlview.name, kGlview.id, u" " + kGlview.size, kGlview.saved_as);
    c_text_ = u"DL DIRSORT.LZH\n" +
              Download(kDirsort.name, kDirsort.id, u"  " + kDirsort.size, kDirsort.saved_as);
    a_ = WriteLog(logs_ / "0612A.LOG", LogBytesOf(a_text_));
    b_ = WriteLog(logs_ / "0612B.LOG", LogBytesOf(b_text_));
    c_ = WriteLog(logs_ / "0612C.LOG", LogBytesOf(c_text_));
  }
  std::u16string SearchPath() const { return FromPath(logs_) + u"/*.LOG"; }

  test::TempDir dir_;
  std::filesystem::path logs_ = dir_ / "logs";
  std::u16string a_text_, b_text_, c_text_;
  std::filesystem::path a_, b_, c_;
};

TEST_F(RecordLogOfDay, TheLogWhoseDownloadGivesTheRecordAndTheLineOfTheClickedField) {
  const std::vector<LogFileEntry> listed = {Listed(a_), Listed(b_), Listed(c_)};
  struct Case {
    const char* what;
    Record record;
    int field;
    std::filesystem::path log;
    std::u16string line_start;  // the selected line starts so
    int nth = 1;                // that many such lines from the top
  };
  const Case cases[] = {
      {"listed in A, downloaded in C", kDirsort, kFieldDataName, c_, u"データ名："},
      {"the DL date: the data name", kDirsort, kFieldDate, c_, u"データ名："},
      {"the ID: its ID line", kSakura, kFieldAuthorId, b_, u"ID："},
      {"the size: its size line, not the list's", kSakura, kFieldFileSize, b_, u"254310"},
      {"a size printed right-aligned", kGlview, kFieldFileSize, b_, u" 63488"},
      {"the saved-as name: below the preparation", kGlview, kFieldFileName, b_, u"：GLVIEW", 1},
      {"the second download's data name, not the list's nor the saved-as line", kGlview,
       kFieldDataName, b_, u"データ名：", 2},
      {"the second download's ID", kGlview, kFieldAuthorId, b_, u"ID：", 2},
  };
  for (const Case& c : cases) {
    HistoryTable table;
    FillRecord(table, c.record);
    const RecordLog log =
        LogOfRecord(table, 1, table.Columns().ColumnOfField(c.field), listed, SearchPath());
    ASSERT_TRUE(std::holds_alternative<RecordLogFound>(log)) << c.what;
    const auto& found = std::get<RecordLogFound>(log);
    EXPECT_EQ(found.path, FromPath(c.log)) << c.what;
    EXPECT_TRUE(found.by_record) << c.what;
    const std::u16string& text = c.log == b_ ? b_text_ : c_text_;
    const int expected = LineStarting(text, c.line_start, c.nth);
    EXPECT_EQ(found.line, expected) << c.what;
    ASSERT_TRUE(found.selection) << c.what;
  }
}

TEST_F(RecordLogOfDay, PackedMembersBesideAPlainLogOfTheDate) {
  // B and C packed into ARC96.LZH; A, of the same date, stays.
  const auto packed_b = WriteLog(dir_ / "0612B.LOG", LogBytesOf(b_text_));
  const auto packed_c = WriteLog(dir_ / "0612C.LOG", LogBytesOf(c_text_));
  std::filesystem::remove(b_);
  std::filesystem::remove(c_);
  ASSERT_TRUE(lzh::AddToArchive(logs_ / "ARC96.LZH", {packed_b, packed_c}).ok());
  const std::vector<LogFileEntry> listed = {Listed(a_)};
  struct Case {
    Record record;
    const char* member;
  };
  for (const Case& c :
       {Case{kSakura, "0612B.LOG"}, Case{kGlview, "0612B.LOG"}, Case{kDirsort, "0612C.LOG"}}) {
    HistoryTable table;
    FillRecord(table, c.record);
    const RecordLog log =
        LogOfRecord(table, 1, table.Columns().ColumnOfField(kFieldDataName), listed, SearchPath());
    ASSERT_TRUE(std::holds_alternative<RecordLogFound>(log));
    const auto& found = std::get<RecordLogFound>(log);
    ASSERT_TRUE(found.member) << c.member;
    EXPECT_EQ(found.member->member, FromUtf8(c.member));
    EXPECT_EQ(found.member->archive, FromPath(logs_ / "ARC96.LZH"));
    EXPECT_TRUE(found.path.empty());
    EXPECT_GT(found.line, 1);
  }
}

TEST_F(RecordLogOfDay, WithoutALogGivingTheRecordTheTextDecides) {
  const std::vector<LogFileEntry> listed = {Listed(a_), Listed(b_), Listed(c_)};
  // A corrected cell: no log gives the record; the first log holding the
  // data name opens, at its first occurrence from the top (A's list line).
  HistoryTable table;
  Record corrected = kDirsort;
  corrected.id = u"QZY99999";
  FillRecord(table, corrected);
  auto found = std::get<RecordLogFound>(
      LogOfRecord(table, 1, table.Columns().ColumnOfField(kFieldDataName), listed));
  EXPECT_FALSE(found.by_record);
  EXPECT_EQ(found.path, FromPath(a_));
  EXPECT_EQ(found.line, LineStarting(a_text_, u" 12"));

  // No log holds the text: the first of the date, nothing selected.
  FillRecord(table, {u"NONE.LZH", u"QZY05678", u"1", u"NONE.LZH"});
  found = std::get<RecordLogFound>(
      LogOfRecord(table, 1, table.Columns().ColumnOfField(kFieldDataName), listed));
  EXPECT_EQ(found.path, FromPath(a_));
  EXPECT_FALSE(found.selection);
  EXPECT_EQ(found.line, 0);
}

TEST(RecordLog, AnInvalidByteInTheLogMatchesTheTablesMark) {
  // The data name holds a byte that is no Shift-JIS: the table keeps 〓,
  // the viewer shows U+FFFD; the record still opens its own download there.
  test::TempDir dir;
  std::string bytes = LogBytesOf(Download(u"AB@.LZH", u"QZY05678", u"  8811", u"AB.LZH"));
  const std::size_t at = bytes.find("AB@");
  bytes[at + 2] = '\xFF';
  const auto path = WriteLog(dir / "0612.LOG", bytes);
  HistoryTable table;
  FillRecord(table, {u"AB〓.LZH", u"QZY05678", u"8811", u"AB.LZH"});
  const auto found = std::get<RecordLogFound>(
      LogOfRecord(table, 1, table.Columns().ColumnOfField(kFieldDataName), {Listed(path)}));
  EXPECT_TRUE(found.by_record);
  ASSERT_TRUE(found.selection);
  EXPECT_EQ(found.line, 3);  // ＞188, an empty line, データ名：AB?.LZH
}

TEST(RecordLog, PlaceOfTextPrefersTheFieldsSideOfThePreparationLine) {
  // Lines: 1 "X", 2 "X", 3 preparation, 4 "X", 5 end; either way the
  // line right below is nearer than the one above.
  const std::string bytes = "X\r\nX\r\nPREP\r\nX\r\nEND\r\n";
  const DownloadStretch stretch{3, 6, 12, bytes.size()};
  struct Case {
    NearSide side;
    std::optional<DownloadStretch> stretch;
    int line;
  };
  for (const Case& c :
       {Case{NearSide::kAbove, stretch, 2}, Case{NearSide::kBelow, stretch, 4},
        Case{NearSide::kEither, stretch, 4}, Case{NearSide::kAbove, std::nullopt, 1},
        Case{NearSide::kBelow, DownloadStretch{3, 6, 12, 12}, 2}}) {
    const auto place = PlaceOfText(bytes, u"x", c.stretch, c.side);
    ASSERT_TRUE(place);
    EXPECT_EQ(place->line, c.line);
  }
  // Outside the stretch only: the first from the top.
  const auto place = PlaceOfText(bytes, u"X", DownloadStretch{6, 6, 12, 12}, NearSide::kAbove);
  ASSERT_TRUE(place);
  EXPECT_EQ(place->line, 1);
  EXPECT_FALSE(PlaceOfText(bytes, u"Y", stretch, NearSide::kAbove));
}

}  // namespace
}  // namespace zvk
