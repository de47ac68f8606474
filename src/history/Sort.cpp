// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/Sort.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "common/SettingKeys.h"
#include "common/SettingRules.h"
#include "common/Settings.h"
#include "common/UserInterface.h"
#include "history/Columns.h"
#include "history/HistoryTable.h"

namespace zvk {

namespace {

// Small letters of the scripts the code page holds, as capitals: Latin,
// full-width Latin, Greek, Cyrillic and the small Roman numerals.
char32_t FoldCase(char16_t c) {
  if (c >= u'a' && c <= u'z') return c - 0x20;
  if (c >= 0xFF41 && c <= 0xFF5A) return c - 0x20;
  if (c == 0x03C2) return 0x03A3;  // final sigma
  if (c >= 0x03B1 && c <= 0x03C9) return c - 0x20;
  if (c >= 0x0430 && c <= 0x044F) return c - 0x20;
  if (c >= 0x0450 && c <= 0x045F) return c - 0x50;
  if (c >= 0x2170 && c <= 0x217F) return c - 0x10;
  return c;
}

// TAB ranks below every character a cell may hold (control characters too).
std::int32_t SortWeight(char16_t c) {
  return c == u'\t' ? -1 : static_cast<std::int32_t>(FoldCase(c));
}

struct SortRow {
  std::array<std::u16string, kFieldCount> cells;  // display columns 1..8
  std::u16string text;                            // the text the row is ordered by
};

}  // namespace

namespace {
// The kind words of [File] SortType, in SortKind's order.
constexpr std::u16string_view kSortWords[] = {u"Day", u"Data", u"Forum", u"Programer"};
}  // namespace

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

SortSetting ReadSortSetting(const Settings& settings) {
  return ReadSortType(settings.Read(setting::kSortType));
}

FileStatus WriteSortSetting(Settings& settings, const SortState& state) {
  return settings.Write(setting::kSortType, SortTypeText(state.ascending, state.kind));
}

void ApplySortSetting(const SortSetting& stored, SortState& state) {
  state.ascending = stored.ascending;
  if (stored.kind) state.kind = *stored.kind;
}

int SortField(SortKind kind) {
  switch (kind) {
    case SortKind::kDay:
      return kFieldDate;
    case SortKind::kData:
      return kFieldDataName;
    case SortKind::kForum:
      return kFieldForum;
    case SortKind::kAuthor:
      return kFieldAuthorId;
  }
  return kFieldDate;
}

int CompareSortText(std::u16string_view a, std::u16string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const std::int32_t x = SortWeight(a[i]);
    const std::int32_t y = SortWeight(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

void SortHistory(HistoryTable& table, SortKind kind, bool ascending, UserInterface& ui) {
  const int n = table.RecordCount();
  if (n == 0) return;
  BusyPointer busy(ui);
  const int sort_column = table.Columns().ColumnOfField(SortField(kind));
  table.SetCurrentCell(table.CurrentRow(), sort_column);

  // The sort field's cell stands first and display column 1's cell in its
  // place, as if the two columns were exchanged for the sort.
  std::array<int, kFieldCount> text_order{};
  std::iota(text_order.begin(), text_order.end(), 0);
  std::swap(text_order[0], text_order[sort_column - 1]);

  std::vector<SortRow> rows(n);
  for (int r = 0; r < n; ++r) {
    SortRow& row = rows[r];
    for (int k = 0; k < kFieldCount; ++k) row.cells[k] = table.Cell(r + 1, k + 1);
    for (int k = 0; k < kFieldCount; ++k) {
      if (k > 0) row.text += u'\t';
      row.text += row.cells[text_order[k]];
    }
  }
  std::vector<int> order(n);
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    const int cmp = CompareSortText(rows[a].text, rows[b].text);
    return cmp != 0 ? cmp < 0 : rows[a].text < rows[b].text;
  });
  if (!ascending) std::reverse(order.begin(), order.end());

  {
    HistoryTable::CellBatch batch(table);
    for (int i = 0; i < n; ++i) {
      const SortRow& row = rows[order[i]];
      for (int k = 0; k < kFieldCount; ++k) table.SetCell(i + 1, k + 1, row.cells[k]);
    }
  }
  // The last record's first display column is selected, and it is made the
  // current cell too, so that the highlight and the edit box show the same
  // cell.
  table.SetCurrentCell(n, 1);
  table.SetSelection({n, 1, n, 1});
}

SortCommandResult ChooseSortKind(SortState& state, SortKind kind, HistoryTable& table,
                                 UserInterface& ui) {
  if (table.RecordCount() == 0) return {};
  if (kind == state.kind) {
    state.kind_changed = false;
    return {};
  }
  state.kind_changed = true;
  state.kind = kind;
  SortHistory(table, state.kind, state.ascending, ui);
  return {.state_changed = true, .sorted = true};
}

SortCommandResult ChooseSortDirection(SortState& state, bool ascending, HistoryTable& table,
                                      UserInterface& ui) {
  if (ascending == state.ascending && !state.kind_changed) return {};
  const bool changed = ascending != state.ascending;
  state.ascending = ascending;
  SortHistory(table, state.kind, state.ascending, ui);
  return {.state_changed = changed, .sorted = true};
}

}  // namespace zvk
