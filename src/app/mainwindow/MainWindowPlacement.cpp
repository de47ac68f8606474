// What start-up and shut-down ask of the main window: its placement in
// twips, the table's focus and a directory to rescue the history into.
#include "app/common/ScreenUnits.h"
#include "app/mainwindow/HistoryGrid.h"
#include "app/mainwindow/MainWindow.h"

namespace zvk {

TwipsRect MainWindow::ScreenTwips() const {
  return {0, 0, ScreenWidthTwips(), ScreenHeightTwips()};
}

void MainWindow::PlaceWindow(const TwipsRect& rect) {
  move(ToPixels(rect.left), ToPixels(rect.top));
  // Also when the window is then shown maximised, before any move event.
  normal_frame_position_ = QPoint(ToPixels(rect.left), ToPixels(rect.top));
  // A size below the minimum is corrected by the resize rule.
  resize(ToPixels(rect.width), ToPixels(rect.height));
}

TwipsRect MainWindow::WindowPlacement() const {
  // A minimised window keeps the position and size it had before; a
  // maximised one gives the placement it goes back to, its frame where the
  // frame would be.
  if (isMaximized()) {
    const QRect normal = normalGeometry();
    return {ToTwips(normal_frame_position_.x()), ToTwips(normal_frame_position_.y()),
            ToTwips(normal.width()), ToTwips(normal.height())};
  }
  return {ToTwips(x()), ToTwips(y()), ToTwips(width()), ToTwips(height())};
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
