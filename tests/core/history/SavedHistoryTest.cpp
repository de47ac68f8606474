// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/SavedHistory.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "common/Cp932.h"
#include "common/SettingKeys.h"
#include "common/Settings.h"
#include "common/Text.h"
#include "history/Columns.h"
#include "history/HistoryTable.h"
#include "history/SplitSave.h"
#include "support/FileBytes.h"
#include "support/RecordingUserInterface.h"
#include "support/TempDir.h"

namespace zvk {
namespace {

namespace fs = std::filesystem;

void Fill(HistoryTable& table, int count, const std::string& tag = "r") {
  for (int r = 1; r <= count; ++r) {
    table.SetCell(r, 0, RowNumberText(r));
    for (int c = 1; c <= 8; ++c) {
      table.SetCell(r, c, FromUtf8(tag + std::to_string(r) + "c" + std::to_string(c)));
    }
  }
  table.SetRecordCount(count);
}

void WriteCp932(const fs::path& path, std::u16string_view text) {
  std::ofstream(path, std::ios::binary) << *cp932::Encode(text);
}

RecordTexts RowOf(const HistoryTable& table, int row) {
  RecordTexts texts;
  for (int c = 1; c <= 8; ++c) texts[c - 1] = table.Cell(row, c);
  return texts;
}

TEST(ArrangeLoadedColumns, PutsEveryFieldUnderItsCaption) {
  ColumnLayout current;  // default order
  current.Assign(kFieldForum, 3);
  // A file written while the forum name stood in column 6 and the remarks in 3.
  std::vector<RecordTexts> records = {
      {u"date", u"name", u"remarks", u"lib", u"id", u"forum", u"file", u"size"}};
  ArrangeLoadedColumns(current,
                       u"original,DL年月日,データ名,備　考,Lib No,製作者 ID,フォーラム名,"
                       u"DL FileName,File Size,",
                       records);
  EXPECT_EQ(records[0],
            (RecordTexts{u"date", u"name", u"forum", u"lib", u"id", u"remarks", u"file", u"size"}));

  // A caption the file does not have leaves its column as read; empty
  // fields stay empty with a header.
  records = {{u"a", u"", u"c", u"d", u"e", u"f", u"g", u"h"}};
  ArrangeLoadedColumns(current, u"csv,DL年月日,XX,フォーラム名,Lib No,製作者 ID,備　考,", records);
  EXPECT_EQ(records[0], (RecordTexts{u"a", u"", u"c", u"d", u"e", u"f", u"g", u"h"}));

  // Without a header the fields are in field order, and empty ones get a blank.
  ColumnLayout moved;
  moved.Assign(kFieldFileSize, 1);
  moved.Assign(kFieldDate, 8);
  records = {{u"date", u"", u"forum", u"lib", u"id", u"rem", u"file", u"size"}};
  ArrangeLoadedColumns(moved, std::nullopt, records);
  EXPECT_EQ(records[0],
            (RecordTexts{u"size", u" ", u"forum", u"lib", u"id", u"rem", u"file", u"date"}));
}

TEST(ParseSplitFileText, TellsTheLayoutByTheHeader) {
  struct Case {
    const char* what;
    std::u16string text;
    bool header;
    RecordTexts first;
    std::size_t count;
  };
  const Case cases[] = {
      {"TAB layout with header",
       u"\"original,DL年月日,データ名,フォーラム名,Lib No,製作者 ID,備　考,DL FileName,File "
       u"Size,\"\r\n\"a\tb\tc\td\te\tf\tg\th\"\r\n\"i\tj\"\r\n",
       true,
       {u"a", u"b", u"c", u"d", u"e", u"f", u"g", u"h"},
       2},
      {"CSV layout with header",
       u"\"csv,DL年月日,データ名,フォーラム名,Lib No,製作者 ID,備　考,DL FileName,File "
       u"Size,\"\r\n\"a\",\"b\",\"c\",\"d\",\"e\",\"f\",\"g\",\"h\"\r\n",
       true,
       {u"a", u"b", u"c", u"d", u"e", u"f", u"g", u"h"},
       1},
      {"no header: the first line is a record",
       u"\"a\tb\tc\td\te\tf\tg\th\"\r\n\"i\tj\"\r\n",
       false,
       {u"a", u"b", u"c", u"d", u"e", u"f", u"g", u"h"},
       2},
      {"no header, CSV lines: read in the TAB layout", u"\"a\",\"b\"\r\n", false, {u"a"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SplitFileContents contents = ParseSplitFileText(c.text);
    EXPECT_EQ(contents.header.has_value(), c.header);
    ASSERT_EQ(contents.records.size(), c.count);
    EXPECT_EQ(contents.records[0], c.first);
  }
}

TEST(ScrollAfterRead, ShowsTheLastRecords) {
  struct Case {
    double in_view;
    int count;
    int top;
  };
  for (const Case c : {Case{20, 10, 1}, Case{20, 17, 1}, Case{20, 18, 2}, Case{20, 100, 84},
                       Case{20.5, 100, 84}, Case{3, 0, 1}}) {
    HistoryTable table;
    table.SetRowsInView(c.in_view);
    table.SetRecordCount(c.count);
    table.SetTopRow(7);
    ScrollAfterRead(table);
    EXPECT_EQ(table.TopRow(), c.top) << c.in_view << " " << c.count;
  }
}

class SavedHistoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDefaultColumns(table);
    Fill(table, 12);
  }
  ReadHistoryResult Read(std::optional<std::u16string> name) {
    return ReadSavedHistory(table, state, dir.path(), SaveStyle::kTab, settings, name, ui);
  }
  std::string FileBytes(const std::string& name) { return test::Slurp(dir / name); }

  test::TempDir dir;
  Settings settings{dir / "PELUMIRA.INI"};
  HistoryTable table;
  HistoryFileState state;
  test::RecordingUserInterface ui;
};

TEST_F(SavedHistoryTest, SplitSaveThenReadBackRestoresEveryRecord) {
  table.SetCell(4, 6, u"全角　と ～ 記号");
  const std::vector<RecordTexts> before = [&] {
    std::vector<RecordTexts> rows;
    for (int r = 1; r <= 12; ++r) rows.push_back(RowOf(table, r));
    return rows;
  }();
  ASSERT_EQ(RunSplitSave(table, state, dir.path(), SaveStyle::kCsv, {u"b.DLO", false, 1, 1}, ui),
            SplitSaveResult::kSaved);
  ASSERT_EQ(table.RecordCount(), 0);
  const std::string written = FileBytes("b.DLO");

  // Back to the main history (there is none yet: an empty one), then the
  // split file again: the empty table is written over nothing.
  ui.answers = {MessageAnswer::kOk};
  ReturnToMainHistory(table, state, dir.path(), SaveStyle::kTab, settings, ui);
  EXPECT_EQ(state.current_file, kMainHistoryFile);
  EXPECT_EQ(FileBytes("b.DLO"), written);
  EXPECT_EQ(Read(u"b.DLO"), ReadHistoryResult::kClose);
  EXPECT_EQ(state.current_file, u"/b.DLO");
  ASSERT_EQ(table.RecordCount(), 12);
  for (int r = 1; r <= 12; ++r) {
    EXPECT_EQ(RowOf(table, r), before[r - 1]) << r;
    EXPECT_EQ(table.Cell(r, 0), RowNumberText(r));
  }
  EXPECT_EQ(table.Selection(), (CellRange{12, 1, 12, 1}));
  EXPECT_EQ(ui.title, u"ダウンロード履歴  /b.DLO");
  // Written back unchanged, in the style it was read in.
  ui.answers = {MessageAnswer::kOk};
  ReturnToMainHistory(table, state, dir.path(), SaveStyle::kCsv, settings, ui);
  EXPECT_EQ(FileBytes("b.DLO"), written);
}

TEST_F(SavedHistoryTest, LeavingTheMainHistoryWritesItAndTheColumnsWithoutAsking) {
  WriteCp932(dir / "s.DLO", u"\"x\ty\"\r\n");
  table.SetColumnWidth(3, 2000);
  EXPECT_EQ(Read(u"s.DLO"), ReadHistoryResult::kClose);
  EXPECT_TRUE(ui.messages.empty());
  const std::string main = FileBytes("logdata.zvk");
  EXPECT_EQ(main.rfind("\"r1c1\tr1c2", 0), 0u);  // no header
  EXPECT_NE(main.find("r12c8"), std::string::npos);
  EXPECT_EQ(settings.Read(setting::kColItem[2]), u"フォーラム名, 2000");
  ASSERT_EQ(table.RecordCount(), 1);
  EXPECT_EQ(RowOf(table, 1), (RecordTexts{u"x", u"y", u" ", u" ", u" ", u" ", u" ", u" "}));
}

TEST_F(SavedHistoryTest, AReadThatFailsLeavesTheColumnsSettingAsItWas) {
  // A name that is no file, and a directory of that name: the table stays
  // the main history's, and [ColItem] is not written.
  std::filesystem::create_directory(dir / "d.DLO");
  table.SetColumnWidth(3, 2000);
  for (const char16_t* name : {u"none.DLO", u"d.DLO"}) {
    ui.messages.clear();
    EXPECT_EQ(Read(name), ReadHistoryResult::kClose);
    EXPECT_EQ(ui.messages.size(), 1u) << ToUtf8(name);
    EXPECT_EQ(settings.Read(setting::kColItem[2]), u"") << ToUtf8(name);
    EXPECT_EQ(state.current_file, kMainHistoryFile);
  }
}

TEST_F(SavedHistoryTest, ASplitFileIsWrittenBackOnlyWhenTheUserSaysSo) {
  WriteCp932(dir / "a.DLO", u"\"original,DL年月日,\"\r\n\"old\"\r\n");
  WriteCp932(dir / "b.DLO", u"\"b1\"\r\n");
  state.current_file = u"/a.DLO";
  ui.answers = {MessageAnswer::kCancel};
  EXPECT_EQ(Read(u"b.DLO"), ReadHistoryResult::kClose);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, u"ログデータ /a.DLO を\nこのまま保存しますか？");
  EXPECT_EQ(ui.messages[0].title, u"注意");
  EXPECT_EQ(ui.messages[0].buttons, MessageButtons::kOkCancel);
  EXPECT_NE(FileBytes("a.DLO").find("old"), std::string::npos);  // changes lost, as chosen
  EXPECT_EQ(state.current_file, u"/b.DLO");
  EXPECT_EQ(table.Cell(1, 1), u"b1");

