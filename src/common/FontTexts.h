// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the font and colour dialogs, which serve the history table
// and the viewer alike.
#include <string_view>

#include "common/Translation.h"

namespace zvk::msg {

// Titles of the font and colour dialogs.
inline constexpr Text kFontDialogTitle = ZVK_TEXT("FontTexts", "フォント");
inline constexpr Text kColorDialogTitle = ZVK_TEXT("FontTexts", "色の設定");

// The font dialog (common/FontChoice.h lists its styles and colours).
inline constexpr Text kFontFamilyLabel = ZVK_TEXT("FontTexts", "フォント名(&F):");
inline constexpr Text kFontStyleLabel = ZVK_TEXT("FontTexts", "スタイル(&Y):");
inline constexpr Text kFontSizeLabel = ZVK_TEXT("FontTexts", "サイズ(&S):");
inline constexpr Text kFontEffectsGroup = ZVK_TEXT("FontTexts", "効果");
inline constexpr Text kFontStrikeOut = ZVK_TEXT("FontTexts", "取り消し線(&K)");
inline constexpr Text kFontUnderline = ZVK_TEXT("FontTexts", "下線(&U)");
inline constexpr Text kFontColorLabel = ZVK_TEXT("FontTexts", "色(&C):");
inline constexpr Text kFontSampleGroup = ZVK_TEXT("FontTexts", "サンプル");
inline constexpr Text kFontSampleText = ZVK_TEXT("FontTexts", "Aaあぁアァ亜宇");
inline constexpr Text kFontOk = ZVK_TEXT("FontTexts", "OK");
inline constexpr Text kFontCancel = ZVK_TEXT("FontTexts", "キャンセル");
inline constexpr Text kFontStyleRegular = ZVK_TEXT("FontTexts", "標準");
inline constexpr Text kFontStyleItalic = ZVK_TEXT("FontTexts", "斜体");
inline constexpr Text kFontStyleBold = ZVK_TEXT("FontTexts", "太字");
inline constexpr Text kFontStyleBoldItalic = ZVK_TEXT("FontTexts", "太字 斜体");
// The sixteen colours of the colour list, and a colour not among them.
inline constexpr Text kColorBlack = ZVK_TEXT("FontTexts", "黒");
inline constexpr Text kColorMaroon = ZVK_TEXT("FontTexts", "栗色");
inline constexpr Text kColorGreen = ZVK_TEXT("FontTexts", "緑");
inline constexpr Text kColorOlive = ZVK_TEXT("FontTexts", "オリーブ");
inline constexpr Text kColorNavy = ZVK_TEXT("FontTexts", "紺");
inline constexpr Text kColorPurple = ZVK_TEXT("FontTexts", "紫");
inline constexpr Text kColorTeal = ZVK_TEXT("FontTexts", "緑青");
inline constexpr Text kColorGray = ZVK_TEXT("FontTexts", "灰色");
inline constexpr Text kColorSilver = ZVK_TEXT("FontTexts", "銀色");
inline constexpr Text kColorRed = ZVK_TEXT("FontTexts", "赤");
inline constexpr Text kColorLime = ZVK_TEXT("FontTexts", "黄緑");
inline constexpr Text kColorYellow = ZVK_TEXT("FontTexts", "黄");
inline constexpr Text kColorBlue = ZVK_TEXT("FontTexts", "青");
inline constexpr Text kColorFuchsia = ZVK_TEXT("FontTexts", "赤紫");
inline constexpr Text kColorAqua = ZVK_TEXT("FontTexts", "水色");
inline constexpr Text kColorWhite = ZVK_TEXT("FontTexts", "白");
inline constexpr Text kColorCustom = ZVK_TEXT("FontTexts", "カスタム");

}  // namespace zvk::msg
