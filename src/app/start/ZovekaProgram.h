// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ZOVEKA from launch to end: the start-up sequence around the splash and the
// main window, and the one shut-down, whichever way the program is ended
// (the window closed, a signal, the end of the desktop session).
#include <QObject>
#include <memory>
#include <vector>

#include "app/common/QtUserInterface.h"
#include "program/AppState.h"
#include "program/ShutDown.h"

namespace zvk {

class MainWindow;
class SignalBridge;

class ZovekaProgram : public QObject {
  Q_OBJECT

 public:
  ZovekaProgram(std::filesystem::path settings_path, std::filesystem::path program_dir);
  ~ZovekaProgram() override;

  // Runs the start-up steps; the event loop takes over afterwards.
  void Start();
  // The files of the command line, each opened as a drop of it opens it;
  // one that is nothing to open is named on stderr.
  void OpenFiles(const std::vector<std::filesystem::path>& files);
  // Serves [AutoStart] Search as the start-up does: when it asks for a
  // search, the search command runs and "NON" is written back.
  void ServeSearchRequest();
  // True once the start-up has run to its end: the program is the user's.
  bool StartedUp() const { return started_up_; }
  // True once the shut-down has run (it may run during Start, from a signal
  // met while start-up let events run): then there is no event loop to enter.
  bool HasShutDown() const { return shut_down_; }
  // 1 when the program ended because another program holds its history.
  int ExitStatus() const { return refused_ ? 1 : 0; }

  AppState& state() { return state_; }
  MainWindow* main_window() const { return window_.get(); }
  QtUserInterface& ui() { return ui_; }

 private:
  void ShutDownOnce(ShutDownMode mode);
  void EndRefused();

  AppState state_;
  QtUserInterface ui_;
  std::unique_ptr<MainWindow> window_;
  SignalBridge* signals_ = nullptr;
  bool shut_down_ = false;
  bool started_up_ = false;
  bool refused_ = false;  // the history is another program's: nothing is written
};

}  // namespace zvk
