#pragma once
// VESKORA's texts: the notification-area icon and its menu, the interval
// dialog, and its messages. Titles and the credit line are shared
// (common/CommonTexts.h).
#include <string_view>

#include "common/CommonTexts.h"

namespace zvk::msg {

// VESKORA --help.
inline constexpr std::string_view kVeskoraUsageDescription =
    "Sits in the notification area and asks ZOVEKA for a search of the logs\n"
    "every few days.";

// The icon's tooltip (half-width katakana, as the program always showed it).
inline constexpr std::u16string_view kTrayTip = u"ﾎﾛｸﾓ";

// The hidden window and its popup menu.
inline constexpr std::u16string_view kMonitorWindowTitle = u"view";
inline constexpr std::u16string_view kPopupMenuTitle = u"ポップアップ";
inline constexpr std::u16string_view kMenuCallHistory = u"「履歴」の呼出し";
inline constexpr std::u16string_view kMenuSetInterval = u"監視間隔の設定";
inline constexpr std::u16string_view kMenuExit = u"終了";

// The interval dialog.
inline constexpr std::u16string_view kIntervalDialogTitle = u"履歴の監視";
inline constexpr std::u16string_view kIntervalDialogHeading = u"ホロクモ　Ｗｉｎ　３２";
inline constexpr std::u16string_view kIntervalLabel = u"起動間隔";
inline constexpr std::u16string_view kIntervalUnit = u"日毎";
inline constexpr std::u16string_view kIntervalOk = u"Ｏ　　　Ｋ";
inline constexpr std::u16string_view kIntervalCancel = u"Ｃａｎｎｃｅｌ";
// Our own: the check box that writes or removes the login start entry.
inline constexpr std::u16string_view kStartAtLogin = u"ログイン時にこのプログラムを起動する";

// ZOVEKA could not be started.
inline constexpr std::u16string_view kMainProgramMissing = u"ZOVEKA.EXE を確認できません。";

// Our own: the desktop has no notification area. Also written to stderr.
inline constexpr std::u16string_view kNoNotificationArea =
    u"通知領域（システムトレイ）が見つかりません。\n"
    u"起動時の確認だけを行い、常駐せずに終了します。";
// Our own: the login start entry could not be written or removed.
inline constexpr std::u16string_view kLoginEntryNotWritten =
    u"ログイン時の起動の設定を書き込めませんでした。";

// The login start entry (the same names as the installed menu entry).
inline constexpr std::u16string_view kDesktopMonitorName = u"ホロクモ監視";
inline constexpr std::u16string_view kDesktopMonitorComment =
    u"前回の検索から決めた日数が過ぎたら、ZOVEKA に検索を頼みます";
inline constexpr std::u16string_view kDesktopMonitorCommentEnglish =
    u"Asks ZOVEKA for a search of the logs every few days";

}  // namespace zvk::msg
