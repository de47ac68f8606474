// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sorting the history: the records are rewritten in the new order (there is
// no sorted view), the "No" column goes on numbering positions 1..N.
#include <optional>
#include <string>
#include <string_view>

#include "common/FileStatus.h"

namespace zvk {

class HistoryTable;
class Settings;
class UserInterface;

// What the history is sorted by: DL date, data name, forum name, author ID.
enum class SortKind { kDay, kData, kForum, kAuthor };

// [File] SortType as read: the direction, and the kind when one is named.
struct SortSetting {
  bool ascending = false;
  std::optional<SortKind> kind;  // none: the kind stays as it is
};
// [File] SortType: "UP" anywhere means ascending; the last of the kind words
// "Day", "Data", "Forum", "Programer" found (tested in that order) wins.
SortSetting ReadSortType(std::u16string_view value);
// "UP," or "DOWN," followed by the kind word.
std::u16string SortTypeText(bool ascending, SortKind kind);

struct SortState {
  SortKind kind = SortKind::kDay;
  bool ascending = true;
  // Set by every change of kind, cleared when the kind in force is chosen
  // again: until then a direction command sorts even when it changes nothing.
  bool kind_changed = false;
  bool operator==(const SortState&) const = default;
};

// The stored [File] SortType, and storing the state's direction and kind.
SortSetting ReadSortSetting(const Settings& settings);
FileStatus WriteSortSetting(Settings& settings, const SortState& state);
// The stored direction, and the stored kind when one is named, into `state`.
void ApplySortSetting(const SortSetting& stored, SortState& state);

// The field a kind orders by: DL date, data name, forum name, author ID.
int SortField(SortKind kind);

// Compares two row texts: letters without regard to case, TAB below every
// other character so that rows compare field by field. Negative, 0, positive.
int CompareSortText(std::u16string_view a, std::u16string_view b);

// SortHistory: reorders records 1..RecordCount by the field of `kind`,
// wherever the column map shows it. A row's text is its eight cells joined
// by TAB with the sort field's cell and display column 1's cell exchanged,
// compared by CompareSortText; texts that compare equal keep a fixed order
// by their exact characters, so a sort gives the same table whatever order
// the rows came in. Descending is the exact reverse of ascending. Afterwards
// the current cell is in the sort field's column and display column 1 of
// the last record is selected; the window then shows and focuses the grid.
// Busy pointer meanwhile. An empty table stays as it is.
void SortHistory(HistoryTable& table, SortKind kind, bool ascending, UserInterface& ui);

// What a sort command did. After every command the menus' check marks and
// the pressed toolbar buttons are set from the state again: a toolbar group
// presses its button by itself even when the command changes nothing.
struct SortCommandResult {
  bool state_changed = false;  // kind or direction changed
  bool sorted = false;         // SortHistory ran
  bool operator==(const SortCommandResult&) const = default;
};

// ChooseSortKind (the commands kSortByDate .. kSortByAuthor, from the menu or
// the toolbar): nothing with an empty table; the kind in force only clears
// the kind-changed mark; another kind sets the mark and the kind and sorts
// in the current direction.
SortCommandResult ChooseSortKind(SortState& state, SortKind kind, HistoryTable& table,
                                 UserInterface& ui);

// ChooseSortDirection (the commands kSortAscending / kSortDescending): nothing
// when the direction is in force and the kind-changed mark is clear;
// otherwise sets the direction and sorts (also an empty table, which stays).
SortCommandResult ChooseSortDirection(SortState& state, bool ascending, HistoryTable& table,
                                      UserInterface& ui);

}  // namespace zvk
