#pragma once
// Where a new viewer window opens: the placement of the last viewer window
// closed ([DispLOG]), each opening offset a step further down and to the
// right, five steps and then round again.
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
// `step` (1..5) on a screen of the given size in twips.
TwipsRect PlaceViewerWindow(std::u16string_view left, std::u16string_view top,
                            std::u16string_view width, std::u16string_view height, int step,
                            int screen_width, int screen_height);

// PlaceViewerWindow on the stored [DispLOG] entries.
TwipsRect ReadViewerPlacement(const Settings& settings, int step, int screen_width,
                              int screen_height);
// Stores a closing window's placement; all four entries are written, the
// first failure returned.
FileStatus WriteViewerPlacement(Settings& settings, const TwipsRect& placement);

}  // namespace zvk
