// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/LhEncoder.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "archive/LhBlocks.h"

namespace zvk::lzh {

namespace {

LhParams ParamsOf(LhMethod method) {
  switch (method) {
    case LhMethod::kLh6:
      return {15, 16, 5};
    case LhMethod::kLh7:
      return {16, 17, 5};
    case LhMethod::kLh5:
    default:
      return {13, 14, 4};
  }
}

// Search effort, bounded per position as zlib bounds it: the hash chain of
// four-byte strings is followed for kChainLimit positions at most (a quarter
// of that when the match in hand is already kGoodMatch long), and a search
// stops at a match of kNiceMatch bytes. A match of kLazyLimit bytes or more
// is taken at once; a shorter one only once the next kLazySteps positions
// have been searched and offer no better (lazy evaluation). The positions inside a
// match taken are entered into the tables without a search, so a run of one
// byte or of one line costs a search per match, not per byte.
constexpr int kChainLimit = 16;
constexpr std::size_t kGoodMatch = 16;
constexpr std::size_t kNiceMatch = 128;
constexpr std::size_t kLazyLimit = 32;
constexpr std::size_t kLazySteps = 2;
// Prices are estimated anew every kChunk bytes, from the codes of the chunk
// before.
constexpr std::size_t kChunk = std::size_t{1} << 16;
// Matches kept per position: at most one per distance slot.
constexpr std::size_t kMaxCandidates = 20;

struct Candidate {
  std::uint16_t length;
  std::uint16_t dist;  // distance - 1
};

std::uint32_t Load32(const std::uint8_t* p) {
  std::uint32_t v = 0;
  std::memcpy(&v, p, 4);
  return v;
}

// Finds the matches at each position of the input, in order: the nearest
// earlier occurrence of its first three bytes (from a table of the latest
// position of each three-byte hash) and a chain of earlier positions with
// the same hash of four bytes.
class MatchFinder {
 public:
  MatchFinder(std::string_view data, int window_bits)
      : data_(reinterpret_cast<const std::uint8_t*>(data.data())),
        size_(data.size()),
        window_(std::size_t{1} << window_bits),
        hash_bits_(window_bits + 2),
        head3_(std::size_t{1} << hash_bits_, kNone),
        head4_(std::size_t{1} << hash_bits_, kNone),
        prev_(window_, kNone) {}

  // Enters `pos` without a search.
  void Enter(std::size_t pos) {
    if (pos + 4 > size_) return;
    const std::uint8_t* s = data_ + pos;
    const auto here = static_cast<std::uint32_t>(pos);
    head3_[Hash(s[0] | (s[1] << 8) | (s[2] << 16))] = here;
    const std::size_t h4 = Hash(Load32(s) * 0x9E3779B1U >> 8);
    prev_[pos & (window_ - 1)] = head4_[h4];
    head4_[h4] = here;
  }

  // Enters `pos` and writes to `out` the nearest match of each length at
  // `pos`, shortest first, at most `max_len` long; of several in the same
  // distance slot only the longest. Follows the chain `chain` steps at most
  // and stops at a match of kNiceMatch bytes. Returns how many.
  std::size_t Find(std::size_t pos, std::size_t max_len, int chain, Candidate* out) {
    if (pos + kMinMatch > size_) return 0;
    const std::uint8_t* s = data_ + pos;
    const auto here = static_cast<std::uint32_t>(pos);
    std::size_t count = 0;
    std::size_t best = kMinMatch - 1;
    auto add = [&](std::size_t len, std::size_t distance) {
      const Candidate c{static_cast<std::uint16_t>(len), static_cast<std::uint16_t>(distance - 1)};
      if (count > 0 && DistanceSlot(out[count - 1].dist) == DistanceSlot(c.dist)) {
        out[count - 1] = c;
      } else {
        out[count++] = c;
      }
      best = len;
    };

    const std::size_t h3 = Hash(s[0] | (s[1] << 8) | (s[2] << 16));
    const std::uint32_t nearest = head3_[h3];
    head3_[h3] = here;
    if (nearest != kNone && pos - nearest < window_ && max_len >= kMinMatch) {
      const std::uint8_t* m = data_ + nearest;
      if (m[0] == s[0] && m[1] == s[1] && m[2] == s[2]) {
        add(MatchLength(m, s, max_len), pos - nearest);
      }
    }
    if (pos + 4 > size_) return count;
    const std::size_t h4 = Hash(Load32(s) * 0x9E3779B1U >> 8);
    std::uint32_t cand = head4_[h4];
    head4_[h4] = here;
    prev_[pos & (window_ - 1)] = cand;
    const std::size_t enough = std::min(max_len, kNiceMatch);
    for (int steps = chain; steps > 0 && best < enough; --steps) {
      if (cand == kNone || pos - cand >= window_) break;
      const std::uint8_t* m = data_ + cand;
      if (m[best] == s[best] && Load32(m) == Load32(s)) {
        const std::size_t len = MatchLength(m, s, max_len);
        if (len > best) add(len, pos - cand);
      }
      cand = prev_[cand & (window_ - 1)];
    }
    return count;
  }

