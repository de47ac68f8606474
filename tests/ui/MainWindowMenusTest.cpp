// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menu bar and toolbar: captions, names, shortcuts,
// marks, the pressed buttons, which command each entry runs, and a command
// that fails.
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <stdexcept>

#include "app/mainwindow/CommandTable.h"
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/MainWindowControls.h"
#include "program/ProgramTexts.h"
#include "support/MainWindowTestCase.h"
#include "support/QtChecks.h"
#include "support/RecordingUserInterface.h"

using namespace zvk;

// Checks the main window's menus and toolbar against tables of expected values, and follows a
// click through the command table and back to the marks. Entries, buttons and submenus are looked
// up by the object name that ObjectName() gives for their enum value. Tests that watch dispatch
// install a recording handler with SetCommand() and then trigger the action or click the button.
// Tests of marks go through ShowSortState(), ShowSaveStyle() or a command. Command and ToolButton
// are declared as metatypes because they travel through test data columns.
Q_DECLARE_METATYPE(zvk::Command)
Q_DECLARE_METATYPE(zvk::ToolButton)

class MainWindowMenusTest : public test::MainWindowTestCase {
  Q_OBJECT

 private slots:

  // Qt Test calls a slot ending in _data first and then the slot without the suffix once per row,
  // so the two names have to change together.
  void menuEntries_data();
  void menuEntries();
  void separatorsSplitTheMenus();
  void eachMenuEntryRunsTheCommandOfItsName();
  void exclusiveGroupsInTheSubmenus();

  void toolbarButtons_data();
  void toolbarButtons();
  void toolbarOrderAndSeparators();
  void toolbarButtonsRunTheirMenuCommands_data();
  void toolbarButtonsRunTheirMenuCommands();

  void initialMarksAndPressedButtons();
  void sortDisplayWithoutAKindLeavesTheKindMarks();
  void sortDisplayWithAKindMarksBoth();
  void aClickShowsOnlyWhatItsCommandSets();
  void saveStyleEntriesSetTheStyle();

  void aCommandThatThrowsIsReportedAndTheWindowGoesOn();

 private:
  // The two overloads look at separate actions: a menu entry and a toolbar button with the same
  // enumerator name hold their own check state. At the start kSortByDate is marked as a Command
  // but not pressed as a ToolButton.
  bool Checked(Command command) const { return Action(command)->isChecked(); }
  bool Checked(ToolButton button) const { return Action(button)->isChecked(); }
  // A QMenu and the action that opens it share one object name; asking for QMenu here and for
  // QAction in menuEntries() picks the right one of the two.
  QMenu* MenuOf(Menu menu) const { return Child<QMenu>(ObjectName(menu)); }
  QStringList CheckedKindButtons() const;
};

