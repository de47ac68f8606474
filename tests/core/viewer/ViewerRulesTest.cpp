// SPDX-License-Identifier: GPL-3.0-or-later
// The viewer's rules without a window: where a window opens, its font from
// the settings, reading a log, which log a record opens, and starting the
// external viewer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <thread>

#include "common/CommonTexts.h"
#include "common/SettingKeys.h"
#include "common/Settings.h"
#include "common/Text.h"
#include "history/Columns.h"
#include "history/HistoryTable.h"
#include "support/FileBytes.h"
#include "support/RecordingUserInterface.h"
#include "support/TempDir.h"
#include "viewer/ExternalViewerStart.h"
#include "viewer/LogSheetFont.h"
#include "viewer/RecordLog.h"
#include "viewer/ViewerLog.h"
#include "viewer/ViewerPlacement.h"
#include "viewer/ViewerTexts.h"

namespace zvk {
namespace {

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A screen of 1,024 x 768 pixels at 96 DPI.
constexpr int kW = 15360;
constexpr int kH = 11520;
// The main window where it opens when nothing is stored.
constexpr TwipsRect kMainWindow{kW / 8, kH / 8, kW - kW / 4, kH - kH / 4};

TEST(ViewerPlacement, StoredPlaceOffsetByTheOpeningStepAndKeptOnScreen) {
  struct Case {
    const char* what;
    std::u16string left, top, width, height;
    int step;
    TwipsRect expected;
  };
  const std::vector<Case> cases = {
      {"nothing stored: from the main window, one step off, three quarters of the screen",
       u"",
       u"",
       u"",
       u"",
       1,
       {kW / 8 + 400, kH / 8 + 300, kW - kW / 4, kH - kH / 4}},
      {"nothing stored, third step",
       u"",
       u"",
       u"",
       u"",
       3,
       {kW / 8 + 1200, kH / 8 + 900, kW - kW / 4, kH - kH / 4}},
      {"an edge missing starts from the main window's alone",
       u" 1000",
       u"",
       u" 9000",
       u"",
       1,
       {1400, kH / 8 + 300, 9000, kH - kH / 4}},
      {"first opening is already one step off",
       u" 1000",
       u" 900",
       u" 9000",
       u" 7000",
       1,
       {1400, 1200, 9000, 7000}},
      {"fifth step", u" 1000", u" 900", u" 9000", u" 7000", 5, {3000, 2400, 9000, 7000}},
      {"left beyond a quarter of the screen goes to the edge",
       u" 3500",
       u" 900",
       u" 9000",
       u" 7000",
       1,
       {0, 1200, 9000, 7000}},
      {"exactly a quarter stays",
       u" 3440",
       u" 3540",
       u" 9000",
       u" 7000",
       1,
       {kW / 4, kH / 3, 9000, 7000}},
      {"top beyond a third of the screen goes to the edge",
       u" 0",
       u" 3600",
       u" 9000",
       u" 7000",
       1,
       {400, 0, 9000, 7000}},
      {"far off to the left and top: offset first, then the edge",
       u"-500",
       u"-310",
       u" 100",
       u" 100",
       1,
       {0, 0, 100, 100}},
      {"offset brings a negative place back on",
       u"-300",
       u"-200",
       u" 100",
       u" 100",
       1,
       {100, 100, 100, 100}},
      {"too wide and too high: the screen",
       u" 0",
       u" 0",
       u" 99999",
       u" 99999",
       2,
       {800, 600, kW, kH}},
      {"negative sizes: the screen", u" 0", u" 0", u"-1", u"-1", 3, {1200, 900, kW, kH}},
      {"only a leading number counts",
       u" 10abc",
       u"x",
       u"8000 ",
       u" 6000.4",
       1,
       {410, 300, 8000, 6000}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlaceViewerWindow(c.left, c.top, c.width, c.height, c.step, kW, kH, kMainWindow),
              c.expected)
        << c.what;
  }
}

TEST(ViewerPlacement, KeptInsideTheAreaForWindowsWithItsFrame) {
  // A panel of 600 twips along the bottom; a frame of 120 across and 450 down.
  const TwipsRect area{0, 0, kW, kH - 600};
  const FrameSize frame{120, 450};
  struct Case {
    const char* what;
    TwipsRect window;
    TwipsRect expected;
  };
  const Case cases[] = {
      {"inside stays", {1000, 900, 9000, 7000}, {1000, 900, 9000, 7000}},
      {"bottom and status bar below the area: moved up",
       {1000, 4000, 9000, 7000},
       {1000, kH - 600 - 7450, 9000, 7000}},
      {"right edge beyond: moved left", {9000, 900, 9000, 7000}, {kW - 9120, 900, 9000, 7000}},
      {"higher than the area: at its top, as high as it allows",
       {1000, 2000, 9000, kH},
       {1000, 0, 9000, kH - 600 - 450}},
      {"wider than the area", {500, 0, kW + 100, 100}, {0, 0, kW - 120, 100}},
      {"above and left of the area", {-700, -300, 9000, 7000}, {0, 0, 9000, 7000}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KeepInsideArea(c.window, frame, area), c.expected) << c.what;
  }
  // A panel along the top: the area starts below it.
  EXPECT_EQ(KeepInsideArea({0, 0, 100, 100}, frame, {300, 450, kW - 300, kH - 450}),
            (TwipsRect{300, 450, 100, 100}));
}

TEST(ViewerPlacement, CascadeRunsOneToFiveAndRoundAgain) {
  ViewerCascade cascade;
  std::vector<int> steps;
  for (int i = 0; i < 12; ++i) steps.push_back(cascade.Next());
  EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2}));
}

