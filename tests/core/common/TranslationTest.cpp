// SPDX-License-Identifier: GPL-3.0-or-later
// The language rule, the .qm reader, and the English translation the build
// makes: every text has its English, and keeps the placeholders of its
// Japanese.
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "common/CommonTexts.h"
#include "common/FileIo.h"
#include "common/Language.h"
#include "common/Text.h"
#include "common/Translation.h"

namespace zvk {
namespace {

const std::filesystem::path kProgramDir = ZVK_PROGRAM_DIR;

// EXPECT is used since a fatal ASSERT can't stand in a function that returns a value. After a
// failed read or parse the caller gets an empty table and goes on, with the failure already
// recorded.
TranslationTable BuiltEnglish() {
  const ReadResult read = ReadWholeFile(kProgramDir / "zoveka_en.qm");
  EXPECT_TRUE(read.status.ok()) << "the build makes zoveka_en.qm in the program's directory";
  std::optional<TranslationTable> table = TranslationTable::FromQm(read.bytes);
  EXPECT_TRUE(table.has_value());
  return table ? std::move(*table) : TranslationTable();
}

// Puts English in force for one test and Japanese back after it.
struct EnglishInForce {
  // The language is shared by the whole process, so a test that holds this object sees English in
  // every text until the scope ends.
  EnglishInForce() {
    UseLanguage(Language::kEnglish, std::make_shared<const TranslationTable>(BuiltEnglish()));
  }
  ~EnglishInForce() { UseLanguage(Language::kJapanese); }
  // A copy would put Japanese back when it is destroyed, while the first object still counts on
  // English.
  EnglishInForce(const EnglishInForce&) = delete;
  EnglishInForce& operator=(const EnglishInForce&) = delete;
};

TEST(Language, OfTheLocale) {
  struct Case {
    const char* locale;
    Language language;
  };
  // An empty name, C and POSIX name no language and give Japanese, with or without an encoding
  // after the dot. Any other language gives English; jv_ID shows that a leading "j" is not enough.
  for (const Case& c :
       {Case{"", Language::kJapanese}, Case{"C", Language::kJapanese},
        Case{"POSIX", Language::kJapanese}, Case{"C.UTF-8", Language::kJapanese},
        Case{"ja_JP.UTF-8", Language::kJapanese}, Case{"ja_JP.eucJP", Language::kJapanese},
        Case{"ja", Language::kJapanese}, Case{"en_US.UTF-8", Language::kEnglish},
        Case{"de_DE.UTF-8", Language::kEnglish}, Case{"fr", Language::kEnglish},
        Case{"jv_ID", Language::kEnglish}}) {
    EXPECT_EQ(LanguageOfLocale(c.locale), c.language) << c.locale;
  }
}

TEST(Language, CommandLineBeforeSettingsBeforeLocale) {
  constexpr auto ja = Language::kJapanese;
  constexpr auto en = Language::kEnglish;
  // The arguments stand in order of rank: command line, settings, locale. The first one that holds
  // a value wins, and the locale is the last resort.
  EXPECT_EQ(ChooseLanguage(ja, en, en), ja);
  EXPECT_EQ(ChooseLanguage(std::nullopt, ja, en), ja);
  EXPECT_EQ(ChooseLanguage(std::nullopt, en, ja), en);
  EXPECT_EQ(ChooseLanguage(std::nullopt, std::nullopt, en), en);
  // Blanks around the word and its case don't matter, but the word must be the whole code: "e" and
  // "english" give nullopt, which lets the next source in rank decide.
  EXPECT_EQ(LanguageFromWord(u" EN "), en);
  EXPECT_EQ(LanguageFromWord(u"ja"), ja);
  for (const std::u16string_view word : {u"", u"english", u"日本語", u"e"}) {
    EXPECT_EQ(LanguageFromWord(word), std::nullopt) << ToUtf8(word);
  }
}

TEST(Format, PlacesEachArgumentWhereItsNumberStands) {
  EXPECT_EQ(Format(u"%2 の %1 件", {u"3", u"ログ"}), u"ログ の 3 件");
  EXPECT_EQ(Format(u"100%% %1", {u"x"}), u"100% x");
  // A number without an argument and a lone "%" stay as they are.
  EXPECT_EQ(Format(u"%1 %3 %", {u"a"}), u"a %3 %");
}

TEST(TranslationTable, RefusesWhatIsNoWholeQmFile) {
  const ReadResult read = ReadWholeFile(kProgramDir / "zoveka_en.qm");
  ASSERT_TRUE(read.status.ok());
  EXPECT_FALSE(TranslationTable::FromQm("").has_value());
  EXPECT_FALSE(TranslationTable::FromQm("[File]\r\nLanguage=en\r\n").has_value());
  // The cuts fall early in the file, in its middle and one byte before its end. The last one makes
  // sure that a reader notices even a single lost byte.
  for (const std::size_t cut : {std::size_t{20}, read.bytes.size() / 2, read.bytes.size() - 1}) {
    EXPECT_FALSE(TranslationTable::FromQm(std::string_view(read.bytes).substr(0, cut)).has_value())
        << "cut at " << cut;
  }
}

// "%1" .. "%9" of a text, as a set.
std::multiset<std::u16string> Placeholders(std::u16string_view text) {
  // A multiset keeps repeats: a source with "%1" twice needs "%1" twice in its translation. Order
  // doesn't count, so "%2 %1" matches "%1 %2", as a translation may turn the words around.
  std::multiset<std::u16string> found;
  // The bound is written as i + 1 < size because size() - 1 would wrap around for an empty text.
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == u'%' && text[i + 1] >= u'1' && text[i + 1] <= u'9') {
      found.insert(std::u16string(text.substr(i, 2)));
    }
  }
  return found;
}

