// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Language.h"

#include <cstdlib>

#include "common/SettingKeys.h"
#include "common/Settings.h"
#include "common/Text.h"

namespace zvk {

// Settles the language from up to three sources and turns it into the settings file's word and
// back. LanguageForStart gathers the sources: the caller's choice, the stored entry through
// ReadLanguageSetting, and the environment; ChooseLanguage then takes the first one present. An
// unknown word becomes nullopt, so it falls through to the next source.
std::optional<Language> LanguageFromWord(std::u16string_view word) {
  const std::u16string upper = ToUpperAscii(TrimSpaces(word));
  if (upper == u"JA") return Language::kJapanese;
  if (upper == u"EN") return Language::kEnglish;
  return std::nullopt;
}

std::u16string_view LanguageWord(Language language) {
  return language == Language::kEnglish ? u"en" : u"ja";
}

Language LanguageOfLocale(std::string_view locale_name) {
  // Compared with case: "ja_JP.UTF-8" and "C.UTF-8" give Japanese, "en_US.UTF-8" and "de_DE"
  // English.
  if (locale_name.empty() || locale_name == "C" || locale_name == "POSIX" ||
      locale_name.starts_with("C.") || locale_name.starts_with("ja")) {
    return Language::kJapanese;
  }
  return Language::kEnglish;
}

Language LanguageOfEnvironment() {
  // The first of these that is set and not empty names the locale of
  // messages, as for every program of the system.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe): read at start
    // An empty value counts as unset: LC_ALL="" with LANG=en_US.UTF-8 gives English.
    if (value != nullptr && *value != '\0') return LanguageOfLocale(value);
  }
  return Language::kJapanese;
}

Language ChooseLanguage(std::optional<Language> from_command_line,
                        std::optional<Language> from_settings, Language from_locale) {
  if (from_command_line) return *from_command_line;
  if (from_settings) return *from_settings;
  return from_locale;
}

Language LanguageForStart(std::optional<Language> from_command_line,
                          const std::filesystem::path& settings_path) {
  std::optional<Language> from_settings;
  std::error_code error;
  // With a command-line choice the file is not even looked for. The error_code overload keeps a
  // failed lookup from throwing; it counts as no file.
  if (!from_command_line && std::filesystem::exists(settings_path, error)) {
    from_settings = ReadLanguageSetting(Settings(settings_path));
  }
  return ChooseLanguage(from_command_line, from_settings, LanguageOfEnvironment());
}

std::optional<Language> ReadLanguageSetting(const Settings& settings) {
  return LanguageFromWord(settings.Read(setting::kLanguage));
}

FileStatus WriteLanguageSetting(Settings& settings, Language language) {
  return settings.Write(setting::kLanguage, LanguageWord(language));
}

}  // namespace zvk
