// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/SplitSave.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "common/CommonTexts.h"
#include "common/Cp932.h"
#include "common/Settings.h"
#include "common/Text.h"
#include "history/Columns.h"
#include "history/HistoryTable.h"
#include "history/HistoryTexts.h"
#include "history/RangeEdit.h"
#include "history/SavedHistory.h"
#include "support/FileBytes.h"
#include "support/RecordingUserInterface.h"
#include "support/TempDir.h"

namespace zvk {
namespace {

namespace fs = std::filesystem;

// The text names the cell it was first put in: Text(5, 3) is "r5c3". After rows have moved, a
// cell's content still tells which record and column it came from.
std::u16string Text(int row, int column) {
  return FromUtf8("r" + std::to_string(row) + "c" + std::to_string(column));
}

// Cells go in by display column, without asking the column map, so reassigning columns before or
// after a fill leaves "r2c1" in column 1. Rows past the count are not cleared here; column 0 holds
// the row number, not record data.
void Fill(HistoryTable& table, int count) {
  for (int r = 1; r <= count; ++r) {
    table.SetCell(r, 0, RowNumberText(r));
    for (int c = 1; c <= 8; ++c) table.SetCell(r, c, Text(r, c));
  }
  table.SetRecordCount(count);
}

// The file's bytes are CP932; they are turned into UTF-8 so that the Japanese captions can be
// compared with ordinary string literals.
std::string FileText(const fs::path& path) { return ToUtf8(cp932::Decode(test::Slurp(path))); }

TEST(SplitFileName, FollowsTheNameRule) {
  struct Case {
    std::u16string name;
    SplitNameCheck expected;
  };
  // The order of the checks shows where a name breaks more than one rule. "a/" has no extension
  // either, yet the slash makes it invalid. "a.DLOx" does contain the extension, so it counts as
  // invalid and not as lacking one.
  const Case cases[] = {
      {u"", SplitNameCheck::kMissing},
      {u".DLO", SplitNameCheck::kMissing},
      {u".dlo", SplitNameCheck::kMissing},
      {u".DlO", SplitNameCheck::kMissing},
      {u"abc", SplitNameCheck::kExtensionMissing},
      {u"abc.txt", SplitNameCheck::kExtensionMissing},
      {u"abc.DL", SplitNameCheck::kExtensionMissing},
      {u"a.b.DLO", SplitNameCheck::kInvalid},
      {u"a\\b.DLO", SplitNameCheck::kInvalid},
      {u"a.DLOx", SplitNameCheck::kInvalid},  // the extension not at the end
      {u".DLO.DLO", SplitNameCheck::kInvalid},
      {u"..DLO", SplitNameCheck::kInvalid},
      {u"sub/a.DLO", SplitNameCheck::kInvalid},  // never out of the save directory
      {u"../a.DLO", SplitNameCheck::kInvalid},
      {u"a/", SplitNameCheck::kInvalid},
      {u"abc123.dlo", SplitNameCheck::kAccepted},
      {u"x.DLO", SplitNameCheck::kAccepted},
      {u"二月分.Dlo", SplitNameCheck::kAccepted},
      {u"with blank.DLO", SplitNameCheck::kAccepted},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckSplitFileName(c.name), c.expected) << ToUtf8(c.name);
  }
  EXPECT_EQ(SplitNameMessage(SplitNameCheck::kMissing), u"ファイル名を入力してください");
  EXPECT_EQ(SplitNameMessage(SplitNameCheck::kInvalid), u"ファイル名が不正です");
  EXPECT_EQ(SplitNameMessage(SplitNameCheck::kExtensionMissing), u"拡張子は .DLO にしてください");
}

TEST(SplitRowsLabel, WritesEachNumberWithALeadingBlank) {
  // Each number gets one blank and no padding to a width: " 3" and " 12". The second blank before
  // 12 belongs to the separator.
  EXPECT_EQ(msg::SplitRowsLabel(3, 12), u"( 3行 ～  12行)");
}

class SplitSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDefaultColumns(table);
    Fill(table, 20);
  }
  // Rows r1 to r2 are inclusive and count only when selected is true; otherwise the whole table is
  // saved, whatever the two numbers say.
  SplitSaveResult Save(std::u16string name, bool selected, int r1, int r2,
                       SaveStyle style = SaveStyle::kTab) {
    return RunSplitSave(table, state, dir.path(), style, {std::move(name), selected, r1, r2}, ui);
  }

  test::TempDir dir;
  HistoryTable table;
  HistoryFileState state;
  test::RecordingUserInterface ui;
};

