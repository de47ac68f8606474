// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history/StatisticsCommands.h"

#include "app/common/ScreenPlacement.h"
#include "app/common/WindowFit.h"
#include "app/history/StatisticsWindow.h"
#include "app/mainwindow/MainWindow.h"
#include "history/Statistics.h"
#include "program/AppState.h"

namespace zvk {

StatisticsCommands::StatisticsCommands(const FeatureContext& context) : context_(context) {
  MainWindow& window = context_.window;
  window.SetCommand(Command::kShowStatistics, [this] { OpenStatistics(); });
  window.CloseWithWindow([this] { CloseStatistics(); });
}

StatisticsWindow* StatisticsCommands::window() const { return statistics_; }

void StatisticsCommands::OpenStatistics() {
  if (statistics_) {
    statistics_->Refresh();
  } else {
    statistics_ = new StatisticsWindow([this] { return CountDownloads(context_.state.table); },
                                       &context_.window);
    statistics_->setAttribute(Qt::WA_DeleteOnClose);
    // It opens over the window whose table it counts, inside the screen's
    // available area with the frame the main window has (again with its
    // own, once it has one).
    MainWindow& main = context_.window;
    const QSize frame = main.frameGeometry().size() - main.size();
    const QRect area = AvailableAreaAt(main.frameGeometry().center());
    if (!area.isEmpty()) statistics_->resize(statistics_->size().boundedTo(area.size() - frame));
    CentreOver(statistics_, &main);
    (new WindowFit(statistics_))->Placed(frame);
  }
  statistics_->show();
  statistics_->raise();
  statistics_->activateWindow();
}

void StatisticsCommands::CloseStatistics() {
  if (statistics_) statistics_->close();
}

}  // namespace zvk