TEST(ViewerPlacement, WrittenAtCloseReadAtTheNextOpening) {
  test::TempDir dir;
  Settings settings(dir / "PELUMIRA.INI");
  ASSERT_TRUE(WriteViewerPlacement(settings, {1000, -20, 9000, 7000}).ok());
  const std::string file = test::Slurp(dir / "PELUMIRA.INI");
  EXPECT_NE(file.find("[DispLOG]\r\nLeft= 1000\r\nTop=-20\r\nWidth= 9000\r\nHeight= 7000\r\n"),
            std::string::npos)
      << file;
  const ViewerDesktop desktop{kW, kH, kMainWindow, {0, 0, kW, kH}, {}};
  EXPECT_EQ(ReadViewerPlacement(settings, 2, desktop).placed, (TwipsRect{1800, 580, 9000, 7000}));
  // The stored place lets the fifth cascade's status bar fall below the
  // panel at the bottom: the window moves up into the area.
  const ViewerDesktop with_panel{kW, kH, kMainWindow, {0, 0, kW, kH - 600}, {120, 450}};
  ASSERT_TRUE(WriteViewerPlacement(settings, {1000, 2000, 9000, 8000}).ok());
  const FittedPlacement fifth = ReadViewerPlacement(settings, 5, with_panel);
  EXPECT_EQ(fifth.placed, (TwipsRect{3000, kH - 600 - 8450, 9000, 8000}));
  // Left as it opened, it is saved where the rule put it, before the fit.
  EXPECT_EQ(fifth.stored, (TwipsRect{3000, 3500, 9000, 8000}));
  // The main window's placement is another record.
  EXPECT_EQ(settings.Read(setting::kLeft), u"");
}