TEST_F(SplitSaveTest, ARangeIsWrittenAndLeavesTheTable) {
  ASSERT_EQ(Save(u"part.DLO", true, 5, 9), SplitSaveResult::kSaved);
  // The heading is one quoted string: the style's mark, the captions in display order, and a comma
  // after the last one too.
  std::string expected =
      "\"original,DL年月日,データ名,フォーラム名,Lib No,製作者 ID,備　考,DL FileName,File "
      "Size,\"\r\n";
  for (int r = 5; r <= 9; ++r) {
    // In the tab style one pair of quotes encloses the whole line and tabs part the cells; the CSV
    // style quotes each cell by itself.
    std::string line = "\"";
    for (int c = 1; c <= 8; ++c) line += (c > 1 ? "\t" : "") + ToUtf8(Text(r, c));
    expected += line + "\"\r\n";
  }
  EXPECT_EQ(FileText(dir / "part.DLO"), expected);
  ASSERT_EQ(table.RecordCount(), 15);
  EXPECT_EQ(table.Cell(4, 3), Text(4, 3));
  // Five rows left, so row 5 now shows old record 10 and row 15 old record 20. The numbers in
  // column 0 do not travel with the records: row 5 still reads 5.
  for (int r = 5; r <= 15; ++r) {
    EXPECT_EQ(table.Cell(r, 1), Text(r + 5, 1));
    EXPECT_EQ(table.Cell(r, 8), Text(r + 5, 8));
    EXPECT_EQ(table.Cell(r, 0), RowNumberText(r));
  }
  for (int r = 16; r <= 20; ++r) {
    for (int c = 0; c <= 8; ++c) EXPECT_EQ(table.Cell(r, c), u"") << r << "," << c;
  }
  // Saving a part into another file leaves the table with the main history, so the window title is
  // not set again.
  EXPECT_EQ(state.current_file, kMainHistoryFile);
  EXPECT_EQ(table.Selection(), (CellRange{5, 1, 5, 1}));
  EXPECT_TRUE(ui.title.empty());
}

TEST_F(SplitSaveTest, TheWholeHistoryEmptiesTheTableWhichThenBelongsToTheFile) {
  // All rows selected under "選択部分の保存" is the same as "全ての保存".
  for (const bool selected : {true, false}) {
    SCOPED_TRACE(selected);
    // The first pass empties the table, so the second needs its rows and a new state again.
    Fill(table, 20);
    state = HistoryFileState{};
    // One surplus entry is planted so that the check below can see the save drop it.
    state.surplus.push_back({});
    // The two names differ by more than case; otherwise the second pass would meet the first one's
    // file and be asked about overwriting.
    const std::u16string name = selected ? u"all.DLO" : u"ALL2.dlo";
    ASSERT_EQ(Save(name, selected, 1, 20, SaveStyle::kCsv), SplitSaveResult::kSaved);
    const std::string text = FileText(dir.path() / ToUtf8(name));
    // Searching backwards from position 0 can match only at the start, so this is a test for a
    // prefix.
    EXPECT_EQ(text.rfind("\"csv,DL年月日,", 0), 0u);
    EXPECT_NE(text.find("\r\n\"r20c1\",\"r20c2\",\"r20c3\",\"r20c4\",\"r20c5\",\"r20c6\","
                        "\"r20c7\",\"r20c8\"\r\n"),
              std::string::npos);
    EXPECT_EQ(table.RecordCount(), 0);
    EXPECT_EQ(table.Cell(1, 1), u"");
    EXPECT_EQ(table.Cell(1, 0), u"");
    EXPECT_EQ(state.current_file, u"/" + name);
    EXPECT_TRUE(state.surplus.empty());
    EXPECT_EQ(ui.title, u"ダウンロード履歴  /" + name);
  }
}

