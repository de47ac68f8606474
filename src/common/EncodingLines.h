// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lines of the encodings a text may mix: where lines end, what marks a line
// of UTF-8 or of ISO-2022-JP in a text taken for CP932. Only the encoding
// files of this folder use them.
#include <cstddef>
#include <cstring>
#include <string_view>

namespace zvk::encoding {

// Index of the first byte of 0x80 or more, or bytes.size().
std::size_t FirstHighByte(std::string_view bytes);

// The UTF-8 sequence that begins with the byte of 0x80 or more at bytes[i]:
// its length (2 to 4), or 0 when it is none. When the bytes end inside it,
// `cut` is the number of its bytes there (1 to 3) and the length is 0.
struct Utf8Sequence {
  std::size_t length = 0;
  std::size_t cut = 0;
};
Utf8Sequence Utf8SequenceAt(std::string_view bytes, std::size_t i);
// ESC $ @, ESC $ B, ESC $ ( Q (two-byte sets), ESC ( I (katakana) at
// bytes[i], an ESC.
bool IsJisEscapeAt(std::string_view bytes, std::size_t i);
bool HasIso2022Escape(std::string_view bytes);

// Whether a text taken for CP932 holds a line of UTF-8 or of ISO-2022-JP
// (the lines judged whole: a text read in pieces that end after line ends
// is judged piece by piece alike).
bool HasLinesOfOtherEncodings(std::string_view bytes);
// Whether `bytes` hold anything such a line could start with.
bool HasSuspects(std::string_view bytes);

// Where the lines of a text end, found forward only: the next CR and the
// next LF are remembered, so a text of CR lines costs no search for an LF
// per line.
class LineEnds {
 public:
  explicit LineEnds(std::string_view bytes) : bytes_(bytes) {}

  // The index after the end of the line that holds bytes[at] (its CR, LF
  // or CR LF), or the text's size; `at` never goes back.
  std::size_t EndOfLineAt(std::size_t at) {
    const std::size_t cr = Next(next_cr_, '\r', at);
    const std::size_t lf = Next(next_lf_, '\n', at);
    if (lf < cr) return lf + 1;
    if (cr == bytes_.size()) return cr;
    return cr + 1 < bytes_.size() && bytes_[cr + 1] == '\n' ? cr + 2 : cr + 1;
  }

 private:
  std::size_t Next(std::size_t& cached, char c, std::size_t at) const {
    if (cached == kUnknown || (cached < at && cached != bytes_.size())) {
      const void* hit = std::memchr(bytes_.data() + at, c, bytes_.size() - at);
      cached = hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - bytes_.data())
                   : bytes_.size();
    }
    return cached;
  }

  static constexpr std::size_t kUnknown = static_cast<std::size_t>(-1);
  std::string_view bytes_;
  std::size_t next_cr_ = kUnknown;
  std::size_t next_lf_ = kUnknown;
};

}  // namespace zvk::encoding
