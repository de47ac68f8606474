// zvk settings get SECTION ENTRY | zvk settings set [--raw] SECTION ENTRY VALUE
// zvk settings get File SaveDir --resolved: the directory the setting means.
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/FileFailures.h"
#include "cli/TerminalText.h"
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

bool IsDigits(std::u16string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

// "-12", "9", "10.5": what the programs read as a number, all of it.
bool IsNumber(std::u16string_view text) {
  if (text.starts_with(u'-')) text.remove_prefix(1);
  const std::size_t point = text.find(u'.');
  if (point == std::u16string_view::npos) return IsDigits(text);
  return IsDigits(text.substr(0, point)) && IsDigits(text.substr(point + 1));
}

bool IsOneOf(std::u16string_view text, std::initializer_list<std::u16string_view> words) {
  return std::any_of(words.begin(), words.end(),
                     [&](std::u16string_view w) { return EqualsIgnoringAsciiCase(text, w); });
}

// What a value of the entry must look like, as the programs write it; an
// empty value is the entry's default, as a missing one. Nothing: any text.
struct ValueRule {
  const SettingKey* key;
  const char* form;  // said in the refusal
  bool (*accepts)(std::u16string_view value);
};

bool AcceptsTruth(std::u16string_view v) { return IsOneOf(v, {u"True", u"False"}) || IsNumber(v); }

bool AcceptsColItem(std::u16string_view v) {
  if (IsOneOf(v, {u"NON"})) return true;
  const std::size_t comma = v.rfind(u',');
  if (comma == std::u16string_view::npos || !IsNumber(TrimSpaces(v.substr(comma + 1)))) {
    return false;
  }
  const std::u16string_view caption = v.substr(0, comma);
  return std::any_of(msg::kHeaderText.begin() + 1, msg::kHeaderText.end(),
                     [&](std::u16string_view h) { return caption == h; });
}

bool AcceptsSortType(std::u16string_view v) {
  const std::size_t comma = v.find(u',');
  if (comma == std::u16string_view::npos) return false;
  return IsOneOf(v.substr(0, comma), {u"UP", u"DOWN"}) &&
         IsOneOf(v.substr(comma + 1), {u"Day", u"Data", u"Forum", u"Programer"});
}

bool AcceptsDispSet(std::u16string_view v) {
  if (IsOneOf(v, {u"OFF"})) return true;
  return v.size() > 3 && IsOneOf(v.substr(0, 3), {u"ON,"}) && IsDigits(v.substr(3));
}

bool AcceptsNumber(std::u16string_view v) { return IsNumber(v); }
bool AcceptsDays(std::u16string_view v) { return IsDigits(v); }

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
  const SettingKey* key = setting::Find(TrimSpaces(section), TrimSpaces(entry));
  if (!key) {
    return "no entry '" + ToUtf8(section) + "' '" + ToUtf8(entry) +
           "' is used by the programs (--raw writes it all the same)";
  }
  value = TrimSpaces(value);
  if (value.empty()) return std::nullopt;
  for (const ValueRule& rule : ValueRules()) {
    if (rule.key == key && !rule.accepts(value)) {
      return ToUtf8(key->section) + " " + ToUtf8(key->entry) + " takes " + rule.form + ", not '" +
             ToUtf8(value) + "' (--raw writes it all the same)";
    }
  }
  return std::nullopt;
}

}  // namespace

int RunSettings(const Invocation& inv) {
  const auto& a = inv.args;
  if (a.empty()) return UsageError(inv.err, "settings: say get or set");
  Settings settings(inv.ini_path);
  auto failed = [&](const FileStatus& st) {
    inv.err << "zvk: " << PathFailure({st.kind, st.sys_errno, settings.Path()}) << "\n";
    return kExitFailure;
  };
  if (a[0] == "get") {
    const bool resolved = a.size() == 4 && a[3] == "--resolved";
    if (a.size() != 3 && !resolved) return UsageError(inv.err, "settings get SECTION ENTRY");
    const std::u16string section = FromUtf8(a[1]);
    const std::u16string entry = FromUtf8(a[2]);
    // A missing file holds no entry; one that cannot be read is an error.
    if (FileStatus st = settings.Check(); !st.ok()) return failed(st);
    if (resolved) {
      if (!EqualsIgnoringAsciiCase(section, setting::kSaveDir.section) ||
          !EqualsIgnoringAsciiCase(entry, setting::kSaveDir.entry)) {
        return UsageError(inv.err, "--resolved is for File SaveDir only");
      }
      const std::u16string setting = ReadSaveDirSetting(settings);
      const auto dir = IsProgramDirectorySetting(setting)
                           ? OriginalSaveDirectory(ProgramDirectory())
                           : ResolveSaveDirectory(setting, {});
      inv.out << TerminalPath(dir) << "\n";
      return kExitOk;
    }
    inv.out << TerminalText(settings.Read(setting::Named(section, entry))) << "\n";
    return kExitOk;
  }
  if (a[0] == "set") {
    std::vector<std::string> words(a.begin() + 1, a.end());
    const bool raw = words.size() == 4 && (words.front() == "--raw" || words.back() == "--raw");
    if (raw) words.erase(words.front() == "--raw" ? words.begin() : words.end() - 1);
    if (words.size() != 3) return UsageError(inv.err, "settings set [--raw] SECTION ENTRY VALUE");
    const std::u16string section = FromUtf8(words[0]);
    const std::u16string entry = FromUtf8(words[1]);
    const std::u16string value = FromUtf8(words[2]);
    if (!raw) {
      if (const auto refusal = RefusalOf(section, entry, value)) {
        return UsageError(inv.err, "settings set: " + *refusal);
      }
    }
    FileStatus st = settings.Write(setting::Named(section, entry), value);
    if (!st.ok()) return failed(st);
    return kExitOk;
  }
  return UsageError(inv.err, "settings: unknown action '" + a[0] + "'");
}

const Verb kSettingsVerb{
    "settings", RunSettings,
    "  settings get SECTION ENTRY    print a setting as the programs read it\n"
    "  settings get File SaveDir --resolved\n"
    "                                print the directory the history files are in: \"Original\"\n"
    "                                is the program's directory, or ~/.local/share/zoveka\n"
    "                                ($XDG_DATA_HOME/zoveka) for installed programs and when\n"
    "                                the user cannot write there\n"
    "  settings set [--raw] SECTION ENTRY VALUE\n"
    "                                write a setting as the programs write it; an entry the\n"
    "                                programs do not use, or a value they would not read as\n"
    "                                the entry's (a number where one is due, one of its\n"
    "                                words), is refused (exit 2) unless --raw is given\n"};

}  // namespace zvk::cli
