// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/WindowPlacement.h"

#include <cmath>
#include <limits>

#include "common/SettingKeys.h"
#include "common/SettingRules.h"
#include "common/Settings.h"
#include "common/WindowRecords.h"

namespace zvk {
namespace {

// Works out where the main window opens and stores where it was. The stored texts go through
// PlaceMainWindow, which checks each of the four values on its own against the screen by way of
// StoredOr. Reading and writing share this set of keys.
const PlacementKeys kMainWindowPlacement{setting::kLeft, setting::kTop, setting::kWidth,
                                         setting::kHeight};

// Limits the value before rounding, because a number beyond the range of int has no defined
// conversion. Halves round away from zero, so 10.5 gives 11.
int ToTwips(double value) {
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(std::lround(value));
}

// A stored edge: its number, or `outside` when below 0 or beyond `limit`.
int StoredOr(std::u16string_view stored, int limit, int outside, int missing) {
  // A missing entry is not the same as a stored 0, which is within range and is kept.
  if (stored.empty()) return missing;
  int n = ToTwips(LeadingNumber(stored));
  return (n < 0 || n > limit) ? outside : n;
}

}  // namespace

TwipsRect PlaceMainWindow(std::u16string_view left, std::u16string_view top,
                          std::u16string_view width, std::u16string_view height, int screen_width,
                          int screen_height) {
  TwipsRect r;
  // On a screen 16000 wide, a missing Left gives 2000 and a missing Width 12000. A stored Left of
  // 17000 or -50 gives 0, while a Width of either gives the full 16000. A value equal to the
  // screen's size still counts as inside.
  r.left = StoredOr(left, screen_width, 0, screen_width / 8);
  r.top = StoredOr(top, screen_height, 0, screen_height / 8);
  r.width = StoredOr(width, screen_width, screen_width, screen_width - screen_width / 4);
  r.height = StoredOr(height, screen_height, screen_height, screen_height - screen_height / 4);
  return r;
}

FittedPlacement ReadMainWindowPlacement(const Settings& settings, int screen_width,
                                        int screen_height) {
  const StoredPlacement stored = ReadPlacementRecord(settings, kMainWindowPlacement);
  const TwipsRect placed = PlaceMainWindow(stored.left, stored.top, stored.width, stored.height,
                                           screen_width, screen_height);
  // Filled by position: the record to keep comes first, the rectangle to show second.
  return {
      {KeptFromStored(stored.left, placed.left), KeptFromStored(stored.top, placed.top),
       KeptFromStored(stored.width, placed.width), KeptFromStored(stored.height, placed.height)},
      placed};
}

bool ReadMainWindowMaximized(const Settings& settings) {
  return ReadTruth(settings.Read(setting::kMaximized));
}

FileStatus WriteMainWindowMaximized(Settings& settings, bool maximized) {
  return settings.Write(setting::kMaximized, TruthText(maximized));
}

FileStatus WriteMainWindowPlacement(Settings& settings, const TwipsRect& placement) {
  SettingsWriter w(settings);
  WritePlacementRecord(w, kMainWindowPlacement, placement);
  return w.FirstFailure();
}

}  // namespace zvk
