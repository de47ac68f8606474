#include "program/MainLayout.h"

#include <algorithm>

namespace zvk {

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

  out.label1 = {m, toolbar_bottom + 20, in.label1_width, in.label1_height};
  out.text1 = {out.label1.left + out.label1.width + 20, toolbar_bottom + 20,
               size(in.inner_width - in.label1_width - 480), in.text1_height};
  out.grid = {m, out.text1.top + out.text1.height + 50, size(in.inner_width - 2 * m),
              size(in.inner_height - out.text1.top - out.text1.height - in.frame1_height -
                   in.status_height - 150)};
  out.frame1 = {m, in.inner_height - in.status_height - in.frame1_height - 50,
                size(in.inner_width - 2 * m), in.frame1_height};
  out.panel1_width = size(out.frame1.width - in.panel1_left - 50);
  out.panel2_width = size(out.frame1.width - in.panel2_left - 50);
  return out;
}

ProgressFrameLayout LayoutProgressFrame(const MainLayoutInput& in, TwipsSize frame2_size) {
  constexpr int m = kMainMargin;
  auto size = [](int v) { return std::max(v, 0); };
  ProgressFrameLayout out;
  out.frame1 = {m, in.inner_height - in.status_height - in.frame1_height - 50,
                size(in.inner_width - 2 * m - frame2_size.width), in.frame1_height};
  out.frame2 = {out.frame1.left + out.frame1.width + 50,
                in.inner_height - in.status_height - frame2_size.height - 50, frame2_size.width,
                frame2_size.height};
  out.panel1_width = size(out.frame1.width - in.panel1_left - 50);
  out.panel2_width = size(out.frame1.width - in.panel2_left - 50);
  return out;
}

}  // namespace zvk
