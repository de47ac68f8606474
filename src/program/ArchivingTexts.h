#pragma once
// Texts of the archive dialogs (the compression of logs into an LZH archive,
// the extraction of one), their messages and the start-up reminder. Why an
// archive operation failed is the archive layer's to say
// (archive/ArchiveTexts.h); these messages show it on a line of its own
// below their first.
#include <cstdint>
#include <string>
#include <string_view>

namespace zvk::msg {

// Shown by the compression and the extraction dialog alike when packing or
// extracting fails.
inline constexpr std::u16string_view kArchiverFailed = u"正しく圧縮されませんでした。";

// The compression dialog: which logs go into which archive.
inline constexpr std::u16string_view kCompressDialogTitle = u"ファイルの圧縮";
inline constexpr std::u16string_view kCompressPatternLabel = u"種 類";
inline constexpr std::u16string_view kReminderFrame = u"表示の設定";
inline constexpr std::u16string_view kReminderBefore = u"ログが";
inline constexpr std::u16string_view kReminderAfter = u"個以上の時、メッセージの表示";
inline constexpr std::u16string_view kReminderOff = u"メッセージを表示しない";
inline constexpr std::u16string_view kDeleteAfterPacking = u"圧縮後に元ファイルを消去する";
inline constexpr std::u16string_view kArchiveNameLabel = u"圧縮先のファイル名";
inline constexpr std::u16string_view kArchiveBrowse = u"参照";
inline constexpr std::u16string_view kRecounting = u"再設定";
// Shown in its place while another program writes the archive.
inline constexpr std::u16string_view kWaitingForArchive =
    u"ほかのプログラムが書庫に書き込んでいます。終わるのを待っています．．．";
inline constexpr std::u16string_view kCompressOk = u"O K";
inline constexpr std::u16string_view kArchiveCancel = u"Canncel";
inline constexpr std::u16string_view kArchivePlaceTitle = u"保存場所";
inline constexpr std::u16string_view kArchivePlaceFilter = u"圧縮ファイルの保存先";

// The directory of the archive is missing: create it?
inline std::u16string ArchiveDirectoryMissing(std::u16string_view directory) {
  return u"ディレクトリー " + std::u16string(directory) + u" が見つかりません。\n作成しますか？";
}
inline std::u16string PathInvalid(std::u16string_view directory) {
  return u"パス " + std::u16string(directory) + u" が無効です。";
}
// The archive was written but reading it back did not give every log's
// bytes: nothing is deleted.
inline constexpr std::u16string_view kArchiveNotChecked =
    u"書庫を読み返したところ、ログと一致しないものがありました。ログは消去していません。";

// Packing with deletion: logs changed after the read-back stay, named
// one a line after this text.
inline constexpr std::u16string_view kLogsChangedKept =
    u"圧縮の後に変更されたため、次のログは消去していません。";

// Logs whose names the archive cannot hold (no Shift-JIS form): not
// packed, kept where they are, named one a line after this text.
inline constexpr std::u16string_view kLogsNotPackedForName =
    u"名前を書庫に記録できないため、次のログは圧縮していません。";

// A count in the messages below: plain digits.
inline std::u16string CountText(std::uint64_t n) {
  const std::string digits = std::to_string(n);
  return std::u16string(digits.begin(), digits.end());
}

// The message that ends a packing: how many logs went into which archive,
// then, with deletion asked for, how many were deleted.
inline std::u16string LogsPacked(std::size_t logs, std::u16string_view archive) {
  return u"ログ " + CountText(logs) + u" 個を圧縮しました。\n書庫： " + std::u16string(archive);
}
inline std::u16string LogsDeleted(std::size_t logs) {
  return u"書庫を読み返して確かめ、ログ " + CountText(logs) + u" 個を消去しました。";
}
inline constexpr std::u16string_view kNoLogDeleted = u"消去したログはありません。";

// The start-up reminder.
inline constexpr std::u16string_view kOfferCompression =
    u"ログファイルが だいぶ増えました。　圧縮して保存しますか？";

// The extraction dialog: which archive is extracted where.
inline constexpr std::u16string_view kExtractDialogTitle = u"圧縮ファイルの解凍";
inline constexpr std::u16string_view kExtractSourceFrame = u"解凍ファイルの指定";
inline constexpr std::u16string_view kExtractDestinationFrame = u"解凍先の指定";
inline constexpr std::u16string_view kExtractOk = u"O     K";
inline std::u16string ExtractPatternLabel(std::u16string_view pattern) {
  return u"  種類： " + std::u16string(pattern);
}
inline constexpr std::u16string_view kNoArchiveChosen = u"解凍ファイルが指定されていません";
// The message that ends an extraction: how many files went into which
// directory (and how many of them replaced a file of their name), then
// what was left out.
inline std::u16string FilesExtracted(std::size_t files, std::size_t replaced,
                                     std::u16string_view destination) {
  std::u16string text;
  if (files == 0) {
    text = u"解凍したファイルはありません。";
  } else if (replaced == 0) {
    text = u"ファイル " + CountText(files) + u" 個を解凍しました。";
  } else {
    text = u"ファイル " + CountText(files) + u" 個を解凍しました（うち " + CountText(replaced) +
           u" 個は上書き）。";
  }
  return text + u"\n解凍先： " + std::u16string(destination);
}
// The first line after 中止 in the overwrite question; what was extracted
// before it follows.
inline constexpr std::u16string_view kExtractionStopped = u"解凍を中止しました。";
// Files of the members' names were there and stay (the answer スキップ).
inline std::u16string FilesKept(std::size_t files) {
  return u"同じ名前のファイルがあったため、" + CountText(files) + u" 個は解凍していません。";
}
// Members that are no files (directories, links) or that the user declined
// as too large.
inline std::u16string MembersSkipped(std::size_t members) {
  return u"ファイルでないもの、展開を断ったもの " + CountText(members) + u" 個は飛ばしました。";
}

// A member that unpacks to more than 10,000 times its packed size.
inline std::u16string LargeMemberQuestion(std::u16string_view name, std::uint64_t size,
                                          std::uint64_t packed_size) {
  return u"「" + std::u16string(name) + u"」は書庫の中では " + CountText(packed_size) +
         u" バイトですが、展開すると " + CountText(size) +
         u" バイトになります。\nディスクをあふれさせる書庫かもしれません。展開しますか？";
}

// A member's name is taken in the destination: the file there, then the
// member, each as size and local time.
inline constexpr std::u16string_view kOverwriteQuestion =
    u"同じ名前のファイルがあります。上書きしますか？";
inline std::u16string OverwriteQuestion(std::u16string_view name, std::u16string_view existing,
                                        std::u16string_view member) {
  return std::u16string(kOverwriteQuestion) + u"\n\n" + std::u16string(name) +
         u"\n今あるファイル： " + std::u16string(existing) + u"\n書庫のファイル： " +
         std::u16string(member);
}
// "1,234 バイト  2026/05/21 12:34:56"
inline std::u16string FileSizeAndTime(std::u16string_view size, std::u16string_view time) {
  return std::u16string(size) + u" バイト  " + std::u16string(time);
}

}  // namespace zvk::msg
