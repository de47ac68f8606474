// What start-up and shut-down ask of the main window: its placement in
// twips, the table's focus and a directory to rescue the history into.
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "app/common/ScreenUnits.h"
#include "app/mainwindow/HistoryGrid.h"
#include "app/mainwindow/MainWindow.h"

namespace zvk {

TwipsRect MainWindow::ScreenTwips() const {
  return {0, 0, ScreenWidthTwips(), ScreenHeightTwips()};
}

namespace {

// The available area (panels left out) of the screen a placement starts on.
TwipsRect AvailableTwips(const TwipsRect& rect) {
  const QScreen* screen =
      QGuiApplication::screenAt(QPoint(ToPixels(rect.left), ToPixels(rect.top)));
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? ToTwips(screen->availableGeometry()) : rect;
}

}  // namespace

// A stored placement is fitted into the screen's available area: a scaled
// or smaller screen would leave the window, its status bar too, hanging
// off it. The frame is not known before the window is shown; the first
// show fits it again with its frame.
void MainWindow::PlaceWindow(const TwipsRect& rect) {
  const TwipsRect fitted = KeepInsideArea(rect, FrameSize{}, AvailableTwips(rect));
  move(ToPixels(fitted.left), ToPixels(fitted.top));
  // Also when the window is then shown maximised, before any move event.
  normal_frame_position_ = QPoint(ToPixels(fitted.left), ToPixels(fitted.top));
  // A size below the minimum is corrected by the resize rule.
  resize(ToPixels(fitted.width), ToPixels(fitted.height));
  placement_ =
      FittedPlacement{rect, {ToTwips(x()), ToTwips(y()), ToTwips(width()), ToTwips(height())}};
  fit_frame_on_show_ = true;
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!fit_frame_on_show_) return;
  fit_frame_on_show_ = false;
  // Once the window manager has framed it.
  QTimer::singleShot(0, this, [this] {
    if (isMaximized() || isMinimized() || !placement_) return;
    const QSize frame = frameGeometry().size() - size();
    const TwipsRect now{ToTwips(x()), ToTwips(y()), ToTwips(width()), ToTwips(height())};
    if (now != placement_->placed) return;  // moved or resized meanwhile
    const TwipsRect fitted =
        KeepInsideArea(now, {ToTwips(frame.width()), ToTwips(frame.height())}, AvailableTwips(now));
    if (fitted == now) return;
    move(ToPixels(fitted.left), ToPixels(fitted.top));
    resize(ToPixels(fitted.width), ToPixels(fitted.height));
    placement_->placed = {ToTwips(x()), ToTwips(y()), ToTwips(width()), ToTwips(height())};
  });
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
  return placement_ ? PlacementToKeep(*placement_, now) : now;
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
