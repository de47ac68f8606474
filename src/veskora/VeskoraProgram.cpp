// SPDX-License-Identifier: GPL-3.0-or-later
#include "veskora/VeskoraProgram.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include "common/CommonTexts.h"
#include "common/ProgramPaths.h"
#include "common/Text.h"
#include "common/UserInterface.h"
#include "monitor/LoginStart.h"
#include "monitor/MonitorTexts.h"
#include "qt/QtText.h"
#include "veskora/DesktopNotice.h"

namespace zvk {

// Connects the tray's signals to the program's actions and owns all that they use. Start shows the
// icon, runs the check and then waits for a notification area; afterwards the tray's signals drive
// everything. The dialog exists only while open, and its accepted values come back through
// AcceptInterval to the monitor and the login entry. settings_ and program_dir_ are declared
// before monitor_, which is built from them.
VeskoraProgram::VeskoraProgram(std::filesystem::path settings_path,
                               std::filesystem::path program_dir, UserMessages& ui,
                               ProgramStarter& starter, QObject* parent)
    : QObject(parent),
      settings_(std::move(settings_path)),
      program_dir_(std::move(program_dir)),
      ui_(ui),
      monitor_(settings_, program_dir_, ui, starter) {
  connect(&tray_, &TrayMenu::callHistoryChosen, this, &VeskoraProgram::CallHistory);
  connect(&tray_, &TrayMenu::setIntervalChosen, this, &VeskoraProgram::ShowIntervalDialog);
  connect(&tray_, &TrayMenu::exitChosen, this, &VeskoraProgram::Exit);
}

// The dialog has no parent to delete it. The QPointer is null if it has already gone, and deleting
// null does nothing.
VeskoraProgram::~VeskoraProgram() { delete dialog_.data(); }

bool VeskoraProgram::Start(std::chrono::milliseconds wait) {
  tray_.Show();
  // The check comes before the wait, so it runs even when no area ever appears.
  monitor_.CheckAutoStart();
  if (WaitForNotificationArea(wait)) return true;
  tray_.Remove();
  ShowDesktopNotice(msg::kNoNotificationArea);
  return false;
}

bool VeskoraProgram::WaitForNotificationArea(std::chrono::milliseconds wait) {
  if (QSystemTrayIcon::isSystemTrayAvailable()) return true;
  const QDeadlineTimer deadline(wait);
  QEventLoop loop;
  QTimer poll;
  // Asks every 100 ms, so a wait of 5000 ms means about 50 tries; events are still handled
  // meanwhile.
  connect(&poll, &QTimer::timeout, &loop, [&] {
    if (QSystemTrayIcon::isSystemTrayAvailable() || deadline.hasExpired()) loop.quit();
  });
  poll.start(100);
  // With a wait of 0 the loop is not entered, and the next test decides alone.
  if (!deadline.hasExpired()) loop.exec();
  if (!QSystemTrayIcon::isSystemTrayAvailable()) return false;
  // Shown again, so the icon goes into the area that has just appeared.
  tray_.Remove();
  tray_.Show();
  return true;
}

void VeskoraProgram::ShowIntervalDialog() {
  // dialog_ becomes null by itself once a closed dialog is deleted, so the next call builds a new
  // one with the current interval and login state.
  if (!dialog_) {
    dialog_ =
        new IntervalDialog(ToQString(monitor_.StartInterval()), IsLoginStartOn(LoginStartEntry()));
    connect(dialog_, &IntervalDialog::intervalAccepted, this, &VeskoraProgram::AcceptInterval);
  }
  dialog_->show();
  dialog_->raise();
  dialog_->activateWindow();
}

void VeskoraProgram::CallHistory() { monitor_.StartMainProgram(); }

void VeskoraProgram::Exit() {
  tray_.Remove();
  if (dialog_) dialog_->close();
  QCoreApplication::exit(0);
}

std::filesystem::path VeskoraProgram::LoginStartEntry() const {
  return LoginStartEntryPath(settings_.Path().parent_path());
}

void VeskoraProgram::AcceptInterval(const QString& text, bool login_start) {
  // The interval is handed over first, so a failure with the login entry does not hold it back.
  monitor_.AcceptInterval(FromQString(text));
  const std::filesystem::path entry = LoginStartEntry();
  // The entry is written or removed only when the box was changed, so an
  // entry the user edited stays as it is.
  if (login_start == IsLoginStartOn(entry)) return;
  const FileStatus status = SetLoginStart(entry, login_start, LoginStartProgram(program_dir_));
  if (!status.ok()) {
    ui_.ShowMessage(msg::FileFailure(msg::kLoginEntryNotWritten, status), msg::kTitleError,
                    MessageIcon::kStop, MessageButtons::kOk);
  }
}

}  // namespace zvk
