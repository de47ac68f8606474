#include "archive/LhEncoder.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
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

// Search effort: the hash chain of four-byte strings is followed for
// kChainLimit positions at most. Inside a match of kLongMatch bytes or more
// only the first kLongMatchHead positions after its start and its last
// kLongMatchTail are searched (a match that starts just after a long one, or
// one that goes on past its end, is found there); the positions between are
// entered without a search and keep the long match, one byte shorter at
// each. The input is parsed kChunk bytes at a time.
constexpr int kChainLimit = 12;
constexpr std::size_t kLongMatch = 32;
constexpr std::size_t kLongMatchHead = 6;
constexpr std::size_t kLongMatchTail = 8;
constexpr std::size_t kChunk = std::size_t{1} << 18;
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
  // distance slot only the longest. Returns how many.
  std::size_t Find(std::size_t pos, std::size_t max_len, Candidate* out) {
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
    for (int steps = kChainLimit; steps > 0 && best < max_len; --steps) {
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
  explicit Prices(const LhParams& params) : slot_(static_cast<std::size_t>(params.np), 0) {}

  void Estimate(std::span<const LhCode> codes) {
    std::vector<std::uint32_t> c_count(kNc, 0);
    std::vector<std::uint32_t> p_count(slot_.size(), 0);
    for (const LhCode& c : codes) {
      ++c_count[c.symbol];
      if (c.symbol >= 256) ++p_count[static_cast<std::size_t>(DistanceSlot(c.dist))];
    }
    Fill(c_count, symbol_);
    Fill(p_count, slot_);
    // A distance in slot s also takes s - 1 extra bits.
    for (std::size_t s = 2; s < slot_.size(); ++s)
      slot_[s] += 16 * static_cast<std::uint32_t>(s - 1);
  }

  [[nodiscard]] std::uint32_t Literal(std::uint8_t byte) const { return symbol_[byte]; }
  [[nodiscard]] std::uint32_t Length(std::size_t length) const {
    return symbol_[256 + length - kMinMatch];
  }
  [[nodiscard]] std::uint32_t Distance(std::uint32_t dist) const {
    return slot_[static_cast<std::size_t>(DistanceSlot(dist))];
  }

 private:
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

// Parses the input a chunk at a time into the cheapest series of codes
// under the prices: every position's matches are found first, then the
// cheapest path through the chunk is searched (each position reached by a
// literal or by a match, possibly cut short, from an earlier one). The
// prices come from the previous chunk; the first chunk is parsed twice,
// after a greedy parse has given first prices.
class Parser {
 public:
  Parser(std::string_view data, const LhParams& params)
      : data_(reinterpret_cast<const std::uint8_t*>(data.data())),
        finder_(data, params.window_bits),
        prices_(params) {}

  void ParseChunk(std::size_t begin, std::size_t end, BlockSink& sink) {
    FindMatches(begin, end);
    FindBreaks();
    if (begin == 0) {
      GreedyParse();
      prices_.Estimate(codes_);
      CheapestPath();
    }
    prices_.Estimate(codes_);
    CheapestPath();
    for (const LhCode& c : codes_) sink.Add(c);
  }

 private:
  void FindMatches(std::size_t begin, std::size_t end) {
    begin_ = begin;
    size_ = end - begin;
    first_.resize(size_ + 1);
    matches_.resize(size_ * 2 + kMaxCandidates);
    std::size_t used = 0;
    // The long match the positions are in: where it ends, its distance, and
    // the positions that are not searched.
    std::size_t long_end = 0;
    std::uint16_t long_dist = 0;
    std::size_t skip_from = 0;
    std::size_t skip_to = 0;
    for (std::size_t i = 0; i < size_; ++i) {
      first_[i] = static_cast<std::uint32_t>(used);
      if (matches_.size() < used + kMaxCandidates + 1) matches_.resize(2 * matches_.size());
      if (i >= skip_from && i < skip_to) {
        matches_[used++] = {static_cast<std::uint16_t>(long_end - i), long_dist};
        finder_.Enter(begin + i);
        continue;
      }
      const std::size_t found =
          finder_.Find(begin + i, std::min(kMaxMatch, size_ - i), &matches_[used]);
      used += found;
      // The search may miss the rest of the long match (the chain is cut
      // short): keep it where it is longer than what was found.
      if (i < long_end && long_end - i >= kMinMatch &&
          (found == 0 || matches_[used - 1].length < long_end - i)) {
        const Candidate rest{static_cast<std::uint16_t>(long_end - i), long_dist};
        if (found > 0 && DistanceSlot(matches_[used - 1].dist) == DistanceSlot(rest.dist)) --used;
        matches_[used++] = rest;
      }
      if (used == first_[i] || matches_[used - 1].length < kLongMatch) continue;
      const std::size_t match_end = i + matches_[used - 1].length;
      if (match_end <= long_end) continue;
      long_end = match_end;
      long_dist = matches_[used - 1].dist;
      skip_from = i + 1 + kLongMatchHead;
      skip_to = long_end - kLongMatchTail;
    }
    first_[size_] = static_cast<std::uint32_t>(used);
  }

  // The longest match at a position, or {0, 0}.
  [[nodiscard]] Candidate Longest(std::size_t i) const {
    return first_[i] == first_[i + 1] ? Candidate{0, 0} : matches_[first_[i + 1] - 1];
  }

  // A position is a break where its longest match is not the one of the
  // position before, one byte on: only there can cutting a match pay.
  void FindBreaks() {
    next_break_.resize(size_ + 2);
    next_break_[size_] = next_break_[size_ + 1] = static_cast<std::uint32_t>(size_ + 1);
    for (std::size_t i = size_; i-- > 0;) {
      const Candidate here = Longest(i);
      const Candidate before = i > 0 ? Longest(i - 1) : Candidate{0, 0};
      const bool continues =
          here.length != 0 && before.dist == here.dist && before.length == here.length + 1;
      const bool is_break = here.length != 0 && !continues;
      next_break_[i] = is_break ? static_cast<std::uint32_t>(i) : next_break_[i + 1];
    }
  }

  void GreedyParse() {
    codes_.clear();
    for (std::size_t i = 0; i < size_;) {
      const Candidate c = Longest(i);
      if (c.length == 0) {
        codes_.push_back(LiteralCode(data_[begin_ + i]));
        ++i;
      } else {
        codes_.push_back({static_cast<std::uint16_t>(256 + c.length - kMinMatch), c.dist});
        i += c.length;
      }
    }
  }

  void CheapestPath() {
    constexpr std::uint32_t kUnreached = std::numeric_limits<std::uint32_t>::max();
    cost_.assign(size_ + 1, kUnreached);
    step_.resize(size_ + 1);
    cost_[0] = 0;
    for (std::size_t i = 0; i < size_; ++i) {
      const std::uint32_t here = cost_[i];
      const std::uint32_t literal = here + prices_.Literal(data_[begin_ + i]);
      if (literal < cost_[i + 1]) {
        cost_[i + 1] = literal;
        step_[i + 1] = {1, 0};
      }
      std::size_t shorter = kMinMatch - 1;
      for (std::uint32_t k = first_[i]; k < first_[i + 1]; ++k) {
        const Candidate c = matches_[k];
        const std::uint32_t start = here + prices_.Distance(c.dist);
        auto relax = [&](std::size_t len) {
          const std::uint32_t total = start + prices_.Length(len);
          if (total < cost_[i + len]) {
            cost_[i + len] = total;
            step_[i + len] = {static_cast<std::uint16_t>(len), c.dist};
          }
        };
        // Cut short only where another match takes over; whole.
        for (std::size_t e = next_break_[i + shorter + 1]; e < i + c.length;
             e = next_break_[e + 1]) {
          relax(e - i);
        }
        relax(c.length);
        shorter = c.length;
      }
    }
    codes_.clear();
    for (std::size_t i = size_; i > 0;) {
      const Candidate s = step_[i];
      if (s.length == 1) {
        codes_.push_back(LiteralCode(data_[begin_ + i - 1]));
      } else {
        codes_.push_back({static_cast<std::uint16_t>(256 + s.length - kMinMatch), s.dist});
      }
      i -= s.length;
    }
    std::reverse(codes_.begin(), codes_.end());
  }

  const std::uint8_t* data_;
  MatchFinder finder_;
  Prices prices_;
  std::size_t begin_ = 0;             // of the chunk in the input
  std::size_t size_ = 0;              // of the chunk
  std::vector<std::uint32_t> first_;  // per position: its first match in matches_
  std::vector<Candidate> matches_;
  std::vector<std::uint32_t> next_break_;  // per position: the next break at or after it
  std::vector<LhCode> codes_;              // the chunk's parse
  std::vector<std::uint32_t> cost_;        // per position: cheapest cost to get there
  std::vector<Candidate> step_;            // per position: the last step of that path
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
  Parser parser(data, params);
  for (std::size_t begin = 0; begin < data.size(); begin += kChunk) {
    const std::size_t end = std::min(data.size(), begin + kChunk);
    parser.ParseChunk(begin, end, sink);
    if (progress) progress(end);
  }
  sink.Finish();
  return out;
}

}  // namespace zvk::lzh
