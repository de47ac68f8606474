// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts of zvk's own (its usage and error lines are English for scripts;
// the messages of the shared code come from the subsystems' catalogues).
#include <string_view>

#include "common/Translation.h"

namespace zvk::msg {

// Why a file could not be read, where the shared message would mislead.
inline constexpr Text kNotDirectoryOnPath =
    ZVK_TEXT("CliTexts", "パスの途中にディレクトリでないものがあります。");
inline constexpr Text kTooManyLinks =
    ZVK_TEXT("CliTexts", "シンボリックリンクが循環しているか、多すぎます。");
inline constexpr Text kPathTooLong = ZVK_TEXT("CliTexts", "パスが長すぎます。");
inline constexpr Text kIsDirectory = ZVK_TEXT("CliTexts", "ファイルではなくディレクトリです。");
inline constexpr Text kTooLargeForMemory =
    ZVK_TEXT("CliTexts", "ファイルが大きすぎて、メモリに読み込めません。");
// Memory ran out elsewhere than in reading a file.
inline constexpr Text kOutOfMemory = ZVK_TEXT("CliTexts", "メモリが足りません。");

// zvk scan while ZOVEKA runs.
inline constexpr std::string_view kZovekaRunning =
    "ZOVEKA が動いています。履歴を上書きされないよう、ZOVEKA を終了してから実行して下さい。";

}  // namespace zvk::msg