// A command added in the middle of the File menu shifts the positions below it, and also changes
// the string in separatorsSplitTheMenus() and the total in eachMenuEntryRunsTheCommandOfItsName().
void MainWindowMenusTest::menuEntries_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("parent");
  QTest::addColumn<int>("position");  // separators count
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("shortcut");
  QTest::addColumn<bool>("checked");

  // The defaults stand for an entry without shortcut or mark, and they are checked too: the empty
  // string becomes an empty QKeySequence, so a stray shortcut fails the row.
  const auto row = [](const char* name, const char* parent, int position, const char* caption,
                      const char* shortcut = "", bool checked = false) {
    QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent) << position
                        << QString::fromUtf8(caption) << shortcut << checked;
  };
  const auto menu = [&row](Menu menu, const char* parent, int position, const char* caption) {
    row(ObjectName(menu), parent, position, caption);
  };
  const auto entry = [&row](Command command, Menu parent, int position, const char* caption,
                            const char* shortcut = "", bool checked = false) {
    row(ObjectName(command), ObjectName(parent), position, caption, shortcut, checked);
  };
  menu(Menu::kFile, control::kMenuBar, 0, "ファイル(&F)");
  entry(Command::kChooseSearchDirectory, Menu::kFile, 0, "検索ファィルのディレクトリィー指定(&K)");
  entry(Command::kChooseTargetLog, Menu::kFile, 1, "検索ファイルの指定(&S)");
  entry(Command::kClearSearchDirectory, Menu::kFile, 3, "ディレクトリィー指定の解除(&T)");
  entry(Command::kClearTargetLog, Menu::kFile, 4, "ファイル指定の解除(&D)");
  entry(Command::kSplitOffHistory, Menu::kFile, 6, "履歴の分割保存(&H)");
  entry(Command::kReadHistory, Menu::kFile, 7, "履歴の読込み(&R)");
  // A submenu takes up one position in its parent, here 9, with separators before it at 2, 5 and
  // 8, while its own entries count from 0 again.
  menu(Menu::kSaveStyle, ObjectName(Menu::kFile), 9, "保存スタイル(&C)");
  entry(Command::kChooseOriginalSaveStyle, Menu::kSaveStyle, 0, "オリジナル(&O)", "", true);
  // Captions are compared character for character, so the half-width C before the full-width ＳＶ is
  // part of what is expected.
  entry(Command::kChooseCsvSaveStyle, Menu::kSaveStyle, 1, "CＳＶ型保存(&V)");
  entry(Command::kChooseSaveDirectory, Menu::kFile, 10, "保存先の指定(&N)");
  entry(Command::kCompressFiles, Menu::kFile, 12, "ファイルの圧縮(&L)");
  entry(Command::kExtractArchive, Menu::kFile, 13, "圧縮ファイルの解凍(&Z)");
  // The desktop's standard keys for Quit, Find and Help beside the menus.
  entry(Command::kExit, Menu::kFile, 15, "終了(&X)", "Ctrl+Q");
  menu(Menu::kEdit, control::kMenuBar, 1, "編集(&E)");
  entry(Command::kUndo, Menu::kEdit, 0, "元に戻す(&U)", "Ctrl+Z");
  entry(Command::kDeleteSelection, Menu::kEdit, 2, "削除(&X)", "Ctrl+X");
  entry(Command::kCopySelection, Menu::kEdit, 3, "コピー(&C)", "Ctrl+C");
  entry(Command::kPasteIntoSelection, Menu::kEdit, 4, "貼付け(&P)", "Ctrl+V");
  entry(Command::kDeleteAllRecords, Menu::kEdit, 5, "全データの削除(&A)");
  menu(Menu::kRun, control::kMenuBar, 2, "実行(&R)");
  entry(Command::kSearch, Menu::kRun, 0, "ダウンロードファイルの検索(&S)");
  entry(Command::kForcedSearch, Menu::kRun, 1, "ダウンロードファィルの強制検索(&H)");
  entry(Command::kSearchLogsForText, Menu::kRun, 2, "ログファイル中の文字列検索(&M)");
  menu(Menu::kView, control::kMenuBar, 3, "表示(&D)");
  entry(Command::kViewLog, Menu::kView, 0, "ログファイルの表示(&L)");
  entry(Command::kChooseLogViewer, Menu::kView, 1, "ログビュワーの設定(&R)");
  menu(Menu::kSortKind, ObjectName(Menu::kView), 3, "並べ替え(&S)");
  entry(Command::kSortByDate, Menu::kSortKind, 0, "日付順(&D)", "", true);
  entry(Command::kSortByDataName, Menu::kSortKind, 1, "データ名(&F)");
  entry(Command::kSortByForum, Menu::kSortKind, 2, "フォーラム名(&R)");
  entry(Command::kSortByAuthor, Menu::kSortKind, 3, "作者(&P)");
  menu(Menu::kSortOrder, ObjectName(Menu::kView), 4, "並べ替え方法(&H)");
  entry(Command::kSortAscending, Menu::kSortOrder, 0, "昇順(&U)", "", true);
  entry(Command::kSortDescending, Menu::kSortOrder, 1, "降順(&D)");
  entry(Command::kChooseFont, Menu::kView, 6, "文字(&M)");
  entry(Command::kChooseBackgroundColor, Menu::kView, 7, "背景色(&H)");
  entry(Command::kChangeColumnOrder, Menu::kView, 8, "表示位置の変更(&C)");
  entry(Command::kFindInHistory, Menu::kView, 10, "検索(履歴データの）（&K）", "Ctrl+F");
  entry(Command::kShowStatistics, Menu::kView, 12, "統計(&T)");
  menu(Menu::kHelp, control::kMenuBar, 4, "ヘルプ(&H)");
  entry(Command::kShowHelpContents, Menu::kHelp, 0, "目次(&M)", "F1");
  entry(Command::kShowVersion, Menu::kHelp, 1, "バージョン情報(&A)");
}

