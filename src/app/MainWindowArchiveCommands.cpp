// The log archiving commands: the compression and the extraction dialog.
#include "app/CompressDialog.h"
#include "app/ExtractDialog.h"
#include "app/MainWindow.h"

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
