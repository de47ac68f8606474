// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/QuotedItems.h"

#include "common/Text.h"

namespace zvk {

// Converts between a line and its items. The reader walks the line with one index that ends each
// round on a comma or at the end; the writer puts quotes around every item.
std::vector<std::u16string> ReadQuotedItems(std::u16string_view line) {
  std::vector<std::u16string> items;
  std::size_t i = 0;
  const std::size_t n = line.size();
  // Only a wholly blank line gives no items; a comma at the end still opens one more, so "a",
  // gives "a" and an empty item.
  if (TrimSpaces(line).empty()) return items;
  for (;;) {
    while (i < n && (line[i] == u' ' || line[i] == u'\t')) ++i;
    if (i < n && line[i] == u'"') {
      std::size_t close = line.find(u'"', i + 1);
      // An unclosed quote takes the rest of the line, commas included.
      if (close == std::u16string_view::npos) close = n;
      items.emplace_back(line.substr(i + 1, close - i - 1));
      i = close < n ? close + 1 : n;
      std::size_t comma = line.find(u',', i);
      i = comma == std::u16string_view::npos ? n : comma;
    } else {
      std::size_t comma = line.find(u',', i);
      if (comma == std::u16string_view::npos) comma = n;
      items.emplace_back(TrimSpaces(line.substr(i, comma - i)));
      i = comma;
    }
    if (i >= n) break;
    ++i;  // the comma
  }
  return items;
}

std::u16string QuotedItemsLine(const std::vector<std::u16string>& items) {
  std::u16string line;
  for (std::size_t k = 0; k < items.size(); ++k) {
    if (k) line += u',';
    line += u'"';
    line += items[k];
    line += u'"';
  }
  return line;
}

}  // namespace zvk
