// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow/CommandTable.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <exception>
#include <map>
#include <string>

#include "app/mainwindow/MainWindowControls.h"
#include "app/mainwindow/ToolbarIcons.h"
#include "common/CommonTexts.h"
#include "common/Text.h"
#include "common/UserInterface.h"
#include "qt/QtText.h"

namespace zvk {
namespace {

// Builds the menus and the toolbar from static tables and routes every entry and button to the
// function bound to its command. A click goes through Connect to Run, which looks the function up
// at that moment, so binding may follow construction. The check marks do not follow clicks: the
// Show methods store the sort and save state, and ApplyMarks redraws menus and buttons from it.
// Commands, like buttons, are array positions, which is what the Index functions give.
constexpr std::size_t Index(Command command) { return static_cast<std::size_t>(command); }
constexpr std::size_t Index(ToolButton button) { return static_cast<std::size_t>(button); }

// One QActionGroup per mark group, made when first needed.
class MarkGroups {
 public:
  explicit MarkGroups(QObject* owner) : owner_(owner) {}

  void Add(QAction* action, MarkGroup group, QActionGroup::ExclusionPolicy policy) {
    if (group == MarkGroup::kNone) return;
    // A reference into the map: a group seen for the first time starts as null, and the assignment
    // below stores the new one. The policy therefore counts only on the first call for a group.
    QActionGroup*& action_group = groups_[group];
    if (!action_group) {
      action_group = new QActionGroup(owner_);
      action_group->setExclusionPolicy(policy);
    }
    action->setCheckable(true);
    action_group->addAction(action);
  }

