// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts of the archive dialogs (the compression of logs into an LZH archive,
// the extraction of one), their messages and the start-up reminder. Why an
// archive operation failed is the archive layer's to say
// (archive/ArchiveTexts.h); these messages show it on a line of its own
// below their first.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/Translation.h"

namespace zvk::msg {

// Shown by the compression and the extraction dialog alike when packing or
// extracting fails.
inline constexpr Text kArchiverFailed = ZVK_TEXT("ArchivingTexts", "正しく圧縮されませんでした。");

// The compression dialog: which logs go into which archive.
inline constexpr Text kCompressDialogTitle = ZVK_TEXT("ArchivingTexts", "ファイルの圧縮");
inline constexpr Text kCompressPatternLabel = ZVK_TEXT("ArchivingTexts", "種 類");
inline constexpr Text kReminderFrame = ZVK_TEXT("ArchivingTexts", "表示の設定");
inline constexpr Text kReminderBefore = ZVK_TEXT("ArchivingTexts", "ログが");
inline constexpr Text kReminderAfter = ZVK_TEXT("ArchivingTexts", "個以上の時、メッセージの表示");
inline constexpr Text kReminderOff = ZVK_TEXT("ArchivingTexts", "メッセージを表示しない");
inline constexpr Text kDeleteAfterPacking =
    ZVK_TEXT("ArchivingTexts", "圧縮後に元ファイルを消去する");
inline constexpr Text kArchiveNameLabel = ZVK_TEXT("ArchivingTexts", "圧縮先のファイル名");
inline constexpr Text kArchiveBrowse = ZVK_TEXT("ArchivingTexts", "参照");
inline constexpr Text kRecounting = ZVK_TEXT("ArchivingTexts", "再設定");
// Shown in its place while another program writes the archive.
inline constexpr Text kWaitingForArchive = ZVK_TEXT(
    "ArchivingTexts", "ほかのプログラムが書庫に書き込んでいます。終わるのを待っています．．．");
inline constexpr Text kCompressOk = ZVK_TEXT("ArchivingTexts", "O K");
inline constexpr Text kArchiveCancel = ZVK_TEXT("ArchivingTexts", "Canncel");
inline constexpr Text kArchivePlaceTitle = ZVK_TEXT("ArchivingTexts", "保存場所");
inline constexpr Text kArchivePlaceFilter = ZVK_TEXT("ArchivingTexts", "圧縮ファイルの保存先");

// The directory of the archive is missing: create it?
inline std::u16string ArchiveDirectoryMissing(std::u16string_view directory) {
  return Format(ZVK_TEXT("ArchivingTexts", "ディレクトリー %1 が見つかりません。\n作成しますか？"),
                {directory});
}
inline std::u16string PathInvalid(std::u16string_view directory) {
  return Format(ZVK_TEXT("ArchivingTexts", "パス %1 が無効です。"), {directory});
}
// The archive was written but reading it back did not give every log's
// bytes: nothing is deleted.
inline constexpr Text kArchiveNotChecked =
    ZVK_TEXT("ArchivingTexts",
             "書庫を読み返したところ、ログと一致しないものがありました。ログは消去していません。");

// Packing with deletion: logs changed after the read-back stay, named
// one a line after this text.
inline constexpr Text kLogsChangedKept =
    ZVK_TEXT("ArchivingTexts", "圧縮の後に変更されたため、次のログは消去していません。");

// Logs whose names the archive cannot hold (no Shift-JIS form): not
// packed, kept where they are, named one a line after this text.
inline constexpr Text kLogsNotPackedForName =
    ZVK_TEXT("ArchivingTexts", "名前を書庫に記録できないため、次のログは圧縮していません。");

// A count in the messages below: plain digits.
inline std::u16string CountText(std::uint64_t n) {
  const std::string digits = std::to_string(n);
  return std::u16string(digits.begin(), digits.end());
}

// The message that ends a packing: how many logs went into which archive,
// then, with deletion asked for, how many were deleted.
inline std::u16string LogsPacked(std::size_t logs, std::u16string_view archive) {
  return Format(ZVK_TEXT("ArchivingTexts", "ログ %1 個を圧縮しました。\n書庫： %2"),
                {CountText(logs), archive});
}
inline std::u16string LogsDeleted(std::size_t logs) {
  return Format(ZVK_TEXT("ArchivingTexts", "書庫を読み返して確かめ、ログ %1 個を消去しました。"),
                {CountText(logs)});
}
inline constexpr Text kNoLogDeleted = ZVK_TEXT("ArchivingTexts", "消去したログはありません。");

// The start-up reminder.
inline constexpr Text kOfferCompression =
    ZVK_TEXT("ArchivingTexts", "ログファイルが だいぶ増えました。　圧縮して保存しますか？");

// The extraction dialog: which archive is extracted where.
inline constexpr Text kExtractDialogTitle = ZVK_TEXT("ArchivingTexts", "圧縮ファイルの解凍");
inline constexpr Text kExtractSourceFrame = ZVK_TEXT("ArchivingTexts", "解凍ファイルの指定");
inline constexpr Text kExtractDestinationFrame = ZVK_TEXT("ArchivingTexts", "解凍先の指定");
inline constexpr Text kExtractOk = ZVK_TEXT("ArchivingTexts", "O     K");
inline std::u16string ExtractPatternLabel(std::u16string_view pattern) {
  return Format(ZVK_TEXT("ArchivingTexts", "  種類： %1"), {pattern});
}
inline constexpr Text kNoArchiveChosen =
    ZVK_TEXT("ArchivingTexts", "解凍ファイルが指定されていません");
// The message that ends an extraction: how many files went into which
// directory (and how many of them replaced a file of their name), then
// what was left out.
inline std::u16string FilesExtracted(std::size_t files, std::size_t replaced,
                                     std::u16string_view destination) {
  if (files == 0) {
    return Format(ZVK_TEXT("ArchivingTexts", "解凍したファイルはありません。\n解凍先： %1"),
                  {destination});
  }
  if (replaced == 0) {
    return Format(ZVK_TEXT("ArchivingTexts", "ファイル %1 個を解凍しました。\n解凍先： %2"),
                  {CountText(files), destination});
  }
  return Format(ZVK_TEXT("ArchivingTexts",
                         "ファイル %1 個を解凍しました（うち %2 個は上書き）。\n解凍先： %3"),
                {CountText(files), CountText(replaced), destination});
}
// The first line after 中止 in the overwrite question; what was extracted
// before it follows.
inline constexpr Text kExtractionStopped = ZVK_TEXT("ArchivingTexts", "解凍を中止しました。");
// Files of the members' names were there and stay (the answer スキップ).
inline std::u16string FilesKept(std::size_t files) {
  return Format(
      ZVK_TEXT("ArchivingTexts", "同じ名前のファイルがあったため、%1 個は解凍していません。"),
      {CountText(files)});
}
// Members that are no files (directories, links) or that the user declined
// as too large.
inline std::u16string MembersSkipped(std::size_t members) {
  return Format(
      ZVK_TEXT("ArchivingTexts", "ファイルでないもの、展開を断ったもの %1 個は飛ばしました。"),
      {CountText(members)});
}

// A member that unpacks to more than 10,000 times its packed size.
inline std::u16string LargeMemberQuestion(std::u16string_view name, std::uint64_t size,
                                          std::uint64_t packed_size) {
  return Format(ZVK_TEXT("ArchivingTexts",
                         "「%1」は書庫の中では %2 バイトですが、展開すると %3 バイトになります。\n"
                         "ディスクをあふれさせる書庫かもしれません。展開しますか？"),
                {name, CountText(packed_size), CountText(size)});
}

// A member's name is taken in the destination: the file there, then the
// member, each as size and local time.
inline std::u16string OverwriteQuestion(std::u16string_view name, std::u16string_view existing,
                                        std::u16string_view member) {
  return Format(ZVK_TEXT("ArchivingTexts",
                         "同じ名前のファイルがあります。上書きしますか？\n\n%1\n"
                         "今あるファイル： %2\n書庫のファイル： %3"),
                {name, existing, member});
}
// "1,234 バイト  2026/05/21 12:34:56"
inline std::u16string FileSizeAndTime(std::u16string_view size, std::u16string_view time) {
  return Format(ZVK_TEXT("ArchivingTexts", "%1 バイト  %2"), {size, time});
}

}  // namespace zvk::msg
