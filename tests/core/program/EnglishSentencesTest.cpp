// SPDX-License-Identifier: GPL-3.0-or-later
// The sentences with variable parts read as whole English sentences under
// English, and as before under Japanese: no Japanese fragment left in the
// English, every number in its place.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "archive/ArchiveTexts.h"
#include "common/CommonTexts.h"
#include "common/Text.h"
#include "common/Translation.h"
#include "history/HistoryTexts.h"
#include "program/ArchivingTexts.h"
#include "program/StatisticsReport.h"
#include "scan/SearchDisplay.h"

namespace zvk {
namespace {

// Builds sentences through the text functions of several modules, once under English and once
// under Japanese, and compares each with a complete literal. Sentences() calls those functions as
// it fills its list, so the language has to be chosen before it runs. The choice stays in force
// after the call that makes it, which is why both tests set it themselves.
struct Sentence {
  std::u16string shown;
  std::u16string expected;
};

std::vector<Sentence> Sentences() {
  DownloadStatistics stats;
  stats.records = 1234;
  stats.distinct_forums = 5;
  stats.total_size = 1048576;
  stats.dates_empty = 2;
  stats.sizes_unreadable = 3;
  return {
      {StatisticsTotalsText(stats), u"Records 1,234   Forums 5   Total file size 1,048,576 bytes"},
      {StatisticsApartText(stats), u"Left out: no date: 2, unreadable size: 3"},
      {LeftOutText(3), u"Left out 3 records already in the table"},
      {msg::LogsPacked(4, u"/a/LOG.LZH"), u"Logs packed: 4\nArchive: /a/LOG.LZH"},
      {msg::FilesExtracted(3, 1, u"/b"),
       u"Files extracted: 3 (replacing a file there: 1)\nDestination: /b"},
      {msg::FilesExtracted(0, 0, u"/b"), u"No file was extracted.\nDestination: /b"},
      {msg::ArchiveDamagedAt(77), u"The archive is damaged (at byte 77 from its start)."},
      {msg::SplitRowsLabel(1, 500), u"(rows 1 to 500)"},
      {msg::PathInvalid(u"/x"), u"The path /x is not valid."},
  };
}

// U+3000 is where CJK punctuation, kana and kanji begin, so a single unit from there up counts as
// Japanese. The full-width forms near U+FF00 are caught too, such as a colon left over from a
// Japanese sentence.
bool HasJapanese(std::u16string_view text) {
  for (const char16_t c : text) {
    if (c >= 0x3000) return true;
  }
  return false;
}

TEST(EnglishSentences, ReadAsWholeSentencesWithTheirNumbers) {
  ASSERT_TRUE(UseLanguageFrom(Language::kEnglish, ZVK_PROGRAM_DIR));
  const std::vector<Sentence> sentences = Sentences();
  // The strings are already built and stay English, so Japanese can be put back before the checks.
  UseLanguage(Language::kJapanese);
  for (const Sentence& s : sentences) {
    EXPECT_EQ(ToUtf8(s.shown), ToUtf8(s.expected));
    EXPECT_FALSE(HasJapanese(s.shown)) << ToUtf8(s.shown);
  }
}

TEST(EnglishSentences, JapaneseKeepsItsWordOrder) {
  UseLanguage(Language::kJapanese);
  DownloadStatistics stats;
  stats.records = 12;
  stats.distinct_forums = 3;
  stats.total_size = 2048;
  // The counts left unset do not appear in the sentence: it names just these two.
  stats.forums_empty = 1;
  stats.sizes_empty = 4;
  EXPECT_EQ(ToUtf8(StatisticsTotalsText(stats)),
            "記録 12 件　フォーラム 3　合計 File Size 2,048 バイト");
  EXPECT_EQ(ToUtf8(StatisticsApartText(stats)),
            "集計から除いたもの：フォーラム名なし 1 件、サイズなし 4 件");
  EXPECT_EQ(ToUtf8(LeftOutText(3)), "既にある 3 件は追加しませんでした");
  EXPECT_EQ(ToUtf8(msg::FilesExtracted(2, 0, u"/b")), "ファイル 2 個を解凍しました。\n解凍先： /b");
}

}  // namespace
}  // namespace zvk
