#pragma once
// The texts every program shares: message-box titles and the messages of
// failed file operations. Each subsystem keeps the rest of its texts in its
// own catalogue (history/HistoryTexts.h, scan/ScanTexts.h,
// program/ProgramTexts.h, cli/CliTexts.h); no text is defined twice.
#include <string>
#include <string_view>

#include "common/FileStatus.h"

namespace zvk::msg {

// Titles in use.
inline constexpr std::u16string_view kTitleCaution = u"注意";
inline constexpr std::u16string_view kTitleCautionSpaced = u"注 意";
inline constexpr std::u16string_view kTitleConfirmSpaced = u"確 認";
inline constexpr std::u16string_view kTitleConfirm = u"確認";
inline constexpr std::u16string_view kTitleError = u"エラー";
inline constexpr std::u16string_view kTitleMessage = u"メッセージ";
inline constexpr std::u16string_view kTitleSearchDone = u"検索終了";

// The credit line of both programs' windows (ZOVEKA's splash and version
// windows, VESKORA's interval dialog).
inline constexpr std::u16string_view kCredit = u"Copyright (C) the ZOVEKA developers";
// The licence of all three programs, below the credit in ZOVEKA's version
// window and in what `--version` prints.
inline constexpr std::u16string_view kLicenceNotice =
    u"License GPL-3.0-or-later <https://www.gnu.org/licenses/gpl-3.0.html>.\n"
    u"This is free software: you are free to change and redistribute it.\n"
    u"There is NO WARRANTY, to the extent permitted by law.";

// The answers of UserInterface::AskOverwrite.
inline constexpr std::u16string_view kAnswerOverwrite = u"上書き";
inline constexpr std::u16string_view kAnswerSkip = u"スキップ";
inline constexpr std::u16string_view kAnswerOverwriteAll = u"すべて上書き";
inline constexpr std::u16string_view kAnswerCancel = u"中止";

// The shared error-to-message mapping.
inline constexpr std::u16string_view kFileNotFound = u"指定されたファイルが見つかりません。";
inline constexpr std::u16string_view kDeviceIo = u"デバイスＩ／Ｏエラーです。";
inline constexpr std::u16string_view kCheckDisk = u"ディスクを確認して下さい。";
inline constexpr std::u16string_view kFileInUse =
    u"このファイルは使用中です.ファイルを覗いていませんか？";
// Beyond the four shared texts: a character that Shift-JIS cannot hold.
inline constexpr std::u16string_view kUnencodable =
    u"Shift-JIS で表せない文字が含まれているため書き込めません。";
inline constexpr std::u16string_view kUnexpected = u"予期されないエラーが発生しました。";
// A directory, a device or a FIFO where a file is to be read or packed.
inline constexpr std::u16string_view kNotRegularFile = u"通常のファイルではありません。";

// Our own texts: the settings file could not be written or read.
inline constexpr std::u16string_view kSettingsNotWritten = u"設定ファイルに書き込めませんでした。";
inline constexpr std::u16string_view kSettingsNotRead = u"設定ファイルを読み込めませんでした。";

// Our own texts: the single-instance lock could not be tried.
inline constexpr std::u16string_view kInstanceLockFailed =
    u"二重起動を防ぐロックファイルを開けませんでした。";
inline constexpr std::u16string_view kInstanceLockUnsafe =
    u"二重起動を防ぐロックファイルの場所が、自分だけのものではないため使えません。";

// The message for a failed file operation, by kind. kOther gives kUnexpected.
std::u16string_view ForError(ErrorKind kind);

// "<what failed>「<path>」\n<mapped message>": used where the user must learn
// which file could not be written (the history, the settings).
std::u16string FileFailure(std::u16string_view what, const FileStatus& status);

}  // namespace zvk::msg
