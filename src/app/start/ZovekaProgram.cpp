// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start/ZovekaProgram.h"

#include <QApplication>
#include <QGuiApplication>
#include <iostream>

#include "app/Features.h"
#include "app/common/SignalBridge.h"
#include "app/start/SplashWindow.h"
#include "common/CommonTexts.h"
#include "common/Text.h"
#include "history/Columns.h"
#include "program/ArchiveReminder.h"
#include "program/ProgramTexts.h"
#include "program/StartUp.h"
#include "qt/QtText.h"
#include "scan/WarningSound.h"

namespace zvk {

ZovekaProgram::ZovekaProgram(std::filesystem::path settings_path, std::filesystem::path program_dir)
    : state_(std::move(settings_path), std::move(program_dir)) {
  ui_.SetWarningSoundFile(WarningSoundPath(state_.program_dir));
  // The program ends through ShutDownOnce, not when the last window goes:
  // viewer windows must not keep it alive, nor end it.
  QApplication::setQuitOnLastWindowClosed(false);

  signals_ = new SignalBridge(this);
  connect(signals_, &SignalBridge::terminationRequested, this,
          [this] { ShutDownOnce(ShutDownMode::kUnattended); });
  // The desktop session is ending: save now, nobody may answer a question.
  connect(qApp, &QGuiApplication::commitDataRequest, this,
          [this] { ShutDownOnce(ShutDownMode::kUnattended); });
  connect(qApp, &QCoreApplication::aboutToQuit, this,
          [this] { ShutDownOnce(ShutDownMode::kUnattended); });
}

ZovekaProgram::~ZovekaProgram() = default;

// Each step that lets events run may meet a signal: the shut-down has run
// then, and the start-up goes no further.
void ZovekaProgram::Start() {
  SplashWindow splash;
  splash.SetMessage(SplashMessage(state_));
  splash.show();
  ui_.LetEventsRun();
  if (shut_down_) return;

  SetUpTableColumns(state_);
  window_ = std::make_unique<MainWindow>(state_, ui_, MakeFeatures);
  ui_.SetMainWindow(window_.get());
  window_->SetCloseHandler([this] { ShutDownOnce(ShutDownMode::kInteractive); });
  ApplyStartUpSettings(state_, *window_);

  window_->show();
  splash.raise();
  splash.activateWindow();
  ui_.LetEventsRun();
  if (shut_down_) return;

  ui_.SetProgressSink(&splash);
  const FileStatus loaded = LoadHistoryAndLogLists(state_, ui_);
  ui_.SetProgressSink(nullptr);
  if (shut_down_) return;
  if (!state_.history_refused.empty()) {
    // The message must not stand behind the splash window.
    splash.close();
    EndRefused();
    return;
  }
  if (!loaded.ok() && !state_.read.history) {
    // The message that the history cannot be read must not stand behind
    // the splash window.
    splash.close();
    GoOnWithoutHistory(state_, loaded, ui_);
    if (shut_down_) return;
  }
  // From here on what the table and the lists gain goes to the disk soon.
  state_.write_back.Start(state_);
  window_->WriteBackSoon();
  window_->RefreshLogPanels();

  splash.close();
  window_->activateWindow();
  window_->FocusTable();

  ServeSearchRequest();
  if (shut_down_) return;
  OfferLogCompression(state_, ui_, [this] { window_->RunCommand(Command::kCompressFiles); });
  if (shut_down_) return;
  RestoreSortSetting(state_, *window_);
  started_up_ = true;
}

void ZovekaProgram::ServeSearchRequest() {
  StartUpCommands commands;
  commands.search = [this] { window_->RunCommand(Command::kSearch); };
  RunRequestedSearch(state_, commands, ui_);
}

void ZovekaProgram::OpenFiles(const std::vector<std::filesystem::path>& files) {
  for (const std::filesystem::path& file : files) {
    if (shut_down_) return;
    bool opened = false;
    window_->RunAsCommand([&] { opened = window_->features().drop.Open(file); });
    if (!opened) {
      std::cerr << "ZOVEKA: " << ToUtf8(msg::kCannotOpenArgument) << ToUtf8(FromPath(file)) << "\n";
    }
  }
}

// Another program holds the history: told, and the program ends without
// writing anything, as a second instance does.
void ZovekaProgram::EndRefused() {
  refused_ = true;
  ui_.ShowMessage(state_.history_refused, msg::kTitleError, MessageIcon::kStop,
                  MessageButtons::kOk);
  ShutDownOnce(ShutDownMode::kUnattended);
}

void ZovekaProgram::ShutDownOnce(ShutDownMode mode) {
  if (shut_down_) return;
  shut_down_ = true;
  // Before the main window exists nothing has been read, so nothing is
  // written; the program still ends.
  if (window_ && !refused_) RunShutDown(state_, *window_, ui_, mode);
  // What runs on until control is back in the event loop (a search run
  // unwinding, say) shows nothing and waits for nothing.
  ui_.EndInteraction();
  if (window_) window_->hide();
  // Every other window ends with the program, without its own closing steps.
  QCoreApplication::exit(ExitStatus());
}

}  // namespace zvk
