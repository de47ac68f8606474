// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's commands, one C++ name each, and what shows them: the
// menus of the menu bar with their entries and captions, and the toolbar's
// buttons with their tips. Everything that binds, runs, builds or finds a
// command goes through this catalogue, so a misspelt command does not
// compile.
//
// Every command and menu has the object name the window gives its QAction
// (and a menu its QMenu); every toolbar button has one of its own, for its
// QAction and QToolButton alike. Tests find the controls by these names.
// The captions and tips are user-visible texts and are defined here only.
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "common/Translation.h"
#include "history/SaveStyle.h"
#include "history/Sort.h"

namespace zvk {

enum class Command {
  // File menu.
  kChooseSearchDirectory,
  kChooseTargetLog,
  kClearSearchDirectory,
  kClearTargetLog,
  kSplitOffHistory,  // saves a part of the history in a file of its own
  kReadHistory,
  kChooseOriginalSaveStyle,
  kChooseCsvSaveStyle,
  kChooseSaveDirectory,
  kCompressFiles,
  kExtractArchive,
  kExit,
  // Edit menu.
  kUndo,  // takes back the last edit of the table
  kDeleteSelection,
  kCopySelection,
  kPasteIntoSelection,
  kDeleteAllRecords,
  // Run menu.
  kSearch,
  kForcedSearch,
  kSearchLogsForText,
  // View menu.
  kViewLog,
  kChooseLogViewer,
  kSortByDate,
  kSortByDataName,
  kSortByForum,
  kSortByAuthor,
  kSortAscending,
  kSortDescending,
  kChooseFont,
  kChooseBackgroundColor,
  kChangeColumnOrder,
  kFindInHistory,
  kShowStatistics,  // our own: downloads per month and per forum
  // Help menu.
  kShowHelpContents,
  kShowVersion,
  // Toolbar only: opens the string search at once, without the test the
  // menu's kSearchLogsForText makes first.
  kOpenLogTextSearch,
};
inline constexpr std::size_t kCommandCount =
    static_cast<std::size_t>(Command::kOpenLogTextSearch) + 1;

// The menus of the bar and their submenus.
enum class Menu { kFile, kEdit, kRun, kView, kHelp, kSaveStyle, kSortKind, kSortOrder };
inline constexpr std::size_t kMenuCount = static_cast<std::size_t>(Menu::kSortOrder) + 1;

enum class ToolButton {
  kSplitOffHistory,
  kReadHistory,
  kChooseSearchDirectory,
  kChooseTargetLog,
  kClearSearchDirectory,
  kClearTargetLog,
  kDeleteSelection,
  kPasteIntoSelection,
  kCopySelection,
  kSearch,
  kForcedSearch,
  kSortAscending,
  kSortDescending,
  kSortByDate,
  kSortByDataName,
  kSortByForum,
  kSortByAuthor,
  kOpenLogTextSearch,
  kViewLog,
  kCompressFiles,
  kExtractArchive,
};
inline constexpr std::size_t kToolButtonCount =
    static_cast<std::size_t>(ToolButton::kExtractArchive) + 1;

// The exclusive groups of check marks (menus) and pressed buttons (toolbar).
enum class MarkGroup { kNone, kSaveStyle, kSortKind, kSortOrder };

struct CommandEntry {
  Command command;
  const char* object_name;
  // Empty for the command without a menu entry.
  Text caption;
  // As QKeySequence reads it; empty for none.
  std::string_view shortcut = {};
  MarkGroup group = MarkGroup::kNone;
};

// The string-search button and the command it alone runs share their name.
inline constexpr char kLogTextSearchName[] = "mojisearch";

// In the order of Command.
// clang-format off
inline constexpr CommandEntry kCommandEntries[] = {
    {Command::kChooseSearchDirectory, "mnuSetDir", ZVK_TEXT("Commands", "検索ファィルのディレクトリィー指定(&K)")},
    {Command::kChooseTargetLog, "mnuSetFile", ZVK_TEXT("Commands", "検索ファイルの指定(&S)")},
    {Command::kClearSearchDirectory, "mnuDelDir", ZVK_TEXT("Commands", "ディレクトリィー指定の解除(&T)")},
    {Command::kClearTargetLog, "mnuDelFile", ZVK_TEXT("Commands", "ファイル指定の解除(&D)")},
    {Command::kSplitOffHistory, "mnuSave", ZVK_TEXT("Commands", "履歴の分割保存(&H)")},
    {Command::kReadHistory, "mnuRead", ZVK_TEXT("Commands", "履歴の読込み(&R)")},
    {Command::kChooseOriginalSaveStyle, "mnuHowtoSave0", ZVK_TEXT("Commands", "オリジナル(&O)"), {}, MarkGroup::kSaveStyle},
    {Command::kChooseCsvSaveStyle, "mnuHowtoSave1", ZVK_TEXT("Commands", "CＳＶ型保存(&V)"), {}, MarkGroup::kSaveStyle},
    {Command::kChooseSaveDirectory, "mnuSaveDir", ZVK_TEXT("Commands", "保存先の指定(&N)")},
    {Command::kCompressFiles, "mnuLZH", ZVK_TEXT("Commands", "ファイルの圧縮(&L)")},
    {Command::kExtractArchive, "mnuUNLZH", ZVK_TEXT("Commands", "圧縮ファイルの解凍(&Z)")},
    {Command::kExit, "mnuEnd", ZVK_TEXT("Commands", "終了(&X)"), "Ctrl+Q"},
    {Command::kUndo, "mnuUndo", ZVK_TEXT("Commands", "元に戻す(&U)"), "Ctrl+Z"},
    {Command::kDeleteSelection, "mnuDel", ZVK_TEXT("Commands", "削除(&X)"), "Ctrl+X"},
    {Command::kCopySelection, "mnuCopy", ZVK_TEXT("Commands", "コピー(&C)"), "Ctrl+C"},
    {Command::kPasteIntoSelection, "mnuPaste", ZVK_TEXT("Commands", "貼付け(&P)"), "Ctrl+V"},
    {Command::kDeleteAllRecords, "mnuAllDel", ZVK_TEXT("Commands", "全データの削除(&A)")},
    {Command::kSearch, "mnuLook0", ZVK_TEXT("Commands", "ダウンロードファイルの検索(&S)")},
    {Command::kForcedSearch, "mnuLook1", ZVK_TEXT("Commands", "ダウンロードファィルの強制検索(&H)")},
    {Command::kSearchLogsForText, "mnuMojiSearch", ZVK_TEXT("Commands", "ログファイル中の文字列検索(&M)")},
    {Command::kViewLog, "mnuView", ZVK_TEXT("Commands", "ログファイルの表示(&L)")},
    {Command::kChooseLogViewer, "mnuRoguVuwer", ZVK_TEXT("Commands", "ログビュワーの設定(&R)")},
    {Command::kSortByDate, "mnuSortKind0", ZVK_TEXT("Commands", "日付順(&D)"), {}, MarkGroup::kSortKind},
    {Command::kSortByDataName, "mnuSortKind1", ZVK_TEXT("Commands", "データ名(&F)"), {}, MarkGroup::kSortKind},
    {Command::kSortByForum, "mnuSortKind2", ZVK_TEXT("Commands", "フォーラム名(&R)"), {}, MarkGroup::kSortKind},
    {Command::kSortByAuthor, "mnuSortKind3", ZVK_TEXT("Commands", "作者(&P)"), {}, MarkGroup::kSortKind},
    {Command::kSortAscending, "mnuSortUD0", ZVK_TEXT("Commands", "昇順(&U)"), {}, MarkGroup::kSortOrder},
    {Command::kSortDescending, "mnuSortUD1", ZVK_TEXT("Commands", "降順(&D)"), {}, MarkGroup::kSortOrder},
    {Command::kChooseFont, "mnuFont", ZVK_TEXT("Commands", "文字(&M)")},
    {Command::kChooseBackgroundColor, "mnuHaikei", ZVK_TEXT("Commands", "背景色(&H)")},
    {Command::kChangeColumnOrder, "mnuChangeCol", ZVK_TEXT("Commands", "表示位置の変更(&C)")},
    {Command::kFindInHistory, "mnuRirekiSerach", ZVK_TEXT("Commands", "検索(履歴データの）（&K）"), "Ctrl+F"},
    {Command::kShowStatistics, "mnuStatistics", ZVK_TEXT("Commands", "統計(&T)")},
    {Command::kShowHelpContents, "mnuMokuji", ZVK_TEXT("Commands", "目次(&M)"), "F1"},
    {Command::kShowVersion, "mnuVerson", ZVK_TEXT("Commands", "バージョン情報(&A)")},
    {Command::kOpenLogTextSearch, kLogTextSearchName, {}},
};
// clang-format on

// One line of a menu: a command's entry, a submenu, or a separator.
class MenuItem {
 public:
  constexpr MenuItem() = default;  // a separator
  constexpr MenuItem(Command command) : command_(command) {}
  constexpr MenuItem(Menu submenu) : submenu_(submenu) {}

