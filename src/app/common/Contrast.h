// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text that can be read on its background whatever the desktop's palette.
// Where the design fixes a colour (the windows' grey, a colour the user
// stored), the colour that goes with it is fixed too when the palette's
// own would stand below 4.5:1 against it (WCAG's ratio for text); where
// nothing is fixed the palette is followed whole.
#include <QColor>
#include <QPalette>
#include <cstdint>
#include <optional>

namespace zvk {

inline constexpr double kReadableContrast = 4.5;

// WCAG 2 contrast ratio of two colours, 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// `preferred` when it stands out from `fixed` enough, else black or white,
// whichever stands out more.
QColor ReadableAgainst(const QColor& fixed, const QColor& preferred);

struct TextColours {
  QColor text;
  QColor background;
};

// The colours of a text and its background stored as colour numbers (a
// system colour number follows `palette`'s Text and Base; no background
// number is the palette's Base).
TextColours StoredTextColours(std::int64_t text, std::optional<std::int64_t> background,
                              const QPalette& palette);

// `palette` with the design's light grey as the window and button colour,
// and the text, shades and disabled text that go with it.
QPalette GreyWindowPalette(QPalette palette);

}  // namespace zvk
