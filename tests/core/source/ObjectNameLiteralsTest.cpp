// SPDX-License-Identifier: GPL-3.0-or-later
// Object names come from constants: every window names its controls from a
// namespace of constants beside it, and its tests find them by the same
// constants. A name spelt as a string literal where a control is named or
// looked up would be a second spelling that nothing keeps in step, so the
// source tree is read for one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/FileBytes.h"

namespace zvk {
namespace {

// Files that still spell their names inline, to follow: remove a file from
// here once its window has its constants.
const std::set<std::string> kNotYetConverted = {};

// setObjectName("..."), findChild<T*>("...") and findChildren<T*>("..."),
// the literal bare or in QStringLiteral / QLatin1String / u"...", across
// line breaks too.
const std::regex& NameLiteral() {
  static const std::regex pattern(
      R"((setObjectName|findChild(?:ren)?\s*<[^<>;]*>)\s*\(\s*)"
      R"(((QStringLiteral|QLatin1String|QLatin1StringView|QString|QStringView)\s*\(\s*)?u?"[^"]*")");
  return pattern;
}

// "line: text" for each name literal in `text`.
std::vector<std::string> NameLiterals(const std::string& text) {
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), NameLiteral());
       it != std::sregex_iterator(); ++it) {
    const auto at = text.begin() + it->position();
    const long line = std::count(text.begin(), at, '\n') + 1;
    found.push_back(std::to_string(line) + ": " + it->str());
  }
  return found;
}

std::filesystem::path SourceRoot() {
  return std::filesystem::path(ZVK_FIXTURES_DIR) / ".." / ".." / "src";
}

TEST(ObjectNameLiterals, TheSearchFindsLiteralsAndOnlyThem) {
  struct Case {
    const char* code;
    bool literal;
  };
  const Case cases[] = {
      {R"(name_->setObjectName("Text1");)", true},
      {R"(setObjectName(QStringLiteral("Form11"));)", true},
      {R"(setObjectName(QLatin1String("x"));)", true},
      {R"(setObjectName(u"x"_s);)", true},
      {"ok_->setObjectName(\n      \"SSCommand1\");", true},
      {R"(dialog.findChild<QSplitter*>(QStringLiteral("splitter"));)", true},
      {R"(window->findChild<QAction *>("mnuEnd");)", true},
      {R"(findChildren<QLabel*>("Panel1");)", true},
      {R"(name_->setObjectName(split_save_control::kNameBox);)", false},
      {R"(option->setObjectName(kFieldOptions[i].name);)", false},
      {R"(findChild<QAbstractButton*>();)", false},
      {R"(findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly);)", false},
      {R"(setWindowTitle("Text1");)", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(!NameLiterals(c.code).empty(), c.literal) << c.code;
  }
}

TEST(ObjectNameLiterals, NoneInTheSources) {
  ASSERT_TRUE(std::filesystem::is_directory(SourceRoot() / "app")) << SourceRoot();
  std::set<std::string> still_inline;
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceRoot())) {
    const auto extension = entry.path().extension();
    if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
    ++files;
    const std::string name = entry.path().lexically_relative(SourceRoot()).generic_string();
    const std::vector<std::string> found = NameLiterals(test::Slurp(entry.path()));
    if (kNotYetConverted.contains(name)) {
      if (!found.empty()) still_inline.insert(name);
      continue;
    }
    for (const std::string& place : found) {
      ADD_FAILURE() << "src/" << name << ":" << place
                    << "\n  name the control from its window's constants";
    }
  }
  EXPECT_GT(files, 100);
  for (const std::string& name : kNotYetConverted) {
    EXPECT_TRUE(still_inline.contains(name))
        << "src/" << name << " spells no name inline any more: take it off the list";
  }
}

}  // namespace
}  // namespace zvk
