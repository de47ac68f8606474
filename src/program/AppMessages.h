/*
 * Holds the fixed wording for the last search date, the log file check, and history or settings
 * that could not be written.
 */
#pragma once
// Texts the application shell shows.
#include <string_view>

namespace zvk::msg {

inline constexpr std::u16string_view kSplashLastSearch = u"前回検索日 ： ";
inline constexpr std::u16string_view kCheckingLogFiles = u"ログファイル確認中．．．";

inline constexpr std::u16string_view kAskRescueHistory =
    u"履歴を保存できませんでした。\n別のディレクトリィーに保存しますか？\n"
    u"（キャンセルすると、今回の履歴の変更は保存されません）";
inline constexpr std::u16string_view kHistoryNotSaved = u"履歴は保存されませんでした。";
inline constexpr std::u16string_view kSettingsNotWritten = u"設定ファイルに書き込めませんでした。";

}  // namespace zvk::msg
