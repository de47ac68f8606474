// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/SettingRules.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "common/Text.h"

namespace zvk {

std::u16string NumberText(std::int64_t value) {
  std::string digits = std::to_string(value);
  if (value >= 0) digits.insert(digits.begin(), ' ');
  return FromUtf8(digits);
}

std::u16string NumberText(double value) {
  if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 9.0e15) {
    return NumberText(static_cast<std::int64_t>(value));
  }
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  std::string digits(buf, ec == std::errc() ? end : buf);
  if (!(value < 0)) digits.insert(digits.begin(), ' ');
  return FromUtf8(digits);
}

double LeadingNumber(std::u16string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
  // Copy the run that can form a number into ASCII; strtod picks its longest
  // valid prefix from there.
  std::string run;
  for (; i < text.size() && run.size() < 400; ++i) {
    char16_t c = text[i];
    if ((c >= u'0' && c <= u'9') || c == u'.' || c == u'+' || c == u'-' || c == u'e' || c == u'E') {
      run += static_cast<char>(c);
    } else {
      break;
    }
  }
  if (run.empty()) return 0.0;
  // Hex floats and "inf"/"nan" cannot appear: only the characters above were copied.
  double value = std::strtod(run.c_str(), nullptr);
  return std::isfinite(value) ? value : 0.0;
}

std::u16string TruthText(bool value) { return value ? u"True" : u"False"; }

bool ReadTruth(std::u16string_view text) {
  std::u16string_view t = TrimSpaces(text);
  if (EqualsIgnoringAsciiCase(t, u"True")) return true;
  return LeadingNumber(t) != 0.0;
}

}  // namespace zvk
