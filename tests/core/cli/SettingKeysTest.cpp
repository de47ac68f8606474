#include "common/SettingKeys.h"

#include <algorithm>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "cli/Zvk.h"
#include "common/Text.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace zvk {
namespace {

std::u16string ToLowerAscii(std::u16string_view text) {
  std::u16string lower(text);
  for (char16_t& c : lower) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 0x20);
  }
  return lower;
}

std::string Name(const SettingKey& key) { return ToUtf8(key.section) + " " + ToUtf8(key.entry); }

TEST(SettingKeys, EveryKeyIsFoundByItsNamesInAnyCase) {
  for (const SettingKey* key : setting::kAllKeys) {
    SCOPED_TRACE(Name(*key));
    EXPECT_EQ(setting::Find(key->section, key->entry), key);
    const std::u16string upper_section = ToUpperAscii(key->section);
    const std::u16string lower_entry = ToLowerAscii(key->entry);
    EXPECT_EQ(setting::Find(upper_section, lower_entry), key);
    // A name at run time keeps its own spelling and takes the key's length.
    const SettingKey named = setting::Named(upper_section, lower_entry);
    EXPECT_EQ(named.section, upper_section);
    EXPECT_EQ(named.entry, lower_entry);
    EXPECT_EQ(named.length, key->length);
  }
}

TEST(SettingKeys, AnEntryBelongsToItsSectionAndUnknownEntriesAreCut) {
  EXPECT_EQ(setting::Find(setting::kFontSection, setting::kSaveDir.entry), nullptr);
  EXPECT_EQ(setting::Find(setting::kSaveDir.section, u"Sav"), nullptr);
  EXPECT_EQ(setting::Find(u"Sec", u"Key"), nullptr);
  EXPECT_EQ(setting::Named(setting::kFontSection, setting::kSaveDir.entry).length,
            SettingLength::kCut);
  EXPECT_EQ(setting::Named(u"Sec", u"Key").length, SettingLength::kCut);
}

// A path cut at 79 bytes would send the search or the history somewhere
// else after a restart; every other value is cut as it always was.
TEST(SettingKeys, OnlyThePathsAreReadWhole) {
  const std::set<const SettingKey*> paths = {&setting::kSearchFile, &setting::kSaveDir,
                                             &setting::kEditor};
  for (const SettingKey* key : setting::kAllKeys) {
    EXPECT_EQ(key->length == SettingLength::kWhole, paths.contains(key)) << Name(*key);
  }
}

TEST(SettingKeys, NoTwoKeysNameTheSameEntry) {
  const auto& all = setting::kAllKeys;
  for (std::size_t i = 0; i < all.size(); ++i) {
    for (std::size_t j = i + 1; j < all.size(); ++j) {
      EXPECT_FALSE(EqualsIgnoringAsciiCase(all[i]->section, all[j]->section) &&
                   EqualsIgnoringAsciiCase(all[i]->entry, all[j]->entry))
          << Name(*all[i]);
    }
  }
  for (std::size_t c = 0; c < setting::kColItem.size(); ++c) {
    EXPECT_EQ(std::count(all.begin(), all.end(), &setting::kColItem[c]), 1) << c;
  }
}

// zvk settings get/set: any entry by name; the programs' path entries come
// back whole whatever the case of the names, and a new entry is written with
// the names as given.
TEST(ZvkSettings, NamedEntriesAreReadWithTheirKeysLength) {
  test::TempDir dir;
  const auto ini = dir / "PELUMIRA.INI";
  const std::string long_value = "/home/user/" + std::string(120, 'd') + "/*.LOG";
  auto zvk = [&](std::vector<std::string> args) {
    std::ostringstream out, err;
    args.insert(args.begin(), {"--ini", ini.string(), "settings"});
    const int status = cli::Run(args, out, err);
    EXPECT_EQ(status, cli::kExitOk) << err.str();
    return out.str();
  };
  struct Case {
    std::string section, entry, expected;
  } cases[] = {
      {ToUtf8(ToLowerAscii(setting::kSaveDir.section)),
       ToUtf8(ToUpperAscii(setting::kSaveDir.entry)), long_value},
      {ToUtf8(ToUpperAscii(setting::kSearchFile.section)), ToUtf8(setting::kSearchFile.entry),
       long_value},
      {ToUtf8(setting::kEditor.section), ToUtf8(ToLowerAscii(setting::kEditor.entry)), long_value},
      {ToUtf8(setting::kSortType.section), ToUtf8(setting::kSortType.entry),
       long_value.substr(0, 79)},
      {"Sec", "Key", long_value.substr(0, 79)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section + " " + c.entry);
    std::filesystem::remove(ini);
    zvk({"set", c.section, c.entry, long_value});
    EXPECT_EQ(test::Slurp(ini), "[" + c.section + "]\r\n" + c.entry + "=" + long_value + "\r\n");
    EXPECT_EQ(zvk({"get", c.section, c.entry}), c.expected + "\n");
  }
}

}  // namespace
}  // namespace zvk
