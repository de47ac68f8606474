#pragma once
// Texts of zvk's own (its usage and error lines are English for scripts;
// the messages of the shared code come from the subsystems' catalogues).
#include <string_view>

namespace zvk::msg {

// zvk scan while ZOVEKA runs.
inline constexpr std::string_view kZovekaRunning =
    "ZOVEKA が動いています。履歴を上書きされないよう、ZOVEKA を終了してから実行して下さい。";

}  // namespace zvk::msg