 private:
  // Parent of the groups, which lets them outlive this helper; it is gone when the constructor
  // ends.
  QObject* owner_;
  std::map<MarkGroup, QActionGroup*> groups_;
};

}  // namespace

CommandTable::CommandTable(QMenuBar* menu_bar, QToolBar* toolbar, UserInterface& ui,
                           QObject* parent)
    : QObject(parent), ui_(ui) {
  menu_bar->setObjectName(control::kMenuBar);
  for (const Menu menu : kMenuBar) AddMenu(menu_bar, menu);
  MarkGroups menu_groups(this);
  for (const CommandEntry& entry : kCommandEntries) {
    // Null for a command that no menu lists. The menus must be built before this loop, or there
    // would be no actions to group.
    if (QAction* action = menu_actions_[Index(entry.command)]) {
      // The marks are drawn from the state after every command (ApplyMarks),
      // which keeps them exclusive; an exclusive group would make the style
      // draw radio dots where the menus show check marks.
      menu_groups.Add(action, entry.group, QActionGroup::ExclusionPolicy::None);
    }
  }

  MarkGroups button_groups(this);
  for (const ToolButtonEntry& entry : kToolButtonEntries) {
    if (entry.starts_group) toolbar->addSeparator();
    const QString tip = ToQString(entry.tip);
    QAction* action = toolbar->addAction(ToolbarIcon(entry.button), tip);
    action->setObjectName(entry.object_name);
    action->setToolTip(tip);
    // The toolbar makes the button widget when the action is added, so it can be named only now.
    // Action and widget share the name.
    toolbar->widgetForAction(action)->setObjectName(entry.object_name);
    button_actions_[Index(entry.button)] = action;
    // No sort-kind button is pressed until the sort setting is restored.
    const MarkGroup group = GroupOf(entry.command);
    // ExclusiveOptional allows a group with no button pressed.
    button_groups.Add(action, group,
                      group == MarkGroup::kSortKind
                          ? QActionGroup::ExclusionPolicy::ExclusiveOptional
                          : QActionGroup::ExclusionPolicy::Exclusive);
    Connect(action, entry.command);
  }
}

// A submenu is built where its menu lists it.
void CommandTable::AddMenu(QWidget* holder, Menu menu) {  // NOLINT(misc-no-recursion)
  auto* qmenu = new QMenu(ToQString(MenuCaption(menu)), holder);
  qmenu->setObjectName(ObjectName(menu));
  qmenu->menuAction()->setObjectName(ObjectName(menu));
  // The holder is the menu bar or an enclosing menu; adding the menu's own action works for both.
  holder->addAction(qmenu->menuAction());
  for (const MenuItem& item : EntryOf(menu).items) {
    if (item.separator()) {
      qmenu->addSeparator();
    } else if (item.submenu()) {
      AddMenu(qmenu, *item.submenu());
    } else {
      const Command command = *item.command();
      auto* action = new QAction(ToQString(MenuCaption(command)), qmenu);
      action->setObjectName(ObjectName(command));
      const std::string_view shortcut = EntryOf(command).shortcut;
      if (!shortcut.empty()) {
        action->setShortcut(QKeySequence(
            QString::fromLatin1(shortcut.data(), static_cast<qsizetype>(shortcut.size()))));
      }
      qmenu->addAction(action);
      menu_actions_[Index(command)] = action;
      Connect(action, command);
    }
  }
}

void CommandTable::Connect(QAction* action, Command command) {
  // `triggered` comes from user activation, not from setChecked, so redrawing the marks never runs
  // a command.
  connect(action, &QAction::triggered, this, [this, command, action] {
    // A checkable entry or button shows the state its command leaves, not
    // the click.
    if (action->isCheckable()) ApplyMarks();
    Run(command);
  });
}

void CommandTable::Bind(Command command, Function function) {
  // A later binding replaces the earlier one.
  functions_[Index(command)] = std::move(function);
}

void CommandTable::Run(Command command) {
  const Function& function = functions_[Index(command)];
  // A command with nothing bound does nothing.
  if (function) RunReported(function);
}

void CommandTable::RunReported(const Function& function) {
  // A failure the command does not handle itself ends that command; the
  // user learns what it was.
  try {
    // Only exceptions derived from std::exception are reported; anything else passes on to the
    // caller.
    function();
  } catch (const std::exception& error) {
    std::u16string text(msg::kUnexpected);
    text += u'\n';
    text += FromUtf8(error.what());
    ui_.ShowMessage(text, msg::kTitleError, MessageIcon::kStop, MessageButtons::kOk);
  }
}

QAction* CommandTable::MenuAction(Command command) const { return menu_actions_[Index(command)]; }

void CommandTable::ShowSortState(bool ascending, std::optional<SortKind> kind) {
  sort_ascending_shown_ = ascending;
  // Without a kind no sort-kind button is pressed, but the kind shown before is kept and its menu
  // entry stays marked.
  sort_kind_pressed_ = kind.has_value();
  if (kind) sort_kind_shown_ = *kind;
  ApplyMarks();
}

void CommandTable::ShowSortAfterCommand(const SortState& state, bool kind_changed_by_command) {
  sort_ascending_shown_ = state.ascending;
  sort_kind_shown_ = state.kind;
  // A command that leaves the kind alone, such as a change of order, does not press a kind button
  // that was not pressed before.
  if (kind_changed_by_command) sort_kind_pressed_ = true;
  ApplyMarks();
}

void CommandTable::ShowSaveStyle(SaveStyle style) {
  save_style_shown_ = style;
  ApplyMarks();
}

bool CommandTable::MarkOn(Command command, bool on_button) const {
  switch (GroupOf(command)) {
    case MarkGroup::kSortOrder:
      return command == SortOrderCommand(sort_ascending_shown_);
    case MarkGroup::kSortKind:
      // Menu and toolbar can differ here: while no kind is pressed, the entry of the stored kind
      // is checked and its button is not.
      return command == SortKindCommand(sort_kind_shown_) && (!on_button || sort_kind_pressed_);
    case MarkGroup::kSaveStyle:
      return command == SaveStyleCommand(save_style_shown_);
    case MarkGroup::kNone:
      break;
  }
  return false;
}

void CommandTable::ApplyMarks() {
  for (const CommandEntry& entry : kCommandEntries) {
    QAction* action = menu_actions_[Index(entry.command)];
    if (action && entry.group != MarkGroup::kNone) action->setChecked(MarkOn(entry.command, false));
  }
  for (const ToolButtonEntry& entry : kToolButtonEntries) {
    if (GroupOf(entry.command) == MarkGroup::kNone) continue;
    // No null check is needed, because the constructor made an action for each entry of this same
    // table.
    button_actions_[Index(entry.button)]->setChecked(MarkOn(entry.command, true));
  }
}

}  // namespace zvk
