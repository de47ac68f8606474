// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Cp932.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace zvk {
namespace {

using namespace std::string_literals;

bool IsLead(unsigned b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

std::string Hex(std::string_view bytes) {
  std::string s;
  char buf[4];
  for (unsigned char b : bytes) {
    std::snprintf(buf, sizeof buf, "%02X", b);
    s += buf;
  }
  return s;
}

std::string Hex(std::u16string_view text) {
  std::string s;
  char buf[8];
  for (char16_t c : text) {
    std::snprintf(buf, sizeof buf, "%s%04X", s.empty() ? "" : " ", static_cast<unsigned>(c));
    s += buf;
  }
  return s;
}

// glibc's converter, which the committed table was generated from.
class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Iconv() {
    if (ok()) iconv_close(cd_);
  }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;

  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // All of `in` converted, or nothing when iconv rejects any part of it.
  std::optional<std::string> Convert(std::string_view in) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string out(in.size() * 4 + 16, '\0');
    char* ip = const_cast<char*>(in.data());
    std::size_t il = in.size();
    char* op = out.data();
    std::size_t ol = out.size();
    if (iconv(cd_, &ip, &il, &op, &ol) == static_cast<std::size_t>(-1) || il != 0) {
      return std::nullopt;
    }
    out.resize(out.size() - ol);
    return out;
  }

 private:
  iconv_t cd_;
};

std::u16string FromUtf16Le(std::string_view bytes) {
  std::u16string s;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    s += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                               static_cast<unsigned char>(bytes[i + 1]) << 8);
  }
  return s;
}

std::string ToUtf16Le(std::u16string_view text) {
  std::string s;
  for (char16_t c : text) {
    s += static_cast<char>(c & 0xFF);
    s += static_cast<char>(c >> 8);
  }
  return s;
}

// Reports the first few differences in full and then only how many there were,
// so a broken table does not flood the output.
class Mismatches {
 public:
  void Add(const std::string& what) {
    if (++count_ <= 20) ADD_FAILURE() << what;
  }
  int count() const { return count_; }

 private:
  int count_ = 0;
};

class Cp932VsIconv : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!decoder_.ok() || !encoder_.ok()) {
      GTEST_SKIP() << "glibc iconv has no CP932 converter here (gconv modules missing?); "
                      "the comparison with iconv did not run";
    }
  }

  // What iconv makes of `bytes` as one character: nothing when it rejects them.
  std::optional<char16_t> IconvChar(std::string_view bytes) {
    auto out = decoder_.Convert(bytes);
    if (!out || out->size() != 2) return std::nullopt;
    return FromUtf16Le(*out)[0];
  }

  // A byte read on its own: a lead byte has nothing after it, hence U+FFFD.
  std::u16string Alone(unsigned b) {
    if (IsLead(b)) return u"\uFFFD";
    return std::u16string(1, IconvChar(std::string(1, static_cast<char>(b))).value_or(u'\uFFFD'));
  }

  Iconv decoder_{"UTF-16LE", "CP932"};
  Iconv encoder_{"CP932", "UTF-16LE"};
};

TEST_F(Cp932VsIconv, DecodesEveryByteAndBytePairAsIconvDoes) {
  for (unsigned b = 0; b < 256; ++b) {
    std::string one(1, static_cast<char>(b));
    if (IsLead(b)) {
      EXPECT_FALSE(IconvChar(one)) << "iconv reads lead byte " << Hex(one) << " alone";
    }
    EXPECT_EQ(cp932::Decode(one), Alone(b)) << Hex(one);
  }

  // Every pair of bytes: a mapped pair is one character; anything else recovers the
  // WHATWG way (an unmapped pair gives U+FFFD, and an ASCII second byte is read again).
  Mismatches bad;
  int mapped = 0;
  for (unsigned b1 = 0; b1 < 256; ++b1) {
    for (unsigned b2 = 0; b2 < 256; ++b2) {
      const std::string in{static_cast<char>(b1), static_cast<char>(b2)};
      std::u16string expected;
      if (!IsLead(b1)) {
        expected = Alone(b1) + Alone(b2);
      } else if (auto c = IconvChar(in)) {
        expected = std::u16string(1, *c);
        ++mapped;
      } else {
        expected = u"\uFFFD" + (b2 < 0x80 ? Alone(b2) : u"");
      }
      std::u16string got = cp932::Decode(in);
      if (got != expected) {
        bad.Add(Hex(in) + ": got " + Hex(got) + ", expected " + Hex(expected));
      }
    }
  }
  EXPECT_EQ(bad.count(), 0);
  EXPECT_GT(mapped, 7000) << "iconv's CP932 maps suspiciously few pairs";
}

