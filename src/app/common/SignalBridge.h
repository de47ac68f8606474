// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns SIGTERM, SIGHUP and SIGINT into a Qt signal on the user-interface
// thread, so the program can shut down properly (writing the history and the
// settings) when the system or the user's session stops it.
#include <QObject>

class QSocketNotifier;

namespace zvk {

class SignalBridge : public QObject {
  Q_OBJECT

 public:
  explicit SignalBridge(QObject* parent = nullptr);
  ~SignalBridge() override;

 signals:
  void terminationRequested(int signal_number);

 private:
  void ReadSignal();
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace zvk
