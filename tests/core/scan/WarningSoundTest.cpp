// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan/WarningSound.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "scan/SearchDisplay.h"
#include "support/TempDir.h"

namespace zvk {
namespace {

using std::chrono::milliseconds;

// Low byte first, as RIFF stores numbers: Le(8000, 4) gives 40 1F 00 00. At most 4 bytes, since a
// 32-bit value must not be shifted by 32 or more.
std::string Le(std::uint32_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
  return out;
}

// The size field leaves out the pad byte: "abc" gets size 3 but takes 4 bytes after the header.
std::string Chunk(const std::string& id, const std::string& body) {
  std::string out = id + Le(static_cast<std::uint32_t>(body.size()), 4) + body;
  if (body.size() % 2 == 1) out += '\0';
  return out;
}

// 16-bit mono PCM at `rate`.
std::string Format(std::uint32_t rate) {
  // With two bytes a sample the byte rate is rate * 2, so at 8000 Hz 16000 bytes of data last one
  // second.
  return Chunk("fmt ", Le(1, 2) + Le(1, 2) + Le(rate, 4) + Le(rate * 2, 4) + Le(2, 2) + Le(16, 2));
}

std::string Wave(const std::string& chunks) {
  // The size counts "WAVE" and the chunks, not the 8 bytes before them.
  return "RIFF" + Le(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

TEST(WaveDuration, FromTheFormatAndDataChunks) {
  // At 16000 bytes a second, 18 bytes last 1.125 ms and give 2. The format has to come before the
  // data, and a rate of 0 gives no duration.
  struct Case {
    const char* what;
    std::string bytes;
    std::optional<milliseconds> duration;
  } cases[] = {
      {"one second", Wave(Format(8000) + Chunk("data", std::string(16000, '\0'))),
       milliseconds(1000)},
      {"a part of a millisecond rounds up",
       Wave(Format(8000) + Chunk("data", std::string(18, '\0'))), milliseconds(2)},
      {"an odd-sized chunk before the data is skipped with its pad byte",
       Wave(Format(8000) + Chunk("LIST", "abc") + Chunk("data", std::string(8000, '\0'))),
       milliseconds(500)},
      {"data before the format", Wave(Chunk("data", std::string(8, '\0')) + Format(8000)),
       std::nullopt},
      {"no data chunk", Wave(Format(8000)), std::nullopt},
      {"a rate of 0", Wave(Format(0) + Chunk("data", std::string(8, '\0'))), std::nullopt},
      {"not a wave file", "ID3\x03 not a wave file at all", std::nullopt},
      {"empty", "", std::nullopt},
  };
  test::TempDir dir;
  for (const Case& c : cases) {
    const auto path = dir / "sound.wav";
    // The unnamed stream closes at the end of the statement, so the bytes are in the file before
    // it is read.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
    EXPECT_EQ(WaveDuration(path), c.duration) << c.what;
  }
  EXPECT_EQ(WaveDuration(dir / "missing.wav"), std::nullopt);
}

TEST(WaveDuration, TheBuiltWarningSoundIsShort) {
  const auto duration = WaveDuration(WarningSoundPath(ZVK_PROGRAM_DIR));
  // Must be an ASSERT: the lines below dereference the value.
  ASSERT_TRUE(duration.has_value()) << "Pin2.wav is made by the build";
  EXPECT_GT(*duration, milliseconds(100));
  EXPECT_LT(*duration, milliseconds(3000));
}

TEST(SearchDisplayTexts, SizeLabelIsNumberTextAndBytes) {
  EXPECT_EQ(LogSizeText(0), u" 0 バイト");
  EXPECT_EQ(LogSizeText(1234567), u" 1234567 バイト");
  // More than 32 bits can hold, so the size must stay 64 bits wide all the way.
  EXPECT_EQ(LogSizeText(5'000'000'000ULL), u" 5000000000 バイト");
}

}  // namespace
}  // namespace zvk
