// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ZOVEKA's own texts: its windows' titles and captions, the splash and
// version windows, the help window, the save destination, and the messages
// of start-up and shut-down. Menu captions and toolbar tips stand beside
// their commands in program/Commands.h.
#include <string>
#include <string_view>

#include "common/Translation.h"

#include "common/CommonTexts.h"

namespace zvk::msg {

// A second start whose knock the running ZOVEKA (or a zvk scan, which
// holds its lock) did not take.
inline constexpr Text kRunningInstanceNoAnswer = ZVK_TEXT(
    "ProgramTexts", "ZOVEKA はすでに動いていますが、応答がありません。新しくは起動しません。");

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
inline constexpr Text kCannotOpenArgument = ZVK_TEXT("ProgramTexts", "開けないファイルです: ");

// Splash and version windows.
inline constexpr Text kSplashWindowTitle = ZVK_TEXT("ProgramTexts", "ホロクモ");
inline constexpr Text kSplashTitle = ZVK_TEXT("ProgramTexts", "ホロクモＷｉｎ３２");
// Followed by the first ten characters of [AutoStart] LastTimeSearch.
inline constexpr Text kLastSearchPrefix = ZVK_TEXT("ProgramTexts", "前回検索日 ： ");
inline constexpr Text kVersionWindowTitle = ZVK_TEXT("ProgramTexts", "バージョン情報");
inline constexpr Text kVersionText = ZVK_TEXT("ProgramTexts", "ホロクモ  Ｗｉｎ９５　Ｖ2．6");

// The main window's captions.
inline constexpr Text kEditBoxLabel = ZVK_TEXT("ProgramTexts", "編集");
inline constexpr Text kSearchDirectoryLabel = ZVK_TEXT("ProgramTexts", "検索デイレクトリィー");
inline constexpr Text kSearchFileLabel = ZVK_TEXT("ProgramTexts", "検索ファイル");

// The save-destination dialog (and the home button of both directory trees).
inline constexpr Text kSaveDirDialogTitle = ZVK_TEXT("ProgramTexts", "保存先の指定");
inline constexpr Text kSaveDirOk = ZVK_TEXT("ProgramTexts", "Ｏ　　Ｋ");
inline constexpr Text kSaveDirCancel = ZVK_TEXT("ProgramTexts", "Ｃａｎｎｓｅｌ");
inline constexpr Text kSaveDirPanelPrefix = ZVK_TEXT("ProgramTexts", "保存先 ");
// The history an earlier version kept in the program's directory, copied to
// the user's data directory at the first start that keeps it there.
inline std::u16string HistoryCarriedOver(std::u16string_view directory) {
  return Format(ZVK_TEXT("ProgramTexts",
                         "プログラムのディレクトリーにあった履歴を「%1」へ写し"
                         "ました。元のファイルはそのまま残っています。"),
                {directory});
}
inline constexpr Text kHistoryNotCarriedOver =
    ZVK_TEXT("ProgramTexts", "プログラムのディレクトリーにあった履歴を写せませんでした。");
inline constexpr Text kHomeButton = ZVK_TEXT("ProgramTexts", "ホーム");

// The column dialog.
inline constexpr Text kColumnDialogTitle = ZVK_TEXT("ProgramTexts", "移動");
inline constexpr Text kColumnToMove = ZVK_TEXT("ProgramTexts", "移動する項目");
inline constexpr Text kColumnDestination = ZVK_TEXT("ProgramTexts", "移動先");
inline constexpr Text kColumnInsertPosition = ZVK_TEXT("ProgramTexts", "挿入位置");
inline constexpr Text kColumnBeforeDestination = ZVK_TEXT("ProgramTexts", "移動先の前");
inline constexpr Text kColumnAfterDestination = ZVK_TEXT("ProgramTexts", "移動先の後");
inline constexpr Text kColumnMove = ZVK_TEXT("ProgramTexts", "O  K");
inline constexpr Text kColumnRestore = ZVK_TEXT("ProgramTexts", "元に戻す");
inline constexpr Text kColumnClose = ZVK_TEXT("ProgramTexts", "閉　じ　る");

// The help window.
inline constexpr Text kHelpWindowTitle = ZVK_TEXT("ProgramTexts", "ZOVEKA ヘルプ");
// Shown in the help window in place of a missing file, before its path.
inline constexpr Text kHelpFileMissing =
    ZVK_TEXT("ProgramTexts", "ヘルプファイルが見つかりません：");

// The statistics window (our own).
inline constexpr Text kStatisticsTitle = ZVK_TEXT("ProgramTexts", "ダウンロードの統計");
inline constexpr Text kStatisticsRefresh = ZVK_TEXT("ProgramTexts", "最新の状態にする(&R)");
inline constexpr Text kStatisticsClose = ZVK_TEXT("ProgramTexts", "閉じる(&C)");
inline constexpr Text kMonthChartTitle = ZVK_TEXT("ProgramTexts", "月ごとのダウンロード数");
inline constexpr Text kForumChartTitle =
    ZVK_TEXT("ProgramTexts", "ダウンロードの多いフォーラム（上位15）");
inline constexpr Text kNoDatedRecords = ZVK_TEXT("ProgramTexts", "日付の読める記録がありません");
// %1 records, %2 forums, %3 bytes in all.
inline constexpr Text kStatisticsTotals =
    ZVK_TEXT("ProgramTexts", "記録 %1 件　フォーラム %2　合計 File Size %3 バイト");
// The records left out of the counts: kStatisticsApart over the kinds with
// a count, each with its count as %1, between kStatisticsApartSeparator.
inline constexpr Text kStatisticsApart = ZVK_TEXT("ProgramTexts", "集計から除いたもの：%1");
inline constexpr Text kStatisticsApartSeparator = ZVK_TEXT("ProgramTexts", "、");
inline constexpr Text kStatisticsDatesEmpty = ZVK_TEXT("ProgramTexts", "日付なし %1 件");
inline constexpr Text kStatisticsDatesUnreadable = ZVK_TEXT("ProgramTexts", "読めない日付 %1 件");
inline constexpr Text kStatisticsForumsEmpty = ZVK_TEXT("ProgramTexts", "フォーラム名なし %1 件");
inline constexpr Text kStatisticsSizesEmpty = ZVK_TEXT("ProgramTexts", "サイズなし %1 件");
inline constexpr Text kStatisticsSizesUnreadable = ZVK_TEXT("ProgramTexts", "読めないサイズ %1 件");

// A split file dropped onto the main window from outside the save directory.
inline constexpr Text kDroppedSplitFileElsewhere = ZVK_TEXT(
    "ProgramTexts", "読み込めるのは保存先のディレクトリィーにある .DLO ファイルだけです。");

// Shut-down.
inline constexpr Text kAskRescueHistory =
    ZVK_TEXT("ProgramTexts",
             "履歴を保存できませんでした。\n別のディレクトリィーに保存しますか？\n"
             "（キャンセルすると、今回の履歴の変更は保存されません）");
inline constexpr Text kHistoryNotSaved = ZVK_TEXT("ProgramTexts", "履歴は保存されませんでした。");

}  // namespace zvk::msg
