#include "app/help/HelpCommands.h"

#include "app/common/ScreenPlacement.h"
#include "app/help/HelpWindow.h"
#include "app/history/StatisticsWindow.h"
#include "app/mainwindow/MainWindow.h"
#include "app/start/VersionDialog.h"
#include "history/Statistics.h"
#include "program/AppState.h"
#include "program/HelpFile.h"

namespace zvk {

HelpCommands::HelpCommands(const FeatureContext& context) : context_(context) {
  MainWindow& window = context_.window;
  window.SetCommand(Command::kShowHelpContents, [this] { OpenHelp(); });
  window.SetCommand(Command::kShowStatistics, [this] { OpenStatistics(); });
  window.SetCommand(Command::kShowVersion, [this] {
    VersionDialog dialog(&context_.window);
    dialog.exec();
  });
}

void HelpCommands::OpenHelp() {
  const auto& program_dir = context_.state.program_dir;
  if (!help_) help_ = new HelpWindow(&context_.window);
  help_->ShowContents(FindHelpFile(program_dir), HelpFilePath(program_dir));
}

HelpWindow* HelpCommands::help_window() const { return help_; }

StatisticsWindow* HelpCommands::statistics_window() const { return statistics_; }

void HelpCommands::CloseHelp() {
  if (help_) help_->close();
}

void HelpCommands::OpenStatistics() {
  if (statistics_) {
    statistics_->Refresh();
  } else {
    statistics_ = new StatisticsWindow([this] { return CountDownloads(context_.state.table); },
                                       &context_.window);
    statistics_->setAttribute(Qt::WA_DeleteOnClose);
    // It opens over the window whose table it counts.
    CentreOver(statistics_, &context_.window);
  }
  statistics_->show();
  statistics_->raise();
  statistics_->activateWindow();
}

void HelpCommands::CloseStatistics() {
  if (statistics_) statistics_->close();
}

}  // namespace zvk
