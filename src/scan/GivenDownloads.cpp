// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan/GivenDownloads.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "common/FileIo.h"
#include "common/ProgramPaths.h"
#include "common/QuotedItems.h"
#include "common/Text.h"
#include "history/HistoryTable.h"

namespace zvk {

namespace {

constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ULL;

std::uint64_t RotateLeft(std::uint64_t x, int bits) { return (x << bits) | (x >> (64 - bits)); }

std::uint64_t Mix(std::uint64_t h, std::uint64_t word) {
  h ^= word * 0xFF51AFD7ED558CCDULL;
  return RotateLeft(h, 27) * kMultiplier + 0x52DCE729ULL;
}

std::uint64_t Finish(std::uint64_t h, std::uint64_t length) {
  h ^= length;
  h ^= h >> 33;
  h *= 0xC4CEB9FE1A85EC53ULL;
  h ^= h >> 33;
  return h;
}

// Hashes a text eight bytes at a time and gives the hash of any prefix
// asked for in ascending order of length, so that every known state of a
// log is checked in one pass over it.
class PrefixHasher {
 public:
  explicit PrefixHasher(std::string_view bytes) : bytes_(bytes) {}

  std::uint64_t HashOf(std::uint64_t length) {
    const std::uint64_t words = length / 8;
    for (; words_done_ < words; ++words_done_) {
      std::uint64_t word = 0;
      std::memcpy(&word, bytes_.data() + words_done_ * 8, 8);
      state_ = Mix(state_, word);
    }
    std::uint64_t tail = 0;
    const std::uint64_t rest = length % 8;
    if (rest != 0) std::memcpy(&tail, bytes_.data() + words * 8, rest);
    return Finish(rest != 0 ? Mix(state_, tail) : state_, length);
  }

 private:
  std::string_view bytes_;
  std::uint64_t words_done_ = 0;
  std::uint64_t state_ = kMultiplier;
};

std::optional<std::uint64_t> ReadNumber(std::u16string_view text, int base) {
  const std::string digits = ToUtf8(text);
  std::uint64_t value = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::filesystem::path GivenDownloadsFilePath(const std::filesystem::path& save_dir) {
  return JoinPath(save_dir, kGivenDownloadsFile);
}

std::uint64_t LogPrefixHash(std::string_view bytes) {
  PrefixHasher hasher(bytes);
  return hasher.HashOf(bytes.size());
}

GivenDownloads::Look GivenDownloads::LookUp(std::string_view bytes) const {
  Look look;
  PrefixHasher hasher(bytes);
  for (const LogState& state : states_) {
    if (state.length > bytes.size()) break;
    if (hasher.HashOf(state.length) != state.hash) continue;
    look.given = std::max(look.given.value_or(0), state.taken);
  }
  look.hash = hasher.HashOf(bytes.size());
  return look;
}

void GivenDownloads::Note(std::uint64_t length, std::uint64_t hash, int taken,
                          std::u16string_view name) {
  // The name goes into a quoted item of a CP932 file.
  std::u16string safe_name = CellText(name);
  const auto at = std::lower_bound(states_.begin(), states_.end(), length,
                                   [](const LogState& s, std::uint64_t l) { return s.length < l; });
  for (auto it = at; it != states_.end() && it->length == length; ++it) {
    if (it->hash != hash) continue;
    it->taken = std::max(it->taken, taken);
    it->name = std::move(safe_name);
    return;
  }
  states_.insert(at, LogState{length, hash, taken, std::move(safe_name)});
}

std::u16string GivenDownloads::Text() const {
  std::u16string text;
  for (const LogState& state : states_) {
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(state.hash));
    text += QuotedItemsLine({FromUtf8(std::to_string(state.length)), FromUtf8(hash),
                             FromUtf8(std::to_string(state.taken)), state.name});
    text += u"\r\n";
  }
  return text;
}

GivenDownloads GivenDownloads::FromText(std::u16string_view text) {
  GivenDownloads given;
  for (const std::u16string_view line : SplitLines(text)) {
    const std::vector<std::u16string> items = ReadQuotedItems(line);
    if (items.size() < 3) continue;
    const auto length = ReadNumber(items[0], 10);
    const auto hash = ReadNumber(items[1], 16);
    const auto taken = ReadNumber(items[2], 10);
    if (!length || !hash || !taken || *taken > 1'000'000) continue;
    given.Note(*length, *hash, static_cast<int>(*taken), items.size() > 3 ? items[3] : u"");
  }
  return given;
}

}  // namespace zvk
