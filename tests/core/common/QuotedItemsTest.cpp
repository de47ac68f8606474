// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/QuotedItems.h"

#include <gtest/gtest.h>

namespace zvk {
namespace {

using Items = std::vector<std::u16string>;

TEST(QuotedItems, ReadsItemsTheWayTheyWereWritten) {
  struct Case {
    std::u16string line;
    Items items;
  } cases[] = {
      {u"\"a\",\"b\",\"\"", {u"a", u"b", u""}},
      {u"\"a,b\"", {u"a,b"}},                    // a comma inside quotes belongs to the item
      {u"\"a\tb\tc\"", {u"a\tb\tc"}},            // TABs too
      {u"\"abc\" junk ,\"d\"", {u"abc", u"d"}},  // after the closing quote: skipped
      {u"  plain , \"q\"", {u"plain", u"q"}},    // unquoted items are trimmed
      {u"\"unterminated", {u"unterminated"}},
      {u"", {}},
      {u"\"\"", {u""}},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadQuotedItems(c.line), c.items);
}

TEST(QuotedItems, WriterAndReaderAgree) {
  Items items = {u"DL年月日", u"", u" ", u"a,b"};
  EXPECT_EQ(QuotedItemsLine(items), u"\"DL年月日\",\"\",\" \",\"a,b\"");
  EXPECT_EQ(ReadQuotedItems(QuotedItemsLine(items)), items);
}

}  // namespace
}  // namespace zvk
