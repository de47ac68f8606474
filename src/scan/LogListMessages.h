#pragma once
// Texts of log selection and the searched-log list: messages, status-bar
// labels and the captions of the two choosers.
#include <string_view>

namespace zvk::msg {

// ListLogFiles: the stored search directory cannot be found or reached. The
// message box's title is the search path itself.
inline constexpr std::u16string_view kLogDirectoryNotFound =
    u"指定されたディレクトリーに 『 ログファイル 』 が見つかりません。";

// The search-directory dialog.
inline constexpr std::u16string_view kSearchDirectoryDialogTitle = u"検索ディレクトリィーの指定";
inline constexpr std::u16string_view kPatternFrameCaption = u"ファイルの種類";
inline constexpr std::u16string_view kSearchDirectoryOk = u"O     K";
inline constexpr std::u16string_view kSearchDirectoryCancel = u"Cancel";
inline constexpr std::u16string_view kChoosePattern = u"Fileの種類を指定してください。";
// A directory that cannot be read stands where a drive was not ready.
inline constexpr std::u16string_view kDriveNotReady = u"ドライブが準備されていません";

// The open-file dialog of "choose search file".
inline constexpr std::u16string_view kTargetLogDialogTitle = u"ファイルの指定";

// Status-bar panels 1 and 2, each followed by NumberText of the count.
inline constexpr std::u16string_view kLogCountLabel = u"ログファイル：";
inline constexpr std::u16string_view kUnscannedCountLabel = u"未検索ログファイル：";

// Splash window while the searched-log list is read and reconciled.
inline constexpr std::u16string_view kPhaseCheckingLogs = u"ログファイル確認中．．．";

// Our own text: ReadFile.zvk could not be written.
inline constexpr std::u16string_view kSearchedLogSaveFailed =
    u"検索済みログファイルの一覧を保存できませんでした。";

}  // namespace zvk::msg
