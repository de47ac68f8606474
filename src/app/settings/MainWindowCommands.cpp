// The commands that belong to the main window itself: exit, font,
// background colour, help, version, save destination and save style.
#include <QColorDialog>

#include "app/common/QtText.h"
#include "app/common/ScreenUnits.h"
#include "app/mainwindow/CommandTable.h"
#include "app/mainwindow/HistoryGrid.h"
#include "app/mainwindow/MainWindow.h"
#include "app/settings/FontColorDialog.h"
#include "app/settings/SaveDirDialog.h"
#include "app/start/VersionDialog.h"
#include "common/Text.h"
#include "program/AppState.h"
#include "program/ChoiceSettings.h"
#include "program/FontChoice.h"
#include "program/ProgramTexts.h"
#include "program/SaveDestination.h"

namespace zvk {
namespace {

// The font dialog and the colour dialog share one colour: the colour
// dialog starts on the text colour the font dialog was preset with, or on
// the one chosen in it.
void ChooseFont(HistoryGrid& grid, std::int64_t& color_dialog_start, QWidget* parent) {
  const TableAppearance appearance = grid.appearance();
  color_dialog_start = appearance.fore_color;
  const std::optional<FontChoice> choice = FontColorDialog::Ask(FontChoiceOf(appearance), parent);
  if (!choice) return;
  color_dialog_start = choice->color;
  grid.SetAppearance(WithFontChoice(appearance, *choice));
}

void ChooseBackgroundColor(HistoryGrid& grid, std::int64_t& color_dialog_start, QWidget* parent) {
  const QColor start = ColorFromNumber(color_dialog_start, parent->palette());
  const QColor color = QColorDialog::getColor(start, parent, ToQString(msg::kColorDialogTitle),
                                              QColorDialog::DontUseNativeDialog);
  // Cancel leaves the background as it is.
  if (!color.isValid()) return;
  TableAppearance appearance = grid.appearance();
  appearance.back_color = NumberFromColor(color);
  color_dialog_start = appearance.back_color;
  grid.SetAppearance(appearance);
}

void ChooseSaveDirectory(AppState& state, UserInterface& ui, QWidget* parent) {
  // "Original" shows as the directory it stands for now.
  const auto original = state.OriginalDirectory();
  const auto start = InitialSaveDirectory(state.save_dir_setting, original);
  SaveDirDialog dialog(ToQString(FromPath(start)), parent);
  if (dialog.exec() != QDialog::Accepted) return;
  if (auto setting = SaveDirSettingFromChoice(FromQString(dialog.ChosenDirectory()), original)) {
    if (*setting == state.save_dir_setting) return;
    state.save_dir_setting = *setting;
    StoreSaveDirectory(state, ui);
  }
}

}  // namespace

void MainWindow::BindWindowCommands() {
  SetCommand(Command::kExit, [this] { close(); });
  SetCommand(Command::kChooseFont, [this] { ChooseFont(*grid_, color_dialog_start_, this); });
  SetCommand(Command::kChooseBackgroundColor,
             [this] { ChooseBackgroundColor(*grid_, color_dialog_start_, this); });
  SetCommand(Command::kShowHelpContents, [this] { OpenHelp(); });
  SetCommand(Command::kShowStatistics, [this] { OpenStatistics(); });
  SetCommand(Command::kShowVersion, [this] {
    VersionDialog dialog(this);
    dialog.exec();
  });
  SetCommand(Command::kChooseSaveDirectory, [this] { ChooseSaveDirectory(state_, *ui_, this); });
  for (const SaveStyle style : {SaveStyle::kTab, SaveStyle::kCsv}) {
    SetCommand(SaveStyleCommand(style), [this, style] {
      // Nothing is converted now; the next write of a history file uses it.
      const bool changed = state_.save_style != style;
      state_.save_style = style;
      ShowSaveStyle(style);
      if (changed) StoreSaveStyle(state_, *ui_);
    });
  }
}

}  // namespace zvk
