// The commands that belong to the main window itself: exit, font,
// background colour, help, version, save destination and save style.
#include <QColorDialog>
#include <QFontDialog>
#include <QFontInfo>

#include "program/AppState.h"
#include "app/HistoryGrid.h"
#include "app/MainWindow.h"
#include "app/QtText.h"
#include "program/SaveDestination.h"
#include "app/SaveDirDialog.h"
#include "app/ScreenUnits.h"
#include "app/VersionDialog.h"
#include "common/Text.h"
#include "program/ProgramTexts.h"

namespace zvk {

void MainWindow::RegisterOwnCommands() {
  SetCommand("mnuEnd", [this] { close(); });
  SetCommand("mnuFont", [this] { ChooseFont(); });
  SetCommand("mnuHaikei", [this] { ChooseBackColor(); });
  SetCommand("mnuMokuji", [this] { OpenHelp(); });
  SetCommand("mnuVerson", [this] { ShowVersion(); });
  SetCommand("mnuSaveDir", [this] { ChooseSaveDirectory(); });
  SetCommand("mnuHowtoSave0", [this] { ChooseSaveStyle(SaveStyle::kTab); });
  SetCommand("mnuHowtoSave1", [this] { ChooseSaveStyle(SaveStyle::kCsv); });
}

void MainWindow::ChooseFont() {
  TableAppearance appearance = grid_->appearance();
  // The dialog has no colour choice; it shares its colour with the colour
  // dialog, which therefore starts on the text colour after this command.
  color_dialog_start_ = appearance.fore_color;

  // The dialog lists installed fonts only: preset it with the font the
  // stored name stands for, and keep the stored name while the user keeps
  // that font.
  QFont preset = grid_->font();
  const QString installed = QFontInfo(preset).family();
  preset.setFamily(installed);
  bool ok = false;
  const QFont font = QFontDialog::getFont(&ok, preset, this, ToQString(msg::kFontDialogTitle),
                                          QFontDialog::DontUseNativeDialog);
  if (!ok) return;
  if (font.family() != installed) appearance.name = FromQString(font.family());
  appearance.size = font.pointSizeF();
  appearance.bold = font.bold();
  appearance.italic = font.italic();
  appearance.underline = font.underline();
  appearance.strikethru = font.strikeOut();
  grid_->SetAppearance(appearance);
}

void MainWindow::ChooseBackColor() {
  const QColor start = ColorFromNumber(color_dialog_start_, palette());
  const QColor color = QColorDialog::getColor(start, this, ToQString(msg::kColorDialogTitle),
                                              QColorDialog::DontUseNativeDialog);
  // Cancel leaves the background as it is.
  if (!color.isValid()) return;
  TableAppearance appearance = grid_->appearance();
  appearance.back_color = NumberFromColor(color);
  color_dialog_start_ = appearance.back_color;
  grid_->SetAppearance(appearance);
}

void MainWindow::ShowVersion() {
  VersionDialog dialog(this);
  dialog.exec();
}

void MainWindow::ChooseSaveDirectory() {
  const auto start = InitialSaveDirectory(state_.save_dir_setting, state_.program_dir);
  SaveDirDialog dialog(ToQString(FromPath(start)), this);
  if (dialog.exec() != QDialog::Accepted) return;
  if (auto setting =
          SaveDirSettingFromChoice(FromQString(dialog.ChosenDirectory()), state_.program_dir)) {
    state_.save_dir_setting = *setting;
  }
}

void MainWindow::ChooseSaveStyle(SaveStyle style) {
  // Nothing is converted now; the next write of a history file uses it.
  state_.save_style = style;
  ShowSaveStyle(style);
}

}  // namespace zvk
