#pragma once
// ZOVEKA's own texts: its windows' titles and captions, the splash and
// version windows, the help window, the save destination, and the messages
// of start-up and shut-down. Menu captions and toolbar tips stand beside
// their commands in program/Commands.h.
#include <string_view>

#include "common/CommonTexts.h"

namespace zvk::msg {

// Splash and version windows.
inline constexpr std::u16string_view kSplashWindowTitle = u"ホロクモ";
inline constexpr std::u16string_view kSplashTitle = u"ホロクモＷｉｎ３２";
// Followed by the first ten characters of [AutoStart] LastTimeSearch.
inline constexpr std::u16string_view kLastSearchPrefix = u"前回検索日 ： ";
inline constexpr std::u16string_view kVersionWindowTitle = u"バージョン情報";
inline constexpr std::u16string_view kVersionText = u"ホロクモ  Ｗｉｎ９５　Ｖ2．6";

// The main window's captions.
inline constexpr std::u16string_view kEditBoxLabel = u"編集";
inline constexpr std::u16string_view kSearchDirectoryLabel = u"検索デイレクトリィー";
inline constexpr std::u16string_view kSearchFileLabel = u"検索ファイル";

// Titles of the font and colour dialogs.
inline constexpr std::u16string_view kFontDialogTitle = u"フォント";
inline constexpr std::u16string_view kColorDialogTitle = u"色の設定";

// The save-destination dialog (and the home button of both directory trees).
inline constexpr std::u16string_view kSaveDirDialogTitle = u"保存先の指定";
inline constexpr std::u16string_view kSaveDirOk = u"Ｏ　　Ｋ";
inline constexpr std::u16string_view kSaveDirCancel = u"Ｃａｎｎｓｅｌ";
inline constexpr std::u16string_view kSaveDirPanelPrefix = u"保存先 ";
inline constexpr std::u16string_view kHomeButton = u"ホーム";

// The help window.
inline constexpr std::u16string_view kHelpWindowTitle = u"ZOVEKA ヘルプ";
// Shown in the help window in place of a missing file, before its path.
inline constexpr std::u16string_view kHelpFileMissing = u"ヘルプファイルが見つかりません：";

// Our own text: a command whose feature is not in this version yet.
inline constexpr std::u16string_view kFeatureNotBuiltYet =
    u"この機能はまだありません。\n今後の版で使えるようになります。";

// Shut-down.
inline constexpr std::u16string_view kAskRescueHistory =
    u"履歴を保存できませんでした。\n別のディレクトリィーに保存しますか？\n"
    u"（キャンセルすると、今回の履歴の変更は保存されません）";
inline constexpr std::u16string_view kHistoryNotSaved = u"履歴は保存されませんでした。";

}  // namespace zvk::msg
