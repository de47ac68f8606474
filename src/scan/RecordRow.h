// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table row a download record is being written to, as the record steps
// see it: fields go through the column map, failures become message boxes.
#include <string_view>

#include "common/CommonTexts.h"
#include "common/UserInterface.h"
#include "history/Columns.h"
#include "history/HistoryTable.h"
#include "scan/ScanDisplay.h"

namespace zvk::extract {

class RecordRow {
 public:
  RecordRow(HistoryTable& table, UserInterface& ui, int row, FoundFields& found)
      : table_(table), ui_(ui), row_(row), found_(found) {}

  int row() const { return row_; }
  void Set(Field field, std::u16string_view text) {
    table_.SetCell(row_, table_.Columns().ColumnOfField(field), text);
    found_[field - 1] = text;
  }
  void SetRowNumber() { table_.SetCell(row_, 0, RowNumberText(row_)); }
  // A record step's failure: its message, OK only, title "エラー".
  void Fail(std::u16string_view message, MessageIcon icon = MessageIcon::kStop) {
    ui_.ShowMessage(message, msg::kTitleError, icon, MessageButtons::kOk);
  }
  void LetEventsRun() { ui_.LetEventsRun(); }

 private:
  HistoryTable& table_;
  UserInterface& ui_;
  int row_;
  FoundFields& found_;  // the same fields as found, for whoever prints them
};

}  // namespace zvk::extract
