// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's resize rule. Everything is in twips; the window turns
// pixels into twips, asks for the rectangles and places its controls.
#include <optional>

#include "common/Twips.h"

namespace zvk {

inline constexpr int kMainMargin = 240;
inline constexpr int kMainMinWidth = 5000;
inline constexpr int kMainMinHeight = 4080;

struct TwipsSize {
  int width = 0;
  int height = 0;
  bool operator==(const TwipsSize&) const = default;
};

// The window's size when it is too small: both dimensions become the
// minimum, whichever was below. Nothing when the size is acceptable.
std::optional<TwipsSize> MinimumSizeCorrection(int width, int height);

struct MainLayoutInput {
  int inner_width = 0;  // client area, below the menu bar
  int inner_height = 0;
  int toolbar_height = 0;
  int edit_label_width = 0;  // the caption before the edit box
  int edit_label_height = 0;
  int edit_box_height = 0;       // the box that edits the current cell
  int search_panels_height = 0;  // the frame of the two panels at the bottom
  int status_height = 0;
  int target_file_panel_left = 0;  // the designated log's panel, inside that frame
  int search_dir_panel_left = 0;   // the search directory's panel, inside that frame
};

struct MainLayoutRects {
  TwipsRect toolbar;
  TwipsRect edit_label;
  TwipsRect edit_box;
  TwipsRect grid;
  TwipsRect search_panels;
  TwipsRect status_bar;
  int target_file_panel_width = 0;
  int search_dir_panel_width = 0;
};

// Widths and heights that would come out negative are 0.
MainLayoutRects LayoutMainWindow(const MainLayoutInput& in);

// While a search run shows its progress frame: the panels' frame
// is narrowed by the progress frame's width, the progress frame stands 50 to
// its right on the same bottom line, and the panels follow their frame. When
// the run ends, LayoutMainWindow's frame and panel widths apply again.
struct ProgressFrameLayout {
  TwipsRect search_panels;
  TwipsRect progress_frame;
  int target_file_panel_width = 0;
  int search_dir_panel_width = 0;
  bool operator==(const ProgressFrameLayout&) const = default;
};
ProgressFrameLayout LayoutProgressFrame(const MainLayoutInput& in, TwipsSize progress_frame_size);

}  // namespace zvk
