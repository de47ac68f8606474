// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's commands as the user reaches them: the QActions of the
// menu bar and the toolbar, built from the catalogue (program/Commands.h),
// the function bound to each command, and the check marks and pressed
// buttons that show the sort and the save style.
//
// A command with no function bound does nothing, so the commands of later
// parts of the program are plugged in with Bind. A command that throws is
// reported to the user, and the program goes on.
#include <QObject>
#include <array>
#include <functional>
#include <optional>

#include "history/SaveStyle.h"
#include "history/Sort.h"
#include "program/Commands.h"

class QAction;
class QMenuBar;
class QToolBar;
class QWidget;

namespace zvk {

class UserInterface;

class CommandTable : public QObject {
  Q_OBJECT

 public:
  using Function = std::function<void()>;

  // Fills the menu bar and the toolbar. A failed command is reported
  // through `ui`.
  CommandTable(QMenuBar* menu_bar, QToolBar* toolbar, UserInterface& ui, QObject* parent);

  // An empty function unbinds the command.
  void Bind(Command command, Function function);
  void Run(Command command);
  // Runs `function` as a command runs: what it throws is shown to the user.
  void RunReported(const Function& function);

  // The menu entry of a command (null for the one without an entry).
  QAction* MenuAction(Command command) const;

  // The marks of the sort submenus and the pressed sort buttons. Without a
  // kind the kind marks stay and no kind button is pressed.
  void ShowSortState(bool ascending, std::optional<SortKind> kind);
  // The marks after a sort command: they follow the state, whatever the
  // click did to its button. A kind button is pressed once a kind command
  // has changed the kind (or the stored kind was restored); until then
  // none is, as at a fresh start.
  void ShowSortAfterCommand(const SortState& state, bool kind_changed_by_command);
  // The check mark of the save-style submenu.
  void ShowSaveStyle(SaveStyle style);

  bool SortAscendingShown() const { return sort_ascending_shown_; }
  SortKind SortKindShown() const { return sort_kind_shown_; }

 private:
  void AddMenu(QWidget* holder, Menu menu);
  // Runs the command when the action is triggered.
  void Connect(QAction* action, Command command);
  // Whether the mark of a command's menu entry, or of its button, is on.
  bool MarkOn(Command command, bool on_button) const;
  void ApplyMarks();

  UserInterface& ui_;
  std::array<Function, kCommandCount> functions_;
  std::array<QAction*, kCommandCount> menu_actions_{};
  std::array<QAction*, kToolButtonCount> button_actions_{};

  bool sort_ascending_shown_ = true;
  SortKind sort_kind_shown_ = SortKind::kDay;
  bool sort_kind_pressed_ = false;  // whether a kind button is shown pressed
  SaveStyle save_style_shown_ = SaveStyle::kTab;
};

}  // namespace zvk
