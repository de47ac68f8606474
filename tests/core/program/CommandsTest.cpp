// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/Commands.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/FileBytes.h"

namespace zvk {
namespace {

// "kind<TAB>name" lines of the fixture, comments left out.
std::vector<std::string> FixtureNames(const std::string& kind) {
  std::istringstream in(
      test::Slurp(std::string(ZVK_FIXTURES_DIR) + "/main-window-object-names.tsv"));
  std::vector<std::string> names;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line.front() == '#') continue;
    const auto tab = line.find('\t');
    if (line.substr(0, tab) == kind) names.push_back(line.substr(tab + 1));
  }
  return names;
}

// The object names are what menus, toolbar and tests find the controls by,
// and the catalogue is their only source in the code: a misspelt name there
// would bind and find consistently wrong controls. The fixture pins them.
TEST(Commands, ObjectNamesAreTheMainWindowsNames) {
  const auto commands = FixtureNames("command");
  ASSERT_EQ(commands.size(), kCommandCount);
  for (std::size_t i = 0; i < kCommandCount; ++i) {
    const auto command = static_cast<Command>(i);
    EXPECT_EQ(ObjectName(command), commands[i]) << i;
    EXPECT_EQ(CommandNamed(commands[i]), command) << commands[i];
  }
  const auto menus = FixtureNames("menu");
  ASSERT_EQ(menus.size(), kMenuCount);
  for (std::size_t i = 0; i < kMenuCount; ++i) {
    EXPECT_EQ(ObjectName(static_cast<Menu>(i)), menus[i]) << i;
  }
  const auto buttons = FixtureNames("button");
  ASSERT_EQ(buttons.size(), kToolButtonCount);
  for (std::size_t i = 0; i < kToolButtonCount; ++i) {
    EXPECT_EQ(ObjectName(static_cast<ToolButton>(i)), buttons[i]) << i;
  }
  EXPECT_EQ(CommandNamed("mnuNoSuchEntry"), std::nullopt);
}

}  // namespace
}  // namespace zvk