TEST(EnglishTranslation, EveryTextHasItsEnglishWithThePlaceholdersOfItsJapanese) {
  const TranslationTable english = BuiltEnglish();
  std::size_t count = 0;
  for (const auto& [catalogue, messages] : english.Messages()) {
    for (const auto& [source, translation] : messages) {
      ++count;
      EXPECT_FALSE(translation.empty()) << catalogue << ": " << ToUtf8(source);
      // A placeholder missing from the English would drop its argument from the message, and one
      // too many would show as a bare "%3", since Format leaves numbers without an argument as
      // they are.
      EXPECT_EQ(Placeholders(translation), Placeholders(source))
          << catalogue << ": " << ToUtf8(source) << " -> " << ToUtf8(translation);
    }
  }
  // The catalogues hold some hundreds of texts: a reader that lost most of
  // them would pass the loop above.
  EXPECT_GT(count, 250u);
}

TEST(EnglishTranslation, TextsShowTheLanguageInForceAndKeepTheirJapanese) {
  EXPECT_EQ(std::u16string_view(msg::kTitleCaution), u"注意");
  {
    // The inner scope ends the object's life before the last check, which then proves that the
    // same constant follows the language back to Japanese.
    const EnglishInForce english;
    EXPECT_EQ(std::u16string_view(msg::kTitleCaution), u"Caution");
    EXPECT_EQ(msg::kTitleCaution.Japanese(), u"注意");
    // A text of no catalogue, or one the table lacks, stays Japanese.
    EXPECT_EQ(Translate("NoSuchTexts", u"注意"), u"注意");
    EXPECT_EQ(Translate("CommonTexts", u"未知の文"), u"未知の文");
  }
  EXPECT_EQ(std::u16string_view(msg::kTitleCaution), u"注意");
}

TEST(EnglishTranslation, MissingFileLeavesEveryTextJapanese) {
  // False tells that no table was loaded, yet the language asked for is in force all the same;
  // texts then fall back to their Japanese one by one.
  EXPECT_FALSE(UseLanguageFrom(Language::kEnglish, kProgramDir / "no-such-directory"));
  EXPECT_EQ(LanguageInForce(), Language::kEnglish);
  EXPECT_EQ(std::u16string_view(msg::kTitleCaution), u"注意");
  EXPECT_TRUE(UseLanguageFrom(Language::kEnglish, kProgramDir));
  EXPECT_EQ(std::u16string_view(msg::kTitleCaution), u"Caution");
  // No guard object is used here, so Japanese must be put back by hand, or later tests in the same
  // process would run in English.
  UseLanguage(Language::kJapanese);
}

}  // namespace
}  // namespace zvk
