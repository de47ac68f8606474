// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The decoder of the -lh4- to -lh7- methods (LZ77 with Huffman-coded
// blocks; they differ in the window and the size of the distance table).
// It reads a member's packed bytes from a buffer filled a piece at a time
// and unpacks into a window that is handed out as it fills; it computes no
// CRC (the caller does, once).
//
// It unpacks what liblhasa unpacks, byte for byte, and fails where liblhasa
// fails: a distance reaching before the start reads the spaces the window
// starts with, a distance is taken modulo the window, a block of no codes
// is followed by another, an incomplete or over-full code table decodes as
// liblhasa's tree of it does, and the stream fails at the first read that
// liblhasa's reader (four bytes at a time, never past the packed size)
// could not serve. Bits after the member's last byte are never looked at.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace zvk::lzh {

struct LhWindow {
  int history_bits;  // the window is 2^history_bits bytes
  int offset_bits;   // bits of the distance table's size field
};

// The window of "-lh4-" to "-lh7-"; nothing for any other method.
std::optional<LhWindow> LhWindowOf(std::string_view method);

// Fills `buf` with up to `len` of the next packed bytes; how many it gave.
// Fewer than asked only at the end of the packed data or on a failure.
using PackedSource = std::function<std::size_t(char* buf, std::size_t len)>;

class LhDecoder {
 public:
  // Starts a member: its window, its packed size, where its packed bytes
  // come from. The buffers are kept from member to member.
  void Start(LhWindow window, std::uint64_t packed_size, PackedSource source);

  // The next unpacked bytes, at most `limit` of them (the member's bytes
  // still to come). Empty once the stream can give no more: the member is
  // damaged if its size was not reached. Valid until the next call.
  std::string_view Next(std::uint64_t limit);

 private:
  // The three code tables, kept as liblhasa keeps them (a tree in an
  // array, left from block to block), with a lookup of the first bits.
  // A tree node that is a leaf holds its symbol below this bit.
  static constexpr std::uint16_t kLeafBit = 0x8000;
  static constexpr std::size_t kCodeTreeSize = 510 * 2;
  static constexpr std::size_t kTempTreeSize = 31 * 2;

  struct Tree {
    std::vector<std::uint16_t> nodes;
    int lookup_bits = 0;
    std::vector<std::uint32_t> lookup;  // node reached << 8 | bits taken

    Tree(std::size_t size, int bits);
    void Reset(std::size_t size);
    void Single(unsigned symbol);
    void Build(const std::uint8_t* lengths, unsigned count);
    void Fill(std::uint16_t node, int depth, unsigned prefix);
  };

  // Bits for the decoder, from the packed bytes (zeros past their end).
  void Refill();
  std::uint32_t Peek(int n) const { return static_cast<std::uint32_t>(bits_ >> (64 - n)); }
  void Drop(int n) {
    bits_ <<= n;
    count_ -= n;
  }

  // liblhasa's reader: true when it could serve `n` more bits read at
  // once (Take), or a bit at a time as its tree walk reads them (Walked).
  bool Take(unsigned n);
  bool Walked(unsigned n);

  bool ReadBits(int n, unsigned* value) {
    if (count_ < n) Refill();
    if (static_cast<unsigned>(n) <= lhasa_bits_) {
      lhasa_bits_ -= static_cast<unsigned>(n);
    } else if (!Take(static_cast<unsigned>(n))) {
      return false;
    }
    *value = n == 0 ? 0 : Peek(n);
    if (n > 0) Drop(n);
    return true;
  }
  // A code of `tree`; the common case (a code within its lookup) inline.
  bool ReadSymbol(const Tree& tree, unsigned* symbol) {
    if (count_ < tree.lookup_bits) Refill();
    const std::uint32_t entry = tree.lookup[Peek(tree.lookup_bits)];
    const auto node = static_cast<std::uint16_t>(entry >> 8);
    const auto depth = entry & 0xFF;
    if ((node & kLeafBit) == 0 || depth > lhasa_bits_) return ReadSymbolSlowly(tree, symbol);
    lhasa_bits_ -= depth;
    Drop(static_cast<int>(depth));
    *symbol = node & ~kLeafBit;
    return true;
  }
  bool ReadSymbolSlowly(const Tree& tree, unsigned* symbol);
  bool ReadLength(std::uint8_t* length);
  bool ReadTempTable();
  bool ReadCodeTable();
  bool ReadOffsetTable();
  bool StartBlock();
  bool Command();

  std::size_t window_size_ = 0;
  int offset_bits_ = 0;
  unsigned offset_codes_ = 0;  // distances up to 2^(offset_codes_ - 1) * 2
  PackedSource source_;
  std::uint64_t unread_ = 0;  // packed bytes not yet asked of the source

  std::vector<std::uint8_t> in_;
  std::size_t in_pos_ = 0;
  std::size_t in_end_ = 0;
  std::uint64_t bits_ = 0;  // the next bits, most significant first
  int count_ = 0;           // how many of them are read (the rest zero)

  std::uint64_t lhasa_unread_ = 0;  // packed bytes liblhasa's reader has not taken
  unsigned lhasa_bits_ = 0;         // bits it holds

  Tree code_tree_{kCodeTreeSize, 12};
  Tree temp_tree_{kTempTreeSize, 7};
  Tree offset_tree_{0, 8};
  unsigned block_left_ = 0;
  bool failed_ = false;

  std::vector<std::uint8_t> window_;  // the window's history, then new bytes
  std::size_t pos_ = 0;               // where the next byte goes
};

}  // namespace zvk::lzh
