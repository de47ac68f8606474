// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Twips and colour numbers on the running desktop: the primary screen's
// logical DPI and the application's palette.
#include <QColor>
#include <QPalette>
#include <QRect>
#include <cstdint>

#include "common/Twips.h"

namespace zvk {

double ScreenDpi();
int ToTwips(int pixels);
int ToPixels(int twips);
int ToPixelsAtLeast(int twips);
QRect ToPixels(const TwipsRect& rect);
TwipsRect ToTwips(const QRect& rect);
// The primary screen's size in twips.
int ScreenWidthTwips();
int ScreenHeightTwips();

// A colour number as a colour; system colours come from `palette`.
QColor ColorFromNumber(std::int64_t number, const QPalette& palette);
std::int64_t NumberFromColor(const QColor& color);

}  // namespace zvk