// Stored on a larger (or unscaled) screen: the window opens cut to this
// one, and keeps the stored lengths to save while the user leaves them.
TEST(ViewerPlacement, LengthsBeyondTheScreenAreKeptUncut) {
  test::TempDir dir;
  Settings settings(dir / "PELUMIRA.INI");
  ASSERT_TRUE(WriteViewerPlacement(settings, {1000, 900, kW * 2, kH + 1}).ok());
  const ViewerDesktop desktop{kW, kH, kMainWindow, {0, 0, kW, kH - 600}, {120, 450}};
  const FittedPlacement opened = ReadViewerPlacement(settings, 1, desktop);
  EXPECT_EQ(opened.placed, (TwipsRect{0, 0, kW - 120, kH - 600 - 450}));
  EXPECT_EQ(opened.stored, (TwipsRect{1400, 1200, kW * 2, kH + 1}));
  // A negative length is no size to keep: the rule's stands.
  ASSERT_TRUE(WriteViewerPlacement(settings, {1000, 900, -5, 7000}).ok());
  EXPECT_EQ(ReadViewerPlacement(settings, 1, desktop).stored.width, kW);
}

TEST(LogSheetFont, EachStoredEntryCountsOnItsOwn) {
  test::TempDir dir;
  Settings settings(dir / "PELUMIRA.INI");
  const FontChoice defaults = DefaultLogFont();
  EXPECT_EQ(defaults.name, kMinchoFont);
  EXPECT_DOUBLE_EQ(defaults.size, 10.2);
  EXPECT_EQ(ApplyLogSheetFont(defaults, ReadLogSheetFont(settings)), defaults);

  ASSERT_TRUE(settings.Write(setting::kLogFontSize, u" 12.5").ok());
  ASSERT_TRUE(settings.Write(setting::kLogFontItalic, u"True").ok());
  ASSERT_TRUE(settings.Write(setting::kLogBkColor, u" 255").ok());
  // The history table's font is no concern of the viewer's.
  ASSERT_TRUE(settings.Write(setting::kFontName, u"ＭＳ Ｐゴシック").ok());
  const LogSheetFont stored = ReadLogSheetFont(settings);
  FontChoice expected = defaults;
  expected.size = 12.5;
  expected.italic = true;
  EXPECT_EQ(ApplyLogSheetFont(defaults, stored), expected);
  EXPECT_EQ(stored.back_color, 255);
  EXPECT_FALSE(stored.font.fore_color.has_value());

  // A size no font can take leaves the size as it was.
  ASSERT_TRUE(settings.Write(setting::kLogFontSize, u"abc").ok());
  EXPECT_FALSE(ReadLogSheetFont(settings).font.size.has_value());
}

TEST(LogSheetFont, FontCommandAndBackgroundColourWriteTheirEntries) {
  test::TempDir dir;
  Settings settings(dir / "PELUMIRA.INI");
  FontChoice font;
  font.name = u"IPAexGothic";
  font.size = 10.5;
  font.bold = true;
  font.underline = true;
  font.color = ColorNumber({0, 0, 128});
  ASSERT_TRUE(WriteLogSheetFont(settings, font).ok());
  ASSERT_TRUE(WriteLogSheetBackColor(settings, ColorNumber({255, 255, 0})).ok());
  EXPECT_EQ(settings.Read(setting::kLogFontName), u"IPAexGothic");
  EXPECT_EQ(settings.Read(setting::kLogFontSize), u"10.5");
  EXPECT_EQ(settings.Read(setting::kLogFontBold), u"True");
  EXPECT_EQ(settings.Read(setting::kLogFontItalic), u"False");
  EXPECT_EQ(settings.Read(setting::kLogFontUnderline), u"True");
  EXPECT_EQ(settings.Read(setting::kLogFontForeColor), u"8388608");
  EXPECT_EQ(settings.Read(setting::kLogBkColor), u"65535");
  FontChoice back = ApplyLogSheetFont(DefaultLogFont(), ReadLogSheetFont(settings));
  EXPECT_EQ(back, font);
}

// The text a viewer shows for `bytes`.
std::u16string Shown(std::string_view bytes) {
  std::u16string out(bytes.size(), u'#');
  out.resize(DecodeForDisplay(bytes, out.data()));
  return out;
}

