#include "app/archive/ArchiveCommands.h"

#include "app/archive/CompressDialog.h"
#include "app/archive/ExtractDialog.h"
#include "app/mainwindow/MainWindow.h"
#include "common/Text.h"
#include "qt/QtText.h"

namespace zvk {

ArchiveCommands::ArchiveCommands(const FeatureContext& context) : context_(context) {
  MainWindow& window = context_.window;
  window.SetCommand(Command::kCompressFiles, [this, &window] {
    CompressDialog dialog(context_.state, context_.ui, &window, context_.choosers.archive_place);
    dialog.exec();
    // Deleted logs change the counts.
    window.RefreshLogPanels();
  });
  window.SetCommand(Command::kExtractArchive, [this] { Extract(); });
}

void ArchiveCommands::Extract(const std::filesystem::path* archive) {
  ExtractDialog dialog(context_.state, context_.ui, &context_.window);
  if (archive) {
    dialog.SetArchiveDirectory(ToQString(FromPath(archive->parent_path())));
    dialog.SelectArchive(ToQString(FromPath(archive->filename())));
  }
  dialog.exec();
}

}  // namespace zvk
