// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/Columns.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/SettingKeys.h"
#include "common/SettingRules.h"
#include "common/Settings.h"
#include "history/HistoryTable.h"

namespace zvk {

const std::array<int, 9> kDefaultWidths = {700, 1000, 2500, 4000, 4000, 1500, 2500, 1500, 1000};

namespace {

constexpr int kNarrowWidth = 100;  // a stored width below one twip
// Keeps a silly stored number from overflowing an int; far wider than any screen.
constexpr double kWidestColumn = 1'000'000;

// What the eight entries yield. widths[0] stays 0, as no entry describes the row-number column;
// ShowRowNumberColumn gives it the default width.
struct StoredColumns {
  ColumnLayout layout;
  std::array<int, 9> widths{};
};

// Reads the number after the first comma: "Lib No,1500" gives 1500. Without a comma, or with a
// number below 1, the column becomes narrow but stays visible.
int StoredWidth(std::u16string_view value) {
  const std::size_t comma = value.find(u',');
  if (comma == std::u16string_view::npos) return kNarrowWidth;
  const double number = LeadingNumber(value.substr(comma + 1));
  if (!(number >= 1)) return kNarrowWidth;
  // Capped while still a double, so that the rounded value fits an int.
  return static_cast<int>(std::lround(std::min(number, kWidestColumn)));
}

// The layout the eight [ColItem] values describe, or nothing when the default
// layout applies: an entry missing or "NON", a value naming no field, or two
// values naming the same field (which would leave a field without a column).
std::optional<StoredColumns> ReadStoredColumns(const Settings& settings) {
  StoredColumns stored;
  std::array<bool, 9> field_taken{};
  for (int column = 1; column <= kFieldCount; ++column) {
    std::u16string value = settings.Read(setting::kColItem[column - 1]);
    // An empty entry is turned into the "NON" case, so one test covers both.
    if (value.empty()) value = u"NON";
    if (value.starts_with(u"NON")) return std::nullopt;
    int field = 0;
    // The header text may stand anywhere in the value, and the first match in field order wins.
    for (int f = 1; f <= kFieldCount && field == 0; ++f) {
      if (value.find(kHeaderText[f]) != std::u16string::npos) field = f;
    }
    // Eight columns that each take a different one of eight fields use up all of them, so a layout
    // that gets through the loop is one to one. FieldOf and InDisplayOrder depend on that.
    if (field == 0 || field_taken[field]) return std::nullopt;
    field_taken[field] = true;
    stored.layout.Assign(field, column);
    stored.widths[column] = StoredWidth(value);
  }
  return stored;
}

void ShowRowNumberColumn(HistoryTable& table) {
  table.SetCell(0, 0, kHeaderText[0]);
  table.SetColumnWidth(0, kDefaultWidths[0]);
}

}  // namespace

// Leaves caption_[0] empty, since Assign turns column 0 away. The "No" header therefore comes
// straight from kHeaderText.
void ColumnLayout::SetDefault() {
  for (int f = 1; f <= kFieldCount; ++f) Assign(f, f);
}

int ColumnLayout::FieldOf(int column) const {
  for (int f = 1; f <= kFieldCount; ++f) {
    if (column_of_field_[f] == column) return f;
  }
  return 0;
}

// Does not move the field that had the column before: after the default, Assign(3, 1) leaves
// fields 1 and 3 both on column 1 and none on column 3. A caller has to assign all eight fields to
// keep the map one to one.
void ColumnLayout::Assign(int field, int column) {
  if (field < 1 || field > kFieldCount || column < 1 || column > kFieldCount) return;
  column_of_field_[field] = column;
  caption_[column] = std::u16string(kHeaderText[field]);
}

void SetDefaultColumns(HistoryTable& table) {
  table.Columns().SetDefault();
  HistoryTable::CellBatch batch(table);
  for (int c = 0; c < kTableColumns; ++c) {
    table.SetCell(0, c, kHeaderText[c]);
    table.SetColumnWidth(c, kDefaultWidths[c]);
  }
}

void SetUpColumns(const Settings& settings, HistoryTable& table) {
  std::optional<StoredColumns> stored = ReadStoredColumns(settings);
  // All or nothing: one bad entry also discards the widths of the good ones.
  if (!stored) {
    SetDefaultColumns(table);
    return;
  }
  table.Columns() = stored->layout;
  HistoryTable::CellBatch batch(table);
  for (int c = 1; c <= kFieldCount; ++c) {
    table.SetCell(0, c, table.Columns().ColumnCaption(c));
    table.SetColumnWidth(c, stored->widths[c]);
  }
  ShowRowNumberColumn(table);
}

FileStatus WriteColumnLayout(Settings& settings, const HistoryTable& table) {
  SettingsWriter w(settings);
  for (int column = 1; column <= kFieldCount; ++column) {
    w.Write(setting::kColItem[column - 1], ColItemValue(table, column));
  }
  return w.FirstFailure();
}

// ReadStoredColumns finds the field again by this caption and StoredWidth reads what follows the
// comma, so the format must change in all three places together.
std::u16string ColItemValue(const HistoryTable& table, int column) {
  return table.Columns().ColumnCaption(column) + u"," + NumberText(table.ColumnWidth(column));
}

}  // namespace zvk
