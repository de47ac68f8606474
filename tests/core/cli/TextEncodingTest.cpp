// SPDX-License-Identifier: GPL-3.0-or-later
// Logs converted to another Japanese encoding or other line ends are read
// as their CP932 CR LF originals, and no CP932 log is ever taken for
// anything else.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/Cp932.h"
#include "common/TextEncoding.h"
#include "history/HistoryTable.h"
#include "scan/Extractor.h"
#include "scan/LogBytes.h"
#include "support/ExtractTranscript.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace zvk {

void PrintTo(const TextForm& form, std::ostream* os) {
  const std::u16string_view name = EncodingDisplayName(form.encoding);
  const std::u16string_view ends = LineEndDisplayName(form.line_end);
  *os << std::string(name.begin(), name.end()) << ' ' << std::string(ends.begin(), ends.end());
}

namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string Transcript(std::string_view bytes) {
  HistoryTable table;
  test::ExtractTranscript transcript(table);
  ExtractDownloadRecords(bytes, u"98/05/21 23:10:05", table, transcript, transcript);
  return transcript.text();
}

std::string WithLineEnds(std::string_view crlf, std::string_view line_end) {
  std::string out;
  for (std::size_t i = 0; i < crlf.size(); ++i) {
    if (crlf[i] == '\r' && i + 1 < crlf.size() && crlf[i + 1] == '\n') {
      out += line_end;
      ++i;
    } else {
      out += crlf[i];
    }
  }
  return out;
}

bool HaveNkf() { return std::system("nkf --version >/dev/null 2>&1") == 0; }

// `from` converted by nkf from CP932 with `options` (nkf is what the logs'
// owners converted them with, and it writes what glibc's encoders refuse:
// the NEC characters into ISO-2022-JP, half-width katakana kept with -x).
std::string Nkf(const test::TempDir& dir, const std::string& from, const std::string& options) {
  WriteFile(dir / "in", from);
  const std::string command = "nkf --ic=CP932 " + options + " <'" + (dir / "in").string() + "' >'" +
                              (dir / "out").string() + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return test::Slurp(dir / "out");
}

struct ConvertedForm {
  const char* name;
  const char* nkf;       // nkf's output options; nullptr: the CP932 bytes
  const char* line_end;  // what a CR LF becomes
  TextForm detected;
};

const ConvertedForm kForms[] = {
    {"Utf8", "--oc=UTF-8", "\r\n", {TextEncoding::kUtf8, LineEnd::kCrLf}},
    {"Utf8Bom", "--oc=UTF-8-BOM", "\r\n", {TextEncoding::kUtf8Bom, LineEnd::kCrLf}},
    {"EucJp", "--oc=EUC-JP -x", "\r\n", {TextEncoding::kEucJp, LineEnd::kCrLf}},
    {"EucJpMs", "--oc=eucJP-ms -x", "\r\n", {TextEncoding::kEucJp, LineEnd::kCrLf}},
    {"Iso2022Jp", "--oc=ISO-2022-JP -x", "\r\n", {TextEncoding::kIso2022Jp, LineEnd::kCrLf}},
    {"Iso2022JpFullWidthKana",
     "--oc=ISO-2022-JP",
     "\r\n",
     {TextEncoding::kIso2022Jp, LineEnd::kCrLf}},
    {"Cp932Lf", nullptr, "\n", {TextEncoding::kCp932, LineEnd::kLf}},
    {"Cp932Cr", nullptr, "\r", {TextEncoding::kCp932, LineEnd::kCr}},
    {"Utf8Lf", "--oc=UTF-8", "\n", {TextEncoding::kUtf8, LineEnd::kLf}},
    {"EucJpCr", "--oc=EUC-JP -x", "\r", {TextEncoding::kEucJp, LineEnd::kCr}},
    {"Iso2022JpLf", "--oc=ISO-2022-JP -x", "\n", {TextEncoding::kIso2022Jp, LineEnd::kLf}},
};

// Every log a test or the benchmark reads, in CP932.
std::vector<fs::path> Cp932LogsOfTheTree() {
  std::vector<fs::path> logs;
  for (const auto& entry : fs::recursive_directory_iterator(ZVK_FIXTURES_DIR)) {
    std::string ext = entry.path().extension().string();
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (entry.is_regular_file() && ext == ".log") logs.push_back(entry.path());
  }
  return logs;
}

void PrintTo(const ConvertedForm& form, std::ostream* os) { *os << form.name; }

class ConvertedFixtures : public testing::TestWithParam<ConvertedForm> {};

