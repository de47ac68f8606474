#pragma once
// The texts of the font and colour dialogs, which serve the history table
// and the viewer alike.
#include <string_view>

namespace zvk::msg {

// Titles of the font and colour dialogs.
inline constexpr std::u16string_view kFontDialogTitle = u"フォント";
inline constexpr std::u16string_view kColorDialogTitle = u"色の設定";

// The font dialog (common/FontChoice.h lists its styles and colours).
inline constexpr std::u16string_view kFontFamilyLabel = u"フォント名(&F):";
inline constexpr std::u16string_view kFontStyleLabel = u"スタイル(&Y):";
inline constexpr std::u16string_view kFontSizeLabel = u"サイズ(&S):";
inline constexpr std::u16string_view kFontEffectsGroup = u"効果";
inline constexpr std::u16string_view kFontStrikeOut = u"取り消し線(&K)";
inline constexpr std::u16string_view kFontUnderline = u"下線(&U)";
inline constexpr std::u16string_view kFontColorLabel = u"色(&C):";
inline constexpr std::u16string_view kFontSampleGroup = u"サンプル";
inline constexpr std::u16string_view kFontSampleText = u"Aaあぁアァ亜宇";
inline constexpr std::u16string_view kFontOk = u"OK";
inline constexpr std::u16string_view kFontCancel = u"キャンセル";
inline constexpr std::u16string_view kFontStyleRegular = u"標準";
inline constexpr std::u16string_view kFontStyleItalic = u"斜体";
inline constexpr std::u16string_view kFontStyleBold = u"太字";
inline constexpr std::u16string_view kFontStyleBoldItalic = u"太字 斜体";
// The sixteen colours of the colour list, and a colour not among them.
inline constexpr std::u16string_view kColorBlack = u"黒";
inline constexpr std::u16string_view kColorMaroon = u"栗色";
inline constexpr std::u16string_view kColorGreen = u"緑";
inline constexpr std::u16string_view kColorOlive = u"オリーブ";
inline constexpr std::u16string_view kColorNavy = u"紺";
inline constexpr std::u16string_view kColorPurple = u"紫";
inline constexpr std::u16string_view kColorTeal = u"緑青";
inline constexpr std::u16string_view kColorGray = u"灰色";
inline constexpr std::u16string_view kColorSilver = u"銀色";
inline constexpr std::u16string_view kColorRed = u"赤";
inline constexpr std::u16string_view kColorLime = u"黄緑";
inline constexpr std::u16string_view kColorYellow = u"黄";
inline constexpr std::u16string_view kColorBlue = u"青";
inline constexpr std::u16string_view kColorFuchsia = u"赤紫";
inline constexpr std::u16string_view kColorAqua = u"水色";
inline constexpr std::u16string_view kColorWhite = u"白";
inline constexpr std::u16string_view kColorCustom = u"カスタム";

}  // namespace zvk::msg