  ui.answers = {MessageAnswer::kOk};
  table.SetCell(1, 2, u"edited");
  EXPECT_EQ(Read(u"a.DLO"), ReadHistoryResult::kClose);
  EXPECT_EQ(cp932::Decode(FileBytes("b.DLO")),
            u"\"original,DL年月日,データ名,フォーラム名,Lib No,製作者 ID,備　考,DL FileName,"
            u"File Size,\"\r\n\"b1\tedited\t \t \t \t \t \t \"\r\n");
}

// A split file may hold more than the table can (here 400 items a line):
// leaving it unchanged, however the user answers, leaves its bytes alone.
TEST_F(SavedHistoryTest, AnUnchangedSplitFileIsNotWrittenBack) {
  std::string wide =
      "\"csv,DL年月日,データ名,フォーラム名,Lib No,製作者 ID,備　考,DL FileName,File Size,\"\r\n";
  for (int r = 1; r <= 3; ++r) {
    for (int k = 1; k <= 400; ++k)
      wide += (k > 1 ? ",\"" : "\"") + std::to_string(r * 1000 + k) + "\"";
    wide += "\r\n";
  }
  WriteCp932(dir / "wide.DLO", FromUtf8(wide));
  WriteCp932(dir / "other.DLO", u"\"o\"\r\n");
  const std::string before = FileBytes("wide.DLO");
  ASSERT_EQ(Read(u"wide.DLO"), ReadHistoryResult::kClose);
  ASSERT_EQ(table.RecordCount(), 3);
  for (const MessageAnswer answer : {MessageAnswer::kOk, MessageAnswer::kCancel}) {
    ui.answers = {answer};
    ASSERT_EQ(Read(u"other.DLO"), ReadHistoryResult::kClose);
    EXPECT_EQ(FileBytes("wide.DLO"), before);
    ui.answers = {MessageAnswer::kOk};
    ASSERT_EQ(Read(u"wide.DLO"), ReadHistoryResult::kClose);
  }
  ui.answers = {MessageAnswer::kOk};
  ReturnToMainHistory(table, state, dir.path(), SaveStyle::kTab, settings, ui);
  EXPECT_EQ(FileBytes("wide.DLO"), before);

  // An edit is written back (in the table's eight columns).
  ASSERT_EQ(Read(u"wide.DLO"), ReadHistoryResult::kClose);
  table.SetCell(2, 2, u"edited");
  ui.answers = {MessageAnswer::kOk};
  ReturnToMainHistory(table, state, dir.path(), SaveStyle::kCsv, settings, ui);
  EXPECT_NE(FileBytes("wide.DLO").find("\"edited\""), std::string::npos);
}

TEST_F(SavedHistoryTest, NoNameOrTheCurrentFileDoNothing) {
  EXPECT_EQ(Read(std::nullopt), ReadHistoryResult::kKeepDialog);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, u"ファイルを指定してください。");
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::kQuestion);

  state.current_file = u"/c.DLO";
  ui.messages.clear();
  EXPECT_EQ(Read(u"c.DLO"), ReadHistoryResult::kClose);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(fs::is_empty(dir.path()));
  EXPECT_EQ(table.RecordCount(), 12);

  // "Default" on the main history only closes.
  state.current_file = std::u16string(kMainHistoryFile);
  ReturnToMainHistory(table, state, dir.path(), SaveStyle::kTab, settings, ui);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(table.RecordCount(), 12);
}

