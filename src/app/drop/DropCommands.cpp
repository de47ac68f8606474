// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/drop/DropCommands.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "app/mainwindow/MainWindow.h"
#include "common/CommonTexts.h"
#include "common/Text.h"
#include "common/UserInterface.h"
#include "history/SavedHistory.h"
#include "program/AppState.h"
#include "program/ChoiceSettings.h"
#include "program/FileDrop.h"
#include "program/ProgramTexts.h"
#include "qt/QtText.h"
#include "scan/LogFiles.h"
#include "scan/LogFilesDialogs.h"

namespace zvk {
namespace {

// The first local file of a drag, if it carries one.
std::optional<std::filesystem::path> FirstLocalFile(const QMimeData* data) {
  if (!data || !data->hasUrls()) return std::nullopt;
  for (const QUrl& url : data->urls()) {
    // Web links are passed over, so a local file listed after one is still found.
    if (url.isLocalFile()) return ToPath(FromQString(url.toLocalFile()));
  }
  return std::nullopt;
}

}  // namespace

DropCommands::DropCommands(const FeatureContext& context)
    : QObject(&context.window), context_(context) {
  context_.window.setAcceptDrops(true);
  context_.window.installEventFilter(this);
}

bool DropCommands::eventFilter(QObject* watched, QEvent* event) {
  // The filter sits on the main window alone; its child widgets' events do not pass through here.
  if (watched != &context_.window) return false;
  if (event->type() == QEvent::DragEnter) {
    auto* enter = static_cast<QDragEnterEvent*>(event);
    // Always a copy: a source told "moved" may delete the user's file.
    if (FirstLocalFile(enter->mimeData()) && enter->possibleActions().testFlag(Qt::CopyAction)) {
      enter->setDropAction(Qt::CopyAction);
      enter->accept();
    }
    // The event ends here whether accepted or not, so the window's own handler does not see it.
    return true;
  }
  if (event->type() == QEvent::DragMove) {
    auto* move = static_cast<QDragMoveEvent*>(event);
    // The files were checked when the drag entered, so only the copy action is tested again.
    if (move->possibleActions().testFlag(Qt::CopyAction)) {
      move->setDropAction(Qt::CopyAction);
      move->accept();
    }
    return true;
  }
  if (event->type() == QEvent::Drop) {
    auto* drop = static_cast<QDropEvent*>(event);
    // The lambda below holds this path by reference, so RunAsCommand must finish running it before
    // this block ends.
    if (const auto path = FirstLocalFile(drop->mimeData())) {
      drop->setDropAction(Qt::CopyAction);
      drop->accept();
      // Run like a command, so that what it changed is written back.
      context_.window.RunAsCommand([this, &path] { Open(*path); });
    }
    return true;
  }
  return false;
}

bool DropCommands::Open(const std::filesystem::path& path) {
  const std::optional<DroppedFile> dropped = ClassifyDrop(path);
  if (!dropped) return false;
  switch (dropped->kind) {
    case DropKind::kDirectory:
      ChooseSearchDirectory(dropped->path);
      break;
    case DropKind::kSplitFile:
      ReadSplitFile(dropped->path);
      break;
    case DropKind::kArchive:
      // The pointer leads into the local result, so it is valid only during this call.
      context_.links.extract_archive(&dropped->path);
      break;
    case DropKind::kLog:
      // The target is stored before the panels refresh and the log opens, so both run with the new
      // file in the state.
      context_.state.target_log_file = FromPath(dropped->path);
      context_.window.RefreshLogPanels();
      context_.links.open_log(dropped->path);
      break;
  }
  // True means the kind was recognised, even if the directory was not taken or the split file was
  // refused.
  return true;
}

void DropCommands::ChooseSearchDirectory(const std::filesystem::path& directory) {
  AppState& state = context_.state;
  const std::optional<SearchPathParts> parts = SplitSearchPath(state.search_path);
  // The present pattern is kept with the new directory. If the search path cannot be split, the
  // first of kSearchPatterns is used.
  const std::u16string pattern = parts ? parts->pattern : std::u16string(kSearchPatterns[0]);
  // The zvk:: is needed: inside the class the bare name finds this one-argument method. The path
  // is stored only on success, while the panels are refreshed either way.
  if (zvk::ChooseSearchDirectory(FromPath(directory), std::u16string_view(pattern),
                                 state.search_path, state.log_lists, context_.ui)) {
    StoreSearchPath(state, context_.ui);
  }
  context_.window.RefreshLogPanels();
}

void DropCommands::ReadSplitFile(const std::filesystem::path& file) {
  AppState& state = context_.state;
  const std::filesystem::path save_dir = state.SaveDirectory();
  // Gives a name only for a split file in the save directory, as reading works with that directory
  // and a name, not with a full path.
  const std::optional<std::u16string> name = SplitFileNameIn(file, save_dir);
  if (!name) {
    // With QtUserInterface this call waits for the sound to end, so the message appears after it.
    context_.ui.PlayWarningSound();
    context_.ui.ShowMessage(msg::kDroppedSplitFileElsewhere, msg::kTitleCaution,
                            MessageIcon::kQuestion, MessageButtons::kOk);
    // Leaves before the reading, so the table and the history stay as they were.
    return;
  }
  ReadSavedHistory(state.table, state.history, save_dir, state.save_style, state.settings, name,
                   context_.ui);
  context_.window.FocusTable();
}

}  // namespace zvk
