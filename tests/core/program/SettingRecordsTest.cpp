// Each stored record's read/write pair against a settings file as ZOVEKA
// writes it, with every entry set.
#include <filesystem>

#include <gtest/gtest.h>

#include "common/Settings.h"
#include "history/Columns.h"
#include "history/HistoryFile.h"
#include "history/HistoryTable.h"
#include "history/SaveDirectory.h"
#include "history/SaveStyle.h"
#include "history/Sort.h"
#include "program/ExternalViewer.h"
#include "program/TableAppearance.h"
#include "program/WindowPlacement.h"
#include "scan/LogFiles.h"
#include "scan/SearchRun.h"
#include "support/FileBytes.h"
#include "support/LogDirectory.h"
#include "support/TempDir.h"

namespace zvk {
namespace {

// The tests take one settings file through a full circle. StoredFile copies the fixture into a
// temporary directory, Records runs the readers over it, and the tests compare the results with
// literal values or pass them to the matching writers. A new setting therefore needs its entry in
// the fixture, its reader in Records, and its writer at the right place in the write-back test, or
// the byte comparison there fails.
const std::filesystem::path kEveryEntry =
    std::filesystem::path(ZVK_FIXTURES_DIR) / "PELUMIRA_every_entry.INI";

// A copy of the fixture: reading takes a lock file beside the settings file.
struct StoredFile {
  test::TempDir dir;
  // The subdirectory keeps this copy apart from the file of the same name that the write-back test
  // creates directly in dir. The initializer uses dir, so dir has to be declared first.
  std::filesystem::path path = dir / "stored" / "PELUMIRA.INI";
  StoredFile() {
    // copy_file does not create missing directories, so the parent must exist before the copy.
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::copy_file(kEveryEntry, path);
  }
};

// What the fixture holds, as the records read it.
struct Records {
  std::u16string search_path;
  TwipsRect placement;
  HistoryTable table;
  bool converted = false;
  TableAppearance appearance;
  bool appearance_stored = false;
  SortState sort;
  std::u16string save_dir;
  SaveStyle save_style = SaveStyle::kTab;
  std::u16string external_viewer;
  std::u16string last_search;
  bool search_requested = false;

