// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puts the built English translation in force for as long as it lives, and
// Japanese back after it: for a test of what a user reads under English.
#include <filesystem>

#include "common/Language.h"
#include "common/Translation.h"

namespace zvk::test {

class EnglishInForce {
 public:
  // `program_dir` holds zoveka_en.qm.
  explicit EnglishInForce(const std::filesystem::path& program_dir)
      : read_(UseLanguageFrom(Language::kEnglish, program_dir)) {}
  ~EnglishInForce() { UseLanguage(Language::kJapanese); }
  EnglishInForce(const EnglishInForce&) = delete;
  EnglishInForce& operator=(const EnglishInForce&) = delete;
  // False when the translation could not be read: every text stays Japanese.
  bool read() const { return read_; }

 private:
  bool read_;
};

}  // namespace zvk::test
