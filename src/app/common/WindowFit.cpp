// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/common/WindowFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "app/common/ScreenUnits.h"
#include "common/Twips.h"

namespace zvk {

// Finds the usable area of a screen and keeps a placed window inside it, frame included. Placed()
// records where the window stands and fits it at once; the event filter calls Fit() again when
// showing, moving, resizing or a state change may have brought a new frame. Fit() acts only while
// the window still stands at placed_ and the frame differs from fitted_frame_.
QRect AvailableAreaAt(QPoint point) {
  const QScreen* screen = QGuiApplication::screenAt(point);
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

WindowFit::WindowFit(QWidget* window) : QObject(window), window_(window) {
  window_->installEventFilter(this);
}

QRect WindowFit::Now() const { return {window_->pos(), window_->size()}; }

QSize WindowFit::Frame() const { return window_->frameGeometry().size() - window_->size(); }

void WindowFit::Placed(QSize frame_guess) {
  placed_ = Now();
  has_placement_ = true;
  // No real frame has this size, so the Fit() below is not skipped as already done.
  fitted_frame_ = {-1, -1};
  Fit(window_->isVisible() ? Frame() : frame_guess);
}

void WindowFit::Fit(QSize frame) {
  // move() and resize() below can send events that come back here through the filter; fitting_
  // stops that recursion.
  if (!has_placement_ || fitting_) return;
  if (window_->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))
    return;
  if (Now() != placed_ || frame == fitted_frame_) return;
  fitted_frame_ = frame;
  const QRect area = AvailableAreaAt(placed_.topLeft());
  if (area.isEmpty()) return;
  const TwipsRect fitted = KeepInsideArea(
      ToTwips(placed_), {ToTwips(frame.width()), ToTwips(frame.height())}, ToTwips(area));
  const QRect target = ToPixels(fitted);
  if (target == placed_) return;
  fitting_ = true;
  window_->move(target.topLeft());
  window_->resize(target.size());
  fitting_ = false;
  // Read back instead of copied from target, since a minimum size can change what resize() gives;
  // a wrong value would look like a move by the user and end the fitting.
  placed_ = Now();
}

bool WindowFit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_) {
    switch (event->type()) {
      case QEvent::Show:
        // Once the window manager has had a turn at it.
        QTimer::singleShot(0, this, [this] { Fit(Frame()); });
        break;
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::WindowStateChange:
        // Framing moves the window's inside, or sizes it.
        if (window_->isVisible()) Fit(Frame());
        break;
      default:
        break;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zvk
