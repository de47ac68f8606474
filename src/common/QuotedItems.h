// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lines of quoted items, the form of the history files and the searched-log
// file: "text","text",... with no escaping inside the quotes.
#include <string>
#include <string_view>
#include <vector>

namespace zvk {

// The items of one line (no line end in it). A quoted item runs from its
// opening quote to the next quote; anything after that up to the next comma
// is skipped. An unquoted item runs to the next comma, blanks trimmed.
// An empty line gives no item.
std::vector<std::u16string> ReadQuotedItems(std::u16string_view line);

// "a","b",... without a line end.
std::u16string QuotedItemsLine(const std::vector<std::u16string>& items);

}  // namespace zvk
