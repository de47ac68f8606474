// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/MainLayout.h"

#include <gtest/gtest.h>

#include <ostream>

namespace zvk {
namespace {

// Checks the arithmetic of the main window's layout in twips: where each control goes for an inner
// size, how the search panels give up width to the progress frame, and which window sizes are
// corrected. The layout tests start from this one 9000 by 6000 input and change a field or two, so
// their expected numbers all depend on these values.
MainLayoutInput TypicalInput() {
  MainLayoutInput in;
  in.inner_width = 9000;
  in.inner_height = 6000;
  in.toolbar_height = 420;
  in.edit_label_width = 450;
  in.edit_label_height = 240;
  in.edit_box_height = 300;
  in.search_panels_height = 840;
  in.status_height = 300;
  in.target_file_panel_left = 2100;
  in.search_dir_panel_left = 1800;
  return in;
}

// The common width is 9000 - 2 * 240 = 8520. The grid starts at 440 + 300 + 50 = 790, and the
// panels end 50 above the status bar: 4810 + 840 + 50 = 5700.
TEST(MainLayout, PlacesEveryControlByTheResizeRule) {
  const MainLayoutRects r = LayoutMainWindow(TypicalInput());
  EXPECT_EQ(r.toolbar, (TwipsRect{0, 0, 9000, 420}));
  EXPECT_EQ(r.edit_label, (TwipsRect{240, 440, 450, 240}));
  EXPECT_EQ(r.edit_box, (TwipsRect{710, 440, 8070, 300}));
  // 6000 - 440 - 300 - 840 - 300 - 150
  EXPECT_EQ(r.grid, (TwipsRect{240, 790, 8520, 3970}));
  EXPECT_EQ(r.search_panels, (TwipsRect{240, 4810, 8520, 840}));
  EXPECT_EQ(r.status_bar, (TwipsRect{0, 5700, 9000, 300}));
  EXPECT_EQ(r.target_file_panel_width, 8520 - 2100 - 50);
  EXPECT_EQ(r.search_dir_panel_width, 8520 - 1800 - 50);
}

TEST(MainLayout, SizesThatWouldBeNegativeAreZero) {
  MainLayoutInput in = TypicalInput();
  in.inner_width = 300;
  in.inner_height = 900;
  const MainLayoutRects r = LayoutMainWindow(in);
  // Only sizes stop at zero: 300 - 480 gives width 0, while the panels' top comes out as -290 and
  // is kept.
  EXPECT_EQ(r.edit_box.width, 0);
  EXPECT_EQ(r.grid.width, 0);
  EXPECT_EQ(r.grid.height, 0);
  EXPECT_EQ(r.search_panels.width, 0);
  EXPECT_EQ(r.target_file_panel_width, 0);
  // Positions still follow the rule.
  EXPECT_EQ(r.search_panels.top, 900 - 300 - 840 - 50);
}

TEST(ProgressFrameLayout, NarrowsThePanelsFrameAndPlacesTheProgressFrameToItsRight) {
  const MainLayoutInput in = TypicalInput();
  const ProgressFrameLayout p = LayoutProgressFrame(in, {2640, 840});
  // 9000 - 480 - 2640
  EXPECT_EQ(p.search_panels, (TwipsRect{240, 4810, 5880, 840}));
  // 240 + 5880 + 50; 6000 - 300 - 840 - 50
  EXPECT_EQ(p.progress_frame, (TwipsRect{6170, 4810, 2640, 840}));
  EXPECT_EQ(p.target_file_panel_width, 5880 - 2100 - 50);
  EXPECT_EQ(p.search_dir_panel_width, 5880 - 1800 - 50);

  // The closing steps are the resize rule's frame and panels.
  const MainLayoutRects r = LayoutMainWindow(in);
  // 8520 - 5880: the panels give up exactly the progress frame's width, so the resize rule
  // restores them.
  EXPECT_EQ(r.search_panels.width - p.search_panels.width, 2640);
  EXPECT_EQ(r.search_panels.top, p.search_panels.top);
}

// Frames 1000 and 700 high both end at 5650, so their tops differ: 4650 and 4950.
TEST(ProgressFrameLayout, BottomsLineUpByEachFramesOwnHeight) {
  MainLayoutInput in = TypicalInput();
  in.search_panels_height = 1000;
  const ProgressFrameLayout p = LayoutProgressFrame(in, {2640, 700});
  EXPECT_EQ(p.search_panels.top + p.search_panels.height, 6000 - 300 - 50);
  EXPECT_EQ(p.progress_frame.top + p.progress_frame.height, 6000 - 300 - 50);
}

TEST(ProgressFrameLayout, NarrowWindowGivesNoNegativeWidths) {
  MainLayoutInput in = TypicalInput();
  in.inner_width = 2000;
  const ProgressFrameLayout p = LayoutProgressFrame(in, {2640, 840});
  EXPECT_EQ(p.search_panels.width, 0);
  EXPECT_EQ(p.target_file_panel_width, 0);
  EXPECT_EQ(p.search_dir_panel_width, 0);
  // 2000 - 480 - 2640 is negative, so the panels take no width and the progress frame starts 50
  // past their left edge.
  EXPECT_EQ(p.progress_frame.left, 240 + 50);
}

struct SizeCase {
  int width;
  int height;
  bool corrected;
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class MinimumSize : public testing::TestWithParam<SizeCase> {};

TEST_P(MinimumSize, BothDimensionsBecomeTheMinimumWhicheverWasTooSmall) {
  const SizeCase c = GetParam();
  const auto fix = MinimumSizeCorrection(c.width, c.height);
  if (c.corrected) {
    ASSERT_TRUE(fix.has_value());
    // Both values are replaced together: 4999 by 9000 becomes 5000 by 4080, so the height shrinks
    // though it was large enough. Exactly 5000 by 4080 needs no correction.
    EXPECT_EQ(*fix, (TwipsSize{5000, 4080}));
  } else {
    EXPECT_FALSE(fix.has_value());
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, MinimumSize,
                         testing::Values(SizeCase{4999, 9000, true},  // only the width
                                         SizeCase{9000, 4079, true},  // only the height
                                         SizeCase{3000, 2000, true}, SizeCase{5000, 4080, false},
                                         SizeCase{12000, 9000, false}));

}  // namespace
}  // namespace zvk
