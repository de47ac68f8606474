/*
 * Turns buffered literal and match codes into a bit stream, block by block. A block's symbol
 * frequencies give code lengths, which are written as compact tables ahead of the codes, so a
 * reader can rebuild the same canonical codes before it meets the first one. Full batches pass
 * from current_ to held_ and are encoded one step late. Finish must come last, since it writes
 * both batches and flushes the bits still pending in the BitWriter.
 */
#include "archive/LhBlocks.h"

#include <algorithm>

#include "archive/Huffman.h"

namespace zvk::lzh {

namespace {

constexpr int kTbit = 5;
constexpr int kCbit = 9;

// `only` ends as the last symbol with a nonzero length, or 0 if there is none, so an empty table
// takes the same path as a one-symbol table.
bool AtMostOneUsed(std::span<const std::uint8_t> lengths, int* only) {
  int used = 0;
  *only = 0;
  for (std::size_t s = 0; s < lengths.size(); ++s) {
    if (lengths[s] != 0) {
      ++used;
      *only = static_cast<int>(s);
    }
  }
  return used <= 1;
}

// A table of code lengths as the T and P tables are sent: the count, then
// each length in 3 bits (7 and more as 111, one 1 per step above 7, and a 0);
// after the `special`-th length, 2 bits tell how many zero lengths follow.
void WriteLengths(BitWriter& out, std::span<const std::uint8_t> len, int nbit, int special) {
  int n = static_cast<int>(len.size());
  while (n > 0 && len[static_cast<std::size_t>(n - 1)] == 0) --n;
  out.Put(static_cast<std::uint32_t>(n), nbit);
  int i = 0;
  while (i < n) {
    const int k = len[static_cast<std::size_t>(i++)];
    if (k <= 6) {
      out.Put(static_cast<std::uint32_t>(k), 3);
    } else {
      // That is k - 4 ones and a zero: 7 gives 1110 in 4 bits, 9 gives 111110 in 6.
      out.Put((1U << (k - 3)) - 2, k - 3);
    }
    // This may carry i past n: with n = 3, the zeros at 3 to 5 are skipped, 3 is written and the
    // loop ends. A `special` of -1 never matches.
    if (i == special) {
      while (i < 6 && len[static_cast<std::size_t>(i)] == 0) ++i;
      out.Put(static_cast<std::uint32_t>(i - 3), 2);
    }
  }
}

// The first `n` NC code lengths as T codes: runs of zero lengths shortened,
// a length k as T code k + 2. Calls emit(t_code, extra, extra_bits).
template <typename Emit>
void WalkCodeLengths(std::span<const std::uint8_t> len, int n, Emit emit) {
  int i = 0;
  while (i < n) {
    const int k = len[static_cast<std::size_t>(i++)];
    if (k != 0) {
      emit(k + 2, 0U, 0);
      continue;
    }
    int run = 1;
    while (i < n && len[static_cast<std::size_t>(i)] == 0) {
      ++i;
      ++run;
    }
    if (run <= 2) {
      for (int r = 0; r < run; ++r) emit(0, 0U, 0);
    } else if (run <= 18) {
      emit(1, static_cast<std::uint32_t>(run - 3), 4);
    } else if (run == 19) {
      // T code 1 reaches 18 zeros and T code 2 starts at 20, so 19 is sent as one plain zero and a
      // run of 18 (15 + 3).
      emit(0, 0U, 0);
      emit(1, 15U, 4);
    } else {
      emit(2, static_cast<std::uint32_t>(run - 20), kCbit);
    }
  }
}

// The C table, sent through the T table. Clears c_len when the block uses
// one symbol only (its codes then take no bits).
void WriteSymbolTable(BitWriter& out, std::vector<std::uint8_t>& c_len) {
  int only = 0;
  if (AtMostOneUsed(c_len, &only)) {
    out.Put(0, kTbit);
    out.Put(0, kTbit);
    out.Put(0, kCbit);
    out.Put(static_cast<std::uint32_t>(only), kCbit);
    std::fill(c_len.begin(), c_len.end(), 0);
    return;
  }
  int n = kNc;
  while (n > 0 && c_len[static_cast<std::size_t>(n - 1)] == 0) --n;
  std::vector<std::uint32_t> t_freq(kNt, 0);
  // Counts the T codes with the same walk that writes them below; both must emit the same series,
  // or a code without a length could be used.
  WalkCodeLengths(c_len, n,
                  [&](int t, std::uint32_t, int) { ++t_freq[static_cast<std::size_t>(t)]; });
  std::vector<std::uint8_t> t_len = CodeLengths(t_freq);
  // Two symbols of length 1, for example, both become T code 3: it is named once here, and each
  // use then takes no bits.
  if (AtMostOneUsed(t_len, &only)) {
    out.Put(0, kTbit);
    out.Put(static_cast<std::uint32_t>(only), kTbit);
    std::fill(t_len.begin(), t_len.end(), 0);
  } else {
    WriteLengths(out, t_len, kTbit, 3);
  }
  const std::vector<std::uint16_t> t_code = CanonicalCodes(t_len);
  out.Put(static_cast<std::uint32_t>(n), kCbit);
  WalkCodeLengths(c_len, n, [&](int t, std::uint32_t extra, int bits) {
    const auto ts = static_cast<std::size_t>(t);
    out.Put(t_code[ts], t_len[ts]);
    if (bits > 0) out.Put(extra, bits);
  });
}

std::uint64_t BlockBits(std::span<const LhCode> codes, const LhParams& params) {
  std::string scratch;
  BitWriter bits(scratch);
  EncodeBlock(codes, params, bits);
  return bits.Bits();
}

}  // namespace

void BitWriter::Finish() {
  // Put can leave up to 31 bits pending, so whole bytes go first; the cast drops bits already
  // written. A remainder of 101 becomes 10100000.
  while (n_ >= 8) {
    n_ -= 8;
    out_.push_back(static_cast<char>(acc_ >> n_));
  }
  if (n_ > 0) out_.push_back(static_cast<char>(acc_ << (8 - n_)));
  n_ = 0;
}

void EncodeBlock(std::span<const LhCode> codes, const LhParams& params, BitWriter& out) {
  std::vector<std::uint32_t> c_freq(kNc, 0);
  std::vector<std::uint32_t> p_freq(static_cast<std::size_t>(params.np), 0);
  for (const LhCode& c : codes) {
    ++c_freq[c.symbol];
    if (c.symbol >= 256) ++p_freq[static_cast<std::size_t>(DistanceSlot(c.dist))];
  }
  std::vector<std::uint8_t> c_len = CodeLengths(c_freq);
  std::vector<std::uint8_t> p_len = CodeLengths(p_freq);

  out.Put(static_cast<std::uint32_t>(codes.size()), 16);
  WriteSymbolTable(out, c_len);
  int only = 0;
  // A block without matches also comes here and sends 0 twice.
  if (AtMostOneUsed(p_len, &only)) {
    out.Put(0, params.pbit);
    out.Put(static_cast<std::uint32_t>(only), params.pbit);
    std::fill(p_len.begin(), p_len.end(), 0);
  } else {
    WriteLengths(out, p_len, params.pbit, -1);
  }

  const std::vector<std::uint16_t> c_code = CanonicalCodes(c_len);
  const std::vector<std::uint16_t> p_code = CanonicalCodes(p_len);
  for (const LhCode& c : codes) {
    out.Put(c_code[c.symbol], c_len[c.symbol]);
    if (c.symbol < 256) continue;
    const int slot = DistanceSlot(c.dist);
    const auto ps = static_cast<std::size_t>(slot);
    out.Put(p_code[ps], p_len[ps]);
    // The slot implies the top bit, so only the rest is sent: dist 5 has slot 3 and sends 5 - 4 =
    // 1 in 2 bits.
    if (slot > 1) out.Put(c.dist - (1U << (slot - 1)), slot - 1);
  }
}

BlockSink::BlockSink(const LhParams& params, std::string& out) : params_(params), out_(out) {
  current_.reserve(kBlockCodes);
  held_.reserve(kBlockCodes);
}

void BlockSink::NextBlock() {
  if (!held_.empty()) EncodeBlock(held_, params_, out_);
  held_.swap(current_);
  current_.clear();
}

void BlockSink::Finish() {
  // The merged count stays within 16 bits: held_ has 32767 codes and current_ at most 32766. A
  // lone short block has nothing to join and is written as it is.
  if (!held_.empty() && !current_.empty() && BlockBits(current_, params_) < 64) {
    held_.insert(held_.end(), current_.begin(), current_.end());
    current_.clear();
  }
  if (!held_.empty()) EncodeBlock(held_, params_, out_);
  if (!current_.empty()) EncodeBlock(current_, params_, out_);
  held_.clear();
  current_.clear();
  out_.Finish();
}

}  // namespace zvk::lzh
