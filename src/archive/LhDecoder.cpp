// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/LhDecoder.h"

#include <algorithm>
#include <cstring>

namespace zvk::lzh {

namespace {

// Unpacked bytes handed out at a time; a command may run past them by
// at most a match and the eight bytes a copy writes at once.
constexpr std::size_t kPiece = std::size_t{1} << 18;
// A command adds at most 256 bytes and may start one byte before a piece ends, so its output, even
// copied in steps of eight, stays inside this margin.
constexpr std::size_t kSlack = 512;
constexpr std::size_t kInput = std::size_t{1} << 16;
// Codes 0 to 255 are literal bytes; 256 to 509 are match lengths 3 to 256.
constexpr unsigned kCodes = 510;
constexpr unsigned kTempCodes = 19;
constexpr unsigned kMaxLength = 16;

// Lengths of a prefix code that is complete: every string of bits starts
// with exactly one code (at least two codes; one alone is sent as such).
bool Complete(const std::uint8_t* lengths, unsigned count) {
  // The share of each code is counted in units of 2^-16, so no fractions are needed. Lengths 1, 2,
  // 2 give 32768 + 16384 + 16384 = 65536, which is complete; a lone length 1 gives 32768 and is
  // refused. Even 510 codes of length 1 do not overflow 32 bits.
  std::uint32_t space = 0;
  for (unsigned i = 0; i < count; ++i) {
    if (lengths[i] > kMaxLength) return false;
    if (lengths[i] != 0) space += std::uint32_t{1} << (kMaxLength - lengths[i]);
  }
  return space == std::uint32_t{1} << kMaxLength;
}

}  // namespace

std::optional<LhWindow> LhWindowOf(std::string_view method) {
  if (method == "-lh4-" || method == "-lh5-") return LhWindow{14, 4};
  if (method == "-lh6-") return LhWindow{16, 5};
  if (method == "-lh7-") return LhWindow{17, 5};
  return std::nullopt;
}

LhDecoder::Tree::Tree(std::size_t size, int bits)
    : lookup_bits(bits), lookup(std::size_t{1} << bits) {
  Reset(size);
}

void LhDecoder::Tree::Reset(std::size_t size) {
  // Every place becomes a leaf of symbol 0, and every lookup entry a leaf that takes no bits.
  nodes.assign(size, kLeafBit);
  std::fill(lookup.begin(), lookup.end(), std::uint32_t{kLeafBit} << 8);
}

void LhDecoder::Tree::Single(unsigned symbol) {
  nodes[0] = static_cast<std::uint16_t>(symbol | kLeafBit);
  // The root itself is a leaf, so the whole lookup says depth 0: each read gives the symbol and
  // takes no bits from the stream.
  Fill(nodes[0], 0, 0);
}

// The tree as liblhasa builds it from code lengths: level by level, each
// level's codes in the order of their symbols, a level not opened when the
// array has no room for it, a code without a free place put at the root.
// Places left free keep what the tree held before.
void LhDecoder::Tree::Build(const std::uint8_t* lengths, unsigned count) {
  const std::size_t size = nodes.size();
  // Places from `next` up to `allocated` are the free ones of the current level. Lengths 1, 2, 2
  // open places 1 and 2, put symbol 0 in place 1, turn place 2 into a branch to 3 and 4, and put
  // symbols 1 and 2 there: the codes 0, 10 and 11.
  std::size_t next = 0;
  std::size_t allocated = 1;
  unsigned length = 0;
  bool more = true;
  while (more) {
    if (allocated + (allocated - next) * 2 <= size) {
      const std::size_t end = allocated;
      while (next < end) {
        // A branch holds the index of its first child; the second is the place after it. Both Fill
        // and ReadSymbolSlowly rely on the pair being adjacent.
        nodes[next++] = static_cast<std::uint16_t>(allocated);
        allocated += 2;
      }
    }
    ++length;
    more = false;
    for (unsigned i = 0; i < count; ++i) {
      if (lengths[i] == length) {
        const std::size_t node = next < allocated ? next++ : 0;
        nodes[node] = static_cast<std::uint16_t>(i | kLeafBit);
      } else if (lengths[i] > length) {
        more = true;
      }
    }
  }
  Fill(nodes[0], 0, 0);
}

// Lookup entries for the codes below `node`, reached by `prefix`. The
// recursion goes no deeper than the lookup's bits (12 at most).
void LhDecoder::Tree::Fill(std::uint16_t node, int depth,  // NOLINT(misc-no-recursion)
                           unsigned prefix) {
  // Stops at a leaf, at the lookup's width, or at a branch whose children would lie outside the
  // array. The entry is copied to every index that starts with the prefix: in a 7-bit lookup the
  // code 101 has prefix 5 and rest 4, so it fills 80 to 95.
  if ((node & kLeafBit) != 0 || depth == lookup_bits || node + 1U >= nodes.size()) {
    const int rest = lookup_bits - depth;
    const std::uint32_t entry = (std::uint32_t{node} << 8) | static_cast<std::uint32_t>(depth);
    std::fill_n(lookup.begin() + (static_cast<std::ptrdiff_t>(prefix) << rest),
                std::size_t{1} << rest, entry);
    return;
  }
  Fill(nodes[node], depth + 1, prefix * 2);
  Fill(nodes[node + 1], depth + 1, prefix * 2 + 1);
}

void LhDecoder::Start(LhWindow window, std::uint64_t packed_size, PackedSource source) {
  window_size_ = std::size_t{1} << window.history_bits;
  offset_bits_ = window.offset_bits;
  offset_codes_ = static_cast<unsigned>(window.history_bits);
  source_ = std::move(source);
  // Both counts start alike but move apart: one falls as the source is read in large pieces, the
  // other as the modelled reader would take its bytes.
  unread_ = lhasa_unread_ = packed_size;
  in_.resize(kInput);
  in_pos_ = in_end_ = 0;
  bits_ = 0;
  count_ = 0;
  lhasa_bits_ = 0;
  code_tree_.Reset(kCodeTreeSize);
  temp_tree_.Reset(kTempTreeSize);
  offset_tree_.Reset((std::size_t{1} << offset_bits_) * 2 - 2);
  block_left_ = 0;
  failed_ = false;
  window_.resize(window_size_ + kPiece + kSlack);
  // pos_ starts a whole window into the buffer, so the longest distance from the first byte still
  // lands on these spaces.
  std::fill_n(window_.begin(), window_size_, static_cast<std::uint8_t>(' '));
  pos_ = window_size_;
}

void LhDecoder::Refill() {
  // Leaves at least 57 bits, more than any single read or lookup asks for, so callers refill once
  // and need not check again.
  while (count_ <= 56) {
    if (in_pos_ == in_end_) {
      if (unread_ == 0) {
        count_ = 64;  // zeros past the end; liblhasa's reader never gets there
        return;
      }
      const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(unread_, kInput));
      const std::size_t got = source_(reinterpret_cast<char*>(in_.data()), want);
      // A short read ends the input for good, even when packed bytes were still expected.
      unread_ = got == want ? unread_ - got : 0;
      in_pos_ = 0;
      in_end_ = got;
      continue;
    }
    // As many whole bytes as fit: with 13 bits held, 51 are free and 6 bytes go in, making 61.
    const int take = (64 - count_) >> 3;
    if (in_end_ - in_pos_ >= 8) {
      std::uint64_t v = 0;
      for (int k = 0; k < 8; ++k) v = (v << 8) | in_[in_pos_ + static_cast<std::size_t>(k)];
      // Clears the bytes that are loaded but not taken. They are loaded again next time and
      // combined with OR, so leftovers here would corrupt later bits. `take` is at least 1, which
      // keeps the shift below 64.
      v = (v >> (64 - 8 * take)) << (64 - 8 * take);
      bits_ |= v >> count_;
      in_pos_ += static_cast<std::size_t>(take);
      count_ += 8 * take;
    } else {
      bits_ |= std::uint64_t{in_[in_pos_++]} << (56 - count_);
      count_ += 8;
    }
  }
}