TEST_F(SplitSaveTest, HeaderAndLinesFollowTheDisplayOrder) {
  // Forum name shown first, date third.
  table.Columns().Assign(kFieldForum, 1);
  table.Columns().Assign(kFieldDate, 3);
  // The text is built without writing a file. Only the captions trade places, because the map
  // changed while the cells stayed where Fill put them.
  const std::u16string text = SplitFileText(table, 2, 2, SaveStyle::kCsv);
  EXPECT_EQ(
      ToUtf8(text),
      "\"csv,フォーラム名,データ名,DL年月日,Lib No,製作者 ID,備　考,DL FileName,File Size,\"\r\n"
      "\"r2c1\",\"r2c2\",\"r2c3\",\"r2c4\",\"r2c5\",\"r2c6\",\"r2c7\",\"r2c8\"\r\n");
}

TEST_F(SplitSaveTest, RefusalsKeepTheDialogAndTouchNothing) {
  struct Case {
    std::u16string name;
    bool selected;
    int r2;
    std::u16string message;
    bool sound;
  };
  // In the three name cases row 5 is within the 20 records, so the name alone causes the refusal;
  // "a/b.DLO" shows that names are checked for a whole save as well. Row 21 is one past the last
  // record.
  const Case cases[] = {
      {u".dlo", true, 5, u"ファイル名を入力してください", false},
      {u"a.txt", true, 5, u"拡張子は .DLO にしてください", false},
      {u"a/b.DLO", false, 5, u"ファイル名が不正です", false},
      {u"a.DLO", true, 21, u"セーブするデータが最後のデータ行を越えています", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.name));
    ui.messages.clear();
    ui.calls.clear();
    EXPECT_EQ(Save(c.name, c.selected, 3, c.r2), SplitSaveResult::kKeepDialog);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, c.message);
    EXPECT_EQ(ui.messages[0].title, u"注意");
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::kQuestion);
    // For a range past the end the sound is the first thing the user interface is asked for, ahead
    // of the message.
    EXPECT_EQ(ui.calls.front() == "sound", c.sound);
    EXPECT_EQ(table.RecordCount(), 20);
  }
  EXPECT_TRUE(fs::is_empty(dir.path()));
  // Past the last record is no matter when everything is saved.
  EXPECT_EQ(Save(u"a.DLO", false, 3, 21), SplitSaveResult::kSaved);
}

TEST_F(SplitSaveTest, OverwritingAsksFirstAndKeepsTheFilesOwnName) {
  { std::ofstream(dir / "Old.DLO") << "old"; }
  // Declining must leave the old bytes, the table and its owner as they were.
  ui.answers = {MessageAnswer::kCancel};
  EXPECT_EQ(Save(u"OLD.dlo", false, 1, 1), SplitSaveResult::kDeclined);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, u"同じファイル名があります。\n上書きしますか？");
  EXPECT_EQ(ui.messages[0].buttons, MessageButtons::kOkCancel);
  EXPECT_EQ(test::Slurp(dir / "Old.DLO"), "old");
  EXPECT_EQ(table.RecordCount(), 20);
  EXPECT_EQ(state.current_file, kMainHistoryFile);

  ui.answers = {MessageAnswer::kOk};
  EXPECT_EQ(Save(u"OLD.dlo", false, 1, 1), SplitSaveResult::kSaved);
  // The existing file is found regardless of case, and the save goes into it under the name on
  // disk. A second file in the typed spelling would leave the old one beside it.
  EXPECT_FALSE(fs::exists(dir / "OLD.dlo"));
  // Row 20 is in the file although the range given is 1 to 1, since nothing is selected.
  EXPECT_NE(test::Slurp(dir / "Old.DLO").find("r20c8"), std::string::npos);
  EXPECT_EQ(state.current_file, u"/Old.DLO");
}

