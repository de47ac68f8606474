// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts every program shares: message-box titles and the messages of
// failed file operations. Each subsystem keeps the rest of its texts in its
// own catalogue (history/HistoryTexts.h, scan/ScanTexts.h,
// program/ProgramTexts.h, cli/CliTexts.h); no text is defined twice.
#include <string>
#include <string_view>

#include "common/Translation.h"

#include "common/FileStatus.h"

namespace zvk::msg {

// Titles in use.
inline constexpr Text kTitleCaution = ZVK_TEXT("CommonTexts", "注意");
inline constexpr Text kTitleCautionSpaced = ZVK_TEXT("CommonTexts", "注 意");
inline constexpr Text kTitleConfirmSpaced = ZVK_TEXT("CommonTexts", "確 認");
inline constexpr Text kTitleConfirm = ZVK_TEXT("CommonTexts", "確認");
inline constexpr Text kTitleError = ZVK_TEXT("CommonTexts", "エラー");
inline constexpr Text kTitleMessage = ZVK_TEXT("CommonTexts", "メッセージ");
inline constexpr Text kTitleSearchDone = ZVK_TEXT("CommonTexts", "検索終了");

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
inline constexpr Text kAnswerOverwrite = ZVK_TEXT("CommonTexts", "上書き");
inline constexpr Text kAnswerSkip = ZVK_TEXT("CommonTexts", "スキップ");
inline constexpr Text kAnswerOverwriteAll = ZVK_TEXT("CommonTexts", "すべて上書き");
inline constexpr Text kAnswerCancel = ZVK_TEXT("CommonTexts", "中止");

// The shared error-to-message mapping.
inline constexpr Text kFileNotFound =
    ZVK_TEXT("CommonTexts", "指定されたファイルが見つかりません。");
inline constexpr Text kDeviceIo = ZVK_TEXT("CommonTexts", "デバイスＩ／Ｏエラーです。");
inline constexpr Text kCheckDisk = ZVK_TEXT("CommonTexts", "ディスクを確認して下さい。");
inline constexpr Text kFileInUse =
    ZVK_TEXT("CommonTexts", "このファイルは使用中です.ファイルを覗いていませんか？");
// Beyond the four shared texts: a character that Shift-JIS cannot hold.
inline constexpr Text kUnencodable =
    ZVK_TEXT("CommonTexts", "Shift-JIS で表せない文字が含まれているため書き込めません。");
inline constexpr Text kUnexpected = ZVK_TEXT("CommonTexts", "予期されないエラーが発生しました。");
// A directory, a device or a FIFO where a file is to be read or packed.
inline constexpr Text kNotRegularFile = ZVK_TEXT("CommonTexts", "通常のファイルではありません。");

// Our own texts: the settings file could not be written or read.
inline constexpr Text kSettingsNotWritten =
    ZVK_TEXT("CommonTexts", "設定ファイルに書き込めませんでした。");
inline constexpr Text kSettingsNotRead =
    ZVK_TEXT("CommonTexts", "設定ファイルを読み込めませんでした。");

// Our own texts: the single-instance lock could not be tried.
inline constexpr Text kInstanceLockFailed =
    ZVK_TEXT("CommonTexts", "二重起動を防ぐロックファイルを開けませんでした。");
inline constexpr Text kInstanceLockUnsafe = ZVK_TEXT(
    "CommonTexts", "二重起動を防ぐロックファイルの場所が、自分だけのものではないため使えません。");

// The message for a failed file operation, by kind. kOther gives kUnexpected.
std::u16string_view ForError(ErrorKind kind);

// "<what failed>「<path>」\n<mapped message>": used where the user must learn
// which file could not be written (the history, the settings).
inline constexpr Text kFileFailure = ZVK_TEXT("CommonTexts", "%1「%2」\n%3");
std::u16string FileFailure(std::u16string_view what, const FileStatus& status);

}  // namespace zvk::msg