void MainWindowMenusTest::menuEntries() {
  QFETCH(QString, name);
  QFETCH(QString, parent);
  QFETCH(int, position);
  QFETCH(QString, caption);
  QFETCH(QString, shortcut);
  QFETCH(bool, checked);

  QAction* action = Child<QAction>(qPrintable(name));
  QCOMPARE(action->text(), caption);
  QCOMPARE(action->shortcut(), QKeySequence(shortcut));
  QCOMPARE(action->isChecked(), checked);
  QWidget* holder = parent == control::kMenuBar ? static_cast<QWidget*>(window().menuBar())
                                                : Child<QMenu>(qPrintable(parent));
  // indexOf() gives -1 for an action the holder does not have, so a wrong parent fails here as
  // well as a wrong place. For example, kClearSearchDirectory is expected at 3, after two entries
  // and the separator at 2.
  QCOMPARE(holder->actions().indexOf(action), position);
}

// Packs a menu's layout into one string, so a failed comparison shows where the separators ended
// up. The second number counts separators and submenus too: in Edit, five commands and one
// separator give "1 / 6". Without separators the first part is empty, which leaves the leading
// space in " / 3".
void MainWindowMenusTest::separatorsSplitTheMenus() {
  // "positions of the separators / number of entries"
  const auto separators = [this](Menu menu) {
    QStringList at;
    const QList<QAction*> actions = MenuOf(menu)->actions();
    for (int i = 0; i < actions.size(); ++i) {
      if (actions[i]->isSeparator()) at << QString::number(i);
    }
    return at.join(' ') + " / " + QString::number(actions.size());
  };
  QCOMPARE(separators(Menu::kFile), "2 5 8 11 14 / 16");
  QCOMPARE(separators(Menu::kEdit), "1 / 6");
  QCOMPARE(separators(Menu::kRun), " / 3");
  QCOMPARE(separators(Menu::kView), "2 5 9 11 / 13");
  QCOMPARE(separators(Menu::kHelp), " / 2");
  QCOMPARE(window().menuBar()->actions().size(), 5);
}

// Works in two passes. The first gives each leaf entry a handler that records the entry's own
// name; the second triggers the entries in the order found. Since the handlers are replaced before
// the first trigger(), the real commands, kExit among them, do not run. Equal lists at the end
// mean that an entry ran its own command once and no other.
void MainWindowMenusTest::eachMenuEntryRunsTheCommandOfItsName() {
  QStringList ran;
  QStringList leaves;
  for (QMenu* menu : window().findChildren<QMenu*>()) {
    // The grid's popup shows entries of the bar's menus again.
    if (menu->objectName() == kGridPopupName) continue;
    for (QAction* action : menu->actions()) {
      // An action that opens a submenu runs nothing itself; its entries are collected when the
      // loop reaches that submenu, which findChildren() also returns.
      if (action->isSeparator() || action->menu()) continue;
      const QString name = action->objectName();
      leaves << name;
      const std::optional<Command> command = CommandNamed(name.toStdString());
      QVERIFY2(command, qPrintable("no command is named " + name));
      // name is copied into the handler because it is gone after this loop step, before trigger()
      // is called; ran outlives the triggers and is taken by reference.
      window().SetCommand(*command, [&ran, name] { ran << name; });
    }
  }
  // 10 in File, 5 in Edit, 3 in Run, 7 in View and 2 in Help, plus 2 save styles, 4 sort kinds and
  // 2 sort orders. The total guards against a search that finds too few menus, which the list
  // comparison below would not notice.
  QCOMPARE(leaves.size(), 35);
  for (const QString& name : leaves) Child<QAction>(qPrintable(name))->trigger();
  QCOMPARE(ran, leaves);
}

