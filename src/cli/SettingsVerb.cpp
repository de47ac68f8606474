// SPDX-License-Identifier: GPL-3.0-or-later
// zvk settings get SECTION ENTRY | zvk settings set [--raw] SECTION ENTRY VALUE
// zvk settings get File SaveDir --resolved: the directory the setting means.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/FileFailures.h"
#include "cli/TerminalText.h"
#include "cli/UsageTexts.h"
#include "cli/Zvk.h"
#include "common/CommonTexts.h"
#include "common/ProgramPaths.h"
#include "common/SettingKeys.h"
#include "common/Settings.h"
#include "common/Text.h"
#include "history/HistoryTexts.h"
#include "history/SaveDirectory.h"

namespace zvk::cli {

namespace {

// Empty text is refused, which IsNumber relies on to turn down "-", "5." and ".5". Only ASCII
// digits pass; full-width ones do not.
bool IsDigits(std::u16string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

// "-12", "9", "10.5": what the programs read as a number, all of it.
bool IsNumber(std::u16string_view text) {
  // One minus sign is taken off, so "--5" fails on the second. A plus sign is never accepted.
  if (text.starts_with(u'-')) text.remove_prefix(1);
  const std::size_t point = text.find(u'.');
  if (point == std::u16string_view::npos) return IsDigits(text);
  // Both sides of the first point need a digit: "10.5" is checked as "10" and "5", while "1.2.3"
  // leaves "2.3" on the right and fails.
  return IsDigits(text.substr(0, point)) && IsDigits(text.substr(point + 1));
}

bool IsOneOf(std::u16string_view text, std::initializer_list<std::u16string_view> words) {
  return std::any_of(words.begin(), words.end(),
                     [&](std::u16string_view w) { return EqualsIgnoringAsciiCase(text, w); });
}

// What a value of the entry must look like, as the programs write it; an
// empty value is the entry's default, as a missing one. Nothing: any text.
struct ValueRule {
  // Matched by address in RefusalOf, so it has to point at the setting constant itself, never at a
  // copy.
  const SettingKey* key;
  const char* form;  // said in the refusal
  bool (*accepts)(std::u16string_view value);
};

// "true", "0" and "-1" all pass: the words in any ASCII case, or whatever IsNumber takes.
bool AcceptsTruth(std::u16string_view v) { return IsOneOf(v, {u"True", u"False"}) || IsNumber(v); }

bool AcceptsColItem(std::u16string_view v) {
  // Tested first because NON has no comma and would be refused below.
  if (IsOneOf(v, {u"NON"})) return true;
  // Split at the last comma, so a caption may hold commas itself. Spaces around the width are
  // ignored: for "X, 1200" the number checked is "1200".
  const std::size_t comma = v.rfind(u',');
  if (comma == std::u16string_view::npos || !IsNumber(TrimSpaces(v.substr(comma + 1)))) {
    return false;
  }
  const std::u16string_view caption = v.substr(0, comma);
  // The caption must match exactly, case and spaces included, unlike the words IsOneOf compares.
  // The search starts at index 1, so text found only at index 0 is refused.
  return std::any_of(msg::kHeaderText.begin() + 1, msg::kHeaderText.end(),
                     [&](std::u16string_view h) { return caption == h; });
}

// Nothing is trimmed around the comma: "up,day" passes, but "UP, Day" leaves " Day", which is none
// of the words. A second comma fails likewise, as "Day,Data" is compared whole.
bool AcceptsSortType(std::u16string_view v) {
  const std::size_t comma = v.find(u',');
  if (comma == std::u16string_view::npos) return false;
  return IsOneOf(v.substr(0, comma), {u"UP", u"DOWN"}) &&
         IsOneOf(v.substr(comma + 1), {u"Day", u"Data", u"Forum", u"Programer"});
}

bool AcceptsDispSet(std::u16string_view v) {
  if (IsOneOf(v, {u"OFF"})) return true;
  // For "ON,5" the first three characters match and "5" is left for the digits. "ON," alone is
  // refused, and so is "ON,-5", since no sign is allowed here.
  return v.size() > 3 && IsOneOf(v.substr(0, 3), {u"ON,"}) && IsDigits(v.substr(3));
}

bool AcceptsNumber(std::u16string_view v) { return IsNumber(v); }
bool AcceptsDays(std::u16string_view v) { return IsDigits(v); }

// An entry without a row here takes any text. The order of the rows does not matter, because
// RefusalOf goes by key; a new entry with a fixed form needs its row here.
std::vector<ValueRule> ValueRules() {
  using namespace setting;
  std::vector<ValueRule> rules = {
      {&kSaveStyle, "csv or original",
       [](auto v) {
         return IsOneOf(v, {u"csv", u"original"});
       }},
      {&kSortType, "UP or DOWN, a comma and Day, Data, Forum or Programer", AcceptsSortType},
      {&kChangeWin32, "OK", [](auto v) { return IsOneOf(v, {u"OK"}); }},
      {&kSearch, "GO or NON",
       [](auto v) {
         return IsOneOf(v, {u"GO", u"NON"});
       }},
      {&kNextSpace, "a number of days (digits)", AcceptsDays},
      {&kLzhDispSet, "OFF, or ON, and a number of logs", AcceptsDispSet},
      {&kLzhAfterLzh, "ON or OFF",
       [](auto v) {
         return IsOneOf(v, {u"ON", u"OFF"});
       }},
  };
  // Taken by reference on purpose: a copy's address would match no key in RefusalOf and would
  // dangle after the loop.
  for (const SettingKey& col : kColItem) {
    rules.push_back(
        {&col, "a column caption, a comma and a width in twips, or NON", AcceptsColItem});
  }
  for (const SettingKey* key : {&kLeft, &kTop, &kWidth, &kHeight, &kViewerLeft, &kViewerTop,
                                &kViewerWidth, &kViewerHeight, &kFontSize, &kLogFontSize,
                                &kFontForeColor, &kFontBkColor, &kLogFontForeColor, &kLogBkColor}) {
    rules.push_back({key, "a number", AcceptsNumber});
  }
  for (const SettingKey* key :
       {&kMaximized, &kFontBold, &kFontItalic, &kFontUnderline, &kFontStrikethru, &kLogFontBold,
        &kLogFontItalic, &kLogFontUnderline}) {
    rules.push_back({key, "True, False or a number", AcceptsTruth});
  }
  return rules;
}

// Why `value` is not one the programs would read as the named entry's;
// nothing when it is.
std::optional<std::string> RefusalOf(std::u16string_view section, std::u16string_view entry,
                                     std::u16string_view value) {
  // The trimming here and below serves the check only; RunSettings writes the section, entry and
  // value as they were given.
  const SettingKey* key = setting::Find(TrimSpaces(section), TrimSpaces(entry));
  if (!key) {
    return "no entry '" + ToUtf8(section) + "' '" + ToUtf8(entry) +
           "' is used by the programs (--raw writes it all the same)";
  }
  value = TrimSpaces(value);
  // Has to come before the rules, since each of them refuses empty text. An unknown entry has
  // already been refused by now, even with an empty value.
  if (value.empty()) return std::nullopt;
  for (const ValueRule& rule : ValueRules()) {
    if (rule.key == key && !rule.accepts(value)) {
      return ToUtf8(key->section) + " " + ToUtf8(key->entry) + " takes " + rule.form + ", not '" +
             ToUtf8(value) + "' (--raw writes it all the same)";
    }
  }
  return std::nullopt;
}

// Filled in by CLI11 while it parses and read afterwards by RunSettings. Both subcommands collect
// their positional words into the same vector.
struct SettingsRequest {
  CLI::App* get = nullptr;
  CLI::App* set = nullptr;
  bool resolved = false;
  bool raw = false;
  std::vector<std::string> words;
};

int RunSettings(const Invocation& inv, const SettingsRequest& request) {
  Settings settings(inv.ini_path);
  // Keeps the kind and errno of the failure but names the settings file as the path, whichever
  // path the status carried.
  auto failed = [&](const FileStatus& st) {
    inv.err << "zvk: " << PathFailure({st.kind, st.sys_errno, settings.Path()}) << "\n";
    return kExitFailure;
  };
  const std::vector<std::string>& words = request.words;
  // Anything that is not get is handled as set further down.
  if (request.get->parsed()) {
    if (words.size() != 2) return UsageError(inv.err, std::string(usage::kSettingsGetWords));
    const std::u16string section = FromUtf8(words[0]);
    const std::u16string entry = FromUtf8(words[1]);
    // A missing file holds no entry; one that cannot be read is an error.
    if (FileStatus st = settings.Check(); !st.ok()) return failed(st);
    if (request.resolved) {
      // Compared without trimming, though in any ASCII case, so "file" "savedir" is accepted with
      // --resolved.
      if (!EqualsIgnoringAsciiCase(section, setting::kSaveDir.section) ||
          !EqualsIgnoringAsciiCase(entry, setting::kSaveDir.entry)) {
        return UsageError(inv.err, std::string(usage::kResolvedIsForSaveDir));
      }
      const std::u16string setting = ReadSaveDirSetting(settings);
      // The same choice as in LoadHistory, so the directory printed is the one where zvk history
      // looks for the main history when no file is given.
      const auto dir = IsProgramDirectorySetting(setting)
                           ? OriginalSaveDirectory(ProgramDirectory())
                           : ResolveSaveDirectory(setting, {});
      inv.out << TerminalPath(dir) << "\n";
      return kExitOk;
    }
    inv.out << TerminalText(settings.Read(setting::Named(section, entry))) << "\n";
    return kExitOk;
  }
  if (words.size() != 3) return UsageError(inv.err, std::string(usage::kSettingsSetWords));
  const std::u16string section = FromUtf8(words[0]);
  const std::u16string entry = FromUtf8(words[1]);
  const std::u16string value = FromUtf8(words[2]);
  // --raw skips the check of the entry's name as well as that of the value. A refusal returns
  // before Write, leaving the settings file untouched.
  if (!request.raw) {
    if (const auto refusal = RefusalOf(section, entry, value)) {
      return UsageError(inv.err, "settings set: " + *refusal);
    }
  }
  FileStatus st = settings.Write(setting::Named(section, entry), value);
  if (!st.ok()) return failed(st);
  return kExitOk;
}

}  // namespace

VerbRun DeclareSettings(CLI::App& zvk) {
  CLI::App* command = AddCommand(zvk, "settings", usage::kSettingsUsage, usage::kSettingsAbout);
  // Shared because CLI11 keeps references to these fields and fills them after this function has
  // returned; the returned callback holds the request alive until the verb runs.
  auto request = std::make_shared<SettingsRequest>();
  request->get = AddCommand(*command, "get", usage::kSettingsGetUsage, usage::kSettingsGetAbout);
  request->get->add_flag("--resolved", request->resolved, std::string(usage::kSettingsResolved));
  // Bound to a vector, so this one option gathers the section, the entry and any further words;
  // RunSettings checks their number.
  request->get->add_option("SECTION", request->words);
  request->set = AddCommand(*command, "set", usage::kSettingsSetUsage, usage::kSettingsSetAbout);
  request->set->add_flag("--raw", request->raw, std::string(usage::kSettingsRaw));
  request->set->add_option("SECTION", request->words);
  return [request](const Invocation& inv) { return RunSettings(inv, *request); };
}

const Verb kSettingsVerb{"settings", DeclareSettings};

}  // namespace zvk::cli
