#pragma once
// Where the main window opens: the stored [File] Left, Top, Width and Height
// against the screen.
#include <string_view>

#include "program/Twips.h"

namespace zvk {

// Placement of the main window from the stored [File] Left, Top, Width and
// Height texts (empty = missing) on a screen of the given size in twips.
TwipsRect PlaceMainWindow(std::u16string_view left, std::u16string_view top,
                          std::u16string_view width, std::u16string_view height, int screen_width,
                          int screen_height);

}  // namespace zvk
