/*
 * Checks the main window's layout arithmetic without opening a window: sizes go in, rectangles in
 * twips come out. Most tests start from the same typical input and change one or two sizes, so an
 * expected number can be worked out from that input. They cover the plain resize rule, the variant
 * that makes room for a progress frame, and the correction of a window that is too small. Widths
 * and heights stop at zero, while positions are allowed to go negative.
 */
#include "program/MainLayout.h"

#include <gtest/gtest.h>

#include <ostream>

namespace zvk {
namespace {

MainLayoutInput TypicalInput() {
  MainLayoutInput in;
  in.inner_width = 9000;
  in.inner_height = 6000;
  in.toolbar_height = 420;
  in.label1_width = 450;
  in.label1_height = 240;
  in.text1_height = 300;
  in.frame1_height = 840;
  in.status_height = 300;
  in.panel1_left = 2100;
  in.panel2_left = 1800;
  return in;
}

TEST(MainLayout, PlacesEveryControlByTheResizeRule) {
  const MainLayoutRects r = LayoutMainWindow(TypicalInput());
  EXPECT_EQ(r.toolbar, (TwipsRect{0, 0, 9000, 420}));
  EXPECT_EQ(r.label1, (TwipsRect{240, 440, 450, 240}));
  // 710 is label1's left 240 plus its width 450 plus a gap of 20; the width is 9000 - 480 - 450.
  EXPECT_EQ(r.text1, (TwipsRect{710, 440, 8070, 300}));
  // 6000 - 440 - 300 - 840 - 300 - 150
  EXPECT_EQ(r.grid, (TwipsRect{240, 790, 8520, 3970}));
  EXPECT_EQ(r.frame1, (TwipsRect{240, 4810, 8520, 840}));
  EXPECT_EQ(r.status_bar, (TwipsRect{0, 5700, 9000, 300}));
  // Each panel's width runs from its own left edge to 50 short of the frame's width, here 8520 =
  // 9000 - 480.
  EXPECT_EQ(r.panel1_width, 8520 - 2100 - 50);
  EXPECT_EQ(r.panel2_width, 8520 - 1800 - 50);
}

// An inner width of 300 is less than the 480 taken off for the margins, and 900 is less than the
// heights around the grid. The frame's top still comes out as -290.
TEST(MainLayout, SizesThatWouldBeNegativeAreZero) {
  MainLayoutInput in = TypicalInput();
  in.inner_width = 300;
  in.inner_height = 900;
  const MainLayoutRects r = LayoutMainWindow(in);
  EXPECT_EQ(r.text1.width, 0);
  EXPECT_EQ(r.grid.width, 0);
  EXPECT_EQ(r.grid.height, 0);
  EXPECT_EQ(r.frame1.width, 0);
  EXPECT_EQ(r.panel1_width, 0);
  // Positions still follow the rule.
  EXPECT_EQ(r.frame1.top, 900 - 300 - 840 - 50);
}

TEST(ProgressFrameLayout, NarrowsThePanelsFrameAndPlacesTheProgressFrameToItsRight) {
  const MainLayoutInput in = TypicalInput();
  // The pair is the progress frame's width and height. The width comes off frame1, the height
  // decides the progress frame's top.
  const ProgressFrameLayout p = LayoutProgressFrame(in, {2640, 840});
  // 9000 - 480 - 2640
  EXPECT_EQ(p.frame1, (TwipsRect{240, 4810, 5880, 840}));
  // 240 + 5880 + 50; 6000 - 300 - 840 - 50
  EXPECT_EQ(p.frame2, (TwipsRect{6170, 4810, 2640, 840}));
  EXPECT_EQ(p.panel1_width, 5880 - 2100 - 50);
  EXPECT_EQ(p.panel2_width, 5880 - 1800 - 50);

  // The closing steps are the resize rule's frame and panels.
  const MainLayoutRects r = LayoutMainWindow(in);
  // 8520 - 5880 = 2640: without the progress frame, frame1 gets back exactly that frame's width.
  EXPECT_EQ(r.frame1.width - p.frame1.width, 2640);
  EXPECT_EQ(r.frame1.top, p.frame1.top);
}

TEST(ProgressFrameLayout, BottomsLineUpByEachFramesOwnHeight) {
  MainLayoutInput in = TypicalInput();
  in.frame1_height = 1000;
  const ProgressFrameLayout p = LayoutProgressFrame(in, {2640, 700});
  // The frames differ in height, so their tops differ, 4650 and 4950, and both end at 5650.
  EXPECT_EQ(p.frame1.top + p.frame1.height, 6000 - 300 - 50);
  EXPECT_EQ(p.frame2.top + p.frame2.height, 6000 - 300 - 50);
}

TEST(ProgressFrameLayout, NarrowWindowGivesNoNegativeWidths) {
  MainLayoutInput in = TypicalInput();
  in.inner_width = 2000;
  // 2000 - 480 - 2640 is negative, so frame1 shrinks to zero width. The progress frame's left is
  // reckoned from that zero, not from the negative value.
  const ProgressFrameLayout p = LayoutProgressFrame(in, {2640, 840});
  EXPECT_EQ(p.frame1.width, 0);
  EXPECT_EQ(p.panel1_width, 0);
  EXPECT_EQ(p.panel2_width, 0);
  EXPECT_EQ(p.frame2.left, 240 + 50);
}

struct SizeCase {
  int width;
  int height;
  bool corrected;
};

// GoogleTest finds this by its name and argument type and prints a failing case as, say,
// 4999x9000.
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class MinimumSize : public testing::TestWithParam<SizeCase> {};

TEST_P(MinimumSize, BothDimensionsBecomeTheMinimumWhicheverWasTooSmall) {
  const SizeCase c = GetParam();
  const auto fix = MinimumSizeCorrection(c.width, c.height);
  if (c.corrected) {
    ASSERT_TRUE(fix.has_value());
    // The size that was large enough is replaced too: 9000x4079 becomes 5000x4080, so the width
    // shrinks.
    EXPECT_EQ(*fix, (TwipsSize{5000, 4080}));
  } else {
    EXPECT_FALSE(fix.has_value());
  }
}

// 4999 and 4079 are one below the minimum; exactly 5000x4080 needs no correction.
INSTANTIATE_TEST_SUITE_P(Sizes, MinimumSize,
                         testing::Values(SizeCase{4999, 9000, true},  // only the width
                                         SizeCase{9000, 4079, true},  // only the height
                                         SizeCase{3000, 2000, true}, SizeCase{5000, 4080, false},
                                         SizeCase{12000, 9000, false}));

}  // namespace
}  // namespace zvk
