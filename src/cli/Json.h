// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace zvk::json {

// A JSON string literal (quotes included) of UTF-16 text, written as UTF-8.
// No control character comes out raw: C0, DEL and C1 are escaped (\u001b);
// a lone surrogate becomes U+FFFD, so the output is always valid UTF-8.
std::string Quote(std::u16string_view text);
// ["a","b",...]
std::string Array(const std::vector<std::u16string>& items);

}  // namespace zvk::json
