#pragma once
// Texts of the main program's own windows.
#include <string_view>

namespace zvk::app {

// Splash and version windows.
inline constexpr std::u16string_view kSplashWindowTitle = u"ホロクモ";
inline constexpr std::u16string_view kSplashTitle = u"ホロクモＷｉｎ３２";
inline constexpr std::u16string_view kLastSearchPrefix = u"前回検索日 ： ";
inline constexpr std::u16string_view kVersionText = u"ホロクモ  Ｗｉｎ９５　Ｖ2．6";
inline constexpr std::u16string_view kCredit = u"Copyright (C) the ZOVEKA developers";

// Status bar panels: the label, then the count as NumberText.
inline constexpr std::u16string_view kLogCountLabel = u"ログファイル：";
inline constexpr std::u16string_view kUnscannedCountLabel = u"未検索ログファイル：";

}  // namespace zvk::app