// The extractor's fixtures, converted, give the records and messages of
// the originals, and decode to the same text.
TEST_P(ConvertedFixtures, GiveTheRecordsOfTheOriginals) {
  const ConvertedForm& form = GetParam();
  if (form.nkf && !HaveNkf()) GTEST_SKIP() << "nkf is not installed (scripts/setup.sh installs it)";
  test::TempDir dir;
  LogBytes log;
  int with_records = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(ZVK_FIXTURES_DIR) / "extract")) {
    if (entry.path().extension() != ".log") continue;
    const std::string original = test::Slurp(entry.path());
    const std::string lines = WithLineEnds(original, form.line_end);
    const std::string converted = form.nkf ? Nkf(dir, lines, form.nkf) : lines;
    WriteFile(dir / "converted.log", converted);

    ASSERT_TRUE(log.Read(dir / "converted.log").ok());
    const std::string name = entry.path().filename().string();
    // A log without any line end has none to convert.
    TextForm expected = form.detected;
    if (original.find("\r\n") == std::string::npos) expected.line_end = LineEnd::kCrLf;
    EXPECT_EQ(log.form(), expected) << name;
    EXPECT_EQ(cp932::Decode(log.bytes()), cp932::Decode(original)) << name;
    const std::string records = Transcript(original);
    EXPECT_EQ(Transcript(log.bytes()), records) << name;
    with_records += records.find("\"fields\"") != std::string::npos;
  }
  EXPECT_GE(with_records, 20);
}

INSTANTIATE_TEST_SUITE_P(Forms, ConvertedFixtures, testing::ValuesIn(kForms),
                         [](const testing::TestParamInfo<ConvertedForm>& info) {
                           return std::string(info.param.name);
                         });

// Every CP932 log in the tree is read as it is: its own bytes, nothing
// converted.
TEST(TextEncoding, EveryCp932LogOfTheTreeIsReadAsItIs) {
  const std::vector<fs::path> logs = Cp932LogsOfTheTree();
  ASSERT_GE(logs.size(), 40u);
  LogBytes log;
  for (const fs::path& path : logs) {
    ASSERT_TRUE(log.Read(path).ok()) << path;
    EXPECT_EQ(log.form().encoding, TextEncoding::kCp932) << path;
    EXPECT_EQ(log.bytes(), test::Slurp(path)) << path;
  }
}

// The benchmark's logs: tens of megabytes of CP932 CR LF in the shapes of
// the service's screens.
TEST(TextEncoding, EveryBenchmarkLogIsReadAsItIs) {
  const fs::path tool = fs::path(ZVK_BENCH_BIN_DIR) / "extract_corpus";
  if (!fs::exists(tool)) GTEST_SKIP() << "no " << tool << " (built with ZVK_BUILD_BENCH)";
  test::TempDir dir;
  const std::string corpus = "'" + tool.string() + "' corpus '" + (dir / "corpus").string() + "' 8";
  const std::string big = "'" + tool.string() + "' chatty '" + (dir / "big.log").string() + "' 4";
  const std::string adversarial =
      "'" + tool.string() + "' adversarial '" + (dir / "adversarial.log").string() + "' 20";
  for (const std::string& command : {corpus, big, adversarial}) {
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
  LogBytes log;
  int count = 0;
  for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
    if (!entry.is_regular_file()) continue;
    ASSERT_TRUE(log.Read(entry.path()).ok()) << entry.path();
    EXPECT_TRUE(log.form().IsCp932CrLf()) << entry.path();
    ++count;
  }
  EXPECT_GE(count, 4);
}

// Whatever is in doubt is CP932: logs of ASCII alone (terminal escapes
// included), and short CP932 texts that are also valid in another encoding.
TEST(TextEncoding, DoubtfulTextsAreCp932) {
  const std::string ascii_64k(64 * 1024, 'a');
  const std::string_view cases[] = {
      "",
      "hello world\r\n",
      "\x1b[31mred\x1b[0m \x1b(B\x1b)0\r\n",  // VT100 escapes, no JIS
      "\xca\xde\xb2\xc4\r\n",                 // ﾊﾞｲﾄ: also two EUC-JP pairs
      " 12345\xca\xde\xb2\xc4 \xba\xdd\xc6\xc1\xca\r\n",
      "\x88\xea\x93\xf1\r\n",  // 一二
      "abc\x81\x40"
      "def\r\n",
      ascii_64k,
  };
  for (std::string_view bytes : cases) {
    EXPECT_EQ(DetectTextForm(bytes).encoding, TextEncoding::kCp932)
        << testing::PrintToString(std::string(bytes));
  }
  // Past a long start of ASCII, the first other bytes decide.
  EXPECT_EQ(DetectTextForm(ascii_64k + "\xe4\xb8\x80\xe4\xba\x8c\xe4\xb8\x89\n").encoding,
            TextEncoding::kUtf8);
  EXPECT_EQ(DetectTextForm(ascii_64k + "\x88\xea\x93\xf1\r\n").encoding, TextEncoding::kCp932);
}

TEST(TextEncoding, LineEnds) {
  struct Case {
    std::string bytes;
    LineEnd expected;
  };
  const std::string long_line(16 * 1024 - 1, 'a');
  const Case cases[] = {
      {"", LineEnd::kCrLf},
      {"no line end", LineEnd::kCrLf},
      {"a\r\nb\nc\rd", LineEnd::kCrLf},  // any CR LF: the original's own
      {"a\nb\r\n", LineEnd::kCrLf},
      {"a\nb\rc\n", LineEnd::kLf},
      {"a\rb\r", LineEnd::kCr},
      // A CR LF cut by the end of what is looked at is still one.
      {long_line + "\r\n", LineEnd::kCrLf},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DetectLineEnd(c.bytes), c.expected) << testing::PrintToString(c.bytes);
  }
}

