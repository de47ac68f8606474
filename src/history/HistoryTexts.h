#pragma once
// Texts the history table and its file show to the user.
#include <array>
#include <string>
#include <string_view>

#include "common/Text.h"

namespace zvk::msg {

inline constexpr std::u16string_view kPhaseLoadingHistory = u"履歴Ｄａｔａ読込中．．．";
inline constexpr std::u16string_view kPhaseConvertingHistory =
    u"Win31 履歴を Win95 に変換中です．．";
// The main window's title before any history is loaded; after loading it is
// followed by two blanks and the history file (HistoryTitle).
inline constexpr std::u16string_view kHistoryWindowTitle = u"ダウンロード履歴";

// Header texts of the grid: [0] is "No", the row-number column, [f] the
// caption of field f in its fixed order.
inline constexpr std::array<std::u16string_view, 9> kHeaderText = {
    u"No",        u"DL年月日", u"データ名",    u"フォーラム名", u"Lib No",
    u"製作者 ID", u"備　考",   u"DL FileName", u"File Size",
};
inline constexpr std::u16string_view kHistorySaveFailed = u"履歴ファイルを保存できませんでした。";
inline constexpr std::u16string_view kHistoryReadFailed = u"履歴ファイルを読み込めませんでした。";
// [ColItem] names another column order than the one the main history was
// written in (a write of the two was cut short): the history's own order holds.
inline constexpr std::u16string_view kColumnOrderFromHistory =
    u"設定ファイルの表示位置が、履歴ファイルを保存したときの並びと違っています。\n"
    u"履歴ファイルを保存したときの並びで表示します。";

// The lock that keeps two writers off one history (HistoryLock.h).
inline constexpr std::u16string_view kHistoryInUse =
    u"この保存先の履歴は、ほかの ZOVEKA か zvk scan が使っています。"
    u"そちらが終わってから、もう一度実行して下さい。";
inline constexpr std::u16string_view kHistoryLockFailed =
    u"履歴を守るロックファイルを開けませんでした。";
inline constexpr std::u16string_view kHistoryLockUnsafe =
    u"履歴を守るロックファイルが、自分の通常のファイルではないため使えません。";

// Cutting, copying and pasting ranges of the table.
inline constexpr std::u16string_view kRangeBeyondLastRecord =
    u"削除範囲が最後のデータ行を越えています";
inline constexpr std::u16string_view kDeleteRangeTooLarge = u"削除範囲が大きすぎます";
inline constexpr std::u16string_view kCopyRangeTooLarge = u"コピー範囲が大きすぎます";

// The history file holds more records than the table has rows.
inline std::u16string TooManyRecords(int records_in_file, int rows_shown) {
  const std::u16string all = FromUtf8(std::to_string(records_in_file));
  const std::u16string shown = FromUtf8(std::to_string(rows_shown));
  return u"履歴ファイルには " + all + u" 件の記録がありますが、表示できるのは最初の " + shown +
         u" 件までです。\n" + u"残りの記録はファイルに残り、終了時にもそのまま保存されます。\n" +
         u"「履歴の分割保存」で記録を分けて、表に空きを作って下さい。";
}

// Saving a part of the history in a file of its own (".DLO").
inline constexpr std::u16string_view kSplitSaveTitle = u"履歴の分割保存";
inline constexpr std::u16string_view kSplitSaveSelected = u"選択部分の保存";
inline constexpr std::u16string_view kSplitSaveAll = u"全ての保存";
inline constexpr std::u16string_view kSplitSaveNameLabel = u"ファイル名";
inline constexpr std::u16string_view kSplitNameStart = u".DLO";
inline constexpr std::u16string_view kSplitNameMissing = u"ファイル名を入力してください";
inline constexpr std::u16string_view kSplitNameInvalid = u"ファイル名が不正です";
inline constexpr std::u16string_view kSplitExtensionMissing = u"拡張子は .DLO にしてください";
inline constexpr std::u16string_view kSplitRangePastLastRecord =
    u"セーブするデータが最後のデータ行を越えています";
inline constexpr std::u16string_view kSplitOverwrite =
    u"同じファイル名があります。\n上書きしますか？";
inline constexpr std::u16string_view kSplitCheckName = u"ファイル名を確認して下さい";
inline constexpr std::u16string_view kSplitCannotSave = u"保存できません";
// The buttons of the split-save and the read dialogs.
inline constexpr std::u16string_view kHistoryDialogOk = u"O   K";
inline constexpr std::u16string_view kHistoryDialogCancel = u"Cancel";

// "( 3行 ～  12行)": the selected rows, each number with one leading blank.
inline std::u16string SplitRowsLabel(int first_row, int last_row) {
  return u"( " + FromUtf8(std::to_string(first_row)) + u"行 ～  " +
         FromUtf8(std::to_string(last_row)) + u"行)";
}

// Reading a saved history back.
inline constexpr std::u16string_view kReadHistoryTitle = u"指定ファイルの読込み";
inline constexpr std::u16string_view kReadHistoryFrame = u"ファィル名";
inline constexpr std::u16string_view kReadHistoryDefault = u"Default";
inline constexpr std::u16string_view kChooseAFile = u"ファイルを指定してください。";
// "ログデータ /a.DLO を\nこのまま保存しますか？"
inline std::u16string KeepSplitHistory(std::u16string_view current_file) {
  return u"ログデータ " + std::u16string(current_file) + u" を\nこのまま保存しますか？";
}

// Searching the history.
inline constexpr std::u16string_view kFindTitle = u"検索文字";
inline constexpr std::u16string_view kFindTextLabel = u"検索文字列";
inline constexpr std::u16string_view kFindTargetFrame = u"対象";
inline constexpr std::u16string_view kFindMatchCase = u"大小文字を区別";
inline constexpr std::u16string_view kFindButton = u"検　　　　索";
inline constexpr std::u16string_view kHistoryFindCancel = u"キャンセル";
// The target options, top to bottom.
inline constexpr std::array<std::u16string_view, 7> kFindTargets = {
    u"データ名", u"フォーラム名", u"Lib No", u"制作者 ID", u"DL FileName", u"File Size", u"備考",
};
inline constexpr std::u16string_view kHistoryFindNoMore = u"検索文字はありません。";

}  // namespace zvk::msg
