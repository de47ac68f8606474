#pragma once
// Texts of the log archiving subsystem: the failure message both archive
// dialogs show, and the reasons behind a failure (also on zvk's stderr).
#include <string_view>

namespace zvk::msg {

// Shown by the compression and the extraction dialog alike when the
// archiver fails.
inline constexpr std::u16string_view kArchiverFailed = u"正しく圧縮されませんでした。";

inline constexpr std::u16string_view kArchiveBadCommand = u"書庫の操作の指定が正しくありません。";
inline constexpr std::u16string_view kArchiveNotLzh = u"LZH 書庫ではありません。";
inline constexpr std::u16string_view kArchiveDamaged = u"書庫が壊れています。";
inline constexpr std::u16string_view kArchiveCrcMismatch =
    u"CRC が一致しません。書庫の中のデータが壊れています。";
inline constexpr std::u16string_view kArchiveUnsupportedMethod =
    u"この圧縮方式には対応していません。";
inline constexpr std::u16string_view kArchiveUnsafeName =
    u"展開先の外を指す名前か、ファイル名として使えない名前です。";
inline constexpr std::u16string_view kArchiveFileTooLarge =
    u"4 GB 以上のファイルは書庫に入れられません。";
inline constexpr std::u16string_view kArchiveNotRegularFile = u"通常のファイルではありません。";
inline constexpr std::u16string_view kArchiveMemberMissing = u"書庫に入っていません。";
inline constexpr std::u16string_view kArchiveMemberDiffers =
    u"書庫の中のデータがファイルと一致しません。";

}  // namespace zvk::msg