TEST(ViewerLog, ReadsTheWholeLogAsTheTextAreaHoldsIt) {
  test::TempDir dir;
  // "ダウンロード終了", CR LF, an LF alone, a lead byte without its trail byte.
  const std::string bytes =
      "\x83\x5f\x83\x45\x83\x93\x83\x8d\x81\x5b\x83\x68\x8f\x49\x97\xb9\r\n"
      "a\nb\x83\r\n";
  WriteFile(dir / "a.log", bytes);
  test::RecordingUserInterface ui;
  const std::optional<ViewerLogBytes> log = LoadViewerLog(dir / "a.log", ui);
  ASSERT_TRUE(log);
  EXPECT_EQ(log->bytes, bytes);
  EXPECT_EQ(log->form, TextForm{});
  EXPECT_EQ(Shown(log->bytes), u"ダウンロード終了\na\nb\uFFFD\n");
  EXPECT_TRUE(ui.calls.empty());

  WriteFile(dir / "empty.log", "");
  const std::optional<ViewerLogBytes> empty = LoadViewerLog(dir / "empty.log", ui);
  ASSERT_TRUE(empty);
  EXPECT_EQ(Shown(empty->bytes), u"");
  EXPECT_EQ(ByteSizeText(empty->file_size), u" 0ﾊﾞｲﾄ");
}

// A converted log shows the text of its CP932 CR LF original; the size
// panel tells the file's own size and the encoding panel how it is written.
TEST(ViewerLog, AConvertedLogShowsTheTextOfItsOriginal) {
  test::TempDir dir;
  // "ダウンロード終了" in UTF-8 with LF line ends.
  const std::string utf8 =
      "\xe3\x83\x80\xe3\x82\xa6\xe3\x83\xb3\xe3\x83\xad\xe3\x83\xbc"
      "\xe3\x83\x89\xe7\xb5\x82\xe4\xba\x86\na\n";
  WriteFile(dir / "a.log", utf8);
  test::RecordingUserInterface ui;
  const std::optional<ViewerLogBytes> log = LoadViewerLog(dir / "a.log", ui);
  ASSERT_TRUE(log);
  EXPECT_EQ(log->bytes,
            "\x83\x5f\x83\x45\x83\x93\x83\x8d\x81\x5b\x83\x68\x8f\x49\x97\xb9\r\na\r\n");
  EXPECT_EQ(Shown(log->bytes), u"ダウンロード終了\na\n");
  EXPECT_EQ(ByteSizeText(log->file_size), u" 27ﾊﾞｲﾄ");
  EXPECT_EQ(EncodingPanelText(log->form), u"文字コード: UTF-8  改行: LF");
  EXPECT_EQ(EncodingPanelText(TextForm{}), u"文字コード: Shift-JIS");
}

