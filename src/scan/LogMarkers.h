#pragma once
// The screen texts the extractor recognises, as they stand in the
// upper-cased log text.
#include "scan/LineReading.h"

namespace zvk::extract {

// The service asks the user to get ready to store the download.
inline constexpr Word kPreparation = u"ダウンロードファイルを格納する準備をしてください";
inline constexpr Word kTransferStart = u"ダウンロード開始";
inline constexpr Word kTransferEnd = u"ダウンロード終了";
inline constexpr Word kDeleted = u"削除";

inline constexpr Word kSizeSuffix = u"バイトあります";
inline constexpr Word kFileNamePrompt = u"ファイル名 (改行のみで終了)";

// The data's information screen.
inline constexpr Word kAuthorId = u"ID：";
inline constexpr Word kDataName = u"データ名：";
inline constexpr Word kForumLabel = u"フォーラム名：";
inline constexpr Word kLibraryNumberLabel = u"ライブラリ番号：";
inline constexpr Word kLibraryNameLabel = u"ライブラリ名：";

// Forum menu, GO command, library list and library header.
inline constexpr Word kMenuNotices = u"お知らせ";
inline constexpr Word kMenuConferences = u"電子会議";
inline constexpr Word kGoFullWidth = u"＞GO";
inline constexpr Word kGoAscii = u">GO";
inline constexpr Word kListNumber = u"番号";
inline constexpr Word kListLibraryName = u"ライブラリ名";
inline constexpr Word kLibHeader = u"LIB";
inline constexpr Word kLibTotal = u"総数";
inline constexpr Word kLibRegistered = u"登録数";

inline constexpr char16_t kPrompt = u'＞';

}  // namespace zvk::extract
