#pragma once
// The converters behind ConvertToCp932CrLf: each reads the bytes of one
// encoding and writes them as CP932 through a writer that applies the line
// ends' rule. Only TextEncoding.cpp uses them.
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

// Each converts `bytes` of its encoding into `writer`, and says whether
// every byte was part of a character of the encoding (a sequence cut by the
// end of the bytes counts as one); a character CP932 has no code for is
// still a character.
bool ConvertUtf8(std::string_view bytes, Cp932Writer& writer);
bool ConvertEucJp(std::string_view bytes, Cp932Writer& writer);
bool ConvertIso2022Jp(std::string_view bytes, Cp932Writer& writer);

}  // namespace zvk::encoding
