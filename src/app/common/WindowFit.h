// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window the program placed, kept inside the available area of its
// screen with its frame. The window manager frames a window once it is
// shown, some (openbox) only after later turns of the event loop, so the
// frame a window will have is not known when it is placed: whenever the
// window stands where it was put and its frame is not the one it was last
// fitted with, it is fitted again. Once the user has moved or resized it,
// it is left where the user put it.
#include <QObject>
#include <QRect>
#include <QSize>

class QWidget;

namespace zvk {

class WindowFit : public QObject {
 public:
  // Watches `window` (a top-level window) from now on; nothing is placed
  // until Placed().
  explicit WindowFit(QWidget* window);

  // The window's position (its frame's) and size as the program has just
  // set them. Fitted at once with the frame the window has now, or with
  // `frame_guess` before it is shown, and again once shown.
  void Placed(QSize frame_guess = {});
  // Where the program last put the window, fitted: its pos() and size().
  const QRect& placed() const { return placed_; }
  bool HasPlacement() const { return has_placement_; }

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QRect Now() const;
  QSize Frame() const;
  // Fits the window with `frame` when it stands where it was put.
  void Fit(QSize frame);

  QWidget* window_;
  QRect placed_;
  QSize fitted_frame_{-1, -1};
  bool has_placement_ = false;
  bool fitting_ = false;
};

// The available area (panels left out) of the screen at `point`, or of the
// primary screen when none is there.
QRect AvailableAreaAt(QPoint point);

}  // namespace zvk
