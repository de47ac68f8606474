// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/MainLayout.h"

#include <algorithm>

namespace zvk {

// Turns the window's inner size and the controls' own sizes into rectangles by plain arithmetic,
// keeping no state. The toolbar and edit row are placed from the top, the status bar and search
// panels from the bottom, and the grid takes the height left between. LayoutProgressFrame repeats
// the bottom arithmetic of LayoutMainWindow, so a changed gap must change in both.
std::optional<TwipsSize> MinimumSizeCorrection(int width, int height) {
  if (width < kMainMinWidth || height < kMainMinHeight) {
    return TwipsSize{kMainMinWidth, kMainMinHeight};
  }
  return std::nullopt;
}

MainLayoutRects LayoutMainWindow(const MainLayoutInput& in) {
  constexpr int m = kMainMargin;
  auto size = [](int v) { return std::max(v, 0); };
  MainLayoutRects out;

  // Toolbar and status bar hold on to the top and bottom edges.
  out.toolbar = {0, 0, size(in.inner_width), in.toolbar_height};
  out.status_bar = {0, in.inner_height - in.status_height, size(in.inner_width), in.status_height};
  const int toolbar_bottom = out.toolbar.top + out.toolbar.height;

  out.edit_label = {m, toolbar_bottom + 20, in.edit_label_width, in.edit_label_height};
  // With inner_width 5000 and a label 600 wide, the box starts at 860, is 3920 wide and ends at
  // 4780.
  out.edit_box = {out.edit_label.left + out.edit_label.width + 20, toolbar_bottom + 20,
                  size(in.inner_width - in.edit_label_width - 480), in.edit_box_height};
  // The 150 is three gaps of 50: above the grid, between it and the search panels, and below the
  // panels.
  out.grid = {m, out.edit_box.top + out.edit_box.height + 50, size(in.inner_width - 2 * m),
              size(in.inner_height - out.edit_box.top - out.edit_box.height -
                   in.search_panels_height - in.status_height - 150)};
  out.search_panels = {m, in.inner_height - in.status_height - in.search_panels_height - 50,
                       size(in.inner_width - 2 * m), in.search_panels_height};
  // The panel's left counts from the frame's left, so its width comes from the frame's.
  out.target_file_panel_width = size(out.search_panels.width - in.target_file_panel_left - 50);
  out.search_dir_panel_width = size(out.search_panels.width - in.search_dir_panel_left - 50);
  return out;
}

ProgressFrameLayout LayoutProgressFrame(const MainLayoutInput& in, TwipsSize progress_frame_size) {
  constexpr int m = kMainMargin;
  auto size = [](int v) { return std::max(v, 0); };
  ProgressFrameLayout out;
  // With inner_width 10000 and a progress frame 3000 wide, the panels span 240 to 6760 and the
  // progress frame 6810 to 9810.
  out.search_panels = {m, in.inner_height - in.status_height - in.search_panels_height - 50,
                       size(in.inner_width - 2 * m - progress_frame_size.width),
                       in.search_panels_height};
  out.progress_frame = {out.search_panels.left + out.search_panels.width + 50,
                        in.inner_height - in.status_height - progress_frame_size.height - 50,
                        progress_frame_size.width, progress_frame_size.height};
  out.target_file_panel_width = size(out.search_panels.width - in.target_file_panel_left - 50);
  out.search_dir_panel_width = size(out.search_panels.width - in.search_dir_panel_left - 50);
  return out;
}

}  // namespace zvk
