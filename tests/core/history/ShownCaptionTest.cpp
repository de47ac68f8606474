// SPDX-License-Identifier: GPL-3.0-or-later
// The column captions are the keys [ColItem] stores and split files are
// headed by: under English the grid shows their English, and what is
// stored stays the Japanese key.
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "common/FileIo.h"
#include "common/Translation.h"
#include "history/Columns.h"
#include "history/HistoryTable.h"
#include "history/HistoryTexts.h"

namespace zvk {
namespace {

TEST(ShownCaption, EnglishShownJapaneseStored) {
  const ReadResult read = ReadWholeFile(std::filesystem::path(ZVK_PROGRAM_DIR) / "zoveka_en.qm");
  ASSERT_TRUE(read.status.ok());
  std::optional<TranslationTable> english = TranslationTable::FromQm(read.bytes);
  ASSERT_TRUE(english.has_value());
  HistoryTable table;
  SetDefaultColumns(table);
  const std::u16string japanese_value = ColItemValue(table, 3);

  UseLanguage(Language::kEnglish, std::make_shared<const TranslationTable>(std::move(*english)));
  EXPECT_EQ(msg::ShownCaption(u"フォーラム名"), u"Forum");
  EXPECT_EQ(msg::ShownCaption(u"備　考"), u"Notes");
  // A caption of no field (a settings file edited by hand) shows as it is.
  EXPECT_EQ(msg::ShownCaption(u"メモ"), u"メモ");
  EXPECT_EQ(ColItemValue(table, 3), japanese_value);
  EXPECT_EQ(table.Columns().ColumnCaption(3), msg::kHeaderText[table.Columns().FieldOf(3)]);
  UseLanguage(Language::kJapanese);
  EXPECT_EQ(msg::ShownCaption(u"フォーラム名"), u"フォーラム名");
}

}  // namespace
}  // namespace zvk
