#pragma once
// Texts of the log scan: log selection and the searched-log list, the two
// choosers, the extractor, the search command and the search run.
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

// Our own texts: ReadFile.zvk could not be written or read.
inline constexpr std::u16string_view kSearchedLogSaveFailed =
    u"検索済みログファイルの一覧を保存できませんでした。";
inline constexpr std::u16string_view kSearchedLogReadFailed =
    u"検索済みログファイルの一覧を読み込めませんでした。";

// The extractor and the progress frame.
// Caption of the progress frame while a log is read and searched.
inline constexpr std::u16string_view kProgressCaption = u"進行状況　";
// The progress frame's two lamps.
inline constexpr std::u16string_view kReadingLampText = u"読込中";
inline constexpr std::u16string_view kSearchingLampText = u"検索中";

// The extractor's failures. The two full-width blanks belong to the text.
inline constexpr std::u16string_view kExtractUnexpected = u"予期されないエラーが発生しました。　　";
inline constexpr std::u16string_view kSizeAndNameMayFail =
    u"ダウンロードファイル名、ファイルの大きさが\n検索できない可能性があります。";
inline constexpr std::u16string_view kHeaderMayFail = u"うまく検索できないかもしれません";
inline constexpr std::u16string_view kForumMayFail = u"フォーラム名が検索できないかもしれません";
inline constexpr std::u16string_view kLibraryMayFail =
    u"ライブラリー名が検索できないかもしれません";

inline constexpr std::u16string_view kRecordLimit =
    u"検索数がだいぶ増えました。\nデータを分割保存して下さい。";

// The search command and the search run.
inline constexpr std::u16string_view kNoSearchTarget = u"Fileを指定してください。";
inline constexpr std::u16string_view kSplitHistorySuffix = u" は分割保存した履歴です。";
inline constexpr std::u16string_view kContinueWithSplitHistory =
    u"続けてダウンロード履歴を取り出していいですか？";
inline constexpr std::u16string_view kNothingToScan =
    u"検索するログファイルはありません。(今日のログファイルは対象としません。)\n"
    u"今日のログフィルを検索したい場合は、ファイルの指定をして実行して下さい。";

// Our own text, in the status bar once a run has ended: the records it did
// not add because the table held them already ("既にある 3 件は追加しません
// でした"), NumberText of the count between the two.
inline constexpr std::u16string_view kLeftOutBefore = u"既にある";
inline constexpr std::u16string_view kLeftOutAfter = u" 件は追加しませんでした";
// Beside it, the logs of the directory the run could not read or name.
inline constexpr std::u16string_view kUnreadLogsNote = u"読めなかったログ: ";
inline constexpr std::u16string_view kUnnamedLogsNote = u"名前を記録できないため読まなかったログ: ";

// The size of the log being read: NumberText of the bytes, then this.
inline constexpr std::u16string_view kBytesSuffix = u" バイト";

}  // namespace zvk::msg
