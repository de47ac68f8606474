// The commands that belong to the main window itself: exit, font,
// background colour, help, version, save destination and save style.
#include <QColorDialog>
#include <QFontDialog>
#include <QFontInfo>

#include "app/CommandTable.h"
#include "app/HistoryGrid.h"
#include "app/MainWindow.h"
#include "app/QtText.h"
#include "app/SaveDirDialog.h"
#include "app/ScreenUnits.h"
#include "app/VersionDialog.h"
#include "common/Text.h"
#include "program/AppState.h"
#include "program/ProgramTexts.h"
#include "program/SaveDestination.h"

namespace zvk {
namespace {

// The font dialog has no colour choice; it shares its colour with the
// colour dialog, which therefore starts on the text colour after it.
void ChooseFont(HistoryGrid& grid, std::int64_t& color_dialog_start, QWidget* parent) {
  TableAppearance appearance = grid.appearance();
  color_dialog_start = appearance.fore_color;

  // The dialog lists installed fonts only: preset it with the font the
  // stored name stands for, and keep the stored name while the user keeps
  // that font.
  QFont preset = grid.font();
  const QString installed = QFontInfo(preset).family();
  preset.setFamily(installed);
  bool ok = false;
  const QFont font = QFontDialog::getFont(&ok, preset, parent, ToQString(msg::kFontDialogTitle),
                                          QFontDialog::DontUseNativeDialog);
  if (!ok) return;
  if (font.family() != installed) appearance.name = FromQString(font.family());
  appearance.size = font.pointSizeF();
  appearance.bold = font.bold();
  appearance.italic = font.italic();
  appearance.underline = font.underline();
  appearance.strikethru = font.strikeOut();
  grid.SetAppearance(appearance);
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

void ChooseSaveDirectory(AppState& state, QWidget* parent) {
  const auto start = InitialSaveDirectory(state.save_dir_setting, state.program_dir);
  SaveDirDialog dialog(ToQString(FromPath(start)), parent);
  if (dialog.exec() != QDialog::Accepted) return;
  if (auto setting =
          SaveDirSettingFromChoice(FromQString(dialog.ChosenDirectory()), state.program_dir)) {
    state.save_dir_setting = *setting;
  }
}

}  // namespace

void MainWindow::BindWindowCommands() {
  SetCommand(Command::kExit, [this] { close(); });
  SetCommand(Command::kChooseFont, [this] { ChooseFont(*grid_, color_dialog_start_, this); });
  SetCommand(Command::kChooseBackgroundColor,
             [this] { ChooseBackgroundColor(*grid_, color_dialog_start_, this); });
  SetCommand(Command::kShowHelpContents, [this] { OpenHelp(); });
  SetCommand(Command::kShowVersion, [this] {
    VersionDialog dialog(this);
    dialog.exec();
  });
  SetCommand(Command::kChooseSaveDirectory, [this] { ChooseSaveDirectory(state_, this); });
  for (const SaveStyle style : {SaveStyle::kTab, SaveStyle::kCsv}) {
    SetCommand(SaveStyleCommand(style), [this, style] {
      // Nothing is converted now; the next write of a history file uses it.
      state_.save_style = style;
      ShowSaveStyle(style);
    });
  }
}

}  // namespace zvk