// The single mark in a group is not the work of QActionGroup, whose exclusive mode is off here.
// The test therefore checks the group's setting and, separately, the marks after a trigger.
void MainWindowMenusTest::exclusiveGroupsInTheSubmenus() {
  for (const Command command : {Command::kChooseOriginalSaveStyle, Command::kSortByDate,
                                Command::kSortByAuthor, Command::kSortDescending}) {
    const char* name = ObjectName(command);
    QVERIFY2(Action(command)->isCheckable(), name);
    QVERIFY2(Action(command)->actionGroup(), name);
    // A menu draws a radio dot for an exclusive group; these show check marks.
    QVERIFY2(!Action(command)->actionGroup()->isExclusive(), name);
  }
  // One mark a group all the same, also when the marked entry is chosen again.
  for (int twice = 0; twice < 2; ++twice) {
    // trigger() flips a checkable action, and a non-exclusive group does nothing against it. In
    // the second round Qt alone would leave the CSV entry unmarked, so the test passes only if the
    // mark is set again after the click.
    Action(Command::kChooseCsvSaveStyle)->trigger();
    for (QAction* member : Action(Command::kChooseCsvSaveStyle)->actionGroup()->actions()) {
      QCOMPARE(member->isChecked(), member == Action(Command::kChooseCsvSaveStyle));
    }
  }
  QCOMPARE(Action(Command::kSortByDate)->actionGroup()->actions().size(), 4);
  QCOMPARE(Action(Command::kSortAscending)->actionGroup()->actions().size(), 2);
  QCOMPARE(Action(Command::kChooseOriginalSaveStyle)->actionGroup()->actions().size(), 2);
  QVERIFY(!Action(Command::kChooseFont)->isCheckable());
}

void MainWindowMenusTest::toolbarButtons_data() {
  QTest::addColumn<ToolButton>("button");
  QTest::addColumn<QString>("tooltip");
  // In toolbarButtons() a 1 calls for a group of two in which one stays pressed, a 2 for a group
  // of four that may have none pressed.
  QTest::addColumn<int>("group");  // 0 push, 1 direction, 2 kind
  const auto row = [](ToolButton button, const char* tooltip, int group = 0) {
    QTest::newRow(ObjectName(button)) << button << QString::fromUtf8(tooltip) << group;
  };
  row(ToolButton::kSplitOffHistory, "履歴の分割保存");
  row(ToolButton::kReadHistory, "履歴の読込");
  row(ToolButton::kChooseSearchDirectory, "ディレクトリィーの指定");
  row(ToolButton::kChooseTargetLog, "ファイルの指定");
  row(ToolButton::kClearSearchDirectory, "ディレクトリィー指定解除");
  row(ToolButton::kClearTargetLog, "ファイルの指定解除");
  row(ToolButton::kDeleteSelection, "指定範囲の削除");
  row(ToolButton::kPasteIntoSelection, "指定範囲への貼付");
  row(ToolButton::kCopySelection, "指定範囲のコピー");
  row(ToolButton::kSearch, "検索開始");
  row(ToolButton::kForcedSearch, "強制検索開始");
  row(ToolButton::kSortAscending, "昇順のソート", 1);
  row(ToolButton::kSortDescending, "降順のソート", 1);
  row(ToolButton::kSortByDate, "日付順のソート", 2);
  row(ToolButton::kSortByDataName, "データ名順のソート", 2);
  row(ToolButton::kSortByForum, "フォーラム名順のソート", 2);
  row(ToolButton::kSortByAuthor, "作者ＩＤ順のソート", 2);
  row(ToolButton::kOpenLogTextSearch, "文字列の検索");
  row(ToolButton::kViewLog, "ログの表示");
  row(ToolButton::kCompressFiles, "ファイルの圧縮");
  row(ToolButton::kExtractArchive, "ファイルの解凍");
}