  explicit Records(const Settings& s) {
    search_path = ReadSearchPathSetting(s);
    // The screen size is in twips: 1280 by 960 pixels at 15 twips each. The stored window, 14400
    // by 10800 at 1068, 720, lies within it, so no limit alters the values and they can be written
    // back unchanged.
    placement = ReadMainWindowPlacement(s, 19200, 14400);
    SetUpColumns(s, table);
    converted = ReadHistoryConverted(s);
    // The result tells whether an appearance was stored; the values themselves arrive through the
    // second argument.
    appearance_stored = ReadTableAppearance(s, appearance);
    ApplySortSetting(ReadSortSetting(s), sort);
    save_dir = ReadSaveDirSetting(s);
    save_style = ReadSaveStyleSetting(s);
    external_viewer = ReadExternalViewer(s);
    last_search = ReadLastTimeSearch(s);
    search_requested = ReadSearchRequested(s);
  }
};

TEST(SettingRecords, EveryRecordReadsItsEntries) {
  const StoredFile file;
  const Settings stored(file.path);
  const Records r(stored);
  EXPECT_EQ(r.search_path, u"/home/user/pc-talk/logs/*.LOG");
  EXPECT_EQ(r.placement, (TwipsRect{1068, 720, 14400, 10800}));
  // Columns count from 1 here, as column 0 holds the row number.
  EXPECT_EQ(r.table.Columns().FieldOf(1), kFieldForum);
  EXPECT_EQ(r.table.Columns().FieldOf(3), kFieldDataName);
  EXPECT_EQ(r.table.ColumnWidth(1), 2500);
  EXPECT_EQ(r.table.ColumnWidth(8), 1000);
  EXPECT_TRUE(r.converted);
  EXPECT_TRUE(r.appearance_stored);
  // The four style flags alternate, so an entry read into its neighbour's flag is noticed.
  EXPECT_EQ(r.appearance, (TableAppearance{.font = {.name = u"ＭＳ Ｐ明朝",
                                                    .size = 10.5,
                                                    .bold = true,
                                                    .italic = false,
                                                    .underline = true,
                                                    .strikethru = false,
                                                    .color = 255},
                                           .back_color = 12632256}));
  EXPECT_EQ(r.sort.kind, SortKind::kForum);
  EXPECT_TRUE(r.sort.ascending);
  // The blank inside this path, like the one in the viewer's, must survive reading.
  EXPECT_EQ(r.save_dir, u"/home/user/zoveka history");
  EXPECT_EQ(r.save_style, SaveStyle::kCsv);
  EXPECT_EQ(r.external_viewer, u"/usr/bin/my viewer");
  EXPECT_EQ(r.last_search, u"12-16-2026");
  EXPECT_TRUE(r.search_requested);
}

// Written back in the order shut-down writes (the records it does not write
// after it), a fresh file comes out byte for byte as the stored one: every
// record writes the entries it reads, under the same names, in the same form.
TEST(SettingRecords, WrittenBackTheyMakeTheSameFile) {
  const StoredFile file;
  const Settings stored(file.path);
  const Records r(stored);
  Settings fresh(file.dir / "PELUMIRA.INI");
  EXPECT_TRUE(WriteSearchPathSetting(fresh, r.search_path).ok());
  EXPECT_TRUE(WriteMainWindowPlacement(fresh, r.placement).ok());
  EXPECT_TRUE(WriteColumnLayout(fresh, r.table).ok());
  // This writer takes no value, so the files can match only because the fixture holds a converted
  // history.
  EXPECT_TRUE(WriteHistoryConverted(fresh).ok());
  EXPECT_TRUE(WriteTableAppearance(fresh, r.appearance).ok());
  EXPECT_TRUE(WriteSortSetting(fresh, r.sort).ok());
  EXPECT_TRUE(WriteSaveDirSetting(fresh, r.save_dir).ok());
  EXPECT_TRUE(WriteSaveStyleSetting(fresh, r.save_style).ok());
  EXPECT_TRUE(WriteExternalViewer(fresh, r.external_viewer).ok());
  // The writer takes a time, not the text in r.last_search, so this date must agree with the
  // fixture's; the hour does not appear in the entry.
  EXPECT_TRUE(WriteLastTimeSearch(fresh, test::TimePoint(test::LocalTime(2026, 12, 16, 18))).ok());
  EXPECT_TRUE(WriteSearchRequested(fresh, r.search_requested).ok());
  EXPECT_EQ(test::Slurp(fresh.Path()), test::Slurp(kEveryEntry));
}

TEST(SettingRecords, ValuesThatReadAsNothingStored) {
  test::TempDir dir;
  Settings s(dir / "PELUMIRA.INI");
  // Nothing has been written yet, so these are the values a first start gets.
  const Records none(s);
  EXPECT_EQ(none.search_path, u"");
  EXPECT_FALSE(none.converted);
  EXPECT_FALSE(none.appearance_stored);
  EXPECT_EQ(none.appearance, TableAppearance{});
  EXPECT_EQ(none.save_dir, kProgramDirectoryWord);
  EXPECT_FALSE(none.search_requested);

  // A stored False and a missing entry read alike.
  ASSERT_TRUE(WriteSearchRequested(s, false).ok());
  EXPECT_FALSE(ReadSearchRequested(s));
  // The blanks around the word are dropped on reading: the result equals the bare word, just as
  // when nothing is stored.
  ASSERT_TRUE(WriteSaveDirSetting(s, u"  Original ").ok());
  EXPECT_EQ(ReadSaveDirSetting(s), kProgramDirectoryWord);
}

}  // namespace
}  // namespace zvk
