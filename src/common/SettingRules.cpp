#include "common/SettingRules.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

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

namespace {

int ToTwips(double value) {
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(std::lround(value));
}

// A stored edge: its number, or `outside` when below 0 or beyond `limit`.
int StoredOr(std::u16string_view stored, int limit, int outside, int missing) {
  if (stored.empty()) return missing;
  int n = ToTwips(LeadingNumber(stored));
  return (n < 0 || n > limit) ? outside : n;
}

}  // namespace

TwipsRect PlaceMainWindow(std::u16string_view left, std::u16string_view top,
                          std::u16string_view width, std::u16string_view height, int screen_width,
                          int screen_height) {
  TwipsRect r;
  r.left = StoredOr(left, screen_width, 0, screen_width / 8);
  r.top = StoredOr(top, screen_height, 0, screen_height / 8);
  r.width = StoredOr(width, screen_width, screen_width, screen_width - screen_width / 4);
  r.height = StoredOr(height, screen_height, screen_height, screen_height - screen_height / 4);
  return r;
}

SaveStyle ReadSaveStyle(std::u16string_view value) {
  return ContainsWord(value, u"csv") ? SaveStyle::kCsv : SaveStyle::kTab;
}

std::u16string_view SaveStyleText(SaveStyle style) {
  return style == SaveStyle::kCsv ? u"csv" : u"original";
}

namespace {
constexpr std::u16string_view kSortWords[] = {u"Day", u"Data", u"Forum", u"Programer"};
}

SortSetting ReadSortType(std::u16string_view value) {
  SortSetting s;
  s.ascending = ContainsWord(value, u"UP");
  for (int k = 0; k < 4; ++k) {
    if (ContainsWord(value, kSortWords[k])) s.kind = static_cast<SortKind>(k);
  }
  return s;
}

std::u16string SortTypeText(bool ascending, SortKind kind) {
  std::u16string text = ascending ? u"UP," : u"DOWN,";
  text += kSortWords[static_cast<int>(kind)];
  return text;
}

bool IsProgramDirectorySetting(std::u16string_view save_dir) {
  std::u16string_view t = TrimSpaces(save_dir);
  return t.empty() || t == u"Original";
}

}  // namespace zvk
