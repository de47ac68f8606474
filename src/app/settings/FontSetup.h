// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows name the Japanese fonts of the desktop they were drawn for
// ("ＭＳ Ｐゴシック", "ＭＳ Ｐ明朝"); those names stay in the code and in the
// settings and are mapped to installed fonts here.

namespace zvk {

// Registers the font substitutions and makes "ＭＳ Ｐゴシック" 9 points the
// application's font. Call once a QApplication exists.
void SetUpJapaneseFonts();

}  // namespace zvk
