#pragma once
// Number form and the tests the programs make on single setting values.
#include <cstdint>
#include <optional>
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

// Window rectangle in twips.
struct TwipsRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const TwipsRect&) const = default;
};

// Placement of the main window from the stored [File] Left, Top, Width and
// Height texts (empty = missing) on a screen of the given size in twips.
TwipsRect PlaceMainWindow(std::u16string_view left, std::u16string_view top,
                          std::u16string_view width, std::u16string_view height, int screen_width,
                          int screen_height);

enum class SaveStyle { kTab, kCsv };
// [File] SaveStyle: contains "csv" -> CSV, otherwise TAB.
SaveStyle ReadSaveStyle(std::u16string_view value);
std::u16string_view SaveStyleText(SaveStyle style);  // "original" / "csv"

enum class SortKind { kDay, kData, kForum, kProgramer };
struct SortSetting {
  bool ascending = false;
  std::optional<SortKind> kind;  // none: the kind stays as it is
};
// [File] SortType: "UP" anywhere means ascending; the last of the kind words
// "Day", "Data", "Forum", "Programer" found (tested in that order) wins.
SortSetting ReadSortType(std::u16string_view value);
// "UP," or "DOWN," followed by the kind word.
std::u16string SortTypeText(bool ascending, SortKind kind);

// [File] SaveDir: empty or exactly "Original" (blanks around it aside)
// means the program's directory.
bool IsProgramDirectorySetting(std::u16string_view save_dir);

// [AutoStart] Search contains "GO"; [File] ChangeWin32 contains "OK";
// [LZH] DispSet / AfterLzh contain "ON".
inline bool ContainsWord(std::u16string_view value, std::u16string_view word) {
  return value.find(word) != std::u16string_view::npos;
}

}  // namespace zvk