TEST_F(SplitSaveTest, AFailedWriteSaysSoAndChangesNothing) {
  struct Case {
    const char* what;
    fs::path save_dir;
    std::u16string message;
    // Cases that give no name use this one, so their failure comes from the directory.
    std::u16string name = u"x.DLO";
  };
  fs::create_directory(dir / "ro");
  // Without the write permission the directory can be entered and listed, but no file can be
  // created in it.
  fs::permissions(dir / "ro", fs::perms::owner_read | fs::perms::owner_exec);
  const bool root = ::geteuid() == 0;
  const Case cases[] = {
      {"missing directory", dir / "gone", u"保存できません"},
      {"read-only directory", dir / "ro", u"保存できません"},
      {"a file, not a directory", dir / "plain", u"保存できません"},
      // More than a file name may hold: the name is what to check.
      {"a name too long", dir.path(), u"ファイル名を確認して下さい",
       std::u16string(300, u'a') + u".DLO"},
  };
  { std::ofstream(dir / "plain") << "x"; }
  for (const Case& c : cases) {
    if (root && c.save_dir == dir / "ro") continue;  // root writes anywhere
    SCOPED_TRACE(c.what);
    // Both modes are tried because each changes the table after a successful write: a part save
    // removes rows, a whole save empties the table and changes its owner. Neither may happen when
    // the write fails.
    for (const bool selected : {true, false}) {
      ui.messages.clear();
      ASSERT_EQ(
          RunSplitSave(table, state, c.save_dir, SaveStyle::kTab, {c.name, selected, 2, 4}, ui),
          SplitSaveResult::kFailed);
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_EQ(ui.messages[0].text, c.message);
      EXPECT_EQ(ui.messages[0].title, u"確認");
      EXPECT_EQ(table.RecordCount(), 20);
      EXPECT_EQ(table.Cell(2, 1), Text(2, 1));
      EXPECT_EQ(state.current_file, kMainHistoryFile);
    }
  }
}

// The records of a split file, by their date cell ("r5c1" is record 5), in
// file order.
std::vector<std::u16string> RecordsOf(const fs::path& path) {
  // The production parser reads the file, so the heading and the quoting do not show up in the
  // result.
  const SplitFileContents contents = ParseSplitFileText(cp932::Decode(test::Slurp(path)));
  std::vector<std::u16string> dates;
  for (const RecordTexts& texts : contents.records) dates.push_back(texts[0]);
  return dates;
}

// Both ends are inclusive, and a first row beyond the last gives an empty list. The whole-history
// cases rely on that with Dates(1, 0) and Dates(21, 20).
std::vector<std::u16string> Dates(int first, int last) {
  std::vector<std::u16string> dates;
  for (int r = first; r <= last; ++r) dates.push_back(Text(r, 1));
  return dates;
}

