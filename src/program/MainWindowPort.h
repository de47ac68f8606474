// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What start-up and shut-down need from the main window besides the table.
// The Qt main window implements it; tests implement it with plain fields.
#include <filesystem>
#include <optional>
#include <string_view>

#include "common/Twips.h"
#include "history/SaveStyle.h"
#include "history/Sort.h"
#include "program/TableAppearance.h"

namespace zvk {

class MainWindowPort {
 public:
  virtual ~MainWindowPort() = default;

  // Size of the primary screen in twips (left/top are 0).
  virtual TwipsRect ScreenTwips() const = 0;
  // Position and size of the window in twips (`placed`); the window's
  // minimum size applies after placing it. `stored` is the record it came
  // from.
  virtual void PlaceWindow(const FittedPlacement& placement) = 0;
  // The current position and size as it is to be stored, also while
  // minimised; while maximised, the placement it goes back to. What the
  // user left as it was placed keeps its stored value.
  virtual TwipsRect WindowPlacement() const = 0;
  virtual bool WindowMaximized() const = 0;
  // Shows the window maximised once it is shown.
  virtual void MaximizeWindow() = 0;

  virtual void ShowSaveStyle(SaveStyle style) = 0;
  virtual void ApplyAppearance(const TableAppearance& appearance) = 0;
  virtual TableAppearance Appearance() const = 0;
  // Check marks of the sort menus and the pressed toolbar buttons; a kind of
  // nothing leaves the sort-kind marks as they are.
  virtual void ShowSortState(bool ascending, std::optional<SortKind> kind) = 0;

  virtual void FocusTable() = 0;
  virtual void CloseHelp() = 0;

  // Asks the user for a directory to save the history in when the save
  // directory cannot take it; nothing when the user declines.
  virtual std::optional<std::filesystem::path> AskRescueDirectory() = 0;
};

}  // namespace zvk