// Tops up with whole bytes to at most 32 bits. With 5 bits held and 16 asked, 3 bytes come in and
// 13 bits stay; if only one byte were left, 13 bits would not do and the read fails.
bool LhDecoder::Take(unsigned n) {
  while (lhasa_bits_ < n) {
    const auto fill =
        static_cast<unsigned>(std::min<std::uint64_t>((32 - lhasa_bits_) / 8, lhasa_unread_));
    if (fill == 0) return false;
    lhasa_unread_ -= fill;
    lhasa_bits_ += 8 * fill;
  }
  lhasa_bits_ -= n;
  return true;
}

// A walk of single bits refills only when nothing is held, unlike Take. With 3 bits held, a code
// of 10 uses those, then 7 of the next 32, leaving 25.
bool LhDecoder::Walked(unsigned n) {
  while (n > lhasa_bits_) {
    n -= lhasa_bits_;
    const auto fill = static_cast<unsigned>(std::min<std::uint64_t>(4, lhasa_unread_));
    if (fill == 0) return false;
    lhasa_unread_ -= fill;
    lhasa_bits_ = 8 * fill;
  }
  lhasa_bits_ -= n;
  return true;
}

// ReadSymbol has dropped nothing when it hands over, so the lookup is done again from the same
// bits. The code's whole length is charged at the end, by Walked.
bool LhDecoder::ReadSymbolSlowly(const Tree& tree, unsigned* symbol) {
  if (count_ < tree.lookup_bits) Refill();
  const std::uint32_t entry = tree.lookup[Peek(tree.lookup_bits)];
  auto node = static_cast<std::uint16_t>(entry >> 8);
  auto depth = static_cast<unsigned>(entry & 0xFF);
  Drop(static_cast<int>(depth));
  while ((node & kLeafBit) == 0) {  // a code longer than the lookup
    if (node + 1U >= tree.nodes.size()) return false;
    if (count_ == 0) Refill();
    node = tree.nodes[node + Peek(1)];
    Drop(1);
    ++depth;
  }
  if (!Walked(depth)) return false;
  *symbol = node & ~kLeafBit;
  return true;
}