TEST_F(Cp932VsIconv, DecodesAllCodesInOneTextAsIconvDoes) {
  // One long text of every valid code between ASCII and CR LF: catches a decoder that
  // gets single codes right but loses its place in a stream.
  std::string text;
  for (unsigned b = 0; b < 256; ++b) {
    if (!IsLead(b) && IconvChar(std::string(1, static_cast<char>(b)))) text += static_cast<char>(b);
  }
  int n = 0;
  for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
    for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
      const std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
      if (!IsLead(lead) || !IconvChar(pair)) continue;
      text += pair;
      if (++n % 7 == 0) text += (n % 3 ? "\r\n" : "a");
    }
  }
  auto expected = decoder_.Convert(text);
  ASSERT_TRUE(expected);
  EXPECT_TRUE(cp932::Decode(text) == FromUtf16Le(*expected));
}

TEST_F(Cp932VsIconv, EncodesEveryBmpCharacterAsIconvDoes) {
  Mismatches bad;
  int encodable = 0;
  for (unsigned cp = 0; cp <= 0xFFFF; ++cp) {
    const std::u16string ch(1, static_cast<char16_t>(cp));
    std::optional<std::string> expected;
    if (cp < 0xD800 || cp > 0xDFFF) expected = encoder_.Convert(ToUtf16Le(ch));
    std::size_t bad_index = 99;
    auto got = cp932::Encode(ch, &bad_index);
    const int length = expected ? static_cast<int>(expected->size()) : 0;
    if (got != expected || (!got && bad_index != 0) || cp932::EncodedLength(ch[0]) != length ||
        cp932::CanEncode(ch[0]) != expected.has_value()) {
      bad.Add(Hex(ch) + ": got " + (got ? Hex(*got) : "none") + ", length " +
              std::to_string(cp932::EncodedLength(ch[0])) + "; iconv gives " +
              (expected ? Hex(*expected) : "none"));
    }
    if (expected) ++encodable;
  }
  EXPECT_EQ(bad.count(), 0);
  EXPECT_GT(encodable, 7000);
}

TEST(Cp932, EveryCharacterSurvivesDecodeEncodeDecode) {
  auto check = [](const std::string& code) {
    std::u16string text = cp932::Decode(code);
    if (text.find(u'\uFFFD') != std::u16string::npos) return;  // not a code
    ASSERT_EQ(text.size(), 1u) << Hex(code);
    auto bytes = cp932::Encode(text);
    ASSERT_TRUE(bytes) << Hex(code) << " decodes to " << Hex(text) << ", which does not encode";
    EXPECT_EQ(cp932::Decode(*bytes), text) << Hex(code);
    EXPECT_EQ(static_cast<int>(bytes->size()), cp932::EncodedLength(text[0])) << Hex(code);
  };
  for (unsigned b = 0; b < 256; ++b) check(std::string(1, static_cast<char>(b)));
  for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
    for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
      if (IsLead(lead)) check({static_cast<char>(lead), static_cast<char>(trail)});
    }
  }
}

TEST(Cp932, BadBytesBecomeReplacementCharactersWithoutLosingLineEnds) {
  struct Case {
    std::string bytes;
    std::u16string text;
  } cases[] = {
      {"", u""},
      {"ab\x81\r\ncd", u"ab\uFFFD\r\ncd"},  // stray lead before CR LF
      {"\x81\n", u"\uFFFD\n"},
      {"\xE0\x00x"s, u"\uFFFD\0x"s},          // NUL too
      {"\x81\x7F", u"\uFFFD\x7F"},            // 0x7F is no trail byte, and ASCII
      {"\x85\x40", u"\uFFFD@"},               // trail-range ASCII byte, pair unmapped
      {"\x85\x82\x82\xA0", u"\uFFFD\u3042"},  // non-ASCII trail goes with the bad pair
      {"\x85\x82\xA0", u"\uFFFD\uFFFD"},      // ...so 0xA0 is read on its own
      {"\x81\xFD!", u"\uFFFD!"},              // non-ASCII byte outside the trail range
      {"\x81\xFF\x82\xA0", u"\uFFFD\u3042"},
      {"\x81", u"\uFFFD"},  // lead at the very end
      {"a\x82\xA0\xFC", u"a\u3042\uFFFD"},
      {"\x80", u"\uFFFD"},
      {"a\xA0z", u"a\uFFFDz"},
      {"\xFD\xFE\xFF", u"\uFFFD\uFFFD\uFFFD"},
      {"\xFD\x81\x40", u"\uFFFD\u3000"},  // an invalid byte never takes the next one along
      {"\xA1\xDF", u"\uFF61\uFF9F"},      // half-width katakana are single bytes
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cp932::Decode(c.bytes), c.text) << Hex(c.bytes);
  }
}

