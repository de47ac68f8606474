// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/LhBlocks.h"

#include <algorithm>
#include <cmath>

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

// How often a block uses each code of the symbol table (C) and of the
// distance table (P).
struct Counts {
  std::vector<std::uint32_t> c;
  std::vector<std::uint32_t> p;
  std::size_t codes = 0;

  Counts(std::span<const LhCode> block, const LhParams& params)
      : c(kNc, 0), p(static_cast<std::size_t>(params.np), 0), codes(block.size()) {
    for (const LhCode& code : block) {
      ++c[code.symbol];
      if (code.symbol >= 256) ++p[static_cast<std::size_t>(DistanceSlot(code.dist))];
    }
  }
  void Add(const Counts& other) {
    for (std::size_t s = 0; s < c.size(); ++s) c[s] += other.c[s];
    for (std::size_t s = 0; s < p.size(); ++s) p[s] += other.p[s];
    codes += other.codes;
  }
};

// The block's count and tables for the code lengths. Clears the lengths of a
// table with one symbol (its codes then take no bits).
void WriteHead(std::size_t count, std::vector<std::uint8_t>& c_len,
               std::vector<std::uint8_t>& p_len, const LhParams& params, BitWriter& out) {
  out.Put(static_cast<std::uint32_t>(count), 16);
  WriteSymbolTable(out, c_len);
  int only = 0;
  if (AtMostOneUsed(p_len, &only)) {
    out.Put(0, params.pbit);
    out.Put(static_cast<std::uint32_t>(only), params.pbit);
    std::fill(p_len.begin(), p_len.end(), 0);
  } else {
    WriteLengths(out, p_len, params.pbit, -1);
  }
}

// The bits EncodeBlock writes for a block of these counts.
std::uint64_t BlockBits(const Counts& counts, const LhParams& params) {
  std::vector<std::uint8_t> c_len = CodeLengths(counts.c);
  std::vector<std::uint8_t> p_len = CodeLengths(counts.p);
  std::string scratch;
  BitWriter head(scratch);
  WriteHead(counts.codes, c_len, p_len, params, head);
  std::uint64_t bits = head.Bits();
  for (std::size_t s = 0; s < c_len.size(); ++s) bits += std::uint64_t{counts.c[s]} * c_len[s];
  for (std::size_t s = 0; s < p_len.size(); ++s) {
    const std::uint64_t extra = s > 1 ? s - 1 : 0;
    bits += std::uint64_t{counts.p[s]} * (p_len[s] + extra);
  }
  return bits;
}

std::uint64_t BlockBits(std::span<const LhCode> codes, const LhParams& params) {
  return BlockBits(Counts(codes, params), params);
}

// f * log2(f) for the counts a block can have.
const std::vector<float>& CountLogs() {
  static const std::vector<float> table = [] {
    std::vector<float> t(BlockSink::kBlockCodes + 1, 0.0F);
    for (std::size_t f = 1; f < t.size(); ++f)
      t[f] = static_cast<float>(static_cast<double>(f) * std::log2(static_cast<double>(f)));
    return t;
  }();
  return table;
}

// About the bits of a block of these counts, quickly: each code at
// -log2 of its share but at least one bit, the tables at a few bits per code
// used.
double EstimatedBits(const Counts& counts) {
  const std::vector<float>& flog = CountLogs();
  auto table = [&](const std::vector<std::uint32_t>& freq, double bits_per_used) {
    std::uint32_t total = 0;
    std::size_t used = 0;
    for (const std::uint32_t f : freq) {
      total += f;
      used += f != 0 ? 1 : 0;
    }
    if (used <= 1) return 0.0;
    const double log_total = std::log2(static_cast<double>(total));
    double bits = bits_per_used * static_cast<double>(used);
    for (const std::uint32_t f : freq) {
      if (f == 0) continue;
      bits += 2 * f > total ? f : f * log_total - flog[f];
    }
    return bits;
  };
  double extra = 0;
  for (std::size_t s = 2; s < counts.p.size(); ++s)
    extra += static_cast<double>(counts.p[s]) * static_cast<double>(s - 1);
  return 16 + 40 + table(counts.c, 5) + table(counts.p, 4) + extra;
}

