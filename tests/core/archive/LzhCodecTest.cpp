// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces under the LZH writer: CRC, length-limited Huffman codes, the
// level-2 header, stored names.
#include <gtest/gtest.h>

#include <algorithm>

#include "archive/Crc16.h"
#include "archive/Huffman.h"
#include "archive/LzhHeader.h"
#include "support/LzhCraft.h"

namespace zvk::lzh {
namespace {

TEST(LzhCrc16, CheckValueAndPieces) {
  EXPECT_EQ(Crc16("123456789"), 0xBB3D);
  EXPECT_EQ(Crc16(""), 0);
  // In pieces of every length, as the reader feeds it.
  const std::string text = "The quick brown fox jumps over the lazy dog, 0123456789";
  for (std::size_t cut = 0; cut <= text.size(); ++cut) {
    EXPECT_EQ(Crc16(Crc16(text.substr(0, cut)), text.substr(cut)), Crc16(text)) << cut;
  }
}

// Kraft sum in units of 2^-16: a complete code sums to exactly 1 << 16.
std::uint64_t KraftSum(const std::vector<std::uint8_t>& lengths) {
  std::uint64_t sum = 0;
  for (std::uint8_t len : lengths) {
    if (len != 0) sum += std::uint64_t{1} << (16 - len);
  }
  return sum;
}

TEST(LzhHuffman, LengthsAreLimitedCompleteAndOnlyForUsedSymbols) {
  std::vector<std::uint32_t> fibonacci(40);
  fibonacci[0] = fibonacci[1] = 1;
  for (std::size_t i = 2; i < fibonacci.size(); ++i)
    fibonacci[i] = fibonacci[i - 1] + fibonacci[i - 2];
  std::vector<std::uint32_t> sparse(510, 0);
  sparse[3] = 1000;
  sparse[300] = 1;
  sparse[509] = 7;
  const std::vector<std::vector<std::uint32_t>> shapes = {
      {5, 5},                             // two symbols
      std::vector<std::uint32_t>(19, 3),  // uniform
      fibonacci,                          // unlimited depth would be 39
      sparse,
  };
  for (const auto& freq : shapes) {
    const std::vector<std::uint8_t> len = CodeLengths(freq);
    for (std::size_t s = 0; s < freq.size(); ++s) {
      EXPECT_EQ(freq[s] != 0, len[s] != 0) << "symbol " << s;
      EXPECT_LE(len[s], kMaxCodeLength);
    }
    EXPECT_EQ(KraftSum(len), std::uint64_t{1} << 16);
  }
  // The limit costs only what it must: Fibonacci weights at 16 bits.
  const std::vector<std::uint8_t> deep = CodeLengths(fibonacci);
  EXPECT_EQ(*std::max_element(deep.begin(), deep.end()), 16);
  EXPECT_EQ(CodeLengths(std::vector<std::uint32_t>{0, 9, 0})[1], 1);  // one symbol
}

TEST(LzhHuffman, CanonicalCodesArePrefixFree) {
  const std::vector<std::uint8_t> len = {3, 3, 3, 3, 3, 2, 4, 4};
  const std::vector<std::uint16_t> code = CanonicalCodes(len);
  EXPECT_EQ(code[5], 0b00);  // the shortest first
  EXPECT_EQ(code[0], 0b010);
  EXPECT_EQ(code[7], 0b1111);
  for (std::size_t a = 0; a < len.size(); ++a) {
    for (std::size_t b = 0; b < len.size(); ++b) {
      if (a == b || len[a] > len[b]) continue;
      EXPECT_NE(code[b] >> (len[b] - len[a]), code[a]) << a << " prefixes " << b;
    }
  }
}

TEST(LzhHeader, LevelTwoHeaderNeverStartsWithAZeroByte) {
  // 41 + name bytes: a 215-byte name would make the size 256.
  for (std::size_t n : {1u, 214u, 215u, 216u}) {
    const std::string name(n, 'N');
    const std::string h = LevelTwoHeader({"-lh5-", 10, 20, 30, 0x1234, name});
    const std::size_t total =
        static_cast<unsigned char>(h[0]) | (static_cast<unsigned char>(h[1]) << 8);
    EXPECT_EQ(total, h.size());
    EXPECT_NE(h[0], '\0') << n;
    EXPECT_EQ(DecodeStoredPath(h, 2), std::u16string(n, u'N'));
    // The header CRC is over the whole header with its own field zero.
    std::string zeroed = h;
    zeroed[27] = zeroed[28] = '\0';
    EXPECT_EQ(Crc16(zeroed),
              static_cast<unsigned char>(h[27]) | (static_cast<unsigned char>(h[28]) << 8));
  }
}

TEST(LzhHeader, StoredPathsOfEveryLevelAndEncoding) {
  struct Case {
    test::CraftMember member;
    std::u16string path;
  };
  auto member = [](int level, std::string name, std::string dir = {}) {
    test::CraftMember m;
    m.level = level;
    m.name = std::move(name);
    m.dir = std::move(dir);
    return m;
  };
  test::CraftMember utf8 = member(2, "\xE8\xA1\xA8.TXT");
  utf8.code_page = 65001;
  const Case cases[] = {
      // 表 is 0x95 0x5C: its second byte is no separator.
      {member(0, "\x95\x5C.TXT"), u"表.TXT"},
      {member(0, "LOG\\A.LOG"), u"LOG/A.LOG"},
      {member(1, "\x83\x5C\x83\x74\x83\x67.LOG"), u"ソフト.LOG"},
      {member(1, "A.LOG", "x\xFFy\xFF"), u"x/y/A.LOG"},
      {member(2, "B.LOG", "dir\xFF"), u"dir/B.LOG"},
      {member(2, "..\\..\\C.LOG"), u"../../C.LOG"},
      {utf8, u"表.TXT"},
  };
  for (const Case& c : cases) {
    const std::string bytes = test::CraftMemberBytes(c.member);
    EXPECT_EQ(DecodeStoredPath(bytes, c.member.level), c.path);
  }
}

TEST(LzhHeader, ExtractionNamesStayInTheDestination) {
  const std::pair<std::u16string, std::optional<std::u16string>> cases[] = {
      {u"A.LOG", u"A.LOG"},
      {u"logs/1996/A.LOG", u"A.LOG"},
      {u"../../evil.txt", u"evil.txt"},
      {u"/etc/cron.d/evil", u"evil"},
      {u"a\\..\\..\\evil.txt", u"evil.txt"},
      {u"C:evil.txt", u"evil.txt"},
      {u"表.TXT", u"表.TXT"},
      {u"name with blanks.log", u"name with blanks.log"},
      {u"..", std::nullopt},
      {u"dir/..", std::nullopt},
      {u".", std::nullopt},
      {u"dir/", std::nullopt},
      {u"", std::nullopt},
      {u"C:", std::nullopt},
      {u"bad\u0001name", std::nullopt},
  };
  for (const auto& [path, name] : cases) {
    EXPECT_EQ(ExtractionName(path), name) << std::string(path.begin(), path.end());
  }
}

}  // namespace
}  // namespace zvk::lzh
