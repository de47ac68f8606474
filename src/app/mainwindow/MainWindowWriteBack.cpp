// SPDX-License-Identifier: GPL-3.0-or-later
// The history and the searched-log list written while the program runs: a
// single-shot timer over the program's write-back, which decides what to
// write and writes it.
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdint>

#include "app/mainwindow/HistoryTableModel.h"
#include "app/mainwindow/MainWindow.h"
#include "program/AppState.h"

namespace zvk {
namespace {

int MillisecondsUntil(HistoryWriteBack::Clock::time_point due,
                      HistoryWriteBack::Clock::time_point now, int at_least) {
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(due - now).count();
  return static_cast<int>(std::clamp<std::int64_t>(wait, at_least, 60'000));
}

}  // namespace

void MainWindow::SetUpWriteBack() {
  write_back_timer_ = new QTimer(this);
  write_back_timer_->setSingleShot(true);
  write_back_timer_->setTimerType(Qt::PreciseTimer);
  connect(write_back_timer_, &QTimer::timeout, this, &MainWindow::WriteBackIfDue);
  // Edits that come through no command (the edit box, the grid) reach the
  // table's view first.
  connect(model_, &QAbstractItemModel::dataChanged, this, &MainWindow::WriteBackSoon);
  connect(model_, &QAbstractItemModel::headerDataChanged, this, &MainWindow::WriteBackSoon);
}

void MainWindow::WriteBackSoon() {
  // Already on its way: a burst of changes is written once.
  if (write_back_timer_->isActive() || !state_.write_back.started()) return;
  const auto now = HistoryWriteBack::Clock::now();
  const std::optional<HistoryWriteBack::Clock::time_point> due =
      state_.write_back.NoteChange(state_, now);
  if (!due) return;
  write_back_timer_->start(MillisecondsUntil(*due, now, 0));
}

void MainWindow::WriteBackIfDue() {
  // A command still running (a dialog, a search run, a message) may be in
  // the middle of its change; its end brings the write.
  if (commands_running_ > 0 || writing_back_) return;
  const auto now = HistoryWriteBack::Clock::now();
  writing_back_ = true;
  const bool written = state_.write_back.WriteIfDue(state_, *ui_, now);
  writing_back_ = false;
  if (written) return;
  // Not due yet, or held back by a search run: look again a little later.
  if (const auto due = state_.write_back.NoteChange(state_, now)) {
    write_back_timer_->start(MillisecondsUntil(*due, now, 100));
  }
}

void MainWindow::WriteBackNow() {
  if (writing_back_ || !state_.write_back.started()) return;
  write_back_timer_->stop();
  writing_back_ = true;
  state_.write_back.WriteNow(state_, *ui_);
  writing_back_ = false;
}

}  // namespace zvk
