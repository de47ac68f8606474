// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// VESKORA's texts: the notification-area icon and its menu, the interval
// dialog, and its messages. Titles and the credit line are shared
// (common/CommonTexts.h).
#include <string_view>

#include "common/Translation.h"

#include "common/CommonTexts.h"

namespace zvk::msg {

// VESKORA --help.
inline constexpr std::string_view kVeskoraUsageDescription =
    "Sits in the notification area and asks ZOVEKA for a search of the logs\n"
    "every few days.";

// The icon's tooltip (half-width katakana, as the program always showed it).
inline constexpr Text kTrayTip = ZVK_TEXT("MonitorTexts", "ﾎﾛｸﾓ");

// The hidden window and its popup menu.
inline constexpr Text kMonitorWindowTitle = ZVK_TEXT("MonitorTexts", "view");
inline constexpr Text kPopupMenuTitle = ZVK_TEXT("MonitorTexts", "ポップアップ");
inline constexpr Text kMenuCallHistory = ZVK_TEXT("MonitorTexts", "「履歴」の呼出し");
inline constexpr Text kMenuSetInterval = ZVK_TEXT("MonitorTexts", "監視間隔の設定");
inline constexpr Text kMenuExit = ZVK_TEXT("MonitorTexts", "終了");

// The interval dialog.
inline constexpr Text kIntervalDialogTitle = ZVK_TEXT("MonitorTexts", "履歴の監視");
inline constexpr Text kIntervalDialogHeading = ZVK_TEXT("MonitorTexts", "ホロクモ　Ｗｉｎ　３２");
inline constexpr Text kIntervalLabel = ZVK_TEXT("MonitorTexts", "起動間隔");
inline constexpr Text kIntervalUnit = ZVK_TEXT("MonitorTexts", "日毎");
inline constexpr Text kIntervalOk = ZVK_TEXT("MonitorTexts", "Ｏ　　　Ｋ");
inline constexpr Text kIntervalCancel = ZVK_TEXT("MonitorTexts", "Ｃａｎｎｃｅｌ");
// Our own: the check box that writes or removes the login start entry.
inline constexpr Text kStartAtLogin =
    ZVK_TEXT("MonitorTexts", "ログイン時にこのプログラムを起動する");

// ZOVEKA could not be started.
inline constexpr Text kMainProgramMissing =
    ZVK_TEXT("MonitorTexts", "ZOVEKA.EXE を確認できません。");

// Our own: the desktop has no notification area. Also written to stderr.
inline constexpr Text kNoNotificationArea =
    ZVK_TEXT("MonitorTexts",
             "通知領域（システムトレイ）が見つかりません。\n"
             "起動時の確認だけを行い、常駐せずに終了します。");
// Our own: the login start entry could not be written or removed.
inline constexpr Text kLoginEntryNotWritten =
    ZVK_TEXT("MonitorTexts", "ログイン時の起動の設定を書き込めませんでした。");

// The login start entry (the same names as the installed menu entry).
inline constexpr std::u16string_view kDesktopMonitorName = u"ホロクモ監視";
inline constexpr std::u16string_view kDesktopMonitorComment =
    u"前回の検索から決めた日数が過ぎたら、ZOVEKA に検索を頼みます";
inline constexpr std::u16string_view kDesktopMonitorCommentEnglish =
    u"Asks ZOVEKA for a search of the logs every few days";

}  // namespace zvk::msg
