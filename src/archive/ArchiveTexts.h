// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why an archive operation failed (ArchiveError's reasons, Describe): shown
// by the dialogs below their own message, and on zvk's stderr.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/Translation.h"

namespace zvk::msg {

inline constexpr Text kArchiveNothingToPack =
    ZVK_TEXT("ArchiveTexts", "書庫に入れるファイルが指定されていません。");
inline constexpr Text kArchiveNotLzh = ZVK_TEXT("ArchiveTexts", "LZH 書庫ではありません。");
inline constexpr Text kArchiveDamaged = ZVK_TEXT("ArchiveTexts", "書庫が壊れています。");
// A damaged archive where it stops reading, in bytes from its start.
inline std::u16string ArchiveDamagedAt(std::uint64_t offset) {
  const std::string digits = std::to_string(offset);
  return Format(ZVK_TEXT("ArchiveTexts", "書庫が壊れています（先頭から %1 バイトの所）。"),
                {std::u16string(digits.begin(), digits.end())});
}
inline constexpr Text kArchiveCrcMismatch =
    ZVK_TEXT("ArchiveTexts", "CRC が一致しません。書庫の中のデータが壊れています。");
inline constexpr Text kArchiveUnsupportedMethod =
    ZVK_TEXT("ArchiveTexts", "この圧縮方式には対応していません。");
inline constexpr Text kArchiveUnsafeName =
    ZVK_TEXT("ArchiveTexts", "展開先の外を指す名前か、ファイル名として使えない名前です。");
inline constexpr Text kArchiveFileTooLarge =
    ZVK_TEXT("ArchiveTexts", "4 GB 以上のファイルは書庫に入れられません。");
inline constexpr Text kArchiveMemberMissing = ZVK_TEXT("ArchiveTexts", "書庫に入っていません。");
inline constexpr Text kArchiveMemberDiffers =
    ZVK_TEXT("ArchiveTexts", "書庫の中のデータがファイルと一致しません。");
inline constexpr Text kArchiveImplausibleSize = ZVK_TEXT(
    "ArchiveTexts", "展開すると書庫の中の 10,000 倍を超える大きさになるため、展開していません。");
// Another program (a zvk lzh a, the compression dialog) writes the archive
// and did not end in time; nothing was written.
inline constexpr Text kArchiveBusy = ZVK_TEXT(
    "ArchiveTexts",
    "ほかのプログラムがこの書庫に書き込んでいて、終わりませんでした。書庫は元のままです。");
// Extracting stopped at the question about a file already there: what was
// extracted before stays.
inline constexpr Text kExtractionCancelled =
    ZVK_TEXT("ArchiveTexts", "解凍を中止しました。それまでに解凍したファイルは残っています。");

}  // namespace zvk::msg
