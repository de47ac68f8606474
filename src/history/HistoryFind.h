// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding a text in one display column of the history, each search going
// on below the previous hit.
#include <string_view>

namespace zvk {

class HistoryTable;
class UserInterface;

// Whether a cell's text is a hit. With match_case the cell must contain the
// text as typed; without, it may also contain the text converted to upper
// case. The cell's own text is never converted: a cell in lower case is
// found only by a search text in the same case.
bool HistoryCellMatches(std::u16string_view cell, std::u16string_view text, bool match_case);

// Looks at rows last_hit_row + 1 .. RecordCount() of display column
// `column` (from row 1 when last_hit_row is at or past the last record).
// A hit becomes the current cell and the one selected cell, is brought
// into view (as the top row when it was not in view) and is kept in
// last_hit_row; the hit row is returned. No hit: a beep, "検索文字は
// ありません。", last_hit_row goes back to 0 and 0 is returned. An empty
// text does nothing and returns 0.
int FindInHistory(HistoryTable& table, int& last_hit_row, std::u16string_view text, int column,
                  bool match_case, UserInterface& ui);

}  // namespace zvk
