// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Text.h"

#include <gtest/gtest.h>

namespace zvk {
namespace {

TEST(Text, Utf8RoundTripKeepsJapaneseAndAstralCharacters) {
  const std::u16string text = u"ダウンロード履歴 \U0001F600 ～－";
  EXPECT_EQ(FromUtf8(ToUtf8(text)), text);
}

TEST(Text, MalformedUtf8BecomesReplacementCharacters) {
  // The literal is split because b is a hex digit and would otherwise join the \x81 escape. The
  // cut-off three-byte sequence gives one replacement character for its two bytes.
  EXPECT_EQ(FromUtf8("a\xE3\x81"
                     "b"),
            u"a\uFFFDb");
  EXPECT_EQ(FromUtf8("\xC0\xAF"), u"\uFFFD");  // overlong '/'
  EXPECT_EQ(FromUtf8("\xFF"), u"\uFFFD");
}

TEST(Text, UpperCasingTouchesOnlyAsciiLetters) {
  EXPECT_EQ(ToUpperAscii(u"abcXYZ ｡ａｂ éz"), u"ABCXYZ ｡ａｂ éZ");
}

TEST(Text, TrimmingRules) {
  // TrimBlanks takes the ideographic space but leaves tabs; TrimSpaces takes tabs too.
  EXPECT_EQ(TrimBlanks(u"\u3000 ab c \u3000"), u"ab c");
  EXPECT_EQ(TrimBlanks(u"\tab\t"), u"\tab\t");
  EXPECT_EQ(TrimSpaces(u" \tab \t"), u"ab");
  EXPECT_EQ(TrimSpaces(u"   "), u"");
}

}  // namespace
}  // namespace zvk