// Where to cut `codes` into blocks: in pieces of BlockSink::kPiece codes,
// each joined to the block before while one block would take fewer bits
// than two (a run of one code after text, say, becomes a block of its own
// whose codes take no bits). Returns where each block ends.
std::vector<std::size_t> BlockEnds(std::span<const LhCode> codes, const LhParams& params) {
  std::vector<std::size_t> ends;
  const std::size_t piece = BlockSink::kPiece;
  Counts block(codes.subspan(0, std::min(piece, codes.size())), params);
  double block_bits = EstimatedBits(block);
  for (std::size_t begin = piece; begin < codes.size(); begin += piece) {
    const Counts next(codes.subspan(begin, std::min(piece, codes.size() - begin)), params);
    const double next_bits = EstimatedBits(next);
    Counts joined = block;
    joined.Add(next);
    const double joined_bits = EstimatedBits(joined);
    if (joined_bits <= block_bits + next_bits) {
      block = std::move(joined);
      block_bits = joined_bits;
    } else {
      ends.push_back(begin);
      block = next;
      block_bits = next_bits;
    }
  }
  ends.push_back(codes.size());
  return ends;
}

// The input bytes the codes stand for.
std::uint64_t BytesOf(std::span<const LhCode> codes) {
  std::uint64_t bytes = 0;
  for (const LhCode& c : codes) bytes += c.symbol < 256 ? 1 : c.symbol - 256 + kMinMatch;
  return bytes;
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
  const Counts counts(codes, params);
  std::vector<std::uint8_t> c_len = CodeLengths(counts.c);
  std::vector<std::uint8_t> p_len = CodeLengths(counts.p);
  WriteHead(codes.size(), c_len, p_len, params, out);
  const std::vector<std::uint16_t> c_code = CanonicalCodes(c_len);
  const std::vector<std::uint16_t> p_code = CanonicalCodes(p_len);
  for (const LhCode& c : codes) {
    out.Put(c_code[c.symbol], c_len[c.symbol]);
    if (c.symbol < 256) continue;
    const int slot = DistanceSlot(c.dist);
    const auto ps = static_cast<std::size_t>(slot);
    out.Put(p_code[ps], p_len[ps]);
    if (slot > 1) out.Put(c.dist - (1U << (slot - 1)), slot - 1);
  }
}

BlockSink::BlockSink(const LhParams& params, std::string& out) : params_(params), out_(out) {
  pending_.reserve(kBlockCodes);
}

void BlockSink::NextBlocks() {
  auto push = [&](std::size_t begin, std::size_t end) {
    if (!before_.empty()) EncodeBlock(before_, params_, out_);
    before_.swap(last_);
    last_.assign(pending_.begin() + static_cast<std::ptrdiff_t>(begin),
                 pending_.begin() + static_cast<std::ptrdiff_t>(end));
  };
  std::size_t begin = 0;
  for (const std::size_t end : BlockEnds(pending_, params_)) {
    const std::span<const LhCode> block(pending_.data() + begin, end - begin);
    // A block packed tighter than kMaxRatio goes in equal parts.
    const std::uint64_t parts = std::min<std::uint64_t>(
        block.size(), 1 + 8 * BytesOf(block) / (kMaxRatio * BlockBits(block, params_)));
    for (std::uint64_t k = 0; k < parts; ++k) {
      push(begin + block.size() * k / parts, begin + block.size() * (k + 1) / parts);
    }
    begin = end;
  }
  pending_.clear();
}

void BlockSink::Finish() {
  if (!pending_.empty()) NextBlocks();
  if (BlockBits(last_, params_) < 64) {
    // Joined to the block before, unless that packs it tighter than
    // kMaxRatio while a match of its own can be cut in two instead (two
    // matches of the same distance: another length code, more bits).
    auto last_match = std::find_if(last_.rbegin(), last_.rend(), [](const LhCode& c) {
      return c.symbol >= 256 + 2 * kMinMatch - kMinMatch;
    });
    std::vector<LhCode> joined = before_;
    joined.insert(joined.end(), last_.begin(), last_.end());
    if (!before_.empty() && (last_match == last_.rend() ||
                             8 * BytesOf(joined) <= kMaxRatio * BlockBits(joined, params_))) {
      before_.swap(joined);
      last_.clear();
    } else if (last_match != last_.rend()) {
      const LhCode whole = *last_match;
      const LhCode tail = MatchCode(kMinMatch, std::size_t{whole.dist} + 1);
      last_match->symbol = static_cast<std::uint16_t>(whole.symbol - kMinMatch);
      last_.insert(last_match.base(), tail);
    }
  }
  if (!before_.empty()) EncodeBlock(before_, params_, out_);
  if (!last_.empty()) EncodeBlock(last_, params_, out_);
  before_.clear();
  last_.clear();
  out_.Finish();
}

}  // namespace zvk::lzh