// What the conversion makes of line ends, characters CP932 has no code
// for, and bytes that are no character of their encoding.
TEST(TextEncoding, ConvertsToCp932CrLf) {
  struct Case {
    std::string_view bytes;
    TextForm form;
    std::string_view expected;
  };
  const TextForm utf8_lf{TextEncoding::kUtf8, LineEnd::kLf};
  const Case cases[] = {
      // Only what the conversion to LF or CR took away comes back.
      {"a\nb\r\nc\rd\n", {TextEncoding::kCp932, LineEnd::kLf}, "a\r\nb\r\nc\rd\r\n"},
      {"a\rb\r\nc\nd\r", {TextEncoding::kCp932, LineEnd::kCr}, "a\r\nb\r\nc\nd\r\n"},
      // 〜 as JIS-minded converters write it (U+301C) is CP932's 8160; an
      // emoji (beyond the BMP) and é have no code: one FF each.
      {"\xe3\x80\x9c\xf0\x9f\x98\x80\xc3\xa9\n", utf8_lf, "\x81\x60\xff\xff\r\n"},
      // Bytes that are no UTF-8 are one FF each, and CR LF stays whole.
      {"a\xff\xc3\r\nb", {TextEncoding::kUtf8, LineEnd::kCrLf}, "a\xff\xff\r\nb"},
      {"\xef\xbb\xbf"
       "a",
       {TextEncoding::kUtf8Bom, LineEnd::kCrLf},
       "a"},
      // EUC-JP: あ, half-width ｱ, a JIS X 0212 kanji CP932 has (IBM 0xFB48)
      // and a pair cut by the end.
      {"\xa4\xa2\x8e\xb1\x8f\xc7\xeb\xa4",
       {TextEncoding::kEucJp, LineEnd::kCrLf},
       "\x82\xa0\xb1\xfb\x48\xff"},
      // 纊 in the row nkf writes the NEC-selected IBM characters to, the
      // first user-defined character, and a byte that is no EUC-JP.
      {"\xf9\xa1\xf5\xa1\x80", {TextEncoding::kEucJp, LineEnd::kCrLf}, "\xed\x40\xf0\x40\xff"},
      // UTF-8: a sequence cut short is one FF, the byte after it read anew.
      {"\xe3\x81"
       "a\xe3\x81\x82",
       {TextEncoding::kUtf8, LineEnd::kCrLf},
       "\xff"
       "a\x82\xa0"},
      // ISO-2022-JP: ①(NEC row 13) あ, katakana by ESC ( I and by SO/SI,
      // an escape that is none of its own, a cut pair.
      {"\x1b$B-!$\"\x1b(I1\x1b(Ba\x0e\x31\x0f"
       "b\x1b[0m\x1b$B$",
       {TextEncoding::kIso2022Jp, LineEnd::kCrLf},
       "\x87\x40\x82\xa0\xb1"
       "a\xb1"
       "b\x1b[0m\xff"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToCp932CrLf(c.bytes, c.form), c.expected)
        << testing::PrintToString(std::string(c.bytes));
  }
}

TEST(TextEncoding, NamesAUserGives) {
  EXPECT_EQ(EncodingNamed("utf-8"), TextEncoding::kUtf8);
  EXPECT_EQ(EncodingNamed("UTF8"), TextEncoding::kUtf8);
  EXPECT_EQ(EncodingNamed("euc-jp"), TextEncoding::kEucJp);
  EXPECT_EQ(EncodingNamed("ISO-2022-JP"), TextEncoding::kIso2022Jp);
  EXPECT_EQ(EncodingNamed("jis"), TextEncoding::kIso2022Jp);
  EXPECT_EQ(EncodingNamed("Shift_JIS"), TextEncoding::kCp932);
  EXPECT_EQ(EncodingNamed("cp932"), TextEncoding::kCp932);
  EXPECT_EQ(EncodingNamed("latin1"), std::nullopt);
  EXPECT_EQ(EncodingNamed(""), std::nullopt);
}

// A forced encoding is used even where detection would say otherwise; the
// line ends are still detected.
TEST(TextEncoding, AForcedEncodingIsTakenAsGiven) {
  test::TempDir dir;
  // 一二 in EUC-JP with LF: also CP932 bytes (B0 EC C6 F3 are katakana and
  // a kanji pair) that detection would take for it.
  WriteFile(dir / "a.log", "\xb0\xec\xc6\xf3\n");
  LogBytes forced(TextEncoding::kEucJp);
  ASSERT_TRUE(forced.Read(dir / "a.log").ok());
  EXPECT_EQ(forced.form(), (TextForm{TextEncoding::kEucJp, LineEnd::kLf}));
  EXPECT_EQ(forced.bytes(), "\x88\xea\x93\xf1\r\n");
  LogBytes cp932(TextEncoding::kCp932);
  ASSERT_TRUE(cp932.Read(dir / "a.log").ok());
  EXPECT_EQ(cp932.bytes(), "\xb0\xec\xc6\xf3\r\n");
}

}  // namespace
}  // namespace zvk
