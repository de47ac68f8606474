// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A log searched piece by piece as its CP932 CR LF form, so that a search
// holds a few megabytes whatever the log's size: the same answer as
// searching the whole of LogBytes' bytes, an occurrence across the end of
// a piece included.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/FileStatus.h"
#include "common/TextEncoding.h"
#include "scan/TextSearch.h"

namespace zvk {

class LogPieces {
 public:
  // `encoding`: every log is taken to be in it instead of having its
  // encoding detected (its line ends still are).
  explicit LogPieces(std::optional<TextEncoding> encoding = std::nullopt,
                     std::size_t piece = kPiece);

  // Whether the log at `path` holds what `search` looks for; a file that is
  // no regular file is refused as LogBytes refuses it.
  FileStatus Holds(const std::filesystem::path& path, const TextSearch& search, bool& found);

  // What is read at a time; a line longer than that which can be cut
  // nowhere in it makes the piece longer.
  static constexpr std::size_t kPiece = std::size_t{1} << 20;

 private:
  // Searches `bytes`, the next part of the CP932 CR LF form, where they
  // follow the part kept from before (an occurrence across the two).
  bool FoundInNext(std::string_view bytes, const TextSearch& search);

  std::optional<TextEncoding> forced_;
  std::size_t piece_;
  std::unique_ptr<char[]> raw_;  // the file's bytes not yet taken
  std::size_t raw_capacity_ = 0;
  std::unique_ptr<char[]> room_;  // a piece converted
  std::size_t room_capacity_ = 0;
  std::string kept_;  // the end of the form searched so far, from a character start
  std::string joint_;
};

}  // namespace zvk
