#pragma once
// Why an archive operation failed (ArchiveError's reasons, Describe): shown
// by the dialogs below their own message, and on zvk's stderr.
#include <cstdint>
#include <string>
#include <string_view>

namespace zvk::msg {

inline constexpr std::u16string_view kArchiveNothingToPack =
    u"書庫に入れるファイルが指定されていません。";
inline constexpr std::u16string_view kArchiveNotLzh = u"LZH 書庫ではありません。";
inline constexpr std::u16string_view kArchiveDamaged = u"書庫が壊れています。";
// A damaged archive where it stops reading, in bytes from its start.
inline std::u16string ArchiveDamagedAt(std::uint64_t offset) {
  const std::string digits = std::to_string(offset);
  return u"書庫が壊れています（先頭から " + std::u16string(digits.begin(), digits.end()) +
         u" バイトの所）。";
}
inline constexpr std::u16string_view kArchiveCrcMismatch =
    u"CRC が一致しません。書庫の中のデータが壊れています。";
inline constexpr std::u16string_view kArchiveUnsupportedMethod =
    u"この圧縮方式には対応していません。";
inline constexpr std::u16string_view kArchiveUnsafeName =
    u"展開先の外を指す名前か、ファイル名として使えない名前です。";
inline constexpr std::u16string_view kArchiveFileTooLarge =
    u"4 GB 以上のファイルは書庫に入れられません。";
inline constexpr std::u16string_view kArchiveMemberMissing = u"書庫に入っていません。";
inline constexpr std::u16string_view kArchiveMemberDiffers =
    u"書庫の中のデータがファイルと一致しません。";
inline constexpr std::u16string_view kArchiveImplausibleSize =
    u"展開すると書庫の中の 10,000 倍を超える大きさになるため、展開していません。";
// Another program (a zvk lzh a, the compression dialog) writes the archive
// and did not end in time; nothing was written.
inline constexpr std::u16string_view kArchiveBusy =
    u"ほかのプログラムがこの書庫に書き込んでいて、終わりませんでした。書庫は元のままです。";
// Extracting stopped at the question about a file already there: what was
// extracted before stays.
inline constexpr std::u16string_view kExtractionCancelled =
    u"解凍を中止しました。それまでに解凍したファイルは残っています。";

}  // namespace zvk::msg
