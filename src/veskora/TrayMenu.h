// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// frmKansi: VESKORA's icon in the notification area with the tooltip
// 「ﾎﾛｸﾓ」, and its popup menu mnuPopup. A left click opens the menu, a
// double click asks for the interval dialog; the right button opens the
// menu as the icon's context menu; the middle one does nothing.
#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>
#include <QTimer>

namespace zvk {

// Qt object names of the icon's form, its menu and entries, and the icon,
// by which tests find them.
namespace tray_control {
inline constexpr char kForm[] = "frmKansi";
inline constexpr char kMenu[] = "mnuPopup";
inline constexpr char kCallHistoryEntry[] = "mnuCall";
inline constexpr char kIntervalEntry[] = "mnuKansi";
inline constexpr char kExitEntry[] = "mnuEXIT";
inline constexpr char kIcon[] = "TrayIcon";
}  // namespace tray_control

class TrayMenu : public QObject {
  Q_OBJECT

 public:
  explicit TrayMenu(QObject* parent = nullptr);
  ~TrayMenu() override;

  // Puts the icon into the notification area; when there is none yet, it
  // goes there once one appears.
  void Show();
  // Takes the icon out (「終了」).
  void Remove();

  QSystemTrayIcon& icon() { return icon_; }
  QMenu& menu() { return menu_; }

 signals:
  void callHistoryChosen();  // 「「履歴」の呼出し」
  void setIntervalChosen();  // 「監視間隔の設定」, and a double click on the icon
  void exitChosen();         // 「終了」

 private:
  void OnActivated(QSystemTrayIcon::ActivationReason reason);
  void PopUpMenu();

  QMenu menu_;
  QSystemTrayIcon icon_;
  // The two clicks of a double click each arrive as a click first: the menu
  // opens only when no second click follows within the double-click time,
  // else it would take the second click itself.
  QTimer click_timer_;
};

}  // namespace zvk
