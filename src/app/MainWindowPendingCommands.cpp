// Commands whose features are not in this version yet: each says so rather
// than doing nothing. A feature's own binding replaces its entry here, and
// the entry goes once the feature is in.
#include "app/MainWindow.h"
#include "common/CommonTexts.h"
#include "common/UserInterface.h"
#include "program/ProgramTexts.h"

namespace zvk {

void MainWindow::BindPendingCommands() {
  static constexpr Command kPending[] = {
      Command::kSplitOffHistory,    Command::kReadHistory,      Command::kCompressFiles,
      Command::kExtractArchive,     Command::kDeleteSelection,  Command::kCopySelection,
      Command::kPasteIntoSelection, Command::kDeleteAllRecords, Command::kChangeColumnOrder,
      Command::kFindInHistory,
  };
  for (const Command command : kPending) {
    SetCommand(command, [this] {
      ui_->ShowMessage(msg::kFeatureNotBuiltYet, msg::kTitleMessage, MessageIcon::kNone,
                       MessageButtons::kOk);
    });
  }
}

}  // namespace zvk
