// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings/SaveDestinationCommands.h"

#include <QDir>

#include "app/mainwindow/MainWindow.h"
#include "app/settings/SaveDirDialog.h"
#include "common/Text.h"
#include "program/AppState.h"
#include "program/ChoiceSettings.h"
#include "program/SaveDestination.h"
#include "qt/QtText.h"

namespace zvk {

// Connects the save directory, the save styles and the rescue directory to the main window. Both
// directory questions use the same dialog, but only the menu command changes the setting; the
// rescue answer just goes back to the window. The callbacks capture this object, so it must exist
// whenever the window can call them.
SaveDestinationCommands::SaveDestinationCommands(const FeatureContext& context)
    : context_(context) {
  MainWindow& window = context_.window;
  window.SetRescueDirectoryChooser([this] { return AskRescueDirectory(); });
  window.SetCommand(Command::kChooseSaveDirectory, [this] { ChooseSaveDirectory(); });
  for (const SaveStyle style : {SaveStyle::kTab, SaveStyle::kCsv}) {
    // The style is captured by value, since the loop variable is gone when the command runs.
    window.SetCommand(SaveStyleCommand(style), [this, style] {
      // The next write-back writes the history in it.
      ChooseSaveStyle(context_.state, style, context_.ui);
      context_.window.ShowSaveStyle(style);
    });
  }
}

std::optional<std::filesystem::path> SaveDestinationCommands::AskRescueDirectory() {
  SaveDirDialog dialog(QDir::homePath(), &context_.window);
  // An accepted dialog with no directory counts as cancelled, so the caller never gets an empty
  // path.
  if (dialog.exec() != QDialog::Accepted || dialog.ChosenDirectory().isEmpty()) {
    return std::nullopt;
  }
  return ToPath(FromQString(dialog.ChosenDirectory()));
}

void SaveDestinationCommands::ChooseSaveDirectory() {
  AppState& state = context_.state;
  // "Original" shows as the directory it stands for now.
  const auto original = state.OriginalDirectory();
  const auto start = InitialSaveDirectory(state.save_dir_setting, original);
  SaveDirDialog dialog(ToQString(FromPath(start)), &context_.window);
  if (dialog.exec() != QDialog::Accepted) return;
  if (auto setting = SaveDirSettingFromChoice(FromQString(dialog.ChosenDirectory()), original)) {
    // Confirming the directory already set changes nothing; a choice that yields no setting is
    // dropped as well.
    if (*setting == state.save_dir_setting) return;
    ChangeSaveDirectory(state, *setting, context_.ui);
  }
}

}  // namespace zvk
