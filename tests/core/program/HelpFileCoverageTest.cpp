// SPDX-License-Identifier: GPL-3.0-or-later
// The help file speaks of every command the window offers: each menu entry
// by its caption (without its access key) and each toolbar button by its tip.
#include <string>

#include <gtest/gtest.h>

#include "common/Text.h"
#include "program/Commands.h"
#include "support/FileBytes.h"

namespace zvk {
namespace {

// The help file's text without its tags.
std::u16string HelpText() {
  const std::string html =
      test::Slurp(std::string(ZVK_FIXTURES_DIR) + "/../../src/app/help/ZOVEKA.html");
  std::string text;
  bool in_tag = false;
  for (const char c : html) {
    if (c == '<') in_tag = true;
    if (!in_tag) text += c;
    if (c == '>') in_tag = false;
  }
  return FromUtf8(text);
}

// "ログファイルの表示(&L)" -> "ログファイルの表示"; also the full-width "（&K）".
std::u16string WithoutAccessKey(std::u16string_view caption) {
  std::u16string text(caption);
  for (const std::u16string_view open : {u"(&", u"（&"}) {
    if (const auto at = text.find(open); at != std::u16string::npos) text.erase(at);
  }
  return text;
}

TEST(HelpFileCoverageTest, NamesEveryMenuCommandAndToolbarButton) {
  const std::u16string help = HelpText();
  ASSERT_FALSE(help.empty());
  for (const CommandEntry& entry : kCommandEntries) {
    if (entry.caption.empty()) continue;  // the toolbar's own command: its tip below
    EXPECT_NE(help.find(WithoutAccessKey(entry.caption)), std::u16string::npos)
        << entry.object_name;
  }
  for (const ToolButtonEntry& entry : kToolButtonEntries) {
    EXPECT_NE(help.find(entry.tip), std::u16string::npos) << entry.object_name;
  }
  // Nothing is announced as missing any more.
  EXPECT_EQ(help.find(u"まだ使えません"), std::u16string::npos);
}

}  // namespace
}  // namespace zvk