void MainWindowMenusTest::toolbarButtons() {
  QFETCH(ToolButton, button);
  QFETCH(QString, tooltip);
  QFETCH(int, group);
  QToolButton* tool_button = Button(button);
  // Tooltip, icon and check state are read from the default action, which a QToolButton takes them
  // from. A null action ends the test before it is used.
  QAction* action = tool_button->defaultAction();
  QVERIFY(action);
  QCOMPARE(action->objectName(), tool_button->objectName());
  QCOMPARE(action->toolTip(), tooltip);
  QVERIFY(!action->icon().isNull());
  QCOMPARE(action->isCheckable(), group != 0);
  if (group == 0) return;
  QActionGroup* action_group = action->actionGroup();
  QVERIFY(action_group);
  QCOMPARE(action_group->actions().size(), group == 1 ? 2 : 4);
  // Exclusive keeps one direction pressed. ExclusiveOptional lets all four kinds be released,
  // which the toolbar needs because it starts that way.
  QCOMPARE(action_group->exclusionPolicy(), group == 1
                                                ? QActionGroup::ExclusionPolicy::Exclusive
                                                : QActionGroup::ExclusionPolicy::ExclusiveOptional);
}

// Separators are written as | so that the bar can be compared as one list of 29 items: 21 buttons
// and 8 separators, one of which stands ahead of the first button.
void MainWindowMenusTest::toolbarOrderAndSeparators() {
  QStringList order;
  for (QAction* action : Child<QToolBar>(control::kToolbar)->actions()) {
    order << (action->isSeparator() ? QStringLiteral("|") : action->objectName());
  }
  const auto name = [](ToolButton button) { return QString::fromLatin1(ObjectName(button)); };
  using enum ToolButton;
  const QStringList expected = {"|",
                                name(kSplitOffHistory),
                                name(kReadHistory),
                                "|",
                                name(kChooseSearchDirectory),
                                name(kChooseTargetLog),
                                name(kClearSearchDirectory),
                                name(kClearTargetLog),
                                "|",
                                name(kDeleteSelection),
                                name(kPasteIntoSelection),
                                name(kCopySelection),
                                "|",
                                name(kSearch),
                                name(kForcedSearch),
                                "|",
                                name(kSortAscending),
                                name(kSortDescending),
                                "|",
                                name(kSortByDate),
                                name(kSortByDataName),
                                name(kSortByForum),
                                name(kSortByAuthor),
                                "|",
                                name(kOpenLogTextSearch),
                                name(kViewLog),
                                "|",
                                name(kCompressFiles),
                                name(kExtractArchive)};
  QCOMPARE(order, expected);
}

void MainWindowMenusTest::toolbarButtonsRunTheirMenuCommands_data() {
  QTest::addColumn<ToolButton>("button");
  QTest::addColumn<Command>("command");
  const auto row = [](ToolButton button, Command command) {
    QTest::newRow(ObjectName(button)) << button << command;
  };
  row(ToolButton::kSplitOffHistory, Command::kSplitOffHistory);
  row(ToolButton::kReadHistory, Command::kReadHistory);
  row(ToolButton::kChooseSearchDirectory, Command::kChooseSearchDirectory);
  row(ToolButton::kChooseTargetLog, Command::kChooseTargetLog);
  row(ToolButton::kClearSearchDirectory, Command::kClearSearchDirectory);
  row(ToolButton::kClearTargetLog, Command::kClearTargetLog);
  row(ToolButton::kDeleteSelection, Command::kDeleteSelection);
  row(ToolButton::kPasteIntoSelection, Command::kPasteIntoSelection);
  row(ToolButton::kCopySelection, Command::kCopySelection);
  row(ToolButton::kSearch, Command::kSearch);
  row(ToolButton::kForcedSearch, Command::kForcedSearch);
  row(ToolButton::kSortAscending, Command::kSortAscending);
  row(ToolButton::kSortDescending, Command::kSortDescending);
  row(ToolButton::kSortByDate, Command::kSortByDate);
  row(ToolButton::kSortByDataName, Command::kSortByDataName);
  row(ToolButton::kSortByForum, Command::kSortByForum);
  row(ToolButton::kSortByAuthor, Command::kSortByAuthor);
  // The string search opens at once: a command of its own, no menu entry.
  row(ToolButton::kOpenLogTextSearch, Command::kOpenLogTextSearch);
  row(ToolButton::kViewLog, Command::kViewLog);
  row(ToolButton::kCompressFiles, Command::kCompressFiles);
  row(ToolButton::kExtractArchive, Command::kExtractArchive);
}

