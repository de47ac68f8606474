// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which language the programs speak: the rule of the locale, the settings
// entry [File] Language ("ja" or "en"; absent or empty: the locale's), and
// the command line's --language, in that rising order.
#include <filesystem>
#include <optional>
#include <string_view>

#include "common/FileStatus.h"

namespace zvk {

class Settings;

enum class Language { kJapanese, kEnglish };

// "ja" or "en" (the word of the settings entry and of --language), without
// regard to case; nothing for anything else.
std::optional<Language> LanguageFromWord(std::u16string_view word);
std::u16string_view LanguageWord(Language language);

// The language of a locale name as the environment gives it (LC_ALL, else
// LC_MESSAGES, else LANG): Japanese for "ja..." and for none, "C" and
// "POSIX" (as the programs always were), English for any other.
Language LanguageOfLocale(std::string_view locale_name);
// The same for this process's environment.
Language LanguageOfEnvironment();

// The language in force: an explicit choice (--language) before the
// settings entry, the settings entry before the locale.
Language ChooseLanguage(std::optional<Language> from_command_line,
                        std::optional<Language> from_settings, Language from_locale);

// ChooseLanguage of the command line's choice, the entry of the settings
// file at `settings_path` and this process's locale. A missing settings
// file is not read (reading takes a lock file beside it).
Language LanguageForStart(std::optional<Language> from_command_line,
                          const std::filesystem::path& settings_path);

// [File] Language: nothing when it is absent, empty or not a word of ours
// (the locale decides then). Only the user writes it; the programs read it.
std::optional<Language> ReadLanguageSetting(const Settings& settings);
FileStatus WriteLanguageSetting(Settings& settings, Language language);

}  // namespace zvk
