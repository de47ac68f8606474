// The main window's menu bar.
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "app/MainWindow.h"
#include "app/MainWindowControls.h"

namespace zvk {
namespace {

// One line of the menu tree. depth 0 is a menu of the bar, a submenu has
// children at depth + 1; a null name is a separator. `group` puts checkable
// entries into one exclusive group of that name.
struct MenuLine {
  int depth;
  // Serves as the object name of the action or menu, and for an entry without children also as the
  // command it runs.
  const char* name;
  const char* caption;
  const char* shortcut = nullptr;
  // Null leaves the entry uncheckable and outside any group.
  const char* group = nullptr;
};

// clang-format off
const MenuLine kMenuTree[] = {
    {0, "mnuAA", "ファイル(&F)"},
    {1, "mnuSetDir", "検索ファィルのディレクトリィー指定(&K)"},
    {1, "mnuSetFile", "検索ファイルの指定(&S)"},
    {1, nullptr, nullptr},
    {1, "mnuDelDir", "ディレクトリィー指定の解除(&T)"},
    {1, "mnuDelFile", "ファイル指定の解除(&D)"},
    {1, nullptr, nullptr},
    {1, "mnuSave", "履歴の分割保存(&H)"},
    {1, "mnuRead", "履歴の読込み(&R)"},
    {1, nullptr, nullptr},
    {1, "mnuStile", "保存スタイル(&C)"},
    {2, "mnuHowtoSave0", "オリジナル(&O)", nullptr, "style"},
    {2, "mnuHowtoSave1", "CＳＶ型保存(&V)", nullptr, "style"},
    {1, "mnuSaveDir", "保存先の指定(&N)"},
    {1, nullptr, nullptr},
    {1, "mnuLZH", "ファイルの圧縮(&L)"},
    {1, "mnuUNLZH", "圧縮ファイルの解凍(&Z)"},
    {1, nullptr, nullptr},
    {1, "mnuEnd", "終了(&X)"},
    {0, "mnuE", "編集(&E)"},
    {1, "mnuDel", "削除(&X)", "Ctrl+X"},
    {1, "mnuCopy", "コピー(&C)", "Ctrl+C"},
    {1, "mnuPaste", "貼付け(&P)", "Ctrl+V"},
    {1, "mnuAllDel", "全データの削除(&A)"},
    {0, "mnuR", "実行(&R)"},
    {1, "mnuLook0", "ダウンロードファイルの検索(&S)"},
    {1, "mnuLook1", "ダウンロードファィルの強制検索(&H)"},
    {1, "mnuMojiSearch", "ログファイル中の文字列検索(&M)"},
    {0, "mnuD", "表示(&D)"},
    {1, "mnuView", "ログファイルの表示(&L)"},
    {1, "mnuRoguVuwer", "ログビュワーの設定(&R)"},
    {1, nullptr, nullptr},
    {1, "mnuSort", "並べ替え(&S)"},
    {2, "mnuSortKind0", "日付順(&D)", nullptr, "kind"},
    {2, "mnuSortKind1", "データ名(&F)", nullptr, "kind"},
    {2, "mnuSortKind2", "フォーラム名(&R)", nullptr, "kind"},
    {2, "mnuSortKind3", "作者(&P)", nullptr, "kind"},
    {1, "mnuHowSort", "並べ替え方法(&H)"},
    {2, "mnuSortUD0", "昇順(&U)", nullptr, "direction"},
    {2, "mnuSortUD1", "降順(&D)", nullptr, "direction"},
    {1, nullptr, nullptr},
    {1, "mnuFont", "文字(&M)"},
    {1, "mnuHaikei", "背景色(&H)"},
    {1, "mnuChangeCol", "表示位置の変更(&C)"},
    {1, nullptr, nullptr},
    {1, "mnuRirekiSerach", "検索(履歴データの）（&K）"},
    {0, "mnuHelp", "ヘルプ(&H)"},
    {1, "mnuMokuji", "目次(&M)"},
    {1, "mnuVerson", "バージョン情報(&A)"},
};
// clang-format on

constexpr int kMenuLines = sizeof(kMenuTree) / sizeof(kMenuTree[0]);

// Decides by the following line alone, so order in the table matters. "mnuStile" at depth 1 is
// followed by "mnuHowtoSave0" at depth 2 and becomes a submenu; "mnuSaveDir" is followed by a
// separator at its own depth and stays an entry. The last line has no successor and counts as
// childless.
bool HasChildren(int i) {
  return i + 1 < kMenuLines && kMenuTree[i + 1].depth > kMenuTree[i].depth;
}

}  // namespace

// Builds the menus in one pass over the table, remembering the menu last opened at each level.
// "mnuSort" at depth 1 puts its menu in parents[2], where the four sort kinds at depth 2 land;
// "mnuHowSort" then replaces it with its own. A line must therefore never be more than one level
// deeper than the line before it.
void MainWindow::CreateMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(control::kMenuBar);
  // The widget that takes the entries of each depth: the bar, then menus.
  QWidget* parents[3] = {bar, nullptr, nullptr};
  std::map<QString, QActionGroup*> groups;

  for (int i = 0; i < kMenuLines; ++i) {
    const MenuLine& line = kMenuTree[i];
    QWidget* parent = parents[line.depth];
    if (!line.name) {
      // The cast holds because separators stand at depth 1 or more, where the parent is a QMenu.
      // At depth 0 it would be the menu bar.
      static_cast<QMenu*>(parent)->addSeparator();
      continue;
    }
    const QString caption = QString::fromUtf8(line.caption);
    if (HasChildren(i)) {
      auto* menu = new QMenu(caption, parent);
      menu->setObjectName(line.name);
      menu->menuAction()->setObjectName(line.name);
      parent->addAction(menu->menuAction());
      // The array has three slots, so only lines at depth 0 or 1 may have children; a submenu at
      // depth 2 would need a larger array.
      parents[line.depth + 1] = menu;
      continue;
    }
    QAction* action = AddMenuAction(parent, line.name, caption);
    if (line.shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(line.shortcut)));
    if (line.group) {
      // A reference to the map's slot, so the group made for the first entry is stored and found
      // again by the later ones. "mnuHowtoSave0" creates the group "style" and "mnuHowtoSave1"
      // joins it. QActionGroup is exclusive by default, so checking one entry unchecks the others.
      QActionGroup*& group = groups[QString::fromLatin1(line.group)];
      if (!group) group = new QActionGroup(this);
      action->setCheckable(true);
      group->addAction(action);
    }
  }
}

// Makes an entry that runs a command, owned by its menu, and records it in actions_ under its
// name. Names have to be unique, since a second entry with the same name would replace the first
// there.
QAction* MainWindow::AddMenuAction(QWidget* menu, const char* name, const QString& caption) {
  auto* action = new QAction(caption, menu);
  action->setObjectName(name);
  menu->addAction(action);
  actions_[QString::fromLatin1(name)] = action;
  const QString command = QString::fromLatin1(name);
  // The name is captured as a QString by value, because the lambda runs long after this call has
  // returned. Qt has already toggled a checkable entry by the time triggered arrives.
  connect(action, &QAction::triggered, this, [this, command, action] {
    // A checkable entry shows the state its command leaves, not the click.
    if (action->isCheckable()) ApplyMarks();
    RunCommand(command);
  });
  return action;
}

}  // namespace zvk
