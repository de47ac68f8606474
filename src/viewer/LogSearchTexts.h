#pragma once
// Texts of the string search across logs (the search window and zvk grep).
#include <string_view>

#include "viewer/ViewerTexts.h"

namespace zvk::msg {

// The window's caption.
inline constexpr std::u16string_view kLogTextSearchCaption = u"全ログファイル中の文字検索";
// Status line: "検索中．．", then " 3/ 10".
inline constexpr std::u16string_view kLogSearchProgress = u"検索中．．";
// Beside each path in the main window's search-file panel while it is read.
inline constexpr std::u16string_view kLogSearchReading = u"読込中";
// Result line: "検索結果:" " 3" " 件", or "検索結果:該当無し".
inline constexpr std::u16string_view kLogSearchResult = u"検索結果:";
inline constexpr std::u16string_view kLogSearchHitsUnit = u" 件";
inline constexpr std::u16string_view kLogSearchNoHits = u"該当無し";
// Added to the result line when logs could not be read: " (読めないファイル 1)".
inline constexpr std::u16string_view kLogSearchUnreadableOpen = u" (読めないファイル";
inline constexpr std::u16string_view kLogSearchUnreadableClose = u")";

// zvk grep: a log or the directory of the logs could not be read (with
// msg::FileFailure).
inline constexpr std::u16string_view kLogNotRead = u"ログファイルを読み込めませんでした。";
inline constexpr std::u16string_view kLogDirectoryNotRead =
    u"ログファイルのフォルダを読み込めませんでした。";

// Message boxes of the window (title msg::kTitleConfirm or kTitleCaution).
inline constexpr std::u16string_view kNoSearchText = u"検索文字を入力してください。";
inline constexpr std::u16string_view kNoHitToOpen = u"検索文字を含むログファイルが有りません。";

// Menu, toolbar tips and buttons of the window.
inline constexpr std::u16string_view kLogSearchMenu = u"検索文字(&M)";
inline constexpr std::u16string_view kLogSearchSetText = u"検索文字の設定(&S)";
inline constexpr std::u16string_view kLogSearchStart = u"検索開始(&G)";
inline constexpr std::u16string_view kLogSearchEnd = u"終了(&X)";
inline constexpr std::u16string_view kLogSearchSetTextTip = u"検索する文字の設定";
inline constexpr std::u16string_view kLogSearchStartTip = u"検索開始";
inline constexpr std::u16string_view kLogSearchOpenButton = u"ログファイルの表示";
// The stop button bears the viewer choice's cancel caption, spelling and all.
inline constexpr std::u16string_view kLogSearchStopButton = kViewerChoiceCancel;

}  // namespace zvk::msg
