// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which display column shows which field of a download record, and the
// caption of each display column. Stored in [ColItem] Col_1..Col_8.
#include <array>
#include <string>
#include <string_view>

#include "common/FileStatus.h"
#include "history/HistoryTexts.h"

namespace zvk {

class HistoryTable;
class Settings;

inline constexpr int kFieldCount = 8;

// Fields of a download record, in their fixed order.
enum Field : int {
  kFieldDate = 1,  // "DL年月日"
  kFieldDataName,  // "データ名"
  kFieldForum,     // "フォーラム名"
  kFieldLibNo,     // "Lib No"
  kFieldAuthorId,  // "製作者 ID"
  kFieldRemarks,   // "備　考"
  kFieldFileName,  // "DL FileName"
  kFieldFileSize,  // "File Size"
};

// Header text of field f at [f]; [0] is "No", the row-number column.
using msg::kHeaderText;
// Default widths in twips of columns 0..8.
extern const std::array<int, 9> kDefaultWidths;

class ColumnLayout {
 public:
  ColumnLayout() { SetDefault(); }
  void SetDefault();

  // Display column (1..8) that shows field (1..8).
  int ColumnOfField(int field) const { return column_of_field_[field]; }
  // Field shown in display column (1..8).
  int FieldOf(int column) const;
  // Header text shown in display column (1..8).
  const std::u16string& ColumnCaption(int column) const { return caption_[column]; }

  void Assign(int field, int column);

 private:
  std::array<int, 9> column_of_field_{};
  std::array<std::u16string, 9> caption_{};
};

// The default layout: identity map, default captions and widths.
void SetDefaultColumns(HistoryTable& table);
// The layout from [ColItem]; any missing entry, or a damaged set (a value
// naming no field, two values naming one field), gives the default layout.
void SetUpColumns(const Settings& settings, HistoryTable& table);
// Stores the table's layout in [ColItem], display columns 1..8 in order, all
// eight entries in one write of the file (or of the caller's open batch).
FileStatus WriteColumnLayout(Settings& settings, const HistoryTable& table);
// The [ColItem] value of a display column: caption, "," and NumberText(width).
std::u16string ColItemValue(const HistoryTable& table, int column);

}  // namespace zvk
