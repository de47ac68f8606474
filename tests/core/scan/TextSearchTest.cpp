// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan/TextSearch.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "common/Cp932.h"

namespace zvk {
namespace {

using namespace std::string_literals;

// Where each character of the decoded text starts in the bytes, plus the end.
std::vector<std::size_t> CharStarts(std::string_view bytes) {
  std::vector<std::size_t> starts{0};
  for (std::size_t pos = 0; pos < bytes.size();) {
    pos += cp932::CharLengthAt(bytes, pos);
    starts.push_back(pos);
  }
  return starts;
}

// What the engine must answer: every occurrence in the decoded text, as bytes.
std::vector<ByteSpan> DecodedMatches(std::string_view bytes, std::u16string_view needle) {
  const std::u16string text = cp932::Decode(bytes);
  const std::vector<std::size_t> starts = CharStarts(bytes);
  std::vector<ByteSpan> spans;
  if (needle.empty()) return spans;
  for (std::size_t at = text.find(needle); at != std::u16string::npos;
       at = text.find(needle, at + 1)) {
    spans.push_back({starts[at], starts[at + needle.size()]});
  }
  return spans;
}

// Every occurrence the engine finds, each search starting at the character
// after the previous occurrence's first one.
std::vector<ByteSpan> EngineMatches(std::string_view bytes, std::u16string_view needle) {
  const TextSearch search(needle);
  std::vector<ByteSpan> spans;
  for (std::size_t from = 0; from <= bytes.size();) {
    const auto span = search.Find(bytes, from);
    if (!span) break;
    spans.push_back(*span);
    if (span->begin == bytes.size()) break;
    from = span->begin + cp932::CharLengthAt(bytes, span->begin);
  }
  return spans;
}

TEST(TextSearchTest, WalkedCharacterStartsAgreeWithDecode) {
  std::mt19937 rng(7);
  for (int round = 0; round < 2000; ++round) {
    std::string bytes(rng() % 12, '\0');
    for (char& b : bytes) b = static_cast<char>(rng() % 256);
    EXPECT_EQ(CharStarts(bytes).size() - 1, cp932::Decode(bytes).size());
  }
}

struct Trap {
  const char* what;
  std::string bytes;
  std::u16string needle;
  std::optional<ByteSpan> first;
};

TEST(TextSearchTest, TrapsOfAByteSearch) {
  const Trap traps[] = {
      {"a trail byte is no letter", "\x83\x41", u"A", std::nullopt},
      {"the trail of 表 is no backslash", "\x95\x5C", u"\\", std::nullopt},
      {"a pair made of the end of one and the start of the next", "\x82\x82\xA0\x82\xA0", u"あ",
       ByteSpan{3, 5}},
      {"half-width katakana inside a pair", "\x82\xB1", u"\uFF71", std::nullopt},
      {"the NEC code of ∵ decodes as the JIS one", "x\x87\x9A", u"x\u2235", ByteSpan{0, 3}},
      {"the IBM code of ⅰ decodes as the NEC-selected one", "\xFA\x40\xEE\xEF", u"\u2170\u2170",
       ByteSpan{0, 4}},
      {"a duplicate between two plain characters",
       "a\xFA\x54"
       "b",
       u"a\uFFE2b", ByteSpan{0, 4}},
      {"U+00AC encodes, but no bytes decode to it", "\x81\xCA", u"\u00AC", std::nullopt},
      {"a character without a code", "abc", u"a\u00E9", std::nullopt},
      {"a lone lead at the end is U+FFFD", "abc\x82", u"c\uFFFD", ByteSpan{2, 4}},
      {"a lead before an ASCII byte is U+FFFD on its own", "\x81 x", u"\uFFFD x", ByteSpan{0, 3}},
      {"an invalid pair takes its second byte", "\x85\xFCz", u"\uFFFDz", ByteSpan{0, 3}},
      {"a byte that is no character",
       "a\xA0"
       "b",
       u"\uFFFD", ByteSpan{1, 2}},
      {"an invalid pair's ASCII byte stays a character", "\x81\x7F", u"\x7F", ByteSpan{1, 2}},
      {"a line end in the needle", "ab\r\ncd\r\nce", u"\r\nce", ByteSpan{6, 10}},
      {"a lead byte never swallows a line end", "\x82\r\n\x82\xA0", u"\n\u3042", ByteSpan{2, 5}},
      {"only U+FFFD", "\x82\xA0\xFF", u"\uFFFD", ByteSpan{2, 3}},
      {"an empty log", "", u"x", std::nullopt},
      {"the first of overlapping occurrences", "aaa", u"aa", ByteSpan{0, 2}},
  };
  for (const Trap& trap : traps) {
    SCOPED_TRACE(trap.what);
    const auto expected = DecodedMatches(trap.bytes, trap.needle);
    // The table's answer is the decoded search's.
    ASSERT_EQ(expected.empty() ? std::nullopt : std::optional(expected.front()), trap.first);
    EXPECT_EQ(TextSearch(trap.needle).Find(trap.bytes), trap.first);
    EXPECT_EQ(EngineMatches(trap.bytes, trap.needle), expected);
  }
}

TEST(TextSearchTest, SearchesFromAGivenCharacterStart) {
  const std::string bytes = "\x8C\x9F\x8D\xF5 \x8C\x9F\x8D\xF5";  // 検索 検索
  const TextSearch search(u"検索");
  EXPECT_EQ(search.Find(bytes, 0), (ByteSpan{0, 4}));
  EXPECT_EQ(search.Find(bytes, 4), (ByteSpan{5, 9}));
  EXPECT_EQ(search.Find(bytes, 9), std::nullopt);
  EXPECT_EQ(search.Find(bytes, 10), std::nullopt);
  EXPECT_EQ(TextSearch(u"").Find(bytes, 5), (ByteSpan{5, 5}));
}

// Bytes that make the traps likely: leads, bytes that are both trail and
// ASCII, the duplicate codes, invalid bytes, line ends.
std::string RandomLog(std::mt19937& rng, std::size_t size) {
  static const std::vector<std::string> pieces = {
      "\x82",     "\x83",     "\x81",     "\x87",     "\xFA",     "\xEE",
      "\x9F",     "\xE0",     "\xFC",     "\xA0",     "\x80",     "\xFD",
      "\xFF",     "\xB1",     "\xCA",     "\x40",     "\x41",     "\x5C",
      "\x7E",     "\x7F",     "A",        "a",        " ",        "\r\n",
      "\n",       "\r",       "\x82\xA0", "\x87\x9A", "\x81\xE6", "\xFA\x54",
      "\x81\xCA", "\xEE\xEF", "\xFA\x40", "\x95\x5C", "\x83\x41", "\x8C\x9F"};
  std::string bytes;
  while (bytes.size() < size) bytes += pieces[rng() % pieces.size()];
  return bytes;
}

TEST(TextSearchTest, AgreesWithADecodedSearchOnRandomLogs) {
  std::mt19937 rng(20261216);
  for (int round = 0; round < 20000; ++round) {
    const std::string bytes = RandomLog(rng, rng() % 40);
    const std::u16string text = cp932::Decode(bytes);
    std::u16string needle;
    if (!text.empty() && rng() % 4 != 0) {
      // Mostly a piece of the text, so that there are hits to get right.
      const std::size_t at = rng() % text.size();
      needle = text.substr(at, 1 + rng() % 4);
    } else {
      needle = cp932::Decode(RandomLog(rng, 1 + rng() % 4));
    }
    if (rng() % 8 == 0 && !needle.empty()) needle[rng() % needle.size()] = u'\u2235';
    SCOPED_TRACE(testing::Message() << "round " << round);
    ASSERT_EQ(EngineMatches(bytes, needle), DecodedMatches(bytes, needle));
  }
}

TEST(TextSearchTest, LongRunsOfLeadBytesStayLinear) {
  // No byte below 0x40 to start over from, and byte matches at every other
  // place that are no character start: each byte is walked over a few times
  // at most, not once per candidate.
  const std::string leads(2'000'002, '\x82');  // ｂ ｂ ... ｂ
  EXPECT_EQ(TextSearch(u"\u3042").Find(leads + "\xA0"), std::nullopt);
  EXPECT_EQ(TextSearch(u"\u3042").Find(leads + "\xA0\x82\xA0"), (ByteSpan{2'000'003, 2'000'005}));
  EXPECT_EQ(TextSearch(u"\u2235\uFF42").Find(leads), std::nullopt);
  EXPECT_EQ(TextSearch(u"\uFF42\u2235").Find(leads + "\x87\x9A"), (ByteSpan{2'000'000, 2'000'004}));
}

}  // namespace
}  // namespace zvk
