// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The converters behind ConvertToCp932CrLf: each reads the bytes of one
// encoding and writes them as CP932 through a writer that applies the line
// ends' rule, one file each (Utf8Decoder, EucJpDecoder, Iso2022JpDecoder).
// Only TextEncoding.cpp uses them.
#include <cstddef>
#include <string_view>

#include "common/TextEncoding.h"

namespace zvk::encoding {

// Bytes of CP932 written with the line-end rule of the form. A CR or LF
// byte is always a line-end character in CP932 (no byte below 0x40 is the
// second of a pair), so the rule looks at nothing else.
class Cp932Writer {
 public:
  Cp932Writer(char* out, LineEnd line_end) : out_(out), o_(out), line_end_(line_end) {}

  // Whole characters (or a pair split between two calls).
  void Bytes(std::string_view bytes);
  // The number of bytes written; a CR that ended the bytes gets its LF.
  std::size_t Finish();

 private:
  char* const out_;
  char* o_;
  LineEnd line_end_;
  bool pending_cr_ = false;  // a CR ended the last bytes
};

// The byte every character CP932 has no code for, and every byte that is no
// character of its encoding, becomes: no CP932 character either.
inline constexpr unsigned char kNoCharacter = 0xFF;

// CP932 bytes gathered into pieces for the writer.
class Pieces {
 public:
  explicit Pieces(Cp932Writer& writer) : writer_(writer) {}
  ~Pieces() { Flush(); }
  Pieces(const Pieces&) = delete;
  Pieces& operator=(const Pieces&) = delete;
  Pieces(Pieces&&) = delete;
  Pieces& operator=(Pieces&&) = delete;
  void Byte(unsigned char b) {
    if (n_ + 2 > sizeof buffer_) Flush();
    buffer_[n_++] = static_cast<char>(b);
  }
  void Pair(unsigned lead, unsigned trail) {
    if (n_ + 2 > sizeof buffer_) Flush();
    buffer_[n_++] = static_cast<char>(lead);
    buffer_[n_++] = static_cast<char>(trail);
  }
  void Flush() {
    writer_.Bytes({buffer_, n_});
    n_ = 0;
  }

 private:
  Cp932Writer& writer_;
  char buffer_[16 * 1024]{};
  std::size_t n_ = 0;
};

// A JIS X 0208 row and cell (both 21-7E), as EUC-JP and ISO-2022-JP carry
// them, onto CP932 by arithmetic. Rows 89-92 are the NEC-selected IBM
// characters (CP932 ED40-EEFC), as converters from CP932 write them; rows
// 85-88 and 93-94 are the user-defined area (F040-F1FC, F440-F4FC).
inline void JisPair(unsigned row, unsigned cell, Pieces& out) {
  unsigned lead = ((row + 1) >> 1) + (row <= 0x5E ? 0x70 : 0xB0);
  if (row >= 0x75 && (row <= 0x78 || row >= 0x7D)) lead += 5;
  const unsigned trail = (row & 1) ? cell + (cell <= 0x5F ? 0x1F : 0x20) : cell + 0x7E;
  out.Pair(lead, trail);
}

// Where ISO-2022-JP stands after some bytes: its character set and whether
// SO shifted it to katakana. A text read in pieces carries it from piece to
// piece; a text read whole starts from the default.
struct Iso2022JpState {
  enum class Set { kAscii, kTwoByte, kKatakana };
  Set set = Set::kAscii;
  bool shifted_out = false;  // SO: katakana until SI
};

// Each converts `bytes` of its encoding into `writer`, and says whether
// every byte was part of a character of the encoding (a sequence cut by the
// end of the bytes counts as one); a character CP932 has no code for is
// still a character. UTF-8 and EUC-JP need no state between pieces that end
// before a byte below 0x80.
bool ConvertUtf8(std::string_view bytes, Cp932Writer& writer);
bool ConvertEucJp(std::string_view bytes, Cp932Writer& writer);
bool ConvertIso2022Jp(std::string_view bytes, Cp932Writer& writer, Iso2022JpState& state);

}  // namespace zvk::encoding