 private:
  static constexpr std::uint32_t kNone = 0xFFFFFFFFU;

  [[nodiscard]] std::size_t Hash(std::uint32_t v) const {
    return (v * 0x9E3779B1U) >> (32 - hash_bits_);
  }

  static std::size_t MatchLength(const std::uint8_t* m, const std::uint8_t* s,
                                 std::size_t max_len) {
    std::size_t len = 0;
    while (len + 8 <= max_len) {
      std::uint64_t a = 0;
      std::uint64_t b = 0;
      std::memcpy(&a, m + len, 8);
      std::memcpy(&b, s + len, 8);
      if (a != b) {
        const std::uint64_t x = a ^ b;
        const int bit =
            std::endian::native == std::endian::little ? std::countr_zero(x) : std::countl_zero(x);
        return len + static_cast<std::size_t>(bit / 8);
      }
      len += 8;
    }
    while (len < max_len && m[len] == s[len]) ++len;
    return len;
  }

  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t window_;
  int hash_bits_;
  std::vector<std::uint32_t> head3_;
  std::vector<std::uint32_t> head4_;
  std::vector<std::uint32_t> prev_;
};

// What codes cost, in sixteenths of a bit, estimated from how often they
// were used.
class Prices {
 public:
  explicit Prices(const LhParams& params) : slot_(static_cast<std::size_t>(params.np), 0) {
    // Before any codes: a literal 8 bits, a match length 4 to 10 bits, a
    // distance slot 4 bits and its extra bits.
    for (std::size_t s = 0; s < 256; ++s) symbol_[s] = 8 * 16;
    for (std::size_t s = 256; s < kNc; ++s) {
      symbol_[s] = static_cast<std::uint32_t>(16 * std::min<std::size_t>(10, 4 + (s - 256) / 4));
    }
    for (unsigned int& s : slot_) s = 16 * 4;
    AddExtraBits();
  }

  void Estimate(std::span<const LhCode> codes) {
    std::vector<std::uint32_t> c_count(kNc, 0);
    std::vector<std::uint32_t> p_count(slot_.size(), 0);
    for (const LhCode& c : codes) {
      ++c_count[c.symbol];
      if (c.symbol >= 256) ++p_count[static_cast<std::size_t>(DistanceSlot(c.dist))];
    }
    Fill(c_count, symbol_);
    Fill(p_count, slot_);
    AddExtraBits();
  }

  [[nodiscard]] std::uint32_t Literal(std::uint8_t byte) const { return symbol_[byte]; }
  [[nodiscard]] std::uint32_t Length(std::size_t length) const {
    return symbol_[256 + length - kMinMatch];
  }
  [[nodiscard]] std::uint32_t Distance(std::uint32_t dist) const {
    return slot_[static_cast<std::size_t>(DistanceSlot(dist))];
  }

 private:
  // A distance in slot s also takes s - 1 extra bits.
  void AddExtraBits() {
    for (std::size_t s = 2; s < slot_.size(); ++s)
      slot_[s] += 16 * static_cast<std::uint32_t>(s - 1);
  }

  // -log2 of the share, at most 16 bits; an unused code as if used a third
  // of a time.
  static void Fill(const std::vector<std::uint32_t>& count, std::span<std::uint32_t> price) {
    double total = 1;
    for (std::uint32_t c : count) total += c;
    for (std::size_t s = 0; s < count.size(); ++s) {
      const double share = (count[s] != 0 ? count[s] : 0.3) / total;
      price[s] = static_cast<std::uint32_t>(std::lround(std::min(16.0, -std::log2(share)) * 16));
    }
  }

  std::uint32_t symbol_[kNc] = {};
  std::vector<std::uint32_t> slot_;
};

// A lazy parse under the prices: at each position the match that saves the
// most bits against literals is chosen among those found; a short one is
// put off by a literal when the next position's saves more.
class Parser {
 public:
  Parser(std::string_view data, const LhParams& params, BlockSink& sink,
         const PackProgress& progress)
      : data_(reinterpret_cast<const std::uint8_t*>(data.data())),
        size_(data.size()),
        finder_(data, params.window_bits),
        prices_(params),
        sink_(sink),
        progress_(progress) {}

