// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// VESKORA: the icon and its menu, the start-up check, the interval dialog.
// One check at the start, then only the icon until 「終了」.
#include <QObject>
#include <QPointer>
#include <chrono>
#include <filesystem>

#include "common/Settings.h"
#include "monitor/MonitorProgram.h"
#include "veskora/IntervalDialog.h"
#include "veskora/TrayMenu.h"

namespace zvk {

class ProgramStarter;
class UserMessages;

class VeskoraProgram : public QObject {
  Q_OBJECT

 public:
  // How long the start waits for a notification area that is not there
  // yet: at login the panel may come up after the programs it starts.
  static constexpr std::chrono::milliseconds kNotificationAreaWait{5000};

  VeskoraProgram(std::filesystem::path settings_path, std::filesystem::path program_dir,
                 UserMessages& ui, ProgramStarter& starter, QObject* parent = nullptr);
  ~VeskoraProgram() override;

  // Puts the icon into the notification area and runs the start-up check.
  // False when no notification area appeared within `wait`: the user has
  // been told (stderr and a desktop notice), the check has run, and the
  // program ends instead of staying on unseen.
  bool Start(std::chrono::milliseconds wait = kNotificationAreaWait);

  // 「監視間隔の設定」 and a double click: shows the dialog, or brings the
  // one already open to the front.
  void ShowIntervalDialog();
  // 「「履歴」の呼出し」: starts ZOVEKA, asking for no search.
  void CallHistory();
  // 「終了」: takes the icon out and ends the program.
  void Exit();

  TrayMenu& tray() { return tray_; }
  IntervalDialog* intervalDialog() const { return dialog_; }
  const MonitorProgram& monitor() const { return monitor_; }
  std::filesystem::path LoginStartEntry() const;

 private:
  void AcceptInterval(const QString& text, bool login_start);
  bool WaitForNotificationArea(std::chrono::milliseconds wait);

  Settings settings_;
  std::filesystem::path program_dir_;
  UserMessages& ui_;
  MonitorProgram monitor_;
  TrayMenu tray_;
  QPointer<IntervalDialog> dialog_;
};

}  // namespace zvk
