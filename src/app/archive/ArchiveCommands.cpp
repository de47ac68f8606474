#include "app/archive/ArchiveCommands.h"

#include "app/archive/CompressDialog.h"
#include "app/archive/ExtractDialog.h"
#include "app/mainwindow/MainWindow.h"

namespace zvk {

ArchiveCommands::ArchiveCommands(const FeatureContext& context) : context_(context) {
  MainWindow& window = context_.window;
  window.SetCommand(Command::kCompressFiles, [this, &window] {
    CompressDialog dialog(context_.state, context_.ui, &window, context_.choosers.archive_place);
    dialog.exec();
    // Deleted logs change the counts.
    window.RefreshLogPanels();
  });
  window.SetCommand(Command::kExtractArchive, [this, &window] {
    ExtractDialog dialog(context_.state, context_.ui, &window);
    dialog.exec();
  });
}

}  // namespace zvk