  void Run() {
    Choice cur;
    bool carried = false;  // cur is the search at i made while looking ahead
    for (std::size_t i = 0; i < size_;) {
      if (i >= chunk_end_) NextChunk(i);
      if (!carried) cur = Search(i, kChainLimit);
      carried = false;
      if (cur.length == 0) {
        codes_.push_back(LiteralCode(data_[i]));
        ++i;
        continue;
      }
      std::size_t entered = i + 1;  // the positions before this are in the tables
      if (cur.length < kLazyLimit) {
        // Put off by one literal, or two, if a match there saves more.
        const int chain = cur.length >= kGoodMatch ? kChainLimit / 4 : kChainLimit;
        std::size_t put_off = 0;
        Choice later;
        for (std::size_t k = 1; k <= kLazySteps && i + k < size_; ++k) {
          later = Search(i + k, chain);
          entered = i + k + 1;
          if (later.saving > cur.saving) {
            put_off = k;
            break;
          }
        }
        if (put_off > 0) {
          for (std::size_t k = 0; k < put_off; ++k) codes_.push_back(LiteralCode(data_[i + k]));
          i += put_off;
          cur = later;
          carried = true;
          continue;
        }
      }
      codes_.push_back(MatchCode(cur.length, std::size_t{cur.dist} + 1));
      for (std::size_t p = entered; p < i + cur.length; ++p) finder_.Enter(p);
      i += cur.length;
    }
    for (const LhCode& c : codes_) sink_.Add(c);
    if (progress_) progress_(size_);
  }

 private:
  struct Choice {
    std::size_t length = 0;  // 0: none worth taking
    std::uint32_t dist = 0;
    std::int32_t saving = 0;  // bits (in sixteenths) saved against literals
  };

  // Hands the codes so far on, prices them for the chunk that starts at
  // `begin` and sums the literal prices over it and the longest match past
  // its end.
  void NextChunk(std::size_t begin) {
    if (!codes_.empty()) {
      prices_.Estimate(codes_);
      for (const LhCode& c : codes_) sink_.Add(c);
      codes_.clear();
      if (progress_) progress_(begin);
    }
    chunk_begin_ = begin;
    chunk_end_ = std::min(size_, begin + kChunk);
    // Searches reach one byte past the chunk, their matches kMaxMatch on.
    const std::size_t sum_end = std::min(size_, chunk_end_ + 1 + kMaxMatch);
    literal_sum_.resize(sum_end - begin + 1);
    std::uint32_t sum = 0;
    literal_sum_[0] = 0;
    for (std::size_t p = begin; p < sum_end; ++p) {
      sum += prices_.Literal(data_[p]);
      literal_sum_[p - begin + 1] = sum;
    }
  }

  // Searches `pos` (and enters it) and picks the match that saves the most.
  Choice Search(std::size_t pos, int chain) {
    Candidate found[kMaxCandidates];
    const std::size_t n = finder_.Find(pos, std::min(kMaxMatch, size_ - pos), chain, found);
    Choice best;
    const std::uint32_t* sum = literal_sum_.data() + (pos - chunk_begin_);
    for (std::size_t k = 0; k < n; ++k) {
      const Candidate c = found[k];
      const auto saving =
          static_cast<std::int32_t>(sum[c.length] - sum[0]) -
          static_cast<std::int32_t>(prices_.Length(c.length) + prices_.Distance(c.dist));
      if (saving > 0 && saving >= best.saving) best = {c.length, c.dist, saving};
    }
    return best;
  }

  const std::uint8_t* data_;
  std::size_t size_;
  MatchFinder finder_;
  Prices prices_;
  BlockSink& sink_;
  const PackProgress& progress_;
  std::size_t chunk_begin_ = 0;
  std::size_t chunk_end_ = 0;
  std::vector<std::uint32_t> literal_sum_;  // over the chunk: prices of the literals before
  std::vector<LhCode> codes_;               // of the chunk so far
};

}  // namespace

std::string_view MethodId(LhMethod method) {
  switch (method) {
    case LhMethod::kLh6:
      return "-lh6-";
    case LhMethod::kLh7:
      return "-lh7-";
    case LhMethod::kLh5:
    default:
      return "-lh5-";
  }
}

std::string PackLh(std::string_view data, LhMethod method, const PackProgress& progress) {
  std::string out;
  if (data.empty()) return out;
  out.reserve(data.size() / 3 + 64);
  const LhParams params = ParamsOf(method);
  BlockSink sink(params, out);
  Parser(data, params, sink, progress).Run();
  sink.Finish();
  return out;
}

}  // namespace zvk::lzh