// Every failure leaves the table and the file it belongs to as they were.
TEST_F(SavedHistoryTest, FailuresKeepTheTableOnItsFile) {
  WriteCp932(dir / "good.DLO", u"\"g\"\r\n");
  fs::create_directory(dir / "dir.DLO");
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::function<void()> act;
    const char* message_start;
  };
  const Case cases[] = {
      {"writing the main history fails", [&] { fs::create_directory(dir / "logdata.zvk"); },
       [&] { Read(u"good.DLO"); }, "履歴ファイルを保存できませんでした。"},
      {"the chosen file cannot be read", [] {}, [&] { Read(u"dir.DLO"); },
       "履歴ファイルを読み込めませんでした。"},
      {"the chosen file went", [] {}, [&] { Read(u"gone.DLO"); },
       "履歴ファイルを読み込めませんでした。"},
      {"writing the split file back fails",
       [&] {
         state.current_file = u"/dir.DLO";
         ui.answers = {MessageAnswer::kOk};
       },
       [&] { Read(u"good.DLO"); }, "履歴ファイルを保存できませんでした。"},
      {"the main history cannot be read",
       [&] {
         state.current_file = u"/good.DLO";
         fs::create_directory(dir / "logdata.zvk");
         ui.answers = {MessageAnswer::kCancel};
       },
       [&] { ReturnToMainHistory(table, state, dir.path(), SaveStyle::kTab, settings, ui); },
       "履歴ファイルを読み込めませんでした。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fill(table, 12, "k");
    state = HistoryFileState{};
    ui.messages.clear();
    ui.answers.clear();
    fs::remove(dir / "logdata.zvk");
    c.arrange();
    const std::u16string file_before = state.current_file;
    c.act();
    ASSERT_FALSE(ui.messages.empty());
    const test::ShownMessage& last = ui.messages.back();
    EXPECT_EQ(ToUtf8(last.text).rfind(c.message_start, 0), 0u) << ToUtf8(last.text);
    EXPECT_NE(last.text.find(u"「"), std::u16string::npos);  // names the file
    EXPECT_EQ(last.icon, MessageIcon::kStop);
    EXPECT_EQ(state.current_file, file_before);
    ASSERT_EQ(table.RecordCount(), 12);
    EXPECT_EQ(table.Cell(12, 8), u"k12c8");
    EXPECT_FALSE(ui.busy);
  }
}

