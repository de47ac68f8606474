// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/help/HelpCommands.h"

#include "app/help/HelpWindow.h"
#include "app/help/VersionDialog.h"
#include "app/mainwindow/MainWindow.h"
#include "program/AppState.h"
#include "program/HelpFile.h"

namespace zvk {

// Connects the help contents and version commands to the main window and manages one help window.
// It is made on first use and then reused; help_ becomes null if Qt destroys it, so closing then
// does nothing and opening makes a new one. The callbacks hold `this`, so this object must live as
// long as the main window can call them.
HelpCommands::HelpCommands(const FeatureContext& context) : context_(context) {
  MainWindow& window = context_.window;
  window.SetCommand(Command::kShowHelpContents, [this] { OpenHelp(); });
  window.SetCommand(Command::kShowVersion, [this] {
    VersionDialog dialog(&context_.window);
    dialog.exec();
  });
  // Shut-down closes it first of all; the close box, with the other windows.
  window.SetHelpCloser([this] { CloseHelp(); });
  window.CloseWithWindow([this] { CloseHelp(); });
}

void HelpCommands::OpenHelp() {
  const auto& program_dir = context_.state.program_dir;
  // Closing only hides the help window, so a later call finds the same one again.
  if (!help_) help_ = new HelpWindow(&context_.window);
  help_->ShowContents(FindHelpFile(program_dir), HelpFilePath(program_dir));
}

HelpWindow* HelpCommands::help_window() const { return help_; }

void HelpCommands::CloseHelp() {
  if (help_) help_->close();
}

}  // namespace zvk
