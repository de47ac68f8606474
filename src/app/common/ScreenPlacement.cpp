// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/common/ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace zvk {

// Moves a window by its outer size, with the frame as far as Qt knows it at the call. One function
// uses the full primary screen, the other a second window and the panel-free area of its screen.
void PlaceOnScreen(QWidget* window, int divisor) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // The window stays where it is when there is no screen or the divisor cannot be used.
  if (!screen || divisor <= 0) return;
  const QRect area = screen->geometry();
  const QSize size = window->frameGeometry().size();
  // On a 1920 by 1080 screen at the origin, an 800 by 600 window with divisor 3 goes to 560, 160.
  window->move(area.x() + (area.width() - size.width()) / 2,
               area.y() + (area.height() - size.height()) / divisor);
}

void CentreOver(QWidget* window, const QWidget* over) {
  const QRect target = over->frameGeometry();
  const QSize size = window->frameGeometry().size();
  QPoint top_left = target.center() - QPoint(size.width() / 2, size.height() / 2);
  if (const QScreen* screen = over->screen()) {
    const QRect area = screen->availableGeometry();
    // right() is the last pixel inside, hence the + 1. max is applied last, so a window wider than
    // the area keeps its left edge visible.
    top_left.setX(std::max(area.left(), std::min(top_left.x(), area.right() + 1 - size.width())));
    top_left.setY(std::max(area.top(), std::min(top_left.y(), area.bottom() + 1 - size.height())));
  }
  window->move(top_left);
}

}  // namespace zvk