TEST_F(SavedHistoryTest, DefaultBringsBackTheMainHistoryAndItsColumns) {
  WriteCp932(dir / "logdata.zvk", u"\"m1\",\"m2\"\r\n\"n1\",\"n2\"\r\n");
  ASSERT_TRUE(settings.Write(setting::kColItem[0], u"データ名, 1000").ok());
  for (int c = 2; c <= 8; ++c) {
    const int field = c == 2 ? 1 : c;
    ASSERT_TRUE(
        settings.Write(setting::kColItem[c - 1], std::u16string(kHeaderText[field]) + u", 900")
            .ok());
  }
  state.current_file = u"/x.DLO";
  ui.answers = {MessageAnswer::kCancel};
  ReturnToMainHistory(table, state, dir.path(), SaveStyle::kTab, settings, ui);
  EXPECT_FALSE(fs::exists(dir / "x.DLO"));
  EXPECT_EQ(state.current_file, kMainHistoryFile);
  EXPECT_EQ(ui.title, u"ダウンロード履歴  /logdata.zvk");
  EXPECT_EQ(table.Columns().ColumnOfField(kFieldDataName), 1);
  ASSERT_EQ(table.RecordCount(), 2);
  // Read as stored: no columns moved.
  EXPECT_EQ(table.Cell(2, 1), u"n1");
  EXPECT_EQ(table.Cell(2, 2), u"n2");
  EXPECT_EQ(table.Cell(3, 1), u"");
}

TEST(ListSplitFiles, FindsTheExtensionInAnyCase) {
  test::TempDir dir;
  for (const char* name : {"b.DLO", "a.dlo", "c.Dlo.txt", "logdata.zvk", "d.DLOX", ".DLO"}) {
    std::ofstream(dir / name) << "x";
  }
  EXPECT_EQ(ListSplitFiles(dir.path()), (std::vector<std::u16string>{u"a.dlo", u"b.DLO"}));
  EXPECT_TRUE(ListSplitFiles(dir / "missing").empty());
}

}  // namespace
}  // namespace zvk
