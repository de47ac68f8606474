// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What each log read before gave: for every state of a log the searches read
// (its text up to a length, known by a hash), how many downloads were taken
// from it. A log read again (appended to on a later day, copied without its
// dates, read alone and then by a normal search) begins with a state read
// before, so its first downloads are known to have been given, whatever has
// happened to its date, to the table's cells or to the table since. Kept
// beside ReadFile.zvk in a file of its own ("LogDownloads.zvk"), whose form
// other tools need not know; ReadFile.zvk stays as it is.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zvk {

inline constexpr std::u16string_view kGivenDownloadsFile = u"/LogDownloads.zvk";

// save_dir + "/LogDownloads.zvk".
std::filesystem::path GivenDownloadsFilePath(const std::filesystem::path& save_dir);

// The hash of a log's first `length` bytes, as LookUp and Note use it.
std::uint64_t LogPrefixHash(std::string_view bytes);

// One state of a log: its first `length` bytes (as the search read them,
// converted to CP932) hash to `hash` and gave `taken` downloads. `name` says
// which log it was when last read; it is only for the reader of the file.
struct LogState {
  std::uint64_t length = 0;
  std::uint64_t hash = 0;
  int taken = 0;
  std::u16string name;
  bool operator==(const LogState&) const = default;
};

class GivenDownloads {
 public:
  struct Look {
    // How many of the log's downloads were given before: the most taken from
    // a known state the text begins with. None when no known state does.
    std::optional<int> given;
    // LogPrefixHash of the whole text, for Note.
    std::uint64_t hash = 0;
  };
  // One pass over the text, however many states are known.
  [[nodiscard]] Look LookUp(std::string_view bytes) const;

  // A log of `length` bytes hashing to `hash` gave `taken` downloads. A state
  // known already keeps the larger count.
  void Note(std::uint64_t length, std::uint64_t hash, int taken, std::u16string_view name);

  [[nodiscard]] const std::vector<LogState>& states() const { return states_; }
  [[nodiscard]] bool empty() const { return states_.empty(); }
  bool operator==(const GivenDownloads&) const = default;

  // The file's text: one line per state, "LENGTH","HASH","TAKEN","NAME"
  // (the hash in 16 hexadecimal digits), every line ending in CR LF; and
  // reading it back, passing over lines that do not read so.
  [[nodiscard]] std::u16string Text() const;
  static GivenDownloads FromText(std::u16string_view text);

 private:
  std::vector<LogState> states_;  // ascending by length
};

}  // namespace zvk