  constexpr std::optional<Command> command() const { return command_; }
  constexpr std::optional<Menu> submenu() const { return submenu_; }
  constexpr bool separator() const { return !command_ && !submenu_; }

 private:
  std::optional<Command> command_;
  std::optional<Menu> submenu_;
};

inline constexpr MenuItem kMenuSeparator{};

inline constexpr MenuItem kFileMenuItems[] = {
    Command::kChooseSearchDirectory,
    Command::kChooseTargetLog,
    kMenuSeparator,
    Command::kClearSearchDirectory,
    Command::kClearTargetLog,
    kMenuSeparator,
    Command::kSplitOffHistory,
    Command::kReadHistory,
    kMenuSeparator,
    Menu::kSaveStyle,
    Command::kChooseSaveDirectory,
    kMenuSeparator,
    Command::kCompressFiles,
    Command::kExtractArchive,
    kMenuSeparator,
    Command::kExit,
};
inline constexpr MenuItem kSaveStyleMenuItems[] = {
    Command::kChooseOriginalSaveStyle,
    Command::kChooseCsvSaveStyle,
};
inline constexpr MenuItem kEditMenuItems[] = {
    Command::kUndo,
    kMenuSeparator,
    Command::kDeleteSelection,
    Command::kCopySelection,
    Command::kPasteIntoSelection,
    Command::kDeleteAllRecords,
};
inline constexpr MenuItem kRunMenuItems[] = {
    Command::kSearch,
    Command::kForcedSearch,
    Command::kSearchLogsForText,
};
inline constexpr MenuItem kViewMenuItems[] = {
    Command::kViewLog,
    Command::kChooseLogViewer,
    kMenuSeparator,
    Menu::kSortKind,
    Menu::kSortOrder,
    kMenuSeparator,
    Command::kChooseFont,
    Command::kChooseBackgroundColor,
    Command::kChangeColumnOrder,
    kMenuSeparator,
    Command::kFindInHistory,
    kMenuSeparator,
    Command::kShowStatistics,
};
inline constexpr MenuItem kSortKindMenuItems[] = {
    Command::kSortByDate,
    Command::kSortByDataName,
    Command::kSortByForum,
    Command::kSortByAuthor,
};
inline constexpr MenuItem kSortOrderMenuItems[] = {
    Command::kSortAscending,
    Command::kSortDescending,
};
inline constexpr MenuItem kHelpMenuItems[] = {
    Command::kShowHelpContents,
    Command::kShowVersion,
};

// The grid's popup menu, opened by a right click on the table: the range
// commands and the log of the record.
inline constexpr char kGridPopupName[] = "mnuGridPopup";
// Its 「ログファイルの表示」, which opens the clicked record's log.
inline constexpr char kGridPopupRecordLogName[] = "mnuGridPopupView";
inline constexpr MenuItem kGridPopupItems[] = {
    Command::kDeleteSelection,
    Command::kCopySelection,
    Command::kPasteIntoSelection,
    Command::kUndo,
    kMenuSeparator,
    Command::kViewLog,
};

struct MenuEntry {
  Menu menu;
  const char* object_name;
  Text caption;
  std::span<const MenuItem> items;
};

// In the order of Menu.
inline constexpr MenuEntry kMenuEntries[] = {
    {Menu::kFile, "mnuAA", ZVK_TEXT("Commands", "ファイル(&F)"), kFileMenuItems},
    {Menu::kEdit, "mnuE", ZVK_TEXT("Commands", "編集(&E)"), kEditMenuItems},
    {Menu::kRun, "mnuR", ZVK_TEXT("Commands", "実行(&R)"), kRunMenuItems},
    {Menu::kView, "mnuD", ZVK_TEXT("Commands", "表示(&D)"), kViewMenuItems},
    {Menu::kHelp, "mnuHelp", ZVK_TEXT("Commands", "ヘルプ(&H)"), kHelpMenuItems},
    {Menu::kSaveStyle, "mnuStile", ZVK_TEXT("Commands", "保存スタイル(&C)"), kSaveStyleMenuItems},
    {Menu::kSortKind, "mnuSort", ZVK_TEXT("Commands", "並べ替え(&S)"), kSortKindMenuItems},
    {Menu::kSortOrder, "mnuHowSort", ZVK_TEXT("Commands", "並べ替え方法(&H)"), kSortOrderMenuItems},
};

// The menus of the bar, left to right.
inline constexpr Menu kMenuBar[] = {Menu::kFile, Menu::kEdit, Menu::kRun, Menu::kView, Menu::kHelp};

struct ToolButtonEntry {
  ToolButton button;
  const char* object_name;
  Text tip;
  Command command;
  bool starts_group;  // a separator stands before it
};

// In the order of ToolButton, which is the toolbar's, left to right. A
// button runs the command of its menu entry; its mark group is its
// command's.
inline constexpr ToolButtonEntry kToolButtonEntries[] = {
    {ToolButton::kSplitOffHistory, "save", ZVK_TEXT("Commands", "履歴の分割保存"),
     Command::kSplitOffHistory, true},
    {ToolButton::kReadHistory, "open", ZVK_TEXT("Commands", "履歴の読込"), Command::kReadHistory,
     false},
    {ToolButton::kChooseSearchDirectory, "setdir", ZVK_TEXT("Commands", "ディレクトリィーの指定"),
     Command::kChooseSearchDirectory, true},
    {ToolButton::kChooseTargetLog, "setfile", ZVK_TEXT("Commands", "ファイルの指定"),
     Command::kChooseTargetLog, false},
    {ToolButton::kClearSearchDirectory, "deldir", ZVK_TEXT("Commands", "ディレクトリィー指定解除"),
     Command::kClearSearchDirectory, false},
    {ToolButton::kClearTargetLog, "delfile", ZVK_TEXT("Commands", "ファイルの指定解除"),
     Command::kClearTargetLog, false},
    {ToolButton::kDeleteSelection, "del", ZVK_TEXT("Commands", "指定範囲の削除"),
     Command::kDeleteSelection, true},
    {ToolButton::kPasteIntoSelection, "clip", ZVK_TEXT("Commands", "指定範囲への貼付"),
     Command::kPasteIntoSelection, false},
    {ToolButton::kCopySelection, "copy", ZVK_TEXT("Commands", "指定範囲のコピー"),
     Command::kCopySelection, false},
    {ToolButton::kSearch, "search", ZVK_TEXT("Commands", "検索開始"), Command::kSearch, true},
    {ToolButton::kForcedSearch, "hardsearch", ZVK_TEXT("Commands", "強制検索開始"),
     Command::kForcedSearch, false},
    {ToolButton::kSortAscending, "sortup", ZVK_TEXT("Commands", "昇順のソート"),
     Command::kSortAscending, true},
    {ToolButton::kSortDescending, "sortdw", ZVK_TEXT("Commands", "降順のソート"),
     Command::kSortDescending, false},
    {ToolButton::kSortByDate, "day", ZVK_TEXT("Commands", "日付順のソート"), Command::kSortByDate,
     true},
    {ToolButton::kSortByDataName, "data", ZVK_TEXT("Commands", "データ名順のソート"),
     Command::kSortByDataName, false},
    {ToolButton::kSortByForum, "forum", ZVK_TEXT("Commands", "フォーラム名順のソート"),
     Command::kSortByForum, false},
    {ToolButton::kSortByAuthor, "programer", ZVK_TEXT("Commands", "作者ＩＤ順のソート"),
     Command::kSortByAuthor, false},
    {ToolButton::kOpenLogTextSearch, kLogTextSearchName, ZVK_TEXT("Commands", "文字列の検索"),
     Command::kOpenLogTextSearch, true},
    {ToolButton::kViewLog, "displog", ZVK_TEXT("Commands", "ログの表示"), Command::kViewLog, false},
    {ToolButton::kCompressFiles, "press", ZVK_TEXT("Commands", "ファイルの圧縮"),
     Command::kCompressFiles, true},
    {ToolButton::kExtractArchive, "kaitou", ZVK_TEXT("Commands", "ファイルの解凍"),
     Command::kExtractArchive, false},
};

constexpr const CommandEntry& EntryOf(Command command) {
  return kCommandEntries[static_cast<std::size_t>(command)];
}
constexpr const MenuEntry& EntryOf(Menu menu) {
  return kMenuEntries[static_cast<std::size_t>(menu)];
}
constexpr const ToolButtonEntry& EntryOf(ToolButton button) {
  return kToolButtonEntries[static_cast<std::size_t>(button)];
}

constexpr const char* ObjectName(Command command) { return EntryOf(command).object_name; }
constexpr const char* ObjectName(Menu menu) { return EntryOf(menu).object_name; }
constexpr const char* ObjectName(ToolButton button) { return EntryOf(button).object_name; }
constexpr Text MenuCaption(Command command) { return EntryOf(command).caption; }
constexpr Text MenuCaption(Menu menu) { return EntryOf(menu).caption; }
constexpr Command CommandOf(ToolButton button) { return EntryOf(button).command; }
constexpr MarkGroup GroupOf(Command command) { return EntryOf(command).group; }

// The command with this object name; nothing for a name no command has.
std::optional<Command> CommandNamed(std::string_view object_name);

// The commands that choose a sort kind, a sort order or a save style.
constexpr Command SortKindCommand(SortKind kind) {
  switch (kind) {
    case SortKind::kDay:
      return Command::kSortByDate;
    case SortKind::kData:
      return Command::kSortByDataName;
    case SortKind::kForum:
      return Command::kSortByForum;
    case SortKind::kAuthor:
      break;
  }
  return Command::kSortByAuthor;
}
constexpr Command SortOrderCommand(bool ascending) {
  return ascending ? Command::kSortAscending : Command::kSortDescending;
}
constexpr Command SaveStyleCommand(SaveStyle style) {
  return style == SaveStyle::kCsv ? Command::kChooseCsvSaveStyle
                                  : Command::kChooseOriginalSaveStyle;
}
inline constexpr SortKind kSortKinds[] = {SortKind::kDay, SortKind::kData, SortKind::kForum,
                                          SortKind::kAuthor};

}  // namespace zvk
