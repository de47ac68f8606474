// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the programs speak and the texts of the catalogues.
//
// Every text a user reads is written once, in Japanese, in the catalogue of
// its subsystem (`*Texts.h`) as ZVK_TEXT("CatalogueName", "..."). The
// Japanese text is the source; lupdate collects it into the English
// translation file (translations/zoveka_en.ts), lrelease builds that into
// zoveka_en.qm in the program's directory, and the program reads the .qm
// with TranslationTable (no Qt: zvk reads it too). A Text turns into the
// text of the language in force where it is used; under Japanese, and for
// a text the table lacks, that is its Japanese source itself.
//
// Texts that are data (the log markers the extractor looks for, the column
// captions stored in the settings file and written into split files, font
// face names, the settings file's words) stay plain Japanese strings and
// never go through a table.
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/Language.h"

namespace zvk {

// The translations of one language: (catalogue, Japanese source) to text.
class TranslationTable {
 public:
  // Reads the messages of a .qm file made by lrelease. Nothing when the
  // bytes are not such a file (a file cut short, another format).
  static std::optional<TranslationTable> FromQm(std::string_view bytes);

  // The translation of `source` in `catalogue`; nothing when there is none
  // or it is empty.
  const std::u16string* Find(std::string_view catalogue, std::u16string_view source) const;

  // Every message: catalogue, then source, to translation (for the checks
  // of the translation file).
  using Catalogue = std::map<std::u16string, std::u16string, std::less<>>;
  using Catalogues = std::map<std::string, Catalogue, std::less<>>;
  const Catalogues& Messages() const { return messages_; }

 private:
  Catalogues messages_;
};

// The file of the English translation, in the program's directory.
inline constexpr std::u16string_view kEnglishTranslationFile = u"zoveka_en.qm";

// Sets the language in force for the whole process: Japanese needs no
// table; English uses `table` (a null table leaves every text Japanese).
// Called once at start, before any text is shown and before any thread runs.
void UseLanguage(Language language, std::shared_ptr<const TranslationTable> table = nullptr);
Language LanguageInForce();

// Reads the translation of `language` from `program_dir` and puts it in
// force. False (and every text Japanese) when English was asked for and
// its file could not be read.
bool UseLanguageFrom(Language language, const std::filesystem::path& program_dir);

// The text of `source` (of `catalogue`) in the language in force.
std::u16string_view Translate(std::string_view catalogue, std::u16string_view source);

// A text of a catalogue. Converts to the text in the language in force
// wherever a text is expected; Japanese() is the source, for what is data.
class Text {
 public:
  constexpr Text() = default;
  constexpr Text(std::string_view catalogue, std::u16string_view japanese)
      : catalogue_(catalogue), japanese_(japanese) {}
  // NOLINTNEXTLINE(google-explicit-constructor): a Text is used as the text it shows.
  operator std::u16string_view() const { return Translate(catalogue_, japanese_); }
  std::u16string_view Shown() const { return *this; }
  constexpr std::u16string_view Japanese() const { return japanese_; }
  constexpr std::string_view Catalogue() const { return catalogue_; }
  constexpr bool empty() const { return japanese_.empty(); }
  friend bool operator==(const Text& text, std::u16string_view other) {
    return std::u16string_view(text) == other;
  }

 private:
  std::string_view catalogue_;
  std::u16string_view japanese_;
};

// A whole sentence with its variable parts: "%1" .. "%9" in the pattern are
// replaced by args[0] .. args[8]; "%%" is one "%".
std::u16string Format(std::u16string_view pattern, std::initializer_list<std::u16string_view> args);

}  // namespace zvk

// A text of a catalogue: ZVK_TEXT("ScanTexts", "ログファイル："). lupdate
// reads it as QT_TRANSLATE_NOOP(catalogue, text) (see translations/).
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage): lupdate finds texts by this name.
#define ZVK_TEXT(catalogue, japanese) ::zvk::Text(catalogue, u"" japanese)
