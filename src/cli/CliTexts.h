#pragma once
// Texts of zvk's own (its usage and error lines are English for scripts;
// the messages of the shared code come from the subsystems' catalogues).
#include <string_view>

namespace zvk::msg {

// Why a file could not be read, where the shared message would mislead.
inline constexpr std::u16string_view kNotDirectoryOnPath =
    u"パスの途中にディレクトリでないものがあります。";
inline constexpr std::u16string_view kTooManyLinks =
    u"シンボリックリンクが循環しているか、多すぎます。";
inline constexpr std::u16string_view kPathTooLong = u"パスが長すぎます。";
inline constexpr std::u16string_view kIsDirectory = u"ファイルではなくディレクトリです。";
inline constexpr std::u16string_view kTooLargeForMemory =
    u"ファイルが大きすぎて、メモリに読み込めません。";
// Memory ran out elsewhere than in reading a file.
inline constexpr std::u16string_view kOutOfMemory = u"メモリが足りません。";

// zvk scan while ZOVEKA runs.
inline constexpr std::string_view kZovekaRunning =
    "ZOVEKA が動いています。履歴を上書きされないよう、ZOVEKA を終了してから実行して下さい。";

}  // namespace zvk::msg
