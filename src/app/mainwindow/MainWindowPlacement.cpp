// SPDX-License-Identifier: GPL-3.0-or-later
// What start-up and shut-down ask of the main window: its placement in
// twips, the table's focus and a directory to rescue the history into.
#include "app/common/ScreenUnits.h"
#include "app/common/WindowFit.h"
#include "app/mainwindow/HistoryGrid.h"
#include "app/mainwindow/MainWindow.h"

namespace zvk {

TwipsRect MainWindow::ScreenTwips() const {
  return {0, 0, ScreenWidthTwips(), ScreenHeightTwips()};
}

// A stored placement is fitted into the screen's available area: a scaled
// or smaller screen would leave the window, its status bar too, hanging
// off it. The frame is not known before the window is shown; the window is
// fitted again once it is framed (WindowFit).
void MainWindow::PlaceWindow(const FittedPlacement& placement) {
  const TwipsRect& rect = placement.placed;
  const QRect area = AvailableAreaAt(QPoint(ToPixels(rect.left), ToPixels(rect.top)));
  const TwipsRect fitted = area.isEmpty() ? rect : KeepInsideArea(rect, FrameSize{}, ToTwips(area));
  move(ToPixels(fitted.left), ToPixels(fitted.top));
  // Also when the window is then shown maximised, before any move event.
  normal_frame_position_ = QPoint(ToPixels(fitted.left), ToPixels(fitted.top));
  // A size below the minimum is corrected by the resize rule.
  resize(ToPixels(fitted.width), ToPixels(fitted.height));
  stored_placement_ = placement.stored;
  fit_->Placed();
}

TwipsRect MainWindow::WindowPlacement() const {
  // A minimised window keeps the position and size it had before; a
  // maximised one gives the placement it goes back to, its frame where the
  // frame would be.
  // What the user left as it was placed keeps its stored value.
  TwipsRect now{ToTwips(x()), ToTwips(y()), ToTwips(width()), ToTwips(height())};
  if (isMaximized()) {
    const QRect normal = normalGeometry();
    now = {ToTwips(normal_frame_position_.x()), ToTwips(normal_frame_position_.y()),
           ToTwips(normal.width()), ToTwips(normal.height())};
  }
  if (!stored_placement_ || !fit_->HasPlacement()) return now;
  return PlacementToKeep({*stored_placement_, ToTwips(fit_->placed())}, now);
}

bool MainWindow::WindowMaximized() const { return isMaximized(); }

void MainWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  // Where the frame stands when the window is neither maximised nor
  // minimised: where it goes back to. (A maximised window's frame may have
  // no border, so its offset says nothing of the normal one.)
  if (!isMaximized() && !isMinimized()) normal_frame_position_ = frameGeometry().topLeft();
}

void MainWindow::MaximizeWindow() { setWindowState(windowState() | Qt::WindowMaximized); }

void MainWindow::FocusTable() { grid_->setFocus(); }

std::optional<std::filesystem::path> MainWindow::AskRescueDirectory() {
  if (!choose_rescue_) return std::nullopt;
  return choose_rescue_();
}

}  // namespace zvk
