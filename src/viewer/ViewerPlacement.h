// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a new viewer window opens: the placement of the last viewer window
// closed ([DispLOG]), or the main window's when none is stored, each opening
// offset a step further down and to the right, five steps and then round
// again; and always inside the screen's area for windows.
#include <string_view>

#include "common/FileStatus.h"
#include "common/Twips.h"

namespace zvk {

class Settings;

// Counts the openings of the run, 1 to 5 and round again; closing a window
// does not change it.
class ViewerCascade {
 public:
  // The step of the next opening: 1 to 5.
  int Next();

 private:
  int count_ = 0;
};

inline constexpr int kCascadeStepAcross = 400;  // twips per step
inline constexpr int kCascadeStepDown = 300;

// The placement from the stored texts (empty = missing) for opening step
// `step` (1..5) on a screen of the given size in twips. A stored edge moves
// by the step and goes to 0 when that leaves it beyond a quarter of the
// screen's width (a third of its height); a stored length is cut to the
// screen. Without a stored edge the window starts from the main window's
// (`main_window`, its outer top left), moved by the step, so that it never
// covers the main window whole: the main window's title bar and left edge
// stay in sight. Without a stored length it is three quarters of the screen.
TwipsRect PlaceViewerWindow(std::u16string_view left, std::u16string_view top,
                            std::u16string_view width, std::u16string_view height, int step,
                            int screen_width, int screen_height, const TwipsRect& main_window);

// What a new viewer window's placement goes by on the desktop, in twips.
struct ViewerDesktop {
  int screen_width = 0;  // the screen of the stored placement's rule
  int screen_height = 0;
  TwipsRect main_window;  // its outer top left, its inner size
  TwipsRect available;    // the screen's area for windows, panels left out
  FrameSize frame;        // a window's frame, as the main window has it
};

// PlaceViewerWindow on the stored [DispLOG] entries, kept inside the
// available area (`placed`); and what the window saves of what the user
// leaves as it was placed (`stored`): the rule's edges, the stored lengths
// uncut (a missing or negative one as the rule has it).
FittedPlacement ReadViewerPlacement(const Settings& settings, int step,
                                    const ViewerDesktop& desktop);
// Stores a closing window's placement; all four entries are written, the
// first failure returned.
FileStatus WriteViewerPlacement(Settings& settings, const TwipsRect& placement);

}  // namespace zvk
