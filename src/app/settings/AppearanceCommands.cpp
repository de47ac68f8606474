// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings/AppearanceCommands.h"

#include <QColorDialog>

#include "app/common/FontColorDialog.h"
#include "app/common/ScreenUnits.h"
#include "app/mainwindow/HistoryGrid.h"
#include "app/mainwindow/MainWindow.h"
#include "common/FontTexts.h"
#include "qt/QtText.h"

namespace zvk {

// Runs the commands for the table's font and background colour. Each handler copies the grid's
// appearance, changes one part and sets the whole back, so the other parts survive; a cancelled
// dialog leaves the grid alone. The handlers capture this object, so it must exist whenever the
// window can run them.
AppearanceCommands::AppearanceCommands(const FeatureContext& context) : context_(context) {
  MainWindow& window = context_.window;
  // Until the font dialog has been opened, the colour dialog starts on the current background.
  color_dialog_start_ = window.grid()->appearance().back_color;
  window.SetCommand(Command::kChooseFont, [this] { ChooseFont(); });
  window.SetCommand(Command::kChooseBackgroundColor, [this] { ChooseBackgroundColor(); });
}

void AppearanceCommands::ChooseFont() {
  HistoryGrid& grid = *context_.window.grid();
  const TableAppearance appearance = grid.appearance();
  // Set before asking, so even a cancelled font dialog moves the colour dialog's start to the text
  // colour.
  color_dialog_start_ = appearance.font.color;
  const std::optional<FontChoice> choice = FontColorDialog::Ask(appearance.font, &context_.window);
  if (!choice) return;
  color_dialog_start_ = choice->color;
  TableAppearance chosen = appearance;
  chosen.font = *choice;
  grid.SetAppearance(chosen);
}

void AppearanceCommands::ChooseBackgroundColor() {
  QWidget* parent = &context_.window;
  HistoryGrid& grid = *context_.window.grid();
  const QColor start = ColorFromNumber(color_dialog_start_, parent->palette());
  const QColor color = QColorDialog::getColor(start, parent, ToQString(msg::kColorDialogTitle),
                                              QColorDialog::DontUseNativeDialog);
  // Cancel leaves the background as it is.
  if (!color.isValid()) return;
  // Read after the dialog closes, so the font current at that moment is kept.
  TableAppearance appearance = grid.appearance();
  appearance.back_color = NumberFromColor(color);
  color_dialog_start_ = appearance.back_color;
  grid.SetAppearance(appearance);
}

}  // namespace zvk
