// The main window's toolbar and the marks it shares with the menus.
#include <QAction>
#include <QActionGroup>
#include <QToolBar>
#include <QToolButton>

#include "app/MainWindow.h"
#include "app/ToolbarIcons.h"

namespace zvk {
namespace {

// One button per row, in toolbar order. The name serves as icon key, object name and key into
// actions_, so it must be unique. The last two fields have defaults, so a short row is a plain,
// ungrouped button.
struct ToolButtonLine {
  const char* name;
  const char* tooltip;
  const char* command;
  bool separator_before = false;
  const char* group = nullptr;
};

// clang-format off
const ToolButtonLine kToolButtons[] = {
    {"save", "履歴の分割保存", "mnuSave", true},
    {"open", "履歴の読込", "mnuRead"},
    {"setdir", "ディレクトリィーの指定", "mnuSetDir", true},
    {"setfile", "ファイルの指定", "mnuSetFile"},
    {"deldir", "ディレクトリィー指定解除", "mnuDelDir"},
    {"delfile", "ファイルの指定解除", "mnuDelFile"},
    {"del", "指定範囲の削除", "mnuDel", true},
    {"clip", "指定範囲への貼付", "mnuPaste"},
    {"copy", "指定範囲のコピー", "mnuCopy"},
    {"search", "検索開始", "mnuLook0", true},
    {"hardsearch", "強制検索開始", "mnuLook1"},
    {"sortup", "昇順のソート", "mnuSortUD0", true, "direction"},
    {"sortdw", "降順のソート", "mnuSortUD1", false, "direction"},
    {"day", "日付順のソート", "mnuSortKind0", true, "kind"},
    {"data", "データ名順のソート", "mnuSortKind1", false, "kind"},
    {"forum", "フォーラム名順のソート", "mnuSortKind2", false, "kind"},
    {"programer", "作者ＩＤ順のソート", "mnuSortKind3", false, "kind"},
    // Opens the string search at once, without the menu command's test.
    {"mojisearch", "文字列の検索", "mojisearch", true},
    {"displog", "ログの表示", "mnuView"},
    {"press", "ファイルの圧縮", "mnuLZH", true},
    {"kaitou", "ファイルの解凍", "mnuUNLZH"},
};
// clang-format on

const char* const kKindButtons[] = {"day", "data", "forum", "programer"};

}  // namespace

// Scans the button table by name; a name not in it gives an empty string.
QString MainWindow::CommandOfButton(const QString& button) {
  for (const ToolButtonLine& line : kToolButtons) {
    if (button == QLatin1String(line.name)) return QString::fromLatin1(line.command);
  }
  return {};
}

// Builds the buttons from the table and enters each in actions_, where ApplyMarks later finds it
// by name.
void MainWindow::CreateToolbar() {
  std::map<QString, QActionGroup*> groups;
  for (const ToolButtonLine& line : kToolButtons) {
    if (line.separator_before) toolbar_->addSeparator();
    const QString name = QString::fromLatin1(line.name);
    QAction* action = toolbar_->addAction(ToolbarIcon(name), QString::fromUtf8(line.tooltip));
    action->setObjectName(name);
    action->setToolTip(QString::fromUtf8(line.tooltip));
    // The button widget is a separate object from its action, so it needs the name set as well.
    toolbar_->widgetForAction(action)->setObjectName(name);
    actions_[name] = action;
    if (line.group) {
      // A reference to the map's slot, so the first row of a group creates it and later ones join:
      // "sortup" makes "direction", "sortdw" reuses it.
      QActionGroup*& group = groups[QString::fromLatin1(line.group)];
      if (!group) {
        group = new QActionGroup(this);
        // No sort-kind button is pressed until the sort setting is restored.
        if (QLatin1String(line.group) == QLatin1String("kind")) {
          group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        }
      }
      action->setCheckable(true);
      group->addAction(action);
    }
    const QString command = QString::fromLatin1(line.command);
    // Qt has already toggled a checkable button when this runs. ApplyMarks first puts back the
    // recorded state, so that only the command's outcome moves the marks. Setting a mark does not
    // emit triggered, so no command runs from it.
    connect(action, &QAction::triggered, this, [this, command, action] {
      if (action->isCheckable()) ApplyMarks();
      RunCommand(command);
    });
  }
}

void MainWindow::ShowSortState(bool ascending, std::optional<SortKind> kind) {
  sort_ascending_shown_ = ascending;
  sort_kind_pressed_ = kind.has_value();
  // Without a kind the last one is kept: its menu mark stays while all four kind buttons come up.
  if (kind) sort_kind_shown_ = *kind;
  ApplyMarks();
}

void MainWindow::ShowSaveStyle(SaveStyle style) {
  save_style_shown_ = style;
  ApplyMarks();
}

// Sets the marks from the recorded fields alone, so it can be repeated at any time.
void MainWindow::ApplyMarks() {
  const auto mark = [this](const char* name, bool on) {
    const auto it = actions_.find(QString::fromLatin1(name));
    // A name without an action is skipped, so marks may be applied before all actions exist.
    if (it != actions_.end()) it->second->setChecked(on);
  };
  mark("mnuSortUD0", sort_ascending_shown_);
  mark("mnuSortUD1", !sort_ascending_shown_);
  mark("sortup", sort_ascending_shown_);
  mark("sortdw", !sort_ascending_shown_);
  const int kind = static_cast<int>(sort_kind_shown_);
  for (int i = 0; i < 4; ++i) {
    mark(QStringLiteral("mnuSortKind%1").arg(i).toLatin1().constData(), i == kind);
    // The order of kKindButtons must match the values of SortKind. With kind 2, "mnuSortKind2" is
    // marked, and "forum" is pressed only if sort_kind_pressed_ is set.
    mark(kKindButtons[i], sort_kind_pressed_ && i == kind);
  }
  mark("mnuHowtoSave0", save_style_shown_ == SaveStyle::kTab);
  mark("mnuHowtoSave1", save_style_shown_ == SaveStyle::kCsv);
}

}  // namespace zvk
