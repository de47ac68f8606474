// SPDX-License-Identifier: GPL-3.0-or-later
// Twips and colour numbers.
#include <gtest/gtest.h>

#include <ostream>

#include "common/ColorNumber.h"
#include "common/Twips.h"

namespace zvk {
namespace {

struct TwipsCase {
  double dpi;
  int pixels;
  int twips;
};

void PrintTo(const TwipsCase& c, std::ostream* os) { *os << c.dpi << "dpi"; }

class TwipsConversion : public testing::TestWithParam<TwipsCase> {};

TEST_P(TwipsConversion, BothWays) {
  const TwipsCase c = GetParam();
  EXPECT_EQ(PixelsToTwips(c.pixels, c.dpi), c.twips);
  EXPECT_EQ(TwipsToPixels(c.twips, c.dpi), c.pixels);
}

INSTANTIATE_TEST_SUITE_P(Dpis, TwipsConversion,
                         testing::Values(TwipsCase{96, 10, 150}, TwipsCase{120, 10, 120},
                                         TwipsCase{144, 50, 500}, TwipsCase{72, 3, 60}));

TEST(Twips, RoundsToTheNearestPixel) {
  EXPECT_EQ(TwipsToPixels(5000, 96), 333);
  EXPECT_EQ(TwipsToPixels(1000, 96), 67);
}

TEST(Twips, AMinimumInPixelsNeverReadsBackBelowItself) {
  for (double dpi : {96.0, 120.0, 144.0, 110.0}) {
    for (int twips : {5000, 4080, 240, 1}) {
      const int pixels = TwipsToPixelsAtLeast(twips, dpi);
      EXPECT_GE(PixelsToTwips(pixels, dpi), twips) << dpi << " " << twips;
      EXPECT_LT(PixelsToTwips(pixels - 1, dpi), twips) << dpi << " " << twips;
    }
  }
  EXPECT_EQ(TwipsToPixelsAtLeast(5000, 96), 334);
  EXPECT_EQ(TwipsToPixelsAtLeast(4080, 96), 272);
}

TEST(ColorNumber, RedPlus256GreenPlus65536Blue) {
  EXPECT_EQ(ColorNumber({192, 192, 192}), 12632256);
  EXPECT_EQ(ColorNumber({255, 0, 0}), 255);
  EXPECT_EQ(ColorNumber({0, 0, 255}), 16711680);
  EXPECT_EQ(ColorNumber({0, 0, 0}), 0);
}

TEST(ColorNumber, DecodesWhatItEncodes) {
  for (Rgb rgb : {Rgb{0, 0, 0}, Rgb{255, 255, 255}, Rgb{1, 2, 3}, Rgb{128, 0, 128}}) {
    const ColorValue value = DecodeColorNumber(ColorNumber(rgb));
    EXPECT_FALSE(value.is_system);
    EXPECT_EQ(value.rgb, rgb);
  }
}

TEST(ColorNumber, NegativeNumbersAreSystemColours) {
  // 0x80000005 (window) and 0x80000008 (window text) as stored numbers.
  const ColorValue window = DecodeColorNumber(-2147483643);
  EXPECT_TRUE(window.is_system);
  EXPECT_EQ(window.system, SystemColor::kWindow);
  const ColorValue text = DecodeColorNumber(-2147483640);
  EXPECT_TRUE(text.is_system);
  EXPECT_EQ(text.system, SystemColor::kText);
  EXPECT_EQ(DecodeColorNumber(-2147483633).system, SystemColor::kWindow);  // button face
  EXPECT_EQ(DecodeColorNumber(-2147483630).system, SystemColor::kText);    // button text
}

// What is saved of a placement fitted to the screen: each edge and length
// the user left as placed keeps its stored value; what the user changed is
// saved as it is now.
TEST(FittedPlacement, KeepsTheStoredValuesTheUserLeft) {
  const FittedPlacement fitted{{30000, 20000, 19200, 15360}, {0, 0, 9600, 7200}};
  struct Case {
    const char* what;
    TwipsRect now;
    TwipsRect kept;
  };
  const Case cases[] = {
      {"left as placed", {0, 0, 9600, 7200}, {30000, 20000, 19200, 15360}},
      {"moved", {1500, 300, 9600, 7200}, {1500, 300, 19200, 15360}},
      {"made smaller", {0, 0, 6000, 4500}, {30000, 20000, 6000, 4500}},
      {"moved and resized", {15, 15, 9000, 7000}, {15, 15, 9000, 7000}},
  };
  for (const Case& c : cases) EXPECT_EQ(PlacementToKeep(fitted, c.now), c.kept) << c.what;
  // A placement that fitted as stored saves what the window is.
  const FittedPlacement unfitted{{15, 15, 9000, 7000}, {15, 15, 9000, 7000}};
  EXPECT_EQ(PlacementToKeep(unfitted, {45, 15, 9000, 6000}), (TwipsRect{45, 15, 9000, 6000}));
}

}  // namespace
}  // namespace zvk
