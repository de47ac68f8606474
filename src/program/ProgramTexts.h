#pragma once
// ZOVEKA's own texts: its windows' titles and captions, the splash and
// version windows, the help window, the save destination, and the messages
// of start-up and shut-down. Menu captions and toolbar tips stand beside
// their commands in program/Commands.h.
#include <string>
#include <string_view>

#include "common/CommonTexts.h"

namespace zvk::msg {

// A second start whose knock the running ZOVEKA (or a zvk scan, which
// holds its lock) did not take.
inline constexpr std::u16string_view kRunningInstanceNoAnswer =
    u"ZOVEKA はすでに動いていますが、応答がありません。新しくは起動しません。";

// ZOVEKA --help.
inline constexpr std::string_view kZovekaUsageDescription =
    "Keeps the history of the files downloaded in PC-communication logs.\n"
    "Without FILE it opens its window; ZOVEKA FILE... opens each file as a\n"
    "file dropped onto the window opens, in the running ZOVEKA when one runs.";
inline constexpr std::string_view kZovekaFilesDescription =
    "a log (opens in the viewer), a .DLO of the save directory (read into "
    "the table), an .LZH (the extract dialog) or a directory (the search "
    "directory)";
// A FILE of the command line that cannot be opened; the name follows.
inline constexpr std::u16string_view kCannotOpenArgument = u"開けないファイルです: ";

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

// The save-destination dialog (and the home button of both directory trees).
inline constexpr std::u16string_view kSaveDirDialogTitle = u"保存先の指定";
inline constexpr std::u16string_view kSaveDirOk = u"Ｏ　　Ｋ";
inline constexpr std::u16string_view kSaveDirCancel = u"Ｃａｎｎｓｅｌ";
inline constexpr std::u16string_view kSaveDirPanelPrefix = u"保存先 ";
// The history an earlier version kept in the program's directory, copied to
// the user's data directory at the first start that keeps it there.
inline std::u16string HistoryCarriedOver(std::u16string_view directory) {
  return u"プログラムのディレクトリーにあった履歴を「" + std::u16string(directory) +
         u"」へ写しました。元のファイルはそのまま残っています。";
}
inline constexpr std::u16string_view kHistoryNotCarriedOver =
    u"プログラムのディレクトリーにあった履歴を写せませんでした。";
inline constexpr std::u16string_view kHomeButton = u"ホーム";

// The column dialog.
inline constexpr std::u16string_view kColumnDialogTitle = u"移動";
inline constexpr std::u16string_view kColumnToMove = u"移動する項目";
inline constexpr std::u16string_view kColumnDestination = u"移動先";
inline constexpr std::u16string_view kColumnInsertPosition = u"挿入位置";
inline constexpr std::u16string_view kColumnBeforeDestination = u"移動先の前";
inline constexpr std::u16string_view kColumnAfterDestination = u"移動先の後";
inline constexpr std::u16string_view kColumnMove = u"O  K";
inline constexpr std::u16string_view kColumnRestore = u"元に戻す";
inline constexpr std::u16string_view kColumnClose = u"閉　じ　る";

// The help window.
inline constexpr std::u16string_view kHelpWindowTitle = u"ZOVEKA ヘルプ";
// Shown in the help window in place of a missing file, before its path.
inline constexpr std::u16string_view kHelpFileMissing = u"ヘルプファイルが見つかりません：";

// The statistics window (our own).
inline constexpr std::u16string_view kStatisticsTitle = u"ダウンロードの統計";
inline constexpr std::u16string_view kStatisticsRefresh = u"最新の状態にする(&R)";
inline constexpr std::u16string_view kStatisticsClose = u"閉じる(&C)";
inline constexpr std::u16string_view kMonthChartTitle = u"月ごとのダウンロード数";
inline constexpr std::u16string_view kForumChartTitle = u"ダウンロードの多いフォーラム（上位15）";
inline constexpr std::u16string_view kNoDatedRecords = u"日付の読める記録がありません";
inline constexpr std::u16string_view kStatisticsRecords = u"記録 ";
inline constexpr std::u16string_view kStatisticsForums = u" 件　フォーラム ";
inline constexpr std::u16string_view kStatisticsTotalSize = u"　合計 File Size ";
inline constexpr std::u16string_view kStatisticsBytes = u" バイト";
inline constexpr std::u16string_view kStatisticsApart = u"集計から除いたもの：";
inline constexpr std::u16string_view kStatisticsDatesEmpty = u"日付なし ";
inline constexpr std::u16string_view kStatisticsDatesUnreadable = u"読めない日付 ";
inline constexpr std::u16string_view kStatisticsForumsEmpty = u"フォーラム名なし ";
inline constexpr std::u16string_view kStatisticsSizesEmpty = u"サイズなし ";
inline constexpr std::u16string_view kStatisticsSizesUnreadable = u"読めないサイズ ";
inline constexpr std::u16string_view kStatisticsCountUnit = u" 件";

// A split file dropped onto the main window from outside the save directory.
inline constexpr std::u16string_view kDroppedSplitFileElsewhere =
    u"読み込めるのは保存先のディレクトリィーにある .DLO ファイルだけです。";

// Shut-down.
inline constexpr std::u16string_view kAskRescueHistory =
    u"履歴を保存できませんでした。\n別のディレクトリィーに保存しますか？\n"
    u"（キャンセルすると、今回の履歴の変更は保存されません）";
inline constexpr std::u16string_view kHistoryNotSaved = u"履歴は保存されませんでした。";

}  // namespace zvk::msg
