// The log archiving commands: the compression and the extraction dialog.
#include "app/archive/CompressDialog.h"
#include "app/archive/ExtractDialog.h"
#include "app/mainwindow/MainWindow.h"

namespace zvk {

void MainWindow::BindArchiveCommands() {
  SetCommand(Command::kCompressFiles, [this] {
    CompressDialog dialog(state_, *ui_, this, archive_place_chooser_);
    dialog.exec();
    // Deleted logs change the counts.
    RefreshLogPanels();
  });
  SetCommand(Command::kExtractArchive, [this] {
    ExtractDialog dialog(state_, *ui_, this);
    dialog.exec();
  });
}

}  // namespace zvk
