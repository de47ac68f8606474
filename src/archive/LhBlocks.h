// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The block layer of the -lh5- family: codes (literals and matches) in,
// Huffman-coded blocks out. The match search that makes the codes is in
// LhEncoder.cpp.
#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zvk::lzh {

// The stream's constants: NC codes of literals (0..255) and match lengths
// (256 + length - 3); NT codes of the table that sends the NC code lengths.
inline constexpr int kNc = 510;
inline constexpr int kNt = 19;
inline constexpr std::size_t kMinMatch = 3;
inline constexpr std::size_t kMaxMatch = 256;

struct LhParams {
  int window_bits;
  int np;    // codes of the distance table
  int pbit;  // bits of its size field
};

struct LhCode {
  std::uint16_t symbol;  // a literal byte, or 256 + length - 3
  std::uint16_t dist;    // of a match: distance - 1
};

inline LhCode LiteralCode(std::uint8_t byte) { return {byte, 0}; }
inline LhCode MatchCode(std::size_t length, std::size_t distance) {
  return {static_cast<std::uint16_t>(256 + length - kMinMatch),
          static_cast<std::uint16_t>(distance - 1)};
}

// Bits most significant first, appended to a string.
class BitWriter {
 public:
  explicit BitWriter(std::string& out) : out_(out) {}

  // `value` must fit in `bits` (0..32) bits.
  void Put(std::uint32_t value, int bits) {
    acc_ = (acc_ << bits) | value;
    n_ += bits;
    if (n_ >= 32) {
      n_ -= 32;
      const auto w = static_cast<std::uint32_t>(acc_ >> n_);
      const char b[4] = {static_cast<char>(w >> 24), static_cast<char>(w >> 16),
                         static_cast<char>(w >> 8), static_cast<char>(w)};
      out_.append(b, 4);
    }
  }

  // Pads the last byte with zero bits.
  void Finish();

  std::uint64_t Bits() const { return out_.size() * 8 + static_cast<std::uint64_t>(n_); }

 private:
  std::string& out_;
  std::uint64_t acc_ = 0;
  int n_ = 0;
};

// The distance table's code of a match distance - 1: its bit length.
inline int DistanceSlot(std::uint32_t dist) { return std::bit_width(dist); }

// Writes one block of 1..65535 codes.
void EncodeBlock(std::span<const LhCode> codes, const LhParams& params, BitWriter& out);

// Collects codes into blocks and writes them. The codes are cut into blocks
// kBlockCodes at a time, wherever smaller blocks (each with its own tables)
// take fewer bits. The last two blocks are held back until the end: some
// readers fail on a last block under 64 bits, so such a block is merged into
// the one before or, where that would pack it too tight, its last match is
// sent as two.
class BlockSink {
 public:
  // Codes cut at a time; two blocks' worth fit the block's 16-bit count.
  static constexpr std::size_t kBlockCodes = 32767;
  // Blocks are made of pieces of this many codes.
  static constexpr std::size_t kPiece = 1024;
  // No block stands for more than this many times its own size: a run of
  // one code packs to next to nothing, and readers (ours too, at 10,000)
  // take a member packed far tighter for a bomb.
  static constexpr std::uint64_t kMaxRatio = 8000;

  BlockSink(const LhParams& params, std::string& out);
  void Add(LhCode code) {
    pending_.push_back(code);
    if (pending_.size() == kBlockCodes) NextBlocks();
  }
  // Writes what is left and pads the stream to a byte.
  void Finish();

 private:
  void NextBlocks();

  LhParams params_;
  BitWriter out_;
  std::vector<LhCode> pending_;  // not yet cut into blocks
  std::vector<LhCode> before_;   // the last two blocks cut, not yet written
  std::vector<LhCode> last_;
};

}  // namespace zvk::lzh
