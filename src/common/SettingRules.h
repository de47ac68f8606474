// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Number form and the tests the programs make on single setting values.
#include <cstdint>
#include <string>
#include <string_view>

namespace zvk {

// One blank before a number that is not negative, a minus sign before a
// negative one, a point before a fraction: 1068 -> " 1068", -5 -> "-5",
// 10.2 -> " 10.2".
std::u16string NumberText(double value);
std::u16string NumberText(std::int64_t value);
inline std::u16string NumberText(int value) { return NumberText(std::int64_t{value}); }

// The longest leading run that forms a number, after leading blanks; 0 when
// there is none (" 1068abc" -> 1068, "abc" -> 0, "-1.5e2" -> -150).
double LeadingNumber(std::u16string_view text);

// "True" / "False", as the font switches are written.
std::u16string TruthText(bool value);
// "True" (any case) or a number other than 0 is true.
bool ReadTruth(std::u16string_view text);

// [AutoStart] Search contains "GO"; [File] ChangeWin32 contains "OK";
// [LZH] DispSet / AfterLzh contain "ON".
inline bool ContainsWord(std::u16string_view value, std::u16string_view word) {
  return value.find(word) != std::u16string_view::npos;
}

}  // namespace zvk