bool LhDecoder::ReadLength(std::uint8_t* length) {
  unsigned len = 0;
  if (!ReadBits(3, &len)) return false;
  if (len == 7) {
    // Each 1 bit after the first three adds one and a 0 ends the length: 111 then 110 is 9. More
    // than 16 fails.
    for (unsigned bit = 1;; ++len) {
      if (len > kMaxLength || !ReadBits(1, &bit)) return false;
      if (bit == 0) break;
    }
  }
  *length = static_cast<std::uint8_t>(len);
  return true;
}

bool LhDecoder::ReadTempTable() {
  unsigned n = 0;
  if (!ReadBits(5, &n)) return false;
  if (n == 0) {
    unsigned symbol = 0;
    if (!ReadBits(5, &symbol) || symbol >= kTempCodes) return false;
    temp_tree_.Single(symbol);
    return true;
  }
  if (n > kTempCodes) return false;
  std::uint8_t lengths[kTempCodes + 3] = {};
  for (unsigned i = 0; i < n; ++i) {
    if (!ReadLength(&lengths[i])) return false;
    if (i == 2) {  // then a count of zero lengths
      unsigned zeros = 0;
      if (!ReadBits(2, &zeros)) return false;
      // The skipped lengths count towards n. When n is 3 the run may write past it, up to index 5,
      // but Complete and Build look only at the first n.
      for (; zeros > 0; --zeros) lengths[++i] = 0;
    }
  }
  if (!Complete(lengths, n)) return false;
  temp_tree_.Build(lengths, n);
  return true;
}

bool LhDecoder::ReadCodeTable() {
  unsigned n = 0;
  if (!ReadBits(9, &n)) return false;
  if (n == 0) {
    unsigned symbol = 0;
    if (!ReadBits(9, &symbol) || symbol >= kCodes) return false;
    code_tree_.Single(symbol);
    return true;
  }
  if (n > kCodes) return false;
  std::uint8_t lengths[kCodes];
  unsigned i = 0;
  while (i < n) {
    unsigned code = 0;
    // The lengths are themselves coded with the temp tree, so ReadTempTable must have run first.
    // Symbols above 2 are a length plus 2; 0 is one zero, 1 a run of 3 to 18, 2 a run of 20 to
    // 531.
    if (!ReadSymbol(temp_tree_, &code)) return false;
    if (code > 2) {
      lengths[i++] = static_cast<std::uint8_t>(code - 2);
      continue;
    }
    unsigned zeros = 1;
    if (code == 1) {
      if (!ReadBits(4, &zeros)) return false;
      zeros += 3;
    } else if (code == 2) {
      if (!ReadBits(9, &zeros)) return false;
      zeros += 20;
    }
    // A run may claim more than the table holds, so it is cut at n, which also keeps it inside the
    // array.
    for (; zeros > 0 && i < n; --zeros) lengths[i++] = 0;
  }
  if (!Complete(lengths, n)) return false;
  code_tree_.Build(lengths, n);
  return true;
}