// Whatever the table of a split file gains or loses afterwards, a write of
// the table never takes from the file a record saved into it.
TEST_F(SplitSaveTest, TheTableOfASplitFileNeverWritesItsSavedRecordsAway) {
  struct Case {
    const char* what;
    bool table_reads_the_file_first;  // the table belongs to X.DLO already
    bool whole;
    int r1, r2;
  };
  const Case cases[] = {
      {"whole history into a new file", false, true, 1, 20},
      {"whole history into the table's own file", true, true, 1, 20},
      {"some rows into the table's own file", true, false, 5, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The file of the previous pass has to go, or the first save would ask about overwriting.
    // Removing a file that does not exist is no error.
    fs::remove(dir / "X.DLO");
    // The previous pass ended with the forum in column 1, so the default order is restored before
    // the rows are filled in.
    SetDefaultColumns(table);
    Fill(table, 20);
    state = HistoryFileState{};
    if (c.table_reads_the_file_first) {
      // Saving and reading back is what makes the table belong to X.DLO with all 20 records in it.
      ASSERT_EQ(Save(u"X.DLO", false, 1, 20), SplitSaveResult::kSaved);
      state = HistoryFileState{};  // back on the main history, empty
      Settings settings(dir / "PELUMIRA.INI");
      ReadSavedHistory(table, state, dir.path(), SaveStyle::kTab, settings, u"X.DLO", ui);
      ASSERT_EQ(state.current_file, u"/X.DLO");
      ASSERT_EQ(table.RecordCount(), 20);
      ui.answers = {MessageAnswer::kOk};  // overwrite it
    }
    ASSERT_EQ(Save(u"X.DLO", !c.whole, c.r1, c.r2), SplitSaveResult::kSaved);
    EXPECT_EQ(state.current_file, u"/X.DLO");
    EXPECT_EQ(table.RecordCount(), 20 - (c.r2 - c.r1 + 1));
    // The split itself leaves every record in the file, the saved ones first.
    std::vector<std::u16string> expected = Dates(c.r1, c.r2);
    // For rows 5 to 9 the order becomes 5..9, 1..4, 10..20. For the whole history both loops add
    // nothing.
    for (const auto& d : Dates(1, c.r1 - 1)) expected.push_back(d);
    for (const auto& d : Dates(c.r2 + 1, 20)) expected.push_back(d);
    if (c.table_reads_the_file_first) {
      EXPECT_EQ(RecordsOf(dir / "X.DLO"), expected);
    }
    // Right after the split the table and its file agree, so there is nothing to write yet.
    EXPECT_FALSE(HistoryChanged(table, state, dir.path()));

    // A record pasted into the table, a new column order, and the write.
    const int row = table.RecordCount() + 1;
    for (int col = 1; col <= 8; ++col) table.SetCell(row, col, Text(99, col));
    table.SetRecordCount(row);
    table.Columns().Assign(kFieldForum, 1);
    table.Columns().Assign(kFieldDate, 3);
    // Assigning columns changes only the map, so the cells of columns 1 and 3 are exchanged by
    // hand to keep each field under its caption.
    for (int r = 1; r <= row; ++r) {
      const std::u16string date = table.Cell(r, 1);
      table.SetCell(r, 1, table.Cell(r, 3));
      table.SetCell(r, 3, date);
    }
    ASSERT_TRUE(HistoryChanged(table, state, dir.path()));
    Settings settings(dir / "PELUMIRA.INI");
    SettingsWriter writer(settings);
    ASSERT_TRUE(SaveHistoryFile(table, state, dir.path(), SaveStyle::kTab, writer, ui).ok());

    // Read back under the default order: every field under its caption.
    HistoryTable check;
    HistoryFileState check_state;
    ReadSavedHistory(check, check_state, dir.path(), SaveStyle::kTab, settings, u"X.DLO", ui);
    // The 20 records plus the pasted one. After a whole save the table holds just the pasted row,
    // so the other 20 must have been kept from the file.
    ASSERT_EQ(check.RecordCount(), 21);
    std::vector<std::u16string> dates;
    for (int r = 1; r <= 21; ++r) {
      dates.push_back(check.Cell(r, 1));
      // Every text made for column 3 ends in "c3", whichever record it belongs to, so the ending
      // proves that the field came back in its own column.
      EXPECT_EQ(check.Cell(r, 3).substr(check.Cell(r, 3).size() - 2), u"c3") << r;
    }
    expected.push_back(Text(99, 1));
    EXPECT_EQ(dates, expected);
  }
}

// The saved rows go as whole records.
TEST(SplitSaveRowRemoval, MovesTheRestUpAndEmptiesTheLeftRows) {
  struct Case {
    int r1, r2;
  };
  // A block in the middle, one at the end, all rows, and the first row alone.
  for (const Case c : {Case{3, 5}, Case{8, 10}, Case{1, 10}, Case{1, 1}}) {
    SCOPED_TRACE(std::to_string(c.r1) + ".." + std::to_string(c.r2));
    HistoryTable table;
    Fill(table, 10);
    // The range starts at column 1 and runs to the last column: whole records, without the row
    // numbers.
    RemoveRange(table, {c.r1, 1, c.r2, kTableColumns - 1});
    const int removed = c.r2 - c.r1 + 1;
    ASSERT_EQ(table.RecordCount(), 10 - removed);
    for (int r = 1; r <= 10; ++r) {
      // With rows 3 to 5 removed, row 2 keeps its record and row 3 takes old row 6. Rows 8 to 10
      // are left empty.
      const int from = r < c.r1 ? r : r + removed;
      const bool kept = r <= 10 - removed;
      EXPECT_EQ(table.Cell(r, 0), kept ? RowNumberText(r) : u"") << r;
      for (int col = 1; col <= 8; ++col) {
        EXPECT_EQ(table.Cell(r, col), kept ? Text(from, col) : u"") << r << "," << col;
      }
    }
    // The selection goes to the first removed row even if no record is left there: after removing
    // 8 to 10 it is row 8, with 7 records remaining.
    EXPECT_EQ(table.Selection(), (CellRange{c.r1, 1, c.r1, 1}));
  }
}

}  // namespace
}  // namespace zvk
