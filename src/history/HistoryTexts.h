// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts the history table and its file show to the user.
#include <array>
#include <string>
#include <string_view>

#include "common/Translation.h"

#include "common/Text.h"

namespace zvk::msg {

inline constexpr Text kPhaseLoadingHistory = ZVK_TEXT("HistoryTexts", "履歴Ｄａｔａ読込中．．．");
inline constexpr Text kPhaseConvertingHistory =
    ZVK_TEXT("HistoryTexts", "Win31 履歴を Win95 に変換中です．．");
// The main window's title before any history is loaded; after loading it is
// followed by two blanks and the history file (HistoryTitle).
inline constexpr Text kHistoryWindowTitle = ZVK_TEXT("HistoryTexts", "ダウンロード履歴");

// Header texts of the grid: [0] is "No", the row-number column, [f] the
// caption of field f in its fixed order.
inline constexpr std::array<std::u16string_view, 9> kHeaderText = {
    u"No",        u"DL年月日", u"データ名",    u"フォーラム名", u"Lib No",
    u"製作者 ID", u"備　考",   u"DL FileName", u"File Size",
};
// The captions above are data: [ColItem] stores them and split files are
// headed by them, in Japanese whatever the language. What the grid and the
// column dialog show of them, in the language in force:
inline constexpr std::array<Text, 9> kHeaderShown = {
    ZVK_TEXT("HistoryTexts", "No"),        ZVK_TEXT("HistoryTexts", "DL年月日"),
    ZVK_TEXT("HistoryTexts", "データ名"),  ZVK_TEXT("HistoryTexts", "フォーラム名"),
    ZVK_TEXT("HistoryTexts", "Lib No"),    ZVK_TEXT("HistoryTexts", "製作者 ID"),
    ZVK_TEXT("HistoryTexts", "備　考"),    ZVK_TEXT("HistoryTexts", "DL FileName"),
    ZVK_TEXT("HistoryTexts", "File Size"),
};
// The shown caption of a stored one; a caption of none of the fields is
// shown as it is.
inline std::u16string_view ShownCaption(std::u16string_view stored) {
  for (std::size_t f = 0; f < kHeaderText.size(); ++f) {
    if (kHeaderText[f] == stored) return kHeaderShown[f];
  }
  return stored;
}
inline constexpr Text kHistorySaveFailed =
    ZVK_TEXT("HistoryTexts", "履歴ファイルを保存できませんでした。");
inline constexpr Text kHistoryReadFailed =
    ZVK_TEXT("HistoryTexts", "履歴ファイルを読み込めませんでした。");
// [ColItem] names another column order than the one the main history was
// written in (a write of the two was cut short): the history's own order holds.
inline constexpr Text kColumnOrderFromHistory =
    ZVK_TEXT("HistoryTexts",
             "設定ファイルの表示位置が、履歴ファイルを保存したときの並びと違っています。\n"
             "履歴ファイルを保存したときの並びで表示します。");

// The lock that keeps two writers off one history (HistoryLock.h).
inline constexpr Text kHistoryInUse =
    ZVK_TEXT("HistoryTexts",
             "この保存先の履歴は、ほかの ZOVEKA か zvk scan が使っています。"
             "そちらが終わってから、もう一度実行して下さい。");
inline constexpr Text kHistoryLockFailed =
    ZVK_TEXT("HistoryTexts", "履歴を守るロックファイルを開けませんでした。");
inline constexpr Text kHistoryLockUnsafe = ZVK_TEXT(
    "HistoryTexts", "履歴を守るロックファイルが、自分の通常のファイルではないため使えません。");

// Cutting, copying and pasting ranges of the table.
inline constexpr Text kRangeBeyondLastRecord =
    ZVK_TEXT("HistoryTexts", "削除範囲が最後のデータ行を越えています");
inline constexpr Text kDeleteRangeTooLarge = ZVK_TEXT("HistoryTexts", "削除範囲が大きすぎます");
inline constexpr Text kCopyRangeTooLarge = ZVK_TEXT("HistoryTexts", "コピー範囲が大きすぎます");

// The history file holds more records than the table has rows.
inline std::u16string TooManyRecords(int records_in_file, int rows_shown) {
  const std::u16string all = FromUtf8(std::to_string(records_in_file));
  const std::u16string shown = FromUtf8(std::to_string(rows_shown));
  return Format(ZVK_TEXT("HistoryTexts",
                         "履歴ファイルには %1 件の記録がありますが、表示できるのは最初の %2 "
                         "件までです。\n残りの記録はファイルに残り、終了時にもそのまま保存され"
                         "ます。\n「履歴の分割保存」で記録を分けて、表に空きを作って下さい。"),
                {all, shown});
}

// Saving a part of the history in a file of its own (".DLO").
inline constexpr Text kSplitSaveTitle = ZVK_TEXT("HistoryTexts", "履歴の分割保存");
inline constexpr Text kSplitSaveSelected = ZVK_TEXT("HistoryTexts", "選択部分の保存");
inline constexpr Text kSplitSaveAll = ZVK_TEXT("HistoryTexts", "全ての保存");
inline constexpr Text kSplitSaveNameLabel = ZVK_TEXT("HistoryTexts", "ファイル名");
inline constexpr std::u16string_view kSplitNameStart = u".DLO";
inline constexpr Text kSplitNameMissing = ZVK_TEXT("HistoryTexts", "ファイル名を入力してください");
inline constexpr Text kSplitNameInvalid = ZVK_TEXT("HistoryTexts", "ファイル名が不正です");
inline constexpr Text kSplitExtensionMissing =
    ZVK_TEXT("HistoryTexts", "拡張子は .DLO にしてください");
inline constexpr Text kSplitRangePastLastRecord =
    ZVK_TEXT("HistoryTexts", "セーブするデータが最後のデータ行を越えています");
inline constexpr Text kSplitOverwrite =
    ZVK_TEXT("HistoryTexts", "同じファイル名があります。\n上書きしますか？");
inline constexpr Text kSplitCheckName = ZVK_TEXT("HistoryTexts", "ファイル名を確認して下さい");
inline constexpr Text kSplitCannotSave = ZVK_TEXT("HistoryTexts", "保存できません");
// The buttons of the split-save and the read dialogs.
inline constexpr Text kHistoryDialogOk = ZVK_TEXT("HistoryTexts", "O   K");
inline constexpr Text kHistoryDialogCancel = ZVK_TEXT("HistoryTexts", "Cancel");

// "( 3行 ～  12行)": the selected rows, each number with one leading blank.
inline std::u16string SplitRowsLabel(int first_row, int last_row) {
  return Format(ZVK_TEXT("HistoryTexts", "( %1行 ～  %2行)"),
                {FromUtf8(std::to_string(first_row)), FromUtf8(std::to_string(last_row))});
}

// Reading a saved history back.
inline constexpr Text kReadHistoryTitle = ZVK_TEXT("HistoryTexts", "指定ファイルの読込み");
inline constexpr Text kReadHistoryFrame = ZVK_TEXT("HistoryTexts", "ファィル名");
inline constexpr Text kReadHistoryDefault = ZVK_TEXT("HistoryTexts", "Default");
inline constexpr Text kChooseAFile = ZVK_TEXT("HistoryTexts", "ファイルを指定してください。");
// "ログデータ /a.DLO を\nこのまま保存しますか？"
inline std::u16string KeepSplitHistory(std::u16string_view current_file) {
  return Format(ZVK_TEXT("HistoryTexts", "ログデータ %1 を\nこのまま保存しますか？"),
                {current_file});
}

// Searching the history.
inline constexpr Text kFindTitle = ZVK_TEXT("HistoryTexts", "検索文字");
inline constexpr Text kFindTextLabel = ZVK_TEXT("HistoryTexts", "検索文字列");
inline constexpr Text kFindTargetFrame = ZVK_TEXT("HistoryTexts", "対象");
inline constexpr Text kFindMatchCase = ZVK_TEXT("HistoryTexts", "大小文字を区別");
inline constexpr Text kFindButton = ZVK_TEXT("HistoryTexts", "検　　　　索");
inline constexpr Text kHistoryFindCancel = ZVK_TEXT("HistoryTexts", "キャンセル");
// The target options, top to bottom.
inline constexpr std::array<Text, 7> kFindTargets = {
    ZVK_TEXT("HistoryTexts", "データ名"),    ZVK_TEXT("HistoryTexts", "フォーラム名"),
    ZVK_TEXT("HistoryTexts", "Lib No"),      ZVK_TEXT("HistoryTexts", "制作者 ID"),
    ZVK_TEXT("HistoryTexts", "DL FileName"), ZVK_TEXT("HistoryTexts", "File Size"),
    ZVK_TEXT("HistoryTexts", "備考"),
};
inline constexpr Text kHistoryFindNoMore = ZVK_TEXT("HistoryTexts", "検索文字はありません。");

}  // namespace zvk::msg
