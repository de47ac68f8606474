// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/archive/ArchiveCommands.h"

#include "app/archive/CompressDialog.h"
#include "app/archive/ExtractDialog.h"
#include "app/mainwindow/MainWindow.h"
#include "common/Text.h"
#include "program/AppState.h"
#include "qt/QtText.h"
#include "scan/SearchedLogs.h"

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
  if (dialog.exec() != QDialog::Accepted) return;
  // Logs extracted into the search directory are logs to search.
  AppState& state = context_.state;
  if (!state.search_path.empty()) RelistLogFiles(state.search_path, state.log_lists, context_.ui);
  context_.window.RefreshLogPanels();
}

}  // namespace zvk
