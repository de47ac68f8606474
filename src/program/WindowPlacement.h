// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the main window opens: the stored [File] Left, Top, Width and Height
// against the screen.
#include <string_view>

#include "common/FileStatus.h"
#include "common/Twips.h"

namespace zvk {

class Settings;

// Placement of the main window from the stored [File] Left, Top, Width and
// Height texts (empty = missing) on a screen of the given size in twips.
TwipsRect PlaceMainWindow(std::u16string_view left, std::u16string_view top,
                          std::u16string_view width, std::u16string_view height, int screen_width,
                          int screen_height);

// PlaceMainWindow on the stored entries (`placed`), with the record as it
// is stored (`stored`: what the rule cut to the screen uncut, a missing or
// negative entry as the rule has it). What the window saves of an edge or a
// length the user leaves as it was placed is the stored value.
FittedPlacement ReadMainWindowPlacement(const Settings& settings, int screen_width,
                                        int screen_height);
// Stores the placement as it is, also off the screen; all four entries are
// written, the first failure returned.
FileStatus WriteMainWindowPlacement(Settings& settings, const TwipsRect& placement);

// Whether the main window opens maximised: [File] Maximized, true only when
// stored so.
bool ReadMainWindowMaximized(const Settings& settings);
FileStatus WriteMainWindowMaximized(Settings& settings, bool maximized);

}  // namespace zvk
