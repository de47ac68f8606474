// SPDX-License-Identifier: GPL-3.0-or-later
// Detecting a log's encoding and converting it to CP932 CR LF, on any bytes.
// The first byte picks the form to convert from (its encoding, line end,
// and whether it is read line by line as a mixed log); the rest is the log.
//
// - Detection never fails, and the conversion stays inside the room it
//   asks for: the output goes into a buffer of exactly that size, so the
//   sanitizer sees a byte written past it.
// - Line ends come out as the form promises: after a conversion from LF
//   every LF has a CR before it, from CR every CR an LF after it.
// - CP932 with CR LF comes out as it went in, and so does text of ASCII
//   alone (no ESC, no CR or LF) in every encoding.
// - Converting as detected changes nothing of the form but whether it is
//   mixed, and a form that stays unmixed converts as it would have.
// - The output is CP932 that decodes to as many characters as it has
//   bytes less its pairs: no byte sequence of it leads a CR or LF astray.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "FuzzSupport.h"
#include "common/Cp932.h"
#include "common/TextEncoding.h"

namespace {

using zvk::fuzz::Require;

constexpr zvk::TextEncoding kEncodings[] = {
    zvk::TextEncoding::kCp932, zvk::TextEncoding::kUtf8,      zvk::TextEncoding::kUtf8Bom,
    zvk::TextEncoding::kEucJp, zvk::TextEncoding::kIso2022Jp,
};
constexpr zvk::LineEnd kLineEnds[] = {zvk::LineEnd::kCrLf, zvk::LineEnd::kLf, zvk::LineEnd::kCr};

bool PlainAscii(std::string_view bytes) {
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x80 || b == 0x1B || b == 0x0E || b == 0x0F || c == '\r' || c == '\n') return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const zvk::TextForm form{kEncodings[data[0] % 5], kLineEnds[(data[0] / 5) % 3],
                           (data[0] / 15) % 2 == 1};
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

  const zvk::TextForm detected = zvk::DetectTextForm(bytes);
  Require(zvk::DetectLineEnd(bytes) == detected.line_end,
          "detection's line end is DetectLineEnd's");

  const std::size_t room = zvk::Cp932CrLfCapacity(bytes.size());
  const std::unique_ptr<char[]> out(new char[room]);
  const std::size_t written = zvk::ConvertToCp932CrLf(bytes, form, out.get());
  Require(written <= room, "the output fits its room");
  const std::string_view converted(out.get(), written);

  for (std::size_t i = 0; i < converted.size(); ++i) {
    if (form.line_end == zvk::LineEnd::kLf && converted[i] == '\n') {
      Require(i > 0 && converted[i - 1] == '\r', "from LF: every LF has a CR before it");
    }
    if (form.line_end == zvk::LineEnd::kCr && converted[i] == '\r') {
      Require(i + 1 < converted.size() && converted[i + 1] == '\n',
              "from CR: every CR has an LF after it");
    }
  }
  if (form.IsCp932CrLf()) Require(converted == bytes, "CP932 CR LF comes out as it went in");

  zvk::TextForm as_detected = detected;
  const std::unique_ptr<char[]> detected_out(new char[room]);
  const std::size_t detected_written =
      zvk::ConvertDetectedToCp932CrLf(bytes, as_detected, detected_out.get());
  Require(detected_written <= room, "the output as detected fits its room");
  Require(as_detected.encoding == detected.encoding && as_detected.line_end == detected.line_end,
          "converting as detected keeps the encoding and line end");
  if (!as_detected.mixed) {
    Require(
        std::string_view(detected_out.get(), detected_written) == zvk::ToCp932CrLf(bytes, detected),
        "an unmixed form converts as it would have");
  }
  if (PlainAscii(bytes)) {
    Require(converted == bytes, "ASCII alone comes out as it went in");
  }
  // Bytes below 0x40 are never the second of a pair, so each CR and LF of
  // the output decodes as itself.
  const std::u16string text = zvk::cp932::Decode(converted);
  std::size_t breaks = 0, decoded_breaks = 0;
  for (const char c : converted) breaks += c == '\r' || c == '\n';
  for (const char16_t c : text) decoded_breaks += c == u'\r' || c == u'\n';
  Require(breaks == decoded_breaks, "every CR and LF of the output decodes as itself");
  return 0;
}
