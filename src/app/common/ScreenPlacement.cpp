#include "app/common/ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace zvk {

void PlaceOnScreen(QWidget* window, int divisor) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen || divisor <= 0) return;
  const QRect area = screen->geometry();
  const QSize size = window->frameGeometry().size();
  window->move(area.x() + (area.width() - size.width()) / 2,
               area.y() + (area.height() - size.height()) / divisor);
}

}  // namespace zvk
