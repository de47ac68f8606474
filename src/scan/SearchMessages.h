#pragma once
// Texts of the search command and the search run.
#include <string_view>

namespace zvk::msg {

inline constexpr std::u16string_view kNoSearchTarget = u"Fileを指定してください。";
inline constexpr std::u16string_view kSplitHistorySuffix = u" は分割保存した履歴です。";
inline constexpr std::u16string_view kContinueWithSplitHistory =
    u"続けてダウンロード履歴を取り出していいですか？";
inline constexpr std::u16string_view kNothingToScan =
    u"検索するログファイルはありません。(今日のログファイルは対象としません。)\n"
    u"今日のログフィルを検索したい場合は、ファイルの指定をして実行して下さい。";

}  // namespace zvk::msg