// Only a CR LF pair is one line break in the text area; a lone CR or LF
// stays, and a byte that is no Shift-JIS shows as U+FFFD without taking a
// CR or LF with it.
TEST(ViewerLog, TheTextAsTheTextAreaHoldsIt) {
  struct Case {
    std::string_view bytes;
    std::u16string_view shown;
  };
  const Case cases[] = {
      // A lone CR ends its line as an LF does, one character as before.
      {"a\r\nb\rc\nd\r\r\n\r", u"a\nb\nc\nd\n\n\n"},
      {"\r\n\r\n\n", u"\n\n\n"},
      {"\n\r", u"\n\n"},
      {"\r", u"\n"},
      // A lead byte before the pair, and one at the very end.
      {"\x81\r\nx\x83", u"\uFFFD\nx\uFFFD"},
      // A lead byte whose trail byte cannot follow it, and "ダ" itself.
      {"\x83\xff\r\n\x83\x5f\r\n", u"\uFFFD\n\u30C0\n"},
      // Half-width katakana take one byte each.
      {"\xca\xde\xb2\xc4\r\n", u"ﾊﾞｲﾄ\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Shown(c.bytes), c.shown) << testing::PrintToString(c.bytes);
}

TEST(ViewerLog, AFailedReadIsToldWithTheSharedMessage) {
  test::TempDir dir;
  std::filesystem::create_directories(dir / "a directory.log");
  struct Case {
    std::filesystem::path path;
    std::u16string_view message;
  };
  const std::vector<Case> cases = {
      {dir / "missing.log", msg::kFileNotFound},
      {dir / "no such dir" / "a.log", msg::kFileNotFound},
      {dir / "a directory.log", msg::kFileInUse},
  };
  for (const Case& c : cases) {
    test::RecordingUserInterface ui;
    EXPECT_FALSE(LoadViewerLog(c.path, ui)) << c.path;
    ASSERT_EQ(ui.messages.size(), 1u) << c.path;
    EXPECT_EQ(ui.calls.front(), "sound");
    EXPECT_EQ(ui.messages[0].text, c.message) << c.path;
    EXPECT_EQ(ui.messages[0].title, msg::kTitleCaution);
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::kQuestion);
  }
}

TEST(ViewerLog, Panels) {
  EXPECT_EQ(ByteSizeText(12345), u" 12345ﾊﾞｲﾄ");
  EXPECT_EQ(LinePanelText(1, 300), u"1/300");
  EXPECT_EQ(LinePanelText(42, 1000), u"42/1000");
}

// A table with two records and the log list of a search directory.
struct RecordFixture {
  HistoryTable table;
  std::vector<LogFileEntry> logs = {
      {u"/logs/0520.log", u"/LOGS/0520.LOG26/05/20 21:03:00"},
      {u"/logs/a.log", u"/LOGS/A.LOG26/05/21 8:00:00"},
      {u"/logs/b.log", u"/LOGS/B.LOG26/05/21 23:59:00"},
  };
  RecordFixture() {
    SetDefaultColumns(table);
    Set(1, {u"26/05/21", u"TOOL.LZH の説明", u"FGAL", u" 12", u"ABC01234", u" ", u"TOOL.LZH",
            u"12345"});
    Set(2, {u"26/06/01", u"GAME", u"FGAME", u" 3", u"XYZ", u" ", u"G.LZH", u"1"});
    Set(3, {u" ", u"NODATE", u" ", u" ", u" ", u" ", u" ", u" "});
    table.SetRecordCount(3);
  }
  void Set(int row, const std::vector<std::u16string>& fields) {
    for (int f = 1; f <= kFieldCount; ++f) {
      table.SetCell(row, table.Columns().ColumnOfField(f), fields[f - 1]);
    }
  }
};

TEST(LogOfRecord, FirstListedLogCarryingTheDateWithTheClickedCellsText) {
  RecordFixture fx;
  const ColumnLayout& columns = fx.table.Columns();
  const int date = columns.ColumnOfField(kFieldDate);
  const int name = columns.ColumnOfField(kFieldDataName);
  const int file = columns.ColumnOfField(kFieldFileName);

  auto found = std::get<RecordLogFound>(LogOfRecord(fx.table, 1, file, fx.logs));
  EXPECT_EQ(found.path, u"/logs/a.log");  // a.log and b.log share the date; a.log sorts first
  EXPECT_EQ(found.column, file);
  EXPECT_EQ(found.find_text, u"TOOL.LZH");

  found = std::get<RecordLogFound>(LogOfRecord(fx.table, 1, date, fx.logs));
  EXPECT_EQ(found.column, name);
  EXPECT_EQ(found.find_text, u"TOOL.LZH の説明");

  EXPECT_TRUE(std::holds_alternative<RecordLogNotListed>(LogOfRecord(fx.table, 2, 3, fx.logs)));
  EXPECT_TRUE(std::holds_alternative<RecordLogNoDate>(LogOfRecord(fx.table, 3, 3, fx.logs)));
  EXPECT_TRUE(std::holds_alternative<RecordLogNoDate>(LogOfRecord(fx.table, 9, 3, fx.logs)));
}

TEST(LogOfRecord, FollowsTheColumnMap) {
  RecordFixture fx;
  // Date shown in column 5, data name in column 1.
  HistoryTable moved;
  ColumnLayout& columns = moved.Columns();
  columns.Assign(kFieldDate, 5);
  columns.Assign(kFieldRemarks, 1);
  columns.Assign(kFieldDataName, 6);
  columns.Assign(kFieldAuthorId, 2);
  for (int c = 1; c <= 8; ++c) {
    moved.SetCell(1, c, fx.table.Cell(1, fx.table.Columns().ColumnOfField(columns.FieldOf(c))));
  }
  moved.SetRecordCount(1);
  const auto found = std::get<RecordLogFound>(LogOfRecord(moved, 1, 5, fx.logs));
  EXPECT_EQ(found.path, u"/logs/a.log");
  EXPECT_EQ(found.column, 6);
  EXPECT_EQ(found.find_text, u"TOOL.LZH の説明");
}

// Several logs carry the record's date: the one that holds its text opens.
TEST(LogOfRecord, AmongTheLogsOfItsDateTheOneHoldingTheRecord) {
  constexpr const char* kMissing = "<missing>";
  constexpr const char* kDirectory = "<directory>";
  struct Log {
    const char* name;
    const char* date;
    const char* bytes;  // or kMissing, kDirectory
  };
  struct Case {
    const char* what;
    std::vector<Log> logs;  // in the list's order
    int field;              // the clicked field
    const char* opens;
  };
  const char* const kOther = "ID: QZX01234\r\nOTHER.LZH\r\n";
  const std::vector<Case> cases = {
      {"one holds it, in other letters",
       {{"a", "26/05/21", kOther}, {"b", "26/05/21", "get tool.lzh\r\n"}},
       kFieldFileName,
       "b"},
      {"none holds it: the first",
       {{"a", "26/05/21", kOther}, {"b", "26/05/21", kOther}},
       kFieldFileName,
       "a"},
      {"the first holding it wins",
       {{"a", "26/05/21", kOther}, {"b", "26/05/21", "TOOL.LZH"}, {"c", "26/05/21", "TOOL.LZH"}},
       kFieldFileName,
       "b"},
      {"unreadable ones are passed over",
       {{"a", "26/05/21", kMissing}, {"b", "26/05/21", kDirectory}, {"c", "26/05/21", "TOOL.LZH"}},
       kFieldFileName,
       "c"},
      {"none readable: the first",
       {{"a", "26/05/21", kMissing}, {"b", "26/05/21", kDirectory}},
       kFieldFileName,
       "a"},
      {"another day's log is never taken",
       {{"a", "26/05/20", "TOOL.LZH"}, {"b", "26/05/21", kOther}, {"c", "26/05/21", "TOOL.LZH"}},
       kFieldFileName,
       "c"},
      // The date cell looks for the data name; its "Ⅰ" has two codes, and
      // the log holds the one that is not Shift-JIS's first choice.
      {"the data name, a character with two codes",
       {{"a", "26/05/21", "TOOL.LZH"}, {"b", "26/05/21", "TOOL\xFA\x4A \x82\xCC"}},
       kFieldDate,
       "b"},
      // A byte pair whose second byte is "T" is no "T".
      {"no match inside a pair",
       {{"a", "26/05/21", kOther},
        {"b", "26/05/21", "\x83TOOL.LZH"},
        {"c", "26/05/21", "TOOL.LZH"}},
       kFieldFileName,
       "c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir dir;
    HistoryTable table;
    SetDefaultColumns(table);
    const std::vector<std::u16string> fields = {u"26/05/21", u"TOOLⅠ の", u"FGAL",     u" 12",
                                                u"ABC01234", u" ",        u"TOOL.LZH", u"12345"};
    for (int f = 1; f <= kFieldCount; ++f) {
      table.SetCell(1, table.Columns().ColumnOfField(f), fields[f - 1]);
    }
    table.SetRecordCount(1);
    std::vector<LogFileEntry> logs;
    for (const Log& log : c.logs) {
      const std::filesystem::path path = dir / (std::string(log.name) + ".log");
      if (log.bytes == kDirectory) {
        std::filesystem::create_directory(path);
      } else if (log.bytes != kMissing) {
        WriteFile(path, log.bytes);
      }
      logs.push_back(
          {FromPath(path), ToUpperAscii(FromPath(path)) + FromUtf8(log.date) + u" 9:00:00"});
    }
    const int clicked = table.Columns().ColumnOfField(c.field);
    const RecordLog found = LogOfRecord(table, 1, clicked, logs);
    ASSERT_TRUE(std::holds_alternative<RecordLogFound>(found));
    EXPECT_EQ(std::get<RecordLogFound>(found).path,
              FromPath(dir / (std::string(c.opens) + ".log")));
  }
}

class ScriptedLauncher : public ViewerLauncher {
 public:
  explicit ScriptedLauncher(int answer) : answer_(answer) {}
  int Start(const std::filesystem::path& program, const std::filesystem::path& log) override {
    started.emplace_back(program, log);
    return answer_;
  }
  std::vector<std::pair<std::filesystem::path, std::filesystem::path>> started;

 private:
  int answer_;
};

TEST(StartExternalViewer, AProgramThatCannotBeStartedIsToldOtherFailuresAreNot) {
  struct Case {
    int error;
    bool told;
  };
  for (const Case c : {Case{0, false}, Case{ENOENT, true}, Case{EACCES, true}, Case{ENOEXEC, true},
                       Case{EAGAIN, false}, Case{ENOMEM, false}}) {
    ScriptedLauncher launcher(c.error);
    test::RecordingUserInterface ui;
    EXPECT_EQ(StartExternalViewer(u"/opt/my viewer/view", "/logs/a b.log", launcher, ui),
              c.error == 0);
    ASSERT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(launcher.started[0].first, "/opt/my viewer/view");
    EXPECT_EQ(launcher.started[0].second, "/logs/a b.log");
    if (c.told) {
      ASSERT_EQ(ui.messages.size(), 1u) << c.error;
      EXPECT_EQ(ui.calls.front(), "sound");
      EXPECT_EQ(ui.messages[0].text, msg::kExternalViewerMissing);
      EXPECT_EQ(ui.messages[0].title, msg::kTitleCaution);
      EXPECT_EQ(ui.messages[0].icon, MessageIcon::kNone);
    } else {
      EXPECT_TRUE(ui.calls.empty()) << c.error;
    }
  }
}

TEST(SpawningViewerLauncher, StartsTheProgramWithThePathAsItsOneArgument) {
  test::TempDir dir;
  const std::filesystem::path program = dir / "my viewer";
  const std::filesystem::path out = dir / "args.txt";
  WriteFile(program, "#!/bin/sh\nfor a in \"$@\"; do echo \"[$a]\"; done > \"" + out.string() +
                         ".tmp\"\nmv \"" + out.string() + ".tmp\" \"" + out.string() + "\"\n");
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  SpawningViewerLauncher launcher;
  ASSERT_EQ(launcher.Start(program, dir / "a log; $(x).log"), 0);
  for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(test::Slurp(out), "[" + (dir / "a log; $(x).log").string() + "]\n");

  EXPECT_EQ(launcher.Start(dir / "missing", dir / "a.log"), ENOENT);
  EXPECT_EQ(launcher.Start("", dir / "a.log"), ENOENT);
  WriteFile(dir / "not a program", "text");
  EXPECT_NE(launcher.Start(dir / "not a program", dir / "a.log"), 0);
}

}  // namespace
}  // namespace zvk
