// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/EncodingConverters.h"

#include <algorithm>
#include <cstring>

namespace zvk::encoding {

void Cp932Writer::Bytes(std::string_view bytes) {
  // An empty piece, which Pieces::Flush can pass, tells nothing about a pending CR and has no
  // front().
  if (bytes.empty()) return;
  if (pending_cr_) {
    // An LF at the front completes the pair and is copied below, so one is added only when it is
    // absent.
    if (bytes.front() != '\n') *o_++ = '\n';
    pending_cr_ = false;
  }
  const char* p = bytes.data();
  const char* const end = p + bytes.size();
  if (line_end_ == LineEnd::kCrLf) {
    o_ = std::copy(p, end, o_);
    return;
  }
  const char mark = line_end_ == LineEnd::kLf ? '\n' : '\r';
  while (p < end) {
    const char* hit =
        static_cast<const char*>(std::memchr(p, mark, static_cast<std::size_t>(end - p)));
    if (!hit) {
      o_ = std::copy(p, end, o_);
      return;
    }
    o_ = std::copy(p, hit, o_);
    if (line_end_ == LineEnd::kLf) {
      // Looks back in the output, not the input, so a pair split between calls stays whole: "a\r"
      // then "\nb" gives one CR LF.
      if (o_ == out_ || o_[-1] != '\r') *o_++ = '\r';
      *o_++ = '\n';
    } else {
      *o_++ = '\r';
      if (hit + 1 == end) {
        pending_cr_ = true;  // the next bytes tell
      } else if (hit[1] != '\n') {
        *o_++ = '\n';
      }
    }
    p = hit + 1;
  }
}

std::size_t Cp932Writer::Finish() {
  if (pending_cr_) *o_++ = '\n';
  pending_cr_ = false;
  return static_cast<std::size_t>(o_ - out_);
}

}  // namespace zvk::encoding