TEST(Cp932, WindowsMappingsOfTheDisputedCharacters) {
  // Where Shift-JIS tables disagree, files written on Windows use these.
  const std::string bytes = "\x5C\x7E\x81\x60\x81\x7C\xF0\x40\xF9\xFC";
  const std::u16string text = u"\\~\uFF5E\uFF0D\uE000\uE757";
  EXPECT_EQ(cp932::Decode(bytes), text);
  EXPECT_EQ(cp932::Encode(text), bytes);
}

TEST(Cp932, DuplicateCodesEncodeToTheCodeWindowsWrites) {
  // Several codes decode to these characters (JIS row, NEC row 13, NEC-selected IBM,
  // IBM rows). Encoding picks one code per character, not whichever came last.
  struct Case {
    std::string code;
    std::string duplicate;
    char16_t ch;
  } cases[] = {
      {"\x81\xE0", "\x87\x90", u'\u2252'},  // nearly equal: JIS row wins over NEC
      {"\x81\xCA", "\xEE\xF9", u'\uFFE2'},  // not sign: JIS row wins over NEC-selected IBM
      {"\x87\x54", "\xFA\x4A", u'\u2160'},  // Roman numeral one: NEC wins over IBM
      {"\xFA\x40", "\xEE\xEF", u'\u2170'},  // small Roman numeral one: IBM wins
      {"\xFA\x5C", "\xED\x40", u'\u7E8A'},  // kanji: IBM wins over NEC-selected IBM
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cp932::Decode(c.duplicate), std::u16string(1, c.ch)) << Hex(c.duplicate);
    EXPECT_EQ(cp932::Decode(c.code), std::u16string(1, c.ch)) << Hex(c.code);
    EXPECT_EQ(cp932::Encode(std::u16string(1, c.ch)), c.code) << Hex(std::u16string(1, c.ch));
  }
}

TEST(Cp932, EncodeNamesTheFirstCharacterWithoutACode) {
  struct Case {
    std::u16string text;
    std::size_t bad_index;
  } cases[] = {
      {u"ab\u00E9\u00E9", 2},         // Latin-1 letter: not in CP932
      {u"\u3042\U0001F600", 1},       // outside the BMP: the high surrogate is reported
      {u"x"s + char16_t{0xDC00}, 1},  // lone low surrogate
      {char16_t{0xD800} + u"x"s, 0},  // lone high surrogate
      {u"\u3042\u3042\uFFFD", 2},     // the replacement character itself has no code
  };
  for (const auto& c : cases) {
    std::size_t bad = 99;
    EXPECT_EQ(cp932::Encode(c.text, &bad), std::nullopt) << Hex(c.text);
    EXPECT_EQ(bad, c.bad_index) << Hex(c.text);
    EXPECT_EQ(cp932::Encode(c.text), std::nullopt);  // no index wanted: no crash
  }
  EXPECT_EQ(cp932::Encode(u""), "");
  EXPECT_EQ(cp932::Encode(u"a\u3042\uFF71\r\n"), "a\x82\xA0\xB1\r\n");
}

TEST(Cp932, EncodedLengthCountsBytes) {
  struct Case {
    char16_t ch;
    int length;
  } cases[] = {{u'a', 1},      {u'\uFF71', 1}, {u'\u3042', 2}, {u'\u3000', 2},
               {u'\uE757', 2}, {u'\u00E9', 0}, {0xD800, 0},    {u'\uE758', 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(cp932::EncodedLength(c.ch), c.length) << Hex(std::u16string(1, c.ch));
    EXPECT_EQ(cp932::CanEncode(c.ch), c.length > 0);
  }
}

}  // namespace
}  // namespace zvk
