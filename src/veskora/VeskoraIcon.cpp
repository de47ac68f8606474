// SPDX-License-Identifier: GPL-3.0-or-later
#include "veskora/VeskoraIcon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

// The drawing lives in this library's resources; a static library's
// resources are registered by hand.
static void InitVeskoraResources() { Q_INIT_RESOURCE(veskora); }

namespace zvk {

QIcon VeskoraIcon() {
  InitVeskoraResources();
  QSvgRenderer svg(QStringLiteral(":/veskora/veskora.svg"));
  QIcon icon;
  for (int size : {16, 22, 24, 32, 48, 64, 128}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

QIcon VeskoraThemedIcon() { return QIcon::fromTheme(QStringLiteral("veskora"), VeskoraIcon()); }

}  // namespace zvk
