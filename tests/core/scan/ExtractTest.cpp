// SPDX-License-Identifier: GPL-3.0-or-later
// The extractor around its records: where they land in the table, what the
// search frame shows, the exact boundaries of a download's window, the log
// reader, and logs shaped to make a careless search go quadratic.
#include "scan/Extractor.h"

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "common/Cp932.h"
#include "history/HistoryFind.h"
#include "history/HistoryTable.h"
#include "history/Statistics.h"
#include "scan/LineReading.h"
#include "scan/LogBytes.h"
#include "scan/LogMarkers.h"
#include "scan/ScanTexts.h"
#include "support/RecordingUserInterface.h"
#include "support/TempDir.h"

namespace zvk {
namespace {

constexpr std::u16string_view kStamp = u"98/05/21 23:10:05";
constexpr std::u16string_view kPrep = u"ダウンロードファイルを格納する準備をしてください";

// Lines joined and ended by CR LF, as a log holds them.
std::u16string Log(std::initializer_list<std::u16string_view> lines) {
  std::u16string text;
  for (std::u16string_view line : lines) {
    text += line;
    text += u"\r\n";
  }
  return text;
}

// The lines of a completed download after its preparation line.
std::u16string Transfer(std::u16string_view name) {
  return Log({u" 100バイトあります", u"ファイル名 (改行のみで終了)", u"：" + std::u16string(name),
              u"－ダウンロード開始－", u"－ダウンロード終了－", u"＞E"});
}

class RecordingDisplay : public ScanDisplay {
 public:
  std::vector<std::string> calls;
  void SetFrameCaption(std::u16string_view caption) override {
    calls.push_back("caption: " + ToUtf8(caption));
  }
  void SetLamp(ScanLamp lamp, bool lit) override {
    calls.push_back(std::string(lamp == ScanLamp::kSearching ? "searching" : "reading") +
                    (lit ? " on" : " off"));
  }
  void RecordAdded(int row, const FoundFields&) override {
    calls.push_back("record " + std::to_string(row));
  }
};

// The log as its file holds it.
std::string Bytes(std::u16string_view text) { return cp932::Encode(text).value(); }

std::u16string Row(const HistoryTable& table, int row) { return table.ClipText({row, 1, row, 8}); }

TEST(ExtractDownloadRecords, FieldsGoToTheColumnsTheMapGives) {
  const std::u16string text = Log({u">GO FABCD", u"LIB 3 ゲーム 総数 1 登録数 1", u"データ名：GAME",
                                   u"ID：QZX01234", kPrep}) +
                              Transfer(u"GAME.LZH");
  HistoryTable table;
  table.Columns().Assign(kFieldFileSize, 1);
  table.Columns().Assign(kFieldDate, 8);
  test::RecordingUserInterface ui;
  NullScanDisplay display;

  const ExtractResult result = ExtractDownloadRecords(Bytes(text), kStamp, table, ui, display);

  EXPECT_EQ(result.records_added, 1);
  EXPECT_EQ(table.RecordCount(), 1);
  EXPECT_EQ(Row(table, 1),
            u"100\tGAME\tFABCD\t3 ゲーム 総数 1 登録数 1\tQZX01234\t \tGAME.LZH\t98/05/21");
  EXPECT_EQ(table.Cell(1, 0), u" 1");
}

TEST(ExtractDownloadRecords, LampLitWhileSearchingAndOneRepaintPerRecord) {
  const std::u16string text =
      Log({u">GO FA", u"LIB 1 X 総数 1 登録数 1", u"データ名：A", u"ID：A1", kPrep}) +
      Transfer(u"A") + Log({u"データ名：B", u"ID：B1", kPrep}) + Transfer(u"B");
  HistoryTable table;
  table.SetRecordCount(1290);
  test::RecordingUserInterface ui;
  RecordingDisplay display;

  ExtractDownloadRecords(Bytes(text), kStamp, table, ui, display);

  EXPECT_EQ(display.calls,
            (std::vector<std::string>{"caption: 進行状況　", "searching on", "record 1291",
                                      "record 1292", "searching off"}));
  EXPECT_EQ(std::count(ui.calls.begin(), ui.calls.end(), "events"), 2);
  EXPECT_EQ(ui.calls.back(), "message: 注 意: " + ToUtf8(msg::kRecordLimit));
}

TEST(ExtractDownloadRecords, GridScrollsDownUntilTheNewRowIsInView) {
  const std::u16string text =
      Log({u">GO FA", u"LIB 1 X 総数 1 登録数 1", u"データ名：A", u"ID：A1", kPrep}) +
      Transfer(u"A");
  HistoryTable table;
  table.SetRowsInView(6.5);  // the header and rows top .. top + 4 fully in view
  table.SetRecordCount(20);
  test::RecordingUserInterface ui;
  NullScanDisplay display;

  ExtractDownloadRecords(Bytes(text), kStamp, table, ui, display);

  EXPECT_EQ(table.TopRow(), 17);
  EXPECT_TRUE(table.IsRowFullyVisible(21));
  EXPECT_FALSE(table.IsRowFullyVisible(16));
}

TEST(ExtractDownloadRecords, DiscardedRowIsReusedAndLeftWithEmptiedCells) {
  const std::u16string text = Log({u"データ名：A", u"ID：A1", kPrep}) + Transfer(u"A") +
                              Log({u"データ名：NO.ID", kPrep}) + Transfer(u"NO.ID");
  HistoryTable table;
  test::RecordingUserInterface ui;
  NullScanDisplay display;

  ExtractDownloadRecords(Bytes(text), kStamp, table, ui, display);

  EXPECT_EQ(table.RecordCount(), 1);
  // The row past the records: date, size and file name emptied, the rest one blank.
  EXPECT_EQ(Row(table, 2), u"\t \t \t \t \t \t\t");
  EXPECT_EQ(table.Cell(2, 0), u"");
}

TEST(ExtractDownloadRecords, FullTableWarnsOnlyWhenALogHasADownload) {
  HistoryTable table;
  table.SetRecordCount(1295);
  test::RecordingUserInterface ui;
  NullScanDisplay display;

  EXPECT_FALSE(ExtractDownloadRecords(Bytes(Log({u"ただの会話"})), kStamp, table, ui, display)
                   .record_limit_warned);
  EXPECT_TRUE(ui.calls.empty());

  const std::u16string text = Log({u"ID：A1", kPrep}) + Transfer(u"A");
  EXPECT_TRUE(ExtractDownloadRecords(Bytes(text), kStamp, table, ui, display).record_limit_warned);
  EXPECT_EQ(ui.calls,
            (std::vector<std::string>{"sound", "message: 注 意: " + ToUtf8(msg::kRecordLimit)}));
  EXPECT_EQ(table.RecordCount(), 1295);
  EXPECT_EQ(table.Cell(1296, 1), u"");
}

// Markers counted "at or before" the record end include one that starts
// right after the preparation text; a GO command must lie before it.
TEST(ExtractDownloadRecords, WindowBoundariesAtTheRecordEnd) {
  struct Case {
    std::u16string after_marker;  // on the preparation line, right after its text
    Field field;
    std::u16string expected;
  } cases[] = {
      {u"ID：AT.END", kFieldAuthorId, u"AT.END"},
      {u"LIB 9 END 総数 1 登録数 1", kFieldLibNo, u"9 END 総数 1 登録数 1"},
      {u"＞GO FLATE", kFieldForum, u"FEARLY"},
  };
  for (const Case& c : cases) {
    const std::u16string text = Log({u">GO FEARLY", u"LIB 1 X 総数 1 登録数 1", u"データ名：A",
                                     u"ID：A1", std::u16string(kPrep) + c.after_marker}) +
                                Transfer(u"A");
    HistoryTable table;
    test::RecordingUserInterface ui;
    NullScanDisplay display;
    ExtractDownloadRecords(Bytes(text), kStamp, table, ui, display);
    EXPECT_EQ(table.Cell(1, table.Columns().ColumnOfField(c.field)), c.expected)
        << ToUtf8(c.after_marker);
  }
}

TEST(ReadLogBytes, DecodedPiecesUpperCaseAsciiOnly) {
  test::TempDir dir;
  // "ａbc" with a full-width a (82 81), then CR LF and "データ" (83 66 81 5B 83 5E).
  std::ofstream(dir / "a.log", std::ios::binary) << "\x82\x81"
                                                    "bc\r\n\x83\x66\x81\x5b\x83\x5e";
  LogBytes bytes;
  ASSERT_TRUE(bytes.Read(dir / "a.log").ok());
  const extract::Log log(bytes.bytes());
  EXPECT_EQ(log.Decode(0, log.size()), u"ａBC\r\nデータ");

  EXPECT_EQ(bytes.Read(dir / "none.log").kind, ErrorKind::kFileNotFound);
}

// A gateway download is a record like any other in the history: the
// statistics count it under its forum, FTP, and the history search finds
// its host, typed in either case.
TEST(ExtractDownloadRecords, GatewayRecordIsCountedAndFoundInTheHistory) {
  const std::u16string text =
      Log({u"＞go ftp", u"ホスト名: ftp.example.ad.jp", u"データ名: lhx120.zip", kPrep}) +
      Transfer(u"lhx120.zip");
  HistoryTable table;
  SilentUserInterface ui;
  NullScanDisplay display;
  ASSERT_EQ(ExtractDownloadRecords(Bytes(text), kStamp, table, ui, display).records_added, 1);

  const DownloadStatistics stats = CountDownloads(table);
  EXPECT_EQ(stats.top_forums, (std::vector<ForumCount>{{u"FTP", 1}}));
  EXPECT_EQ(stats.forums_empty, 0);

  int last_hit = 0;
  EXPECT_EQ(FindInHistory(table, last_hit, u"ftp.example",
                          table.Columns().ColumnOfField(kFieldLibNo), false, ui),
            1);
}

// Logs shaped against the searches that reach beyond a download's window.
// Searched afresh per download each of these would read the text once per
// download and take minutes; with the cursors they take milliseconds.
TEST(ExtractDownloadRecords, StaysLinearOnAdversarialLogs) {
  {
    // One line packed with preparation markers: every one is a download,
    // all but the first without an ID of their own.
    std::u16string text = Log({u"ID：A1"});
    for (int i = 0; i < 200000; ++i) text += kPrep;
    text += u"\r\n" + Transfer(u"A");
    HistoryTable table;
    SilentUserInterface ui;
    NullScanDisplay display;
    EXPECT_EQ(ExtractDownloadRecords(Bytes(text), kStamp, table, ui, display).records_added, 1);
  }
  {
    // A library list heading that no selection ever follows, then downloads
    // far apart up to the record limit.
    std::u16string text = Log({u">GO FA", u"番号  ライブラリ名"});
    const std::u16string chatter = Log({u"こんにちは、今日もよろしくお願いします。"}) + u"\r\n";
    for (int i = 0; i < 1300; ++i) {
      for (int k = 0; k < 100; ++k) text += chatter;
      text += Log({u"データ名：A", u"ID：A1", kPrep}) + Transfer(u"A");
    }
    HistoryTable table;
    SilentUserInterface ui;
    NullScanDisplay display;
    const ExtractResult result = ExtractDownloadRecords(Bytes(text), kStamp, table, ui, display);
    EXPECT_EQ(result.records_added, 1292);
    EXPECT_EQ(table.Cell(1292, 4), u" ");
  }
  {
    // One GO command, then gateway downloads far apart, none after a path
    // line, among lines that start like one: the path lines before each
    // host are looked for from the GO command on.
    std::u16string text = Log({u"＞GO FTP"});
    const std::u16string chatter =
        Log({u"パス名 (改行のみルートディレクトリ  例: pub ) ", u"パス名 のことですが"});
    for (int i = 0; i < 1300; ++i) {
      for (int k = 0; k < 50; ++k) text += chatter;
      text += Log({u"ホスト名: FTP.EXAMPLE.AD.JP", u"データ名: A.ZIP", kPrep}) + Transfer(u"A");
    }
    HistoryTable table;
    SilentUserInterface ui;
    NullScanDisplay display;
    EXPECT_EQ(ExtractDownloadRecords(Bytes(text), kStamp, table, ui, display).records_added, 1292);
    EXPECT_EQ(table.Cell(1292, table.Columns().ColumnOfField(kFieldLibNo)), u"FTP.EXAMPLE.AD.JP");
  }
  {
    // Gateway downloads far apart in a log without a GO command: each looks
    // back for one.
    std::u16string text;
    const std::u16string chatter = Log({u"こんにちは、今日もよろしくお願いします。"});
    for (int i = 0; i < 1300; ++i) {
      for (int k = 0; k < 100; ++k) text += chatter;
      text += Log({u"ホスト名: H", u"データ名: A.ZIP", kPrep}) + Transfer(u"A");
    }
    HistoryTable table;
    SilentUserInterface ui;
    NullScanDisplay display;
    EXPECT_EQ(ExtractDownloadRecords(Bytes(text), kStamp, table, ui, display).records_added, 1292);
    EXPECT_EQ(table.Cell(1292, table.Columns().ColumnOfField(kFieldForum)), u"");
  }
  {
    // Gateway data names and preparation markers packed on one line under a
    // host line: only the first data name begins the line. (A data name
    // right after a marker would still be in that marker's window.)
    std::u16string text = Log({u"ホスト名: H"});
    for (int i = 0; i < 200000; ++i) text += u"データ名: A" + std::u16string(kPrep) + u" ";
    text += u"\r\n" + Transfer(u"A");
    HistoryTable table;
    SilentUserInterface ui;
    NullScanDisplay display;
    EXPECT_EQ(ExtractDownloadRecords(Bytes(text), kStamp, table, ui, display).records_added, 1);
  }
  {
    // A download without a forum whose window holds a long line full of the
    // direct command's labels, none of them beginning the line, and one
    // that does above it.
    std::u16string text = Log({u"フォーラム名：F"});
    std::u16string labels = u"Ｘ";
    for (int i = 0; i < 200000; ++i) labels += u"フォーラム名：ライブラリ番号：";
    text += Log({labels, u"ライブラリ名：L", u"データ名：A", u"ID：A1", kPrep}) + Transfer(u"A");
    HistoryTable table;
    SilentUserInterface ui;
    NullScanDisplay display;
    EXPECT_EQ(ExtractDownloadRecords(Bytes(text), kStamp, table, ui, display).records_added, 1);
    EXPECT_EQ(table.Cell(1, table.Columns().ColumnOfField(kFieldForum)), u"F");
    EXPECT_EQ(table.Cell(1, table.Columns().ColumnOfField(kFieldLibNo)), u" ");
  }
}

// The markers are looked for as bytes: each character must have exactly one
// code, or a log could hold the marker in bytes the search never looks for.
TEST(LogMarkers, EveryCharacterHasOneCode) {
  using namespace extract;
  for (const Word* word :
       {&kPreparation,     &kTransferStart,      &kTransferEnd,      &kDeleted,
        &kSizeSuffix,      &kFileNamePrompt,     &kAuthorId,         &kDataName,
        &kForumLabel,      &kLibraryNumberLabel, &kLibraryNameLabel, &kMenuNotices,
        &kMenuConferences, &kGoFullWidth,        &kGoAscii,          &kListNumber,
        &kListLibraryName, &kLibHeader,          &kLibTotal,         &kLibRegistered,
        &kPrompt,          &kCarriageReturn,     &kGatewayHost,      &kGatewayDataName,
        &kGatewayPath}) {
    EXPECT_GE(word->bytes(), word->chars()) << ToUtf8(word->text());
    for (const char16_t c : word->text()) {
      EXPECT_EQ(cp932::SourceCount(c), 1) << ToUtf8(word->text());
    }
  }
}

// "п" is 84 81: a line of them holds the bytes of "＞" (81 84) at every
// position but the character starts. The selection search and the prompt
// search of the second layout meet all of them; a check of each that walked
// back to the line's start would read the line once per candidate.
TEST(ExtractDownloadRecords, StaysLinearOnLongRunsOfLeadBytes) {
  const std::u16string run(2000000, u'п');
  const std::u16string text =
      Log({u">GO FA", u"番号  ライブラリ名", run, u"ID：A1", kPrep}) + Transfer(u"A");
  HistoryTable table;
  SilentUserInterface ui;
  NullScanDisplay display;
  EXPECT_EQ(ExtractDownloadRecords(Bytes(text), kStamp, table, ui, display).records_added, 1);
  EXPECT_EQ(table.Cell(1, table.Columns().ColumnOfField(kFieldAuthorId)), u"A1");
}

}  // namespace
}  // namespace zvk
