// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Progress of an archive operation, reported now and then so that a window
// can show it and let pending events run.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace zvk::lzh {

struct ArchiveProgress {
  std::size_t member = 0;   // counting from 0
  std::size_t members = 0;  // how many there are, 0 when not known in advance
  std::u16string_view name;
  std::uint64_t done = 0;   // bytes of this member handled so far
  std::uint64_t total = 0;  // of this member
};

using ProgressFn = std::function<void(const ArchiveProgress&)>;

}  // namespace zvk::lzh
