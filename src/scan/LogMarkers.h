// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen texts the extractor recognises, as they stand in a log (the
// letters in either case).
#include "scan/LineReading.h"

namespace zvk::extract {

// The service asks the user to get ready to store the download.
inline const Word kPreparation{u"ダウンロードファイルを格納する準備をしてください"};
inline const Word kTransferStart{u"ダウンロード開始"};
inline const Word kTransferEnd{u"ダウンロード終了"};
inline const Word kDeleted{u"削除"};

inline const Word kSizeSuffix{u"バイトあります"};
inline const Word kFileNamePrompt{u"ファイル名 (改行のみで終了)"};

// The data's information screen.
inline const Word kAuthorId{u"ID："};
inline const Word kDataName{u"データ名："};
inline const Word kForumLabel{u"フォーラム名："};
inline const Word kLibraryNumberLabel{u"ライブラリ番号："};
inline const Word kLibraryNameLabel{u"ライブラリ名："};

// The Internet gateway's screens: its labels take an ASCII colon.
inline const Word kGatewayHost{u"ホスト名:"};
inline const Word kGatewayDataName{u"データ名:"};
inline const Word kGatewayPath{u"パス名"};

// Forum menu, GO command, library list and library header.
inline const Word kMenuNotices{u"お知らせ"};
inline const Word kMenuConferences{u"電子会議"};
inline const Word kGoFullWidth{u"＞GO"};
inline const Word kGoAscii{u">GO"};
inline const Word kListNumber{u"番号"};
inline const Word kListLibraryName{u"ライブラリ名"};
inline const Word kLibHeader{u"LIB"};
inline const Word kLibTotal{u"総数"};
inline const Word kLibRegistered{u"登録数"};

inline const Word kPrompt{u"＞"};
inline const Word kCarriageReturn{u"\r"};

}  // namespace zvk::extract