void MainWindowMenusTest::toolbarButtonsRunTheirMenuCommands() {
  QFETCH(ToolButton, button);
  QFETCH(Command, command);
  QList<Command> ran;
  window().SetCommand(command, [&ran, command] { ran << command; });
  Button(button)->click();
  // Comparing with a list of one catches a command that runs twice for a click as well as one that
  // does not run.
  QCOMPARE(ran, QList<Command>{command});
  QCOMPARE(CommandOf(button), command);
  // Every button but the string search runs the command of a menu entry.
  QCOMPARE(window().commands().MenuAction(command) != nullptr,
           command != Command::kOpenLogTextSearch);
}

// Gives the names of the pressed kind buttons in the order of the list below; an empty result
// means none is pressed. Names instead of a count let a failed comparison tell which button was
// wrong.
QStringList MainWindowMenusTest::CheckedKindButtons() const {
  QStringList pressed;
  for (const ToolButton button : {ToolButton::kSortByDate, ToolButton::kSortByDataName,
                                  ToolButton::kSortByForum, ToolButton::kSortByAuthor}) {
    if (Checked(button)) pressed << ObjectName(button);
  }
  return pressed;
}

// Test slots run in the order of their declaration, and exclusiveGroupsInTheSubmenus() has marked
// the CSV entry by now, so these checks rely on a window that is back in its starting state for
// this test.
void MainWindowMenusTest::initialMarksAndPressedButtons() {
  QVERIFY(Checked(Command::kSortByDate));
  QVERIFY(Checked(Command::kSortAscending));
  QVERIFY(!Checked(Command::kSortDescending));
  QVERIFY(Checked(ToolButton::kSortAscending));
  QVERIFY(!Checked(ToolButton::kSortDescending));
  QCOMPARE(CheckedKindButtons(), QStringList{});
  QVERIFY(Checked(Command::kChooseOriginalSaveStyle));
  QVERIFY(!Checked(Command::kChooseCsvSaveStyle));
}

// Direction and kind are separate arguments: false turns menu and toolbar to descending, while
// nullopt leaves the kind as it was in both, with the date marked and no button pressed.
void MainWindowMenusTest::sortDisplayWithoutAKindLeavesTheKindMarks() {
  // A fresh start without a stored sort setting.
  window().ShowSortState(false, std::nullopt);
  QVERIFY(Checked(Command::kSortDescending));
  QVERIFY(!Checked(Command::kSortAscending));
  QVERIFY(Checked(ToolButton::kSortDescending));
  QVERIFY(!Checked(ToolButton::kSortAscending));
  QVERIFY(Checked(Command::kSortByDate));
  QCOMPARE(CheckedKindButtons(), QStringList{});
  QVERIFY(!window().commands().SortAscendingShown());
  QCOMPARE(window().commands().SortKindShown(), SortKind::kDay);
}

// A given kind goes to the menu and the toolbar together. The second call moves from kForum to
// kAuthor to show that the earlier mark and button are released.
void MainWindowMenusTest::sortDisplayWithAKindMarksBoth() {
  window().ShowSortState(true, SortKind::kForum);
  QVERIFY(Checked(Command::kSortByForum));
  QVERIFY(!Checked(Command::kSortByDate));
  QCOMPARE(CheckedKindButtons(), QStringList{ObjectName(ToolButton::kSortByForum)});
  window().ShowSortState(true, SortKind::kAuthor);
  QVERIFY(Checked(Command::kSortByAuthor));
  QVERIFY(!Checked(Command::kSortByForum));
  QCOMPARE(CheckedKindButtons(), QStringList{ObjectName(ToolButton::kSortByAuthor)});
  QCOMPARE(window().commands().SortKindShown(), SortKind::kAuthor);
}

