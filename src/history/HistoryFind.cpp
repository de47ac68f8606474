// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/HistoryFind.h"

#include <string>

#include "common/CommonTexts.h"
#include "common/Text.h"
#include "common/UserInterface.h"
#include "history/HistoryTable.h"
#include "history/HistoryTexts.h"

namespace zvk {

bool HistoryCellMatches(std::u16string_view cell, std::u16string_view text, bool match_case) {
  if (Contains(cell, text)) return true;
  return !match_case && Contains(cell, ToUpperLetters(text));
}

int FindInHistory(HistoryTable& table, int& last_hit_row, std::u16string_view text, int column,
                  bool match_case, UserInterface& ui) {
  if (text.empty()) return 0;
  const int count = table.RecordCount();
  // After a hit in the last record the next search starts over at row 1 without reporting a miss.
  if (last_hit_row >= count) last_hit_row = 0;
  table.SetCurrentCell(table.CurrentRow(), column);
  for (int row = last_hit_row + 1; row <= count; ++row) {
    if (!HistoryCellMatches(table.Cell(row, column), text, match_case)) continue;
    if (!table.IsRowFullyVisible(row)) table.SetTopRow(row);
    table.SetCurrentCell(row, column);
    table.SetSelection({row, column, row, column});
    last_hit_row = row;
    return row;
  }
  ui.Beep();
  ui.ShowMessage(msg::kHistoryFindNoMore, msg::kTitleSearchDone, MessageIcon::kNone,
                 MessageButtons::kOk);
  last_hit_row = 0;
  return 0;
}

}  // namespace zvk
