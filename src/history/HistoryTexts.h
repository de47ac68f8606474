#pragma once
// Texts the history table and its file show to the user.
#include <array>
#include <string>
#include <string_view>

#include "common/Text.h"

namespace zvk::msg {

inline constexpr std::u16string_view kPhaseLoadingHistory = u"履歴Ｄａｔａ読込中．．．";
inline constexpr std::u16string_view kPhaseConvertingHistory =
    u"Win31 履歴を Win95 に変換中です．．";
// The main window's title before any history is loaded; after loading it is
// followed by two blanks and the history file (HistoryTitle).
inline constexpr std::u16string_view kHistoryWindowTitle = u"ダウンロード履歴";

// Header texts of the grid: [0] is "No", the row-number column, [f] the
// caption of field f in its fixed order.
inline constexpr std::array<std::u16string_view, 9> kHeaderText = {
    u"No",        u"DL年月日", u"データ名",    u"フォーラム名", u"Lib No",
    u"製作者 ID", u"備　考",   u"DL FileName", u"File Size",
};
inline constexpr std::u16string_view kHistorySaveFailed = u"履歴ファイルを保存できませんでした。";
inline constexpr std::u16string_view kHistoryReadFailed = u"履歴ファイルを読み込めませんでした。";

// The history file holds more records than the table has rows.
inline std::u16string TooManyRecords(int records_in_file, int rows_shown) {
  const std::u16string all = FromUtf8(std::to_string(records_in_file));
  const std::u16string shown = FromUtf8(std::to_string(rows_shown));
  return u"履歴ファイルには " + all + u" 件の記録がありますが、表示できるのは最初の " + shown +
         u" 件までです。\n" + u"残りの記録はファイルに残り、終了時にもそのまま保存されます。\n" +
         u"「履歴の分割保存」で記録を分けて、表に空きを作って下さい。";
}

}  // namespace zvk::msg