// Marks follow what ShowSortState() was told, not what was clicked. The first half takes the
// handlers away and expects clicks to leave no trace; the second installs a handler that calls
// ShowSortState() and expects the click to move both mark and button.
void MainWindowMenusTest::aClickShowsOnlyWhatItsCommandSets() {
  // Without a command the marks stay where they were.
  for (const Command command :
       {Command::kSortByDataName, Command::kSortAscending, Command::kSortDescending}) {
    window().SetCommand(command, {});
  }
  // Qt changes the check state as part of trigger(), so these three calls would move a mark or a
  // button if the window did not put it back.
  Action(Command::kSortByDataName)->trigger();
  Action(ToolButton::kSortDescending)->trigger();
  Action(ToolButton::kSortByDataName)->trigger();
  QVERIFY(Checked(Command::kSortByDate));
  QVERIFY(!Checked(Command::kSortByDataName));
  QVERIFY(Checked(ToolButton::kSortAscending));
  QCOMPARE(CheckedKindButtons(), QStringList{});
  // A pressed button clicked again stays pressed.
  Action(ToolButton::kSortAscending)->trigger();
  QVERIFY(Checked(ToolButton::kSortAscending));

  window().SetCommand(Command::kSortByDataName,
                      [this] { window().ShowSortState(true, SortKind::kData); });
  Button(ToolButton::kSortByDataName)->click();
  QVERIFY(Checked(Command::kSortByDataName));
  QCOMPARE(CheckedKindButtons(), QStringList{ObjectName(ToolButton::kSortByDataName)});
}

// Leaves the handlers as they are, so the path runs from the entry to state().save_style and on to
// the marks. ShowSaveStyle() at the end covers a mark set without a click.
void MainWindowMenusTest::saveStyleEntriesSetTheStyle() {
  Action(Command::kChooseCsvSaveStyle)->trigger();
  QCOMPARE(state().save_style, SaveStyle::kCsv);
  QVERIFY(Checked(Command::kChooseCsvSaveStyle));
  QVERIFY(!Checked(Command::kChooseOriginalSaveStyle));
  Action(Command::kChooseOriginalSaveStyle)->trigger();
  // The entry for the original style stands for SaveStyle::kTab; the enumerator names do not match
  // here.
  QCOMPARE(state().save_style, SaveStyle::kTab);
  QVERIFY(Checked(Command::kChooseOriginalSaveStyle));
  window().ShowSaveStyle(SaveStyle::kCsv);
  QVERIFY(Checked(Command::kChooseCsvSaveStyle));
}

// An exception from a handler has to be stopped inside the window, since Qt does not support
// throwing through the signal and slot connections behind trigger() and click(). It must end as
// one message and leave the window able to run further commands.
void MainWindowMenusTest::aCommandThatThrowsIsReportedAndTheWindowGoesOn() {
  int later_runs = 0;
  // kViewLog suits the three ways because it has both a menu entry and a toolbar button. what() is
  // a narrow string and the expected message is UTF-16, so the text comparison also covers the
  // conversion.
  window().SetCommand(Command::kViewLog, [] { throw std::runtime_error("ログが読めません"); });
  window().SetCommand(Command::kChooseLogViewer, [&later_runs] { ++later_runs; });
  // However the command is run: by the program, from the menu, from the toolbar.
  const std::function<void()> ways[] = {
      [this] { window().RunCommand(Command::kViewLog); },
      [this] { Action(Command::kViewLog)->trigger(); },
      [this] { Button(ToolButton::kViewLog)->click(); },
  };
  for (const auto& run : ways) {
    // Emptied for each way, so that a size of 1 counts the messages of this run alone.
    ui_.messages.clear();
    run();
    QCOMPARE(ui_.messages.size(), 1u);
    const test::ShownMessage& shown = ui_.messages.front();
    QCOMPARE(shown.text, u"予期されないエラーが発生しました。\nログが読めません");
    QCOMPARE(shown.title, u"エラー");
    QCOMPARE(shown.icon, MessageIcon::kStop);
    QCOMPARE(shown.buttons, MessageButtons::kOk);
    // The next command runs as ever.
    Action(Command::kChooseLogViewer)->trigger();
  }
  // One run after each of the three failures; a lower number would mean that a failure blocked the
  // command after it.
  QCOMPARE(later_runs, 3);
  QVERIFY(window().isVisible());
}

QTEST_MAIN(MainWindowMenusTest)
#include "MainWindowMenusTest.moc"
