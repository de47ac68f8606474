// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/SettingKeys.h"

#include <algorithm>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "cli/Zvk.h"
#include "common/Cp932.h"
#include "common/FileIo.h"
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
    zvk({"set", "--raw", c.section, c.entry, long_value});
    EXPECT_EQ(test::Slurp(ini), "[" + c.section + "]\r\n" + c.entry + "=" + long_value + "\r\n");
    EXPECT_EQ(zvk({"get", c.section, c.entry}), c.expected + "\n");
  }
}

// zvk settings set writes only what the programs would read as the entry's:
// an entry they do not use, or a value of another form, is refused with the
// usage status and leaves the file as it was, unless --raw is given.
TEST(ZvkSettings, SetRefusesWhatTheProgramsWouldNotRead) {
  test::TempDir dir;
  const auto ini = dir / "PELUMIRA.INI";
  auto zvk = [&](std::vector<std::string> args, std::string* err_text = nullptr) {
    std::ostringstream out, err;
    args.insert(args.begin(), {"--ini", ini.string(), "settings"});
    const int status = cli::Run(args, out, err);
    if (err_text) *err_text = err.str();
    return status;
  };
  const std::string before = "[AutoStart]\r\nNextSpace=7\r\n";
  struct Case {
    std::string section, entry, value;
    bool accepted;
  } cases[] = {
      {"File", "SearchDir", "/logs", false},  // no such entry
      {"Nowhere", "Left", "10", false},       // no such section
      {"AutoStart", "NextSpace", "abc", false},
      {"AutoStart", "NextSpace", "-3", false},
      {"AutoStart", "NextSpace", "１", false},  // full-width digit
      {"autostart", "nextspace", "14", true},
      {"AutoStart", "NextSpace", "", true},  // the default: no automatic search
      {"AutoStart", "Search", "GO", true},
      {"AutoStart", "Search", "yes", false},
      {"File", "Left", "-48000", true},
      {"File", "Left", "12px", false},
      {"File", "SaveStyle", "csv", true},
      {"File", "SaveStyle", "tsv", false},
      {"File", "SortType", "DOWN,Programer", true},
      {"File", "SortType", "DOWN", false},
      {"File", "Maximized", "True", true},
      {"File", "Maximized", "maybe", false},
      {"ColItem", "Col_3", "データ名, 4000", true},
      {"ColItem", "Col_3", "Data,4000", false},
      {"ColItem", "Col_3", "データ名", false},
      {"LZH", "DispSet", "ON,30", true},
      {"LZH", "DispSet", "ON", false},
      {"Font", "Size", "10.5", true},
      {"Font", "Size", "big", false},
      {"File", "SaveDir", "any text is a path", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section + " " + c.entry + " " + c.value);
    ASSERT_TRUE(WriteFileAtomically(ini, before).ok());
    std::string err;
    const int status = zvk({"set", c.section, c.entry, c.value}, &err);
    if (c.accepted) {
      EXPECT_EQ(status, cli::kExitOk) << err;
      EXPECT_NE(test::Slurp(ini), before);
    } else {
      EXPECT_EQ(status, cli::kExitUsage);
      EXPECT_NE(err.find("--raw"), std::string::npos) << err;
      EXPECT_EQ(test::Slurp(ini), before);
      EXPECT_EQ(zvk({"set", c.section, c.entry, c.value, "--raw"}), cli::kExitOk);
      EXPECT_NE(test::Slurp(ini), before);
    }
  }

  // Every value the programs write, as the fixture holds them, is taken.
  const std::u16string every = cp932::Decode(
      test::Slurp(std::filesystem::path(ZVK_FIXTURES_DIR) / "PELUMIRA_every_entry.INI"));
  std::string section;
  for (std::u16string_view line : SplitLines(every)) {
    if (line.starts_with(u'[')) {
      section = ToUtf8(line.substr(1, line.find(u']') - 1));
    } else if (const std::size_t eq = line.find(u'='); eq != std::u16string_view::npos) {
      std::string err;
      EXPECT_EQ(
          zvk({"set", section, ToUtf8(line.substr(0, eq)), ToUtf8(line.substr(eq + 1))}, &err),
          cli::kExitOk)
          << ToUtf8(line) << err;
    }
  }
}

}  // namespace
}  // namespace zvk
