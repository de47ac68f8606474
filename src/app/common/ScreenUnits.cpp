// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/common/ScreenUnits.h"

#include <QGuiApplication>
#include <QScreen>

#include "common/ColorNumber.h"
#include "common/Twips.h"

namespace zvk {

// Converts pixels to twips and back at the primary screen's logical DPI, and colour numbers to Qt
// colours and back. The DPI is read anew for each conversion, so nothing here goes stale when the
// screen changes; 96 is used when there is no screen.
double ScreenDpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->logicalDotsPerInch() : 96.0;
}

int ToTwips(int pixels) { return PixelsToTwips(pixels, ScreenDpi()); }

int ToPixels(int twips) { return TwipsToPixels(twips, ScreenDpi()); }

int ToPixelsAtLeast(int twips) { return TwipsToPixelsAtLeast(twips, ScreenDpi()); }

QRect ToPixels(const TwipsRect& rect) {
  // Position and size are converted separately; the right and bottom edges follow from their sum.
  return {ToPixels(rect.left), ToPixels(rect.top), ToPixels(rect.width), ToPixels(rect.height)};
}

TwipsRect ToTwips(const QRect& rect) {
  return {ToTwips(rect.x()), ToTwips(rect.y()), ToTwips(rect.width()), ToTwips(rect.height())};
}

int ScreenWidthTwips() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // No screen counts as a width of zero pixels.
  return ToTwips(screen ? screen->geometry().width() : 0);
}

int ScreenHeightTwips() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return ToTwips(screen ? screen->geometry().height() : 0);
}

QColor ColorFromNumber(std::int64_t number, const QPalette& palette) {
  const ColorValue value = DecodeColorNumber(number);
  if (value.is_system) {
    // kText takes the palette's text colour; any other system colour takes its base colour.
    return palette.color(value.system == SystemColor::kText ? QPalette::Text : QPalette::Base);
  }
  return {value.rgb.red, value.rgb.green, value.rgb.blue};
}

std::int64_t NumberFromColor(const QColor& color) {
  // Only red, green and blue go in: alpha is lost, and so is whether the colour came from the
  // palette.
  return ColorNumber({color.red(), color.green(), color.blue()});
}

}  // namespace zvk
