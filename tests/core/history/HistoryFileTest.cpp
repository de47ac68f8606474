// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/HistoryFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "common/Cp932.h"
#include "common/FileIo.h"
#include "common/SettingKeys.h"
#include "common/Settings.h"
#include "common/Text.h"
#include "history/HistoryTable.h"
#include "history/HistoryTexts.h"
#include "support/FileBytes.h"
#include "support/RecordingUserInterface.h"
#include "support/TempDir.h"

namespace zvk {
namespace {

namespace fs = std::filesystem;

using test::Slurp;

// History files are stored as CP932; decoding them lets tests compare with plain UTF-16 literals.
std::u16string SlurpText(const fs::path& p) { return cp932::Decode(Slurp(p)); }

fs::path Fixture(const char* name) { return fs::path(ZVK_FIXTURES_DIR) / name; }

// Parts not given stay empty, which is how a short record line reads. At most eight may be given,
// as the copy doesn't check the length of the target.
RecordTexts Texts(std::initializer_list<std::u16string> parts) {
  RecordTexts texts;
  std::copy(parts.begin(), parts.end(), texts.begin());
  return texts;
}

// Leaves out column 0, the row number; column c lands at index c - 1, so the result compares
// directly with a RecordTexts from the parser.
RecordTexts RowOf(const HistoryTable& table, int row) {
  RecordTexts texts;
  for (int c = 1; c <= 8; ++c) texts[c - 1] = table.Cell(row, c);
  return texts;
}

// n TAB-style record lines whose first cell is the record's number.
std::u16string NumberedRecords(int n) {
  std::u16string text;
  for (int i = 1; i <= n; ++i) {
    // Each line has eight parts between seven tabs and none of them is empty, so neither loading
    // nor the conversion changes a cell and a save can give back the same text.
    text += u"\"" + FromUtf8(std::to_string(i)) + u"\tデータ\tＦ\tLIB 1\tID\t \tA.LZH\t 10\"\r\n";
  }
  return text;
}

TEST(DetectHistoryStyle, TheCharacterAfterTheFirstQuotedTextDecides) {
  struct Case {
    std::u16string line;
    SaveStyle style;
  } cases[] = {
      {u"\"96/05/12\",\"データ\",\"\"", SaveStyle::kCsv},
      {u"\"\",\"データ\"", SaveStyle::kCsv},  // first field empty
      {u"\"96/05/12\tデータ\t\"", SaveStyle::kTab},
      {u"\"\tデータ\tＦ\"", SaveStyle::kTab},  // first cell empty
      {u"\"\"", SaveStyle::kTab},
      {u"\"96/05/12\" ,\"x\"", SaveStyle::kTab},  // only a comma right after counts
      {u"", SaveStyle::kTab},
      {u"\"", SaveStyle::kTab},
      {u"a,b", SaveStyle::kCsv},  // no quote: the second character
      {u"ab,c", SaveStyle::kTab},
  };
  // An empty line, a lone quote and an empty quoted text have no character at that place and count
  // as TAB style.
  for (const auto& c : cases) EXPECT_EQ(DetectHistoryStyle(c.line), c.style) << ToUtf8(c.line);
}

TEST(ParseHistoryText, TabLinesSplitIntoEightColumns) {
  const std::u16string text =
      u"\"a\tb\tc\"\r\n"                      // fewer parts: the rest empty
      u"\r\n"                                 // a blank line is no record
      u"\"1\t2\t3\t4\t5\t6\t7\t8\t9\t10\"\n"  // parts past the eighth dropped; LF ends a line
      u"\"\"\r\n"
      u"\"x\ty\" trailing junk, \"z\"";  // after the closing quote: skipped
  // Five lines give four records. The blank line is skipped, but a line with an empty pair of
  // quotes is a record with eight empty cells.
  const std::vector<RecordTexts> expected = {
      Texts({u"a", u"b", u"c"}),
      Texts({u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8"}),
      Texts({}),
      Texts({u"x", u"y"}),
  };
  EXPECT_EQ(ParseHistoryText(text, SaveStyle::kTab), expected);
}

TEST(ParseHistoryText, CsvLinesTakeTheFirstEightItems) {
  const std::u16string text =
      u"\"a\",\"b,c\",\"\"\r\n"
      u"\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\"\r\n"
      u"\"tab\tinside\",\"\U0001F600\"";  // what a cell cannot hold is made safe
  // A comma inside the quotes belongs to the item. A tab becomes a blank, since it would split the
  // cell in the TAB layout, and a character outside CP932 becomes 〓, so that the file can be
  // written.
  const std::vector<RecordTexts> expected = {
      Texts({u"a", u"b,c", u""}),
      Texts({u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8"}),
      Texts({u"tab inside", u"〓"}),
  };
  EXPECT_EQ(ParseHistoryText(text, SaveStyle::kCsv), expected);
}

TEST(RecordLine, BothLayouts) {
  const RecordTexts texts = Texts({u"96/05/12", u"", u"Ｆ", u"LIB 1", u"ID", u" ", u"A.LZH", u"9"});
  EXPECT_EQ(RecordLine(texts, SaveStyle::kTab), u"\"96/05/12\t\tＦ\tLIB 1\tID\t \tA.LZH\t9\"");
  EXPECT_EQ(RecordLine(texts, SaveStyle::kCsv),
            u"\"96/05/12\",\"\",\"Ｆ\",\"LIB 1\",\"ID\",\" \",\"A.LZH\",\"9\"");
  for (SaveStyle style : {SaveStyle::kTab, SaveStyle::kCsv}) {
    // What is written must parse back to the same eight texts, the empty second one and the single
    // blank in the sixth included.
    EXPECT_EQ(ParseHistoryText(RecordLine(texts, style), style).front(), texts);
    // A record of empty cells must still tell its style. As CSV it starts with an empty quoted
    // text and a comma; as TAB it is seven tabs in one pair of quotes with nothing after them.
    EXPECT_EQ(DetectHistoryStyle(RecordLine(Texts({}), style)), style);
  }
}

TEST(HistoryTitle, NamesTheCurrentFile) {
  EXPECT_EQ(HistoryTitle(kMainHistoryFile), u"ダウンロード履歴  /logdata.zvk");
}

// Runs loads and saves against a real directory, with the settings file beside the save directory.
// Settings start out empty, so a load also converts old histories unless the test calls
// MarkConverted first.
class HistoryFileTest : public ::testing::Test {
 protected:
  // The save directory has to exist before a test writes into it, since neither loading nor saving
  // creates it. dir_ must stay the first member because save_dir_ and settings_ are built from it.
  HistoryFileTest() : settings_(dir_ / "PELUMIRA.INI") { fs::create_directory(save_dir_); }

  fs::path MainFile() const { return save_dir_ / "logdata.zvk"; }
  void WriteMain(std::u16string_view text) { ASSERT_TRUE(WriteTextFile(MainFile(), text).ok()); }
  void CopyFixture(const char* name) { fs::copy_file(Fixture(name), MainFile()); }
  // Without this a load turns empty cells into single blanks, and tests that expect empty cells
  // would fail.
  void MarkConverted() { ASSERT_TRUE(WriteHistoryConverted(settings_).ok()); }

  FileStatus Load() { return LoadHistoryFile(table_, state_, save_dir_, settings_, ui_); }
  // Each save gets a new SettingsWriter, so a failure kept by one save can't show up in the next.
  FileStatus Save(SaveStyle style) {
    SettingsWriter writes(settings_);
    return SaveHistoryFile(table_, state_, save_dir_, style, writes, ui_);
  }

  test::TempDir dir_;
  fs::path save_dir_ = dir_ / "save";
  Settings settings_;
  HistoryTable table_;
  // Carries what the table has no room for from a load to the next save: the name of the current
  // file and the records past the last row.
  HistoryFileState state_;
  // Keeps every call in order as text, besides the last title and the messages, so tests can check
  // both what was shown and when.
  test::RecordingUserInterface ui_;
};

TEST_F(HistoryFileTest, LoadsATabFileWithUnevenLines) {
  MarkConverted();
  CopyFixture("logdata_tab_uneven_parts.zvk");
  ASSERT_TRUE(Load().ok());
  ASSERT_EQ(table_.RecordCount(), 4);
  // The number in column 0 is written with a blank before it.
  EXPECT_EQ(table_.Cell(1, 0), u" 1");
  EXPECT_EQ(table_.Cell(4, 0), u" 4");
  EXPECT_EQ(RowOf(table_, 1), Texts({u"96/05/12", u"ゲームのデータ", u"ＰＣゲームフォーラム",
                                     u"LIB 3", u"ABC01234", u"新作", u"GAME.LZH", u"123456"}));
  EXPECT_EQ(RowOf(table_, 2), Texts({u"96/05/13", u"短い行", u"ＭＩＤＩフォーラム"}));
  EXPECT_EQ(RowOf(table_, 3).back(), u"999");  // the ninth and tenth parts dropped
  EXPECT_EQ(RowOf(table_, 4),
            Texts({u"", u"最初が空", u"Ｆ２", u"LIB 2", u"", u"", u"EMPTY.TXT", u"10"}));
  // The row after the last record must stay empty.
  EXPECT_EQ(table_.Cell(5, 1), u"");
  EXPECT_EQ(ui_.title, u"ダウンロード履歴  /logdata.zvk");
  EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(HistoryFileTest, LoadsACsvFileWhoseFirstFieldIsEmpty) {
  MarkConverted();
  CopyFixture("logdata_csv_first_field_empty.zvk");
  ASSERT_TRUE(Load().ok());
  ASSERT_EQ(table_.RecordCount(), 3);
  // The first line starts with an empty pair of quotes, so this also shows that the style is found
  // when the first field has no text.
  EXPECT_EQ(RowOf(table_, 1), Texts({u"", u"データ名", u"フォーラム名,カンマ入り", u"LIB 5",
                                     u"ID0001", u"", u"FILE.LZH", u"2048"}));
  EXPECT_EQ(RowOf(table_, 2), Texts({u"96/06/01", u"項目が少ない", u"Ｆ"}));
  EXPECT_EQ(RowOf(table_, 3)[7], u"4096");
}

TEST_F(HistoryFileTest, OldHistoriesAreConvertedUntilChangeWin32IsOk) {
  CopyFixture("logdata_csv_first_field_empty.zvk");
  ASSERT_TRUE(Load().ok());
  // The conversion fills every empty cell of a record with one blank, also the cells for which the
  // line had no item.
  EXPECT_EQ(RowOf(table_, 2),
            Texts({u"96/06/01", u"項目が少ない", u"Ｆ", u" ", u" ", u" ", u" ", u" "}));
  EXPECT_EQ(table_.Cell(1, 1), u" ");
  EXPECT_EQ(table_.Cell(4, 1), u"");  // rows past the records stay empty

  // The conversion changed only the table, not the file. With the setting marked, a load of the
  // same file into a new table therefore finds the empty cells again.
  settings_.Write(setting::kChangeWin32, u"OK,");
  HistoryTable again;
  ASSERT_TRUE(LoadHistoryFile(again, state_, save_dir_, settings_, ui_).ok());
  EXPECT_EQ(again.Cell(1, 1), u"");
  EXPECT_EQ(again.Cell(2, 4), u"");
}

// The phases the splash window shows, in order, with the conversion.
TEST_F(HistoryFileTest, ReportsPhasesAndProgressInOrder) {
  // The settings are not marked as converted, so the conversion phase runs. Forty records put its
  // halfway report at row 20.
  WriteMain(NumberedRecords(40));
  ASSERT_TRUE(Load().ok());
  const std::vector<std::string> expected_order = {
      "phase: 履歴Ｄａｔａ読込中．．．",
      "progress shown",
      "events",
      "progress 0",
      "events",  // after the scroll
      "progress 0",
      "phase: Win31 履歴を Win95 に変換中です．．",
      "events",
      "progress 50",  // row 20 of 40
      "progress 100",
      "title: ダウンロード履歴  /logdata.zvk",
  };
  // Loading progress between "progress 0" and the scroll's "events" is an
  // estimate; only the fixed points are checked, in order.
  auto it = ui_.calls.begin();
  // Each search starts after the previous match, so the repeated "events" and "progress 0" entries
  // need calls of their own. Other calls may stand in between.
  for (const std::string& call : expected_order) {
    it = std::find(it, ui_.calls.end(), call);
    ASSERT_NE(it, ui_.calls.end()) << "missing or out of order: " << call;
    ++it;
  }
  for (const std::string& call : ui_.calls) {
    // "progress shown" has the same prefix but no number, and std::stoi would throw on it. The
    // prefix is nine characters long, so substr(9) turns "progress 50" into "50".
    if (call.starts_with("progress ") && call != "progress shown") {
      const int percent = std::stoi(call.substr(9));
      EXPECT_TRUE(percent >= 0 && percent <= 100) << call;
    }
  }
}

TEST_F(HistoryFileTest, MissingFileOrDirectoryLeavesTheTableEmpty) {
  struct Case {
    const char* what;
    fs::path save_dir;
    int error_number;
  } cases[] = {
      {"no history file", save_dir_, 53},
      {"no save directory", dir_ / "gone", 76},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HistoryTable table;
    test::RecordingUserInterface ui;
    // An old name is put in first, so the check below can tell that the load replaced it.
    state_.current_file = u"/old.DLO";
    const FileStatus status = LoadHistoryFile(table, state_, c.save_dir, settings_, ui);
    EXPECT_EQ(status.ClassicErrorNumber(), c.error_number);
    EXPECT_EQ(table.RecordCount(), 0);
    EXPECT_EQ(state_.current_file, kMainHistoryFile);  // set even when the load fails
    EXPECT_TRUE(ui.title.empty());
    EXPECT_TRUE(ui.messages.empty());
    // The settings are not marked as converted here, so it is the failed load alone that keeps the
    // conversion from being announced.
    EXPECT_EQ(
        std::count(ui.calls.begin(), ui.calls.end(), "phase: Win31 履歴を Win95 に変換中です．．"),
        0);
  }
}

TEST_F(HistoryFileTest, EmptyFileIsAnEmptyHistory) {
  // A file without records is a success and sets the title, whereas a missing file is an error and
  // leaves the title empty.
  WriteMain(u"");
  EXPECT_TRUE(Load().ok());
  EXPECT_EQ(table_.RecordCount(), 0);
  EXPECT_TRUE(ui_.messages.empty());
  EXPECT_EQ(ui_.title, u"ダウンロード履歴  /logdata.zvk");
}

TEST_F(HistoryFileTest, ScrollsToTheNewestRecords) {
  MarkConverted();
  struct Case {
    int records;
    double rows_in_view;
    int top_row;
  } cases[] = {
      {1, 20.0, 1},                         // all fit
      {17, 20.0, 1},                        // 20 - 2 > 17
      {18, 20.0, 3},                        // 18 - (20 - 5)
      {100, 20.0, 85},    {100, 20.5, 85},  // 84.5 rounds away from zero
      {100, 20.3, 85},                      // 84.7
      {100, 20.7, 84},                      // 84.3
      {1300, 30.0, 1275}, {3, 4.0, 4},      // a tiny view shows the last record at its top
  };
  // When the records number at least the rows in view minus 2, the top row is the record count
  // minus (rows - 5), rounded. For 1300 records and 30 rows that is 1300 - 25 = 1275; for 100
  // records and 20.7 rows it is 84.3, so 84. With fewer records the view starts at row 1.
  for (const auto& c : cases) {
    WriteMain(NumberedRecords(c.records));
    HistoryTable table;
    // The load works out the top row from this height, so it has to be set before.
    table.SetRowsInView(c.rows_in_view);
    table.SetTopRow(50);  // must move, also back to 1
    test::RecordingUserInterface ui;
    ASSERT_TRUE(LoadHistoryFile(table, state_, save_dir_, settings_, ui).ok());
    EXPECT_EQ(table.TopRow(), c.top_row) << c.records << " records, " << c.rows_in_view;
  }
}

TEST_F(HistoryFileTest, RecordsPastTheTableAreKeptAndWrittenBack) {
  MarkConverted();
  // Five records more than the 1300 the table holds.
  const std::u16string original = NumberedRecords(1305);
  WriteMain(original);
  ASSERT_TRUE(Load().ok());
  EXPECT_EQ(table_.RecordCount(), kMaxRecords);
  EXPECT_EQ(table_.Cell(1300, 0), u" 1300");
  EXPECT_EQ(table_.Cell(1300, 1), u"1300");
  // The surplus starts right after the last record in the table and keeps the file's order; the
  // save depends on both to append it behind the table's rows.
  ASSERT_EQ(state_.surplus.size(), 5u);
  EXPECT_EQ(state_.surplus.front()[0], u"1301");
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].title, u"注意");
  EXPECT_EQ(ui_.messages[0].icon, MessageIcon::kQuestion);
  EXPECT_EQ(ui_.messages[0].buttons, MessageButtons::kOk);
  // The message gives the number of records in the file, the number the table can take and the
  // command with which the user can split the history.
  EXPECT_NE(ui_.messages[0].text.find(u"1305"), std::u16string::npos);
  EXPECT_NE(ui_.messages[0].text.find(u"1300"), std::u16string::npos);
  EXPECT_NE(ui_.messages[0].text.find(u"履歴の分割保存"), std::u16string::npos);

  ASSERT_TRUE(Save(SaveStyle::kTab).ok());
  // Comparing the whole text shows that the surplus is written after row 1300, in order and
  // without loss. Saving only the table would cut the user's file down to 1300 records.
  EXPECT_EQ(SlurpText(MainFile()), original);
}

// Both layouts carry every cell through a save and a load, whichever
// layout the file had before; the next load tells the new one.
TEST_F(HistoryFileTest, SavedInOneStyleLoadsBackInTheOther) {
  MarkConverted();
  CopyFixture("logdata_tab_uneven_parts.zvk");
  ASSERT_TRUE(Load().ok());
  // The fixture is in TAB style, so the CSV save changes the layout of the file and the second
  // save changes it back. table_ is loaded only once and stays the measure for both rounds.
  for (SaveStyle style : {SaveStyle::kCsv, SaveStyle::kTab}) {
    SCOPED_TRACE(ToUtf8(SaveStyleText(style)));
    ASSERT_TRUE(Save(style).ok());
    EXPECT_EQ(settings_.Read(setting::kSaveStyle), SaveStyleText(style));
    EXPECT_EQ(ReadSaveStyleSetting(settings_), style);
    // The lines below are views into this string, so it has to be a named variable that outlives
    // them.
    const std::u16string text = SlurpText(MainFile());
    const std::vector<std::u16string_view> lines = SplitLines(text);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(DetectHistoryStyle(lines.front()), style);
    // Lines count from 0 and table rows from 1, so lines[1] is row 2, the one with missing parts.
    EXPECT_EQ(lines[1], RecordLine(RowOf(table_, 2), style));
    if (style == SaveStyle::kTab) {
      // A TAB line is the clipboard text of the row, columns 1 to 8, within one pair of quotes.
      EXPECT_EQ(lines[3], u"\"" + table_.ClipText({4, 1, 4, 8}) + u"\"");
    }
    // The last record gets a line end too.
    EXPECT_TRUE(text.ends_with(u"\"\r\n"));

    HistoryTable again;
    HistoryFileState state;
    ASSERT_TRUE(LoadHistoryFile(again, state, save_dir_, settings_, ui_).ok());
    ASSERT_EQ(again.RecordCount(), table_.RecordCount());
    for (int r = 1; r <= table_.RecordCount(); ++r) EXPECT_EQ(RowOf(again, r), RowOf(table_, r));
  }
}

TEST_F(HistoryFileTest, QuotesTabsAndLineBreaksInCellsNeverBreakTheFile) {
  MarkConverted();
  table_.SetRecordCount(2);
  const std::u16string nasty[] = {u"say \"hi\"", u"a\tb", u"line\r\nbreak", u"\"", u",\",\"",
                                  u"\U0001F600", u"\t",   u"end\""};
  for (int c = 1; c <= 8; ++c) {
    // Row 2 holds the same texts in reverse order, so that nearly every text stands in two
    // different columns and both ends of a line get a text with a quote in it.
    table_.SetCell(1, c, nasty[c - 1]);
    table_.SetCell(2, c, nasty[8 - c]);
  }
  for (SaveStyle style : {SaveStyle::kTab, SaveStyle::kCsv}) {
    SCOPED_TRACE(ToUtf8(SaveStyleText(style)));
    ASSERT_TRUE(Save(style).ok());
    // Two records must give two lines; a line break that reached the file from a cell would make a
    // third.
    EXPECT_EQ(SplitLines(SlurpText(MainFile())).size(), 2u);
    HistoryTable again;
    HistoryFileState state;
    ASSERT_TRUE(LoadHistoryFile(again, state, save_dir_, settings_, ui_).ok());
    ASSERT_EQ(again.RecordCount(), 2);
    // The comparison is with the cells as the table holds them, not with the raw texts, because
    // SetCell has already replaced what a record line can't carry.
    EXPECT_EQ(RowOf(again, 1), RowOf(table_, 1));
    EXPECT_EQ(RowOf(again, 2), RowOf(table_, 2));
  }
  // Straight quotes have become full-width ones in the table itself, so no quote in a cell can end
  // its item early in the file.
  EXPECT_EQ(table_.Cell(1, 1), u"say ”hi”");
  EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(HistoryFileTest, SplitFileGetsAHeaderWithTheCurrentCaptions) {
  // Forum and date trade columns, so the header can only be right if it follows the table's
  // current layout.
  table_.Columns().Assign(kFieldForum, 1);
  table_.Columns().Assign(kFieldDate, 3);
  table_.SetRecordCount(1);
  table_.SetCell(1, 1, u"Ｆ");
  // Any name other than the main file's makes the save write a split file with a header line. The
  // name is taken relative to the save directory, despite its leading slash.
  state_.current_file = u"/PART1.DLO";
  ASSERT_TRUE(Save(SaveStyle::kCsv).ok());
  const std::u16string text = SlurpText(save_dir_ / "PART1.DLO");
  const std::vector<std::u16string_view> lines = SplitLines(text);
  ASSERT_EQ(lines.size(), 2u);
  // The header is one quoted text: the word for the style, the eight captions in column order and
  // a closing comma.
  EXPECT_EQ(lines[0],
            u"\"csv,フォーラム名,データ名,DL年月日,Lib No,製作者 ID,備　考,DL FileName,File "
            u"Size,\"");
  // Cells that were never set are written as empty items, so the record still has eight.
  EXPECT_EQ(lines[1], u"\"Ｆ\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"");
  EXPECT_FALSE(fs::exists(MainFile()));
  // In TAB style the first word is "original", and a new table gives the captions in default
  // order.
  EXPECT_EQ(SplitHeaderLine(HistoryTable(), SaveStyle::kTab),
            u"\"original,DL年月日,データ名,フォーラム名,Lib No,製作者 ID,備　考,DL FileName,"
            u"File Size,\"");
}

TEST_F(HistoryFileTest, EmptyTableLeavesTheFileAndSaveStyleAlone) {
  WriteMain(NumberedRecords(3));
  const std::string before = Slurp(MainFile());
  // With no records the save reports success before it writes anything. Going on would replace the
  // three records in the file with nothing.
  ASSERT_TRUE(Save(SaveStyle::kCsv).ok());
  EXPECT_EQ(Slurp(MainFile()), before);
  EXPECT_EQ(settings_.Read(setting::kSaveStyle), u"");
  EXPECT_TRUE(ui_.calls.empty());
}

TEST_F(HistoryFileTest, FailedSaveTellsTheUserAndKeepsSaveStyle) {
  // The stored word differs from the one a CSV save would write, so the last check can tell
  // whether the failed save touched it.
  settings_.Write(setting::kSaveStyle, u"original");
  // At least one record is needed, as an empty table would return early with success and never
  // reach the missing directory.
  table_.SetRecordCount(1);
  table_.SetCell(1, 1, u"x");
  const fs::path gone = dir_ / "gone";
  SettingsWriter writes(settings_);
  const FileStatus status = SaveHistoryFile(table_, state_, gone, SaveStyle::kCsv, writes, ui_);
  EXPECT_EQ(status.kind, ErrorKind::kPathNotFound);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].title, u"エラー");
  EXPECT_EQ(ui_.messages[0].icon, MessageIcon::kStop);
  // The text starts with the fixed sentence and also names the full path, so the user can see
  // which file was not written.
  EXPECT_TRUE(ui_.messages[0].text.starts_with(msg::kHistorySaveFailed));
  EXPECT_NE(ui_.messages[0].text.find(FromPath(gone / "logdata.zvk")), std::u16string::npos);
  // SaveStyle must describe the file on disk, so it may change only after the file has been
  // written.
  EXPECT_EQ(settings_.Read(setting::kSaveStyle), u"original");
}

}  // namespace
}  // namespace zvk
