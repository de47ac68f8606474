// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the log viewer, the search-string dialog and the viewer-choice
// dialog. The file-failure messages are the shared ones (common/CommonTexts.h).
#include <string_view>

#include "common/Translation.h"

namespace zvk::msg {

// The search-string dialog, where the string the viewer and the string
// search look for is set.
inline constexpr Text kFindDialogTitle = ZVK_TEXT("ViewerTexts", "検索文字");
inline constexpr Text kFindFrame = ZVK_TEXT("ViewerTexts", "検索する文字列");
inline constexpr Text kFindWhole = ZVK_TEXT("ViewerTexts", "全体一致");
inline constexpr Text kFindPattern = ZVK_TEXT("ViewerTexts", "パターン一致");
inline constexpr Text kFindOk = ZVK_TEXT("ViewerTexts", "O   K");
inline constexpr Text kFindCancel = ZVK_TEXT("ViewerTexts", "Cancel");
// An empty search string, in the dialog and in a viewer window (title 「注意」).
inline constexpr Text kFindTextMissing = ZVK_TEXT("ViewerTexts", "検索文字を指定してください。");
// No further occurrence, up or down (title 「確 認」).
inline constexpr Text kFindNoMore = ZVK_TEXT("ViewerTexts", "検索対象の文字はありません。");

// The viewer window, one log as text: menus, toolbar tips, the size panel.
inline constexpr Text kViewerSearchMenu = ZVK_TEXT("ViewerTexts", "検索(&S)");
inline constexpr Text kViewerFindSetup = ZVK_TEXT("ViewerTexts", "文字設定(&M)");
inline constexpr Text kViewerFindUp = ZVK_TEXT("ViewerTexts", "上に検索(&H)");
inline constexpr Text kViewerFindDown = ZVK_TEXT("ViewerTexts", "下に検索(&L)");
inline constexpr Text kViewerClose = ZVK_TEXT("ViewerTexts", "終了(&X)");
inline constexpr Text kViewerViewMenu = ZVK_TEXT("ViewerTexts", "表示(&D)");
inline constexpr Text kViewerFont = ZVK_TEXT("ViewerTexts", "文字(&J)");
inline constexpr Text kViewerBackColor = ZVK_TEXT("ViewerTexts", "背景色(&C)");
inline constexpr Text kViewerTipFindSetup = ZVK_TEXT("ViewerTexts", "検索文字の設定");
inline constexpr Text kViewerTipUp = ZVK_TEXT("ViewerTexts", "上に検索");
inline constexpr Text kViewerTipDown = ZVK_TEXT("ViewerTexts", "下に検索");
// The log's size in bytes (NumberText): " 12345ﾊﾞｲﾄ".
inline constexpr Text kViewerBytes = ZVK_TEXT("ViewerTexts", "%1ﾊﾞｲﾄ");
// The encoding panel: "文字コード: UTF-8", with the line ends ("  改行: LF")
// for a log whose line ends are not CR LF.
inline constexpr Text kViewerEncoding = ZVK_TEXT("ViewerTexts", "文字コード: %1");
inline constexpr Text kViewerEncodingLineEnd = ZVK_TEXT("ViewerTexts", "文字コード: %1  改行: %2");

// The external viewer could not be started (no icon, title 「注意」).
inline constexpr Text kExternalViewerMissing =
    ZVK_TEXT("ViewerTexts", "指定された外部ビュワーが見つかりません");

// The viewer-choice dialog, where an external viewer program is chosen.
inline constexpr Text kViewerChoiceTitle = ZVK_TEXT("ViewerTexts", "ログビュワーの設定");
inline constexpr Text kViewerStandard = ZVK_TEXT("ViewerTexts", "標準を使用");
inline constexpr Text kViewerExternal = ZVK_TEXT("ViewerTexts", "外部を使用");
inline constexpr Text kViewerBrowse = ZVK_TEXT("ViewerTexts", "参照");
inline constexpr Text kViewerInUse = ZVK_TEXT("ViewerTexts", "使用するビュワー");
inline constexpr Text kViewerChoiceOk = ZVK_TEXT("ViewerTexts", "O     K");
inline constexpr Text kViewerChoiceCancel = ZVK_TEXT("ViewerTexts", "Canncel");
// The browse dialog: the design's caption; on Linux it lists every file.
inline constexpr Text kViewerBrowseFilter = ZVK_TEXT("ViewerTexts", "EXE(*.EXE)");

}  // namespace zvk::msg
