// SPDX-License-Identifier: GPL-3.0-or-later
#include "veskora/TrayMenu.h"

#include <QApplication>
#include <QCursor>

#include "monitor/MonitorTexts.h"
#include "qt/QtText.h"
#include "veskora/VeskoraIcon.h"

namespace zvk {

// Turns clicks on the tray icon and choices in its menu into three signals, leaving the work to
// whoever is connected. A single click only starts click_timer_, and the menu opens when that runs
// out; a double click stops the timer and emits setIntervalChosen, as the menu's interval entry
// does.
TrayMenu::TrayMenu(QObject* parent) : QObject(parent) {
  using namespace tray_control;
  setObjectName(kForm);
  menu_.setObjectName(kMenu);
  menu_.setTitle(ToQString(msg::kPopupMenuTitle));
  QAction* call = menu_.addAction(ToQString(msg::kMenuCallHistory));
  call->setObjectName(kCallHistoryEntry);
  QAction* interval = menu_.addAction(ToQString(msg::kMenuSetInterval));
  interval->setObjectName(kIntervalEntry);
  menu_.addSeparator();
  QAction* exit = menu_.addAction(ToQString(msg::kMenuExit));
  exit->setObjectName(kExitEntry);
  connect(call, &QAction::triggered, this, &TrayMenu::callHistoryChosen);
  connect(interval, &QAction::triggered, this, &TrayMenu::setIntervalChosen);
  connect(exit, &QAction::triggered, this, &TrayMenu::exitChosen);

  icon_.setObjectName(kIcon);
  icon_.setIcon(VeskoraThemedIcon());
  icon_.setToolTip(ToQString(msg::kTrayTip));
  // The right button opens the same menu, as the notification area shows a
  // context menu (at once, by the area's own rule).
  icon_.setContextMenu(&menu_);
  connect(&icon_, &QSystemTrayIcon::activated, this, &TrayMenu::OnActivated);

  click_timer_.setSingleShot(true);
  connect(&click_timer_, &QTimer::timeout, this, &TrayMenu::PopUpMenu);
}

TrayMenu::~TrayMenu() = default;

void TrayMenu::Show() { icon_.show(); }

void TrayMenu::Remove() {
  // A click may still be waiting for its menu, which would otherwise pop up after the icon is
  // gone.
  click_timer_.stop();
  menu_.hide();
  icon_.hide();
}

void TrayMenu::OnActivated(QSystemTrayIcon::ActivationReason reason) {
  if (reason == QSystemTrayIcon::Trigger) {
    // With a double-click time of 400 ms the menu opens 400 ms after a lone click; another Trigger
    // before then starts the wait again.
    click_timer_.start(QApplication::doubleClickInterval());
  } else if (reason == QSystemTrayIcon::DoubleClick) {
    click_timer_.stop();
    emit setIntervalChosen();
  }
}

// The position is read when the timer fires, so the menu follows a pointer moved since the click.
void TrayMenu::PopUpMenu() { menu_.popup(QCursor::pos()); }

}  // namespace zvk
