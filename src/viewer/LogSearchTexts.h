// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts of the string search across logs (the search window and zvk grep).
#include <string_view>

#include "common/Translation.h"

#include "viewer/ViewerTexts.h"

namespace zvk::msg {

// The window's caption.
inline constexpr Text kLogTextSearchCaption =
    ZVK_TEXT("LogSearchTexts", "全ログファイル中の文字検索");
// Status line: the log searched (%1, NumberText) of how many (%2).
inline constexpr Text kLogSearchProgress = ZVK_TEXT("LogSearchTexts", "検索中．．%1/%2");
// Beside each path (%1) in the main window's search-file panel while it is read.
inline constexpr Text kLogSearchReading = ZVK_TEXT("LogSearchTexts", "%1読込中");
// Result line: the hits (%1, NumberText), or none; with the logs that could
// not be read (%2, NumberText) when there were any.
inline constexpr Text kLogSearchResult = ZVK_TEXT("LogSearchTexts", "検索結果:%1 件");
inline constexpr Text kLogSearchNoHits = ZVK_TEXT("LogSearchTexts", "検索結果:該当無し");
inline constexpr Text kLogSearchResultUnreadable =
    ZVK_TEXT("LogSearchTexts", "検索結果:%1 件 (読めないファイル%2)");
inline constexpr Text kLogSearchNoHitsUnreadable =
    ZVK_TEXT("LogSearchTexts", "検索結果:該当無し (読めないファイル%2)");

// zvk grep: a log or the directory of the logs could not be read (with
// msg::FileFailure).
inline constexpr Text kLogNotRead =
    ZVK_TEXT("LogSearchTexts", "ログファイルを読み込めませんでした。");
inline constexpr Text kLogDirectoryNotRead =
    ZVK_TEXT("LogSearchTexts", "ログファイルのフォルダを読み込めませんでした。");

// Message boxes of the window (title msg::kTitleConfirm or kTitleCaution).
inline constexpr Text kNoSearchText = ZVK_TEXT("LogSearchTexts", "検索文字を入力してください。");
inline constexpr Text kNoHitToOpen =
    ZVK_TEXT("LogSearchTexts", "検索文字を含むログファイルが有りません。");

// Menu, toolbar tips and buttons of the window.
inline constexpr Text kLogSearchMenu = ZVK_TEXT("LogSearchTexts", "検索文字(&M)");
inline constexpr Text kLogSearchSetText = ZVK_TEXT("LogSearchTexts", "検索文字の設定(&S)");
inline constexpr Text kLogSearchStart = ZVK_TEXT("LogSearchTexts", "検索開始(&G)");
inline constexpr Text kLogSearchEnd = ZVK_TEXT("LogSearchTexts", "終了(&X)");
inline constexpr Text kLogSearchSetTextTip = ZVK_TEXT("LogSearchTexts", "検索する文字の設定");
inline constexpr Text kLogSearchStartTip = ZVK_TEXT("LogSearchTexts", "検索開始");
inline constexpr Text kLogSearchOpenButton = ZVK_TEXT("LogSearchTexts", "ログファイルの表示");
// The stop button bears the viewer choice's cancel caption, spelling and all.
inline constexpr Text kLogSearchStopButton = kViewerChoiceCancel;

}  // namespace zvk::msg
