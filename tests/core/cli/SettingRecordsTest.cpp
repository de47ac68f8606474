// SPDX-License-Identifier: GPL-3.0-or-later
// Each stored record's read/write pair against a settings file as ZOVEKA
// writes it, with every entry set: the main window's and the history's
// records, the search's, the archive dialogs' and the viewer's (this layer
// links them all). VESKORA's own entry, NextSpace, is read and written by
// the monitor's tests against the same file.
#include <filesystem>

#include <gtest/gtest.h>

#include "common/Language.h"
#include "common/SettingKeys.h"
#include "common/Settings.h"
#include "common/Text.h"
#include "history/Columns.h"
#include "history/HistoryFile.h"
#include "history/HistoryTable.h"
#include "history/SaveDirectory.h"
#include "history/SaveStyle.h"
#include "history/Sort.h"
#include "program/ArchiveReminder.h"
#include "program/ExternalViewer.h"
#include "program/TableAppearance.h"
#include "program/WindowPlacement.h"
#include "scan/LogFiles.h"
#include "scan/SearchRun.h"
#include "support/FileBytes.h"
#include "support/LogDirectory.h"
#include "support/TempDir.h"
#include "viewer/LogSheetFont.h"
#include "viewer/ViewerPlacement.h"

namespace zvk {
namespace {

const std::filesystem::path kEveryEntry =
    std::filesystem::path(ZVK_FIXTURES_DIR) / "PELUMIRA_every_entry.INI";

// A copy of the fixture: reading takes a lock file beside the settings file.
struct StoredFile {
  test::TempDir dir;
  std::filesystem::path path = dir / "stored" / "PELUMIRA.INI";
  StoredFile() {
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
  bool maximized = false;
  ArchiveSettings archive;
  TwipsRect viewer_placement;
  LogSheetFont viewer_font;

  explicit Records(const Settings& s) {
    search_path = ReadSearchPathSetting(s);
    placement = ReadMainWindowPlacement(s, 19200, 14400).stored;
    SetUpColumns(s, table);
    converted = ReadHistoryConverted(s);
    appearance_stored = ReadTableAppearance(s, appearance);
    ApplySortSetting(ReadSortSetting(s), sort);
    save_dir = ReadSaveDirSetting(s);
    save_style = ReadSaveStyleSetting(s);
    external_viewer = ReadExternalViewer(s);
    last_search = ReadLastTimeSearch(s);
    search_requested = ReadSearchRequested(s);
    maximized = ReadMainWindowMaximized(s);
    archive = ReadArchiveSettings(s);
    viewer_placement = ReadViewerPlacement(s, 1, kDesktop).placed;
    viewer_font = ReadLogSheetFont(s);
  }

  // A screen large enough for the stored viewer placement: the first
  // opening moves it by one cascade step.
  static constexpr ViewerDesktop kDesktop{
      38400, 28800, {0, 0, 14400, 10800}, {0, 0, 38400, 28800}, {}};
};

// The fixture sets every entry the programs use, so that a record that
// reads or writes an entry under another name shows below.
TEST(SettingRecords, TheFixtureSetsEveryEntry) {
  const StoredFile file;
  const Settings stored(file.path);
  for (const SettingKey* key : setting::kAllKeys) {
    EXPECT_FALSE(stored.Read(*key).empty())
        << "[" << ToUtf8(key->section) << "] " << ToUtf8(key->entry);
  }
}

TEST(SettingRecords, EveryRecordReadsItsEntries) {
  const StoredFile file;
  const Settings stored(file.path);
  const Records r(stored);
  EXPECT_EQ(r.search_path, u"/home/user/pc-talk/logs/*.LOG");
  EXPECT_EQ(r.placement, (TwipsRect{1068, 720, 14400, 10800}));
  EXPECT_EQ(r.table.Columns().FieldOf(1), kFieldForum);
  EXPECT_EQ(r.table.Columns().FieldOf(3), kFieldDataName);
  EXPECT_EQ(r.table.ColumnWidth(1), 2500);
  EXPECT_EQ(r.table.ColumnWidth(8), 1000);
  EXPECT_TRUE(r.converted);
  EXPECT_TRUE(r.appearance_stored);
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
  EXPECT_EQ(r.save_dir, u"/home/user/zoveka history");
  EXPECT_EQ(r.save_style, SaveStyle::kCsv);
  EXPECT_EQ(r.external_viewer, u"/usr/bin/my viewer");
  EXPECT_EQ(r.last_search, u"12-16-2026");
  EXPECT_TRUE(r.search_requested);
  EXPECT_TRUE(r.maximized);
  EXPECT_EQ(ReadLanguageSetting(stored), Language::kEnglish);
  EXPECT_EQ(r.archive, (ArchiveSettings{.remind = true, .threshold = u"45", .delete_after = true}));
  EXPECT_EQ(r.viewer_placement,
            (TwipsRect{1200 + kCascadeStepAcross, 900 + kCascadeStepDown, 12000, 8000}));
  EXPECT_EQ(r.viewer_font, (LogSheetFont{.font = {.name = u"ＭＳ ゴシック",
                                                  .size = 12.0,
                                                  .bold = false,
                                                  .italic = true,
                                                  .underline = false,
                                                  .strikethru = std::nullopt,
                                                  .fore_color = 16777215},
                                         .back_color = 8388608}));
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
  EXPECT_TRUE(WriteMainWindowMaximized(fresh, r.maximized).ok());
  EXPECT_TRUE(WriteColumnLayout(fresh, r.table).ok());
  EXPECT_TRUE(WriteHistoryConverted(fresh).ok());
  EXPECT_TRUE(WriteTableAppearance(fresh, r.appearance).ok());
  EXPECT_TRUE(WriteSortSetting(fresh, r.sort).ok());
  EXPECT_TRUE(WriteSaveDirSetting(fresh, r.save_dir).ok());
  EXPECT_TRUE(WriteSaveStyleSetting(fresh, r.save_style).ok());
  EXPECT_TRUE(WriteExternalViewer(fresh, r.external_viewer).ok());
  EXPECT_TRUE(WriteLastTimeSearch(fresh, test::TimePoint(test::LocalTime(2026, 12, 16, 18))).ok());
  EXPECT_TRUE(WriteSearchRequested(fresh, r.search_requested).ok());
  EXPECT_TRUE(SaveArchiveSettings(fresh, r.archive).ok());
  // The viewer writes the placement of the window it closes (the stored
  // one, read before the cascade moved it), its font command's entries
  // and then its background colour.
  EXPECT_TRUE(WriteViewerPlacement(fresh, {1200, 900, 12000, 8000}).ok());
  EXPECT_TRUE(WriteLogSheetFont(fresh, ApplyLogSheetFont(DefaultLogFont(), r.viewer_font)).ok());
  EXPECT_TRUE(WriteLogSheetBackColor(fresh, *r.viewer_font.back_color).ok());
  // VESKORA's entry, as it stands in the file.
  EXPECT_TRUE(fresh.Write(setting::kNextSpace, stored.Read(setting::kNextSpace)).ok());
  // The language, which only the user writes.
  EXPECT_TRUE(WriteLanguageSetting(fresh, *ReadLanguageSetting(stored)).ok());
  EXPECT_EQ(test::Slurp(fresh.Path()), test::Slurp(kEveryEntry));
}

TEST(SettingRecords, ValuesThatReadAsNothingStored) {
  test::TempDir dir;
  Settings s(dir / "PELUMIRA.INI");
  const Records none(s);
  EXPECT_EQ(none.search_path, u"");
  EXPECT_FALSE(none.converted);
  EXPECT_FALSE(none.appearance_stored);
  EXPECT_EQ(none.appearance, TableAppearance{});
  EXPECT_EQ(none.save_dir, kProgramDirectoryWord);
  EXPECT_FALSE(none.search_requested);
  EXPECT_FALSE(none.maximized);
  EXPECT_EQ(none.archive, ArchiveSettings{});
  EXPECT_EQ(none.viewer_font, LogSheetFont{});

  ASSERT_TRUE(WriteSearchRequested(s, false).ok());
  EXPECT_FALSE(ReadSearchRequested(s));
  ASSERT_TRUE(WriteSaveDirSetting(s, u"  Original ").ok());
  EXPECT_EQ(ReadSaveDirSetting(s), kProgramDirectoryWord);
}

}  // namespace
}  // namespace zvk
