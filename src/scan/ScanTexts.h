// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts of the log scan: log selection and the searched-log list, the two
// choosers, the extractor, the search command and the search run.
#include <string_view>

#include "common/Translation.h"

namespace zvk::msg {

// ListLogFiles: the stored search directory cannot be found or reached. The
// message box's title is the search path itself.
inline constexpr Text kLogDirectoryNotFound =
    ZVK_TEXT("ScanTexts", "指定されたディレクトリーに 『 ログファイル 』 が見つかりません。");

// The search-directory dialog.
inline constexpr Text kSearchDirectoryDialogTitle =
    ZVK_TEXT("ScanTexts", "検索ディレクトリィーの指定");
inline constexpr Text kPatternFrameCaption = ZVK_TEXT("ScanTexts", "ファイルの種類");
inline constexpr Text kSearchDirectoryOk = ZVK_TEXT("ScanTexts", "O     K");
inline constexpr Text kSearchDirectoryCancel = ZVK_TEXT("ScanTexts", "Cancel");
inline constexpr Text kChoosePattern = ZVK_TEXT("ScanTexts", "Fileの種類を指定してください。");
// A directory that cannot be read stands where a drive was not ready.
inline constexpr Text kDriveNotReady = ZVK_TEXT("ScanTexts", "ドライブが準備されていません");

// The open-file dialog of "choose search file".
inline constexpr Text kTargetLogDialogTitle = ZVK_TEXT("ScanTexts", "ファイルの指定");

// Status-bar panels 1 and 2, each followed by NumberText of the count.
inline constexpr Text kLogCountLabel = ZVK_TEXT("ScanTexts", "ログファイル：%1");
inline constexpr Text kUnscannedCountLabel = ZVK_TEXT("ScanTexts", "未検索ログファイル：%1");

// Splash window while the searched-log list is read and reconciled.
inline constexpr Text kPhaseCheckingLogs = ZVK_TEXT("ScanTexts", "ログファイル確認中．．．");

// Our own texts: ReadFile.zvk could not be written or read.
inline constexpr Text kSearchedLogSaveFailed =
    ZVK_TEXT("ScanTexts", "検索済みログファイルの一覧を保存できませんでした。");
inline constexpr Text kSearchedLogReadFailed =
    ZVK_TEXT("ScanTexts", "検索済みログファイルの一覧を読み込めませんでした。");

// The extractor and the progress frame.
// Caption of the progress frame while a log is read and searched.
inline constexpr Text kProgressCaption = ZVK_TEXT("ScanTexts", "進行状況　");
// The progress frame's two lamps.
inline constexpr Text kReadingLampText = ZVK_TEXT("ScanTexts", "読込中");
inline constexpr Text kSearchingLampText = ZVK_TEXT("ScanTexts", "検索中");

// The extractor's failures. The two full-width blanks belong to the text.
inline constexpr Text kExtractUnexpected =
    ZVK_TEXT("ScanTexts", "予期されないエラーが発生しました。　　");
inline constexpr Text kSizeAndNameMayFail = ZVK_TEXT(
    "ScanTexts", "ダウンロードファイル名、ファイルの大きさが\n検索できない可能性があります。");
inline constexpr Text kHeaderMayFail = ZVK_TEXT("ScanTexts", "うまく検索できないかもしれません");
inline constexpr Text kForumMayFail =
    ZVK_TEXT("ScanTexts", "フォーラム名が検索できないかもしれません");
inline constexpr Text kLibraryMayFail =
    ZVK_TEXT("ScanTexts", "ライブラリー名が検索できないかもしれません");

inline constexpr Text kRecordLimit =
    ZVK_TEXT("ScanTexts", "検索数がだいぶ増えました。\nデータを分割保存して下さい。");

// The search command and the search run.
inline constexpr Text kNoSearchTarget = ZVK_TEXT("ScanTexts", "Fileを指定してください。");
inline constexpr Text kSplitHistorySuffix = ZVK_TEXT("ScanTexts", " は分割保存した履歴です。");
inline constexpr Text kContinueWithSplitHistory =
    ZVK_TEXT("ScanTexts", "続けてダウンロード履歴を取り出していいですか？");
inline constexpr Text kNothingToScan =
    ZVK_TEXT("ScanTexts",
             "検索するログファイルはありません。(今日のログファイルは対象としません。)\n"
             "今日のログフィルを検索したい場合は、ファイルの指定をして実行して下さい。");

// Our own text, in the status bar once a run has ended: the records it did
// not add because the table held them already, NumberText of the count as %1.
inline constexpr Text kLeftOut = ZVK_TEXT("ScanTexts", "既にある%1 件は追加しませんでした");
// Beside it, the logs of the directory the run could not read or name.
inline constexpr Text kUnreadLogsNote = ZVK_TEXT("ScanTexts", "読めなかったログ: ");
inline constexpr Text kUnnamedLogsNote =
    ZVK_TEXT("ScanTexts", "名前を記録できないため読まなかったログ: ");

// The size of the log being read: NumberText of the bytes, then this.
inline constexpr Text kLogSize = ZVK_TEXT("ScanTexts", "%1 バイト");

}  // namespace zvk::msg