bool LhDecoder::ReadOffsetTable() {
  unsigned n = 0;
  if (!ReadBits(offset_bits_, &n)) return false;
  if (n == 0) {
    unsigned symbol = 0;
    if (!ReadBits(offset_bits_, &symbol) || symbol >= offset_codes_) return false;
    offset_tree_.Single(symbol);
    return true;
  }
  if (n > offset_codes_) return false;
  std::uint8_t lengths[31];
  for (unsigned i = 0; i < n; ++i) {
    if (!ReadLength(&lengths[i])) return false;
  }
  if (!Complete(lengths, n)) return false;
  offset_tree_.Build(lengths, n);
  return true;
}

bool LhDecoder::StartBlock() {
  unsigned codes = 0;
  if (!ReadBits(16, &codes)) return false;
  block_left_ = codes;
  // The tables are read in stream order, and the first that fails ends the block.
  return ReadTempTable() && ReadCodeTable() && ReadOffsetTable();
}

bool LhDecoder::Command() {
  while (block_left_ == 0) {  // a block of no codes is followed by another
    if (!StartBlock()) return false;
  }
  --block_left_;
  unsigned code = 0;
  if (!ReadSymbol(code_tree_, &code)) return false;
  if (code < 256) {
    window_[pos_++] = static_cast<std::uint8_t>(code);
    return true;
  }
  const std::size_t length = code - 253;
  unsigned slot = 0;
  if (!ReadSymbol(offset_tree_, &slot)) return false;
  unsigned distance = slot;  // less one
  // Slots 0 and 1 are the value itself. Slot 5 reads 4 more bits: 0110 gives 16 + 6 = 22, a match
  // 23 bytes back.
  if (slot > 1) {
    if (!ReadBits(static_cast<int>(slot - 1), &distance)) return false;
    distance += 1U << (slot - 1);
  }
  // Within the window, which holds spaces before the first byte.
  const std::size_t from = pos_ - 1 - (distance & (window_size_ - 1));
  std::uint8_t* out = window_.data() + pos_;
  const std::uint8_t* in = window_.data() + from;
  // Closer than eight bytes, a block copy would read bytes not written yet; a distance of 1 must
  // repeat the byte just put out. Otherwise up to seven bytes too many are written, and later
  // output replaces them.
  if (pos_ - from >= 8) {
    for (std::size_t k = 0; k < length; k += 8) std::memcpy(out + k, in + k, 8);
  } else {
    for (std::size_t k = 0; k < length; ++k) out[k] = in[k];
  }
  pos_ += length;
  return true;
}

std::string_view LhDecoder::Next(std::uint64_t limit) {
  if (failed_ || limit == 0) return {};
  // Without room for a full piece and its margin, the last window of output moves to the front,
  // where matches can still reach it.
  if (pos_ + kPiece + kSlack > window_.size()) {
    std::memmove(window_.data(), window_.data() + pos_ - window_size_, window_size_);
    pos_ = window_size_;
  }
  const std::size_t start = pos_;
  const std::size_t end = start + static_cast<std::size_t>(std::min<std::uint64_t>(limit, kPiece));
  while (pos_ < end) {
    if (!Command()) {
      failed_ = true;
      break;
    }
  }
  // The last command may overshoot the limit, and that excess is cut off. Bytes unpacked before a
  // failure are still handed out; the call after that is empty.
  const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(pos_ - start, limit));
  return {reinterpret_cast<const char*>(window_.data() + start), n};
}

}  // namespace zvk::lzh
