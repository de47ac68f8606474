// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/ViewerPlacement.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/SettingKeys.h"
#include "common/SettingRules.h"
#include "common/Settings.h"
#include "common/WindowRecords.h"

namespace zvk {
namespace {

// Works out where a viewer window opens from the stored entries, the cascade step and the screen,
// and writes the placement back on closing. PlaceViewerWindow applies the rule to each edge and
// length separately; ReadViewerPlacement then fits the result into the available area and returns
// it beside the placement to be saved. The same keys serve reading and writing.
const PlacementKeys kViewerPlacement{setting::kViewerLeft, setting::kViewerTop,
                                     setting::kViewerWidth, setting::kViewerHeight};

// The negated comparisons also catch NaN, which becomes the largest int; lround then only sees
// values within int's range.
int ToTwips(double value) {
  if (!(value < std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (!(value > std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(std::lround(value));
}

// A stored edge moved by `offset`; 0 when that lands before 0 or beyond
// `limit`. Without one, the main window's edge moved by `offset`.
int Edge(std::u16string_view stored, int offset, int limit, int main_window) {
  // Adding as double keeps a large edge plus the offset from overflowing int.
  if (stored.empty()) return ToTwips(static_cast<double>(main_window) + offset);
  // With a limit of 4000, a stored 3800 moved by 400 gives 4200 and falls back to 0.
  const double n = std::round(LeadingNumber(stored)) + offset;
  return (n < 0 || n > limit) ? 0 : ToTwips(n);
}

// A stored length; `limit` when below 0 or beyond it.
int Length(std::u16string_view stored, int limit, int missing) {
  if (stored.empty()) return missing;
  const int n = ToTwips(LeadingNumber(stored));
  // A negative length becomes the full limit, unlike an empty entry, which takes `missing`.
  return (n < 0 || n > limit) ? limit : n;
}

}  // namespace

int ViewerCascade::Next() {
  // The step is kept before the counter wraps, so the fifth call still returns 5 and the sixth 1.
  const int n = ++count_;
  if (count_ == 5) count_ = 0;
  return n;
}

TwipsRect PlaceViewerWindow(std::u16string_view left, std::u16string_view top,
                            std::u16string_view width, std::u16string_view height, int step,
                            int screen_width, int screen_height, const TwipsRect& main_window) {
  const int w = screen_width;
  const int h = screen_height;
  TwipsRect r;
  r.left = Edge(left, step * kCascadeStepAcross, w / 4, main_window.left);
  r.top = Edge(top, step * kCascadeStepDown, h / 3, main_window.top);
  r.width = Length(width, w, w - w / 4);
  r.height = Length(height, h, h - h / 4);
  return r;
}

FittedPlacement ReadViewerPlacement(const Settings& settings, int step,
                                    const ViewerDesktop& desktop) {
  const StoredPlacement stored = ReadPlacementRecord(settings, kViewerPlacement);
  TwipsRect by_rule =
      PlaceViewerWindow(stored.left, stored.top, stored.width, stored.height, step,
                        desktop.screen_width, desktop.screen_height, desktop.main_window);
  // Fitted while the lengths are still cut to the screen; only afterwards do the stored lengths go
  // back into `by_rule`, so they affect what is saved and not the window shown.
  const TwipsRect placed = KeepInsideArea(by_rule, desktop.frame, desktop.available);
  by_rule.width = KeptFromStored(stored.width, by_rule.width);
  by_rule.height = KeptFromStored(stored.height, by_rule.height);
  return {by_rule, placed};
}

FileStatus WriteViewerPlacement(Settings& settings, const TwipsRect& placement) {
  SettingsWriter w(settings);
  WritePlacementRecord(w, kViewerPlacement, placement);
  return w.FirstFailure();
}

}  // namespace zvk
