// The main window's menu bar and toolbar: captions, names, shortcuts,
// marks, the pressed buttons and which command each entry runs.
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include "app/FontSetup.h"
#include "app/MainWindow.h"
#include "app/MainWindowControls.h"
#include "support/MainWindowFixture.h"
#include "support/QtChecks.h"

using namespace zvk;

class MainWindowMenusTest : public QObject, private test::MainWindowFixture {
  Q_OBJECT

 private slots:
  void initTestCase() { SetUpJapaneseFonts(); }
  void init() { QVERIFY(SetUp()); }
  void cleanup() { TearDown(); }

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

 private:
  QAction* Action(const QString& name) const { return Child<QAction>(qPrintable(name)); }
  QToolButton* Button(const QString& name) const {
    return test::Child<QToolButton>(Child<QToolBar>(control::kToolbar), qPrintable(name));
  }
  bool Checked(const char* name) const { return Action(name)->isChecked(); }
  QStringList CheckedKindButtons() const;
};

void MainWindowMenusTest::menuEntries_data() {
  QTest::addColumn<QString>("parent");
  QTest::addColumn<int>("position");  // separators count
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("shortcut");
  QTest::addColumn<bool>("checked");

  const auto row = [](const char* name, const char* parent, int position, const char* caption,
                      const char* shortcut = "", bool checked = false) {
    QTest::newRow(name) << parent << position << QString::fromUtf8(caption) << shortcut << checked;
  };
  row("mnuAA", "menuBar", 0, "ファイル(&F)");
  row("mnuSetDir", "mnuAA", 0, "検索ファィルのディレクトリィー指定(&K)");
  row("mnuSetFile", "mnuAA", 1, "検索ファイルの指定(&S)");
  row("mnuDelDir", "mnuAA", 3, "ディレクトリィー指定の解除(&T)");
  row("mnuDelFile", "mnuAA", 4, "ファイル指定の解除(&D)");
  row("mnuSave", "mnuAA", 6, "履歴の分割保存(&H)");
  row("mnuRead", "mnuAA", 7, "履歴の読込み(&R)");
  row("mnuStile", "mnuAA", 9, "保存スタイル(&C)");
  row("mnuHowtoSave0", "mnuStile", 0, "オリジナル(&O)", "", true);
  row("mnuHowtoSave1", "mnuStile", 1, "CＳＶ型保存(&V)");
  row("mnuSaveDir", "mnuAA", 10, "保存先の指定(&N)");
  row("mnuLZH", "mnuAA", 12, "ファイルの圧縮(&L)");
  row("mnuUNLZH", "mnuAA", 13, "圧縮ファイルの解凍(&Z)");
  row("mnuEnd", "mnuAA", 15, "終了(&X)");
  row("mnuE", "menuBar", 1, "編集(&E)");
  row("mnuDel", "mnuE", 0, "削除(&X)", "Ctrl+X");
  row("mnuCopy", "mnuE", 1, "コピー(&C)", "Ctrl+C");
  row("mnuPaste", "mnuE", 2, "貼付け(&P)", "Ctrl+V");
  row("mnuAllDel", "mnuE", 3, "全データの削除(&A)");
  row("mnuR", "menuBar", 2, "実行(&R)");
  row("mnuLook0", "mnuR", 0, "ダウンロードファイルの検索(&S)");
  row("mnuLook1", "mnuR", 1, "ダウンロードファィルの強制検索(&H)");
  row("mnuMojiSearch", "mnuR", 2, "ログファイル中の文字列検索(&M)");
  row("mnuD", "menuBar", 3, "表示(&D)");
  row("mnuView", "mnuD", 0, "ログファイルの表示(&L)");
  row("mnuRoguVuwer", "mnuD", 1, "ログビュワーの設定(&R)");
  row("mnuSort", "mnuD", 3, "並べ替え(&S)");
  row("mnuSortKind0", "mnuSort", 0, "日付順(&D)", "", true);
  row("mnuSortKind1", "mnuSort", 1, "データ名(&F)");
  row("mnuSortKind2", "mnuSort", 2, "フォーラム名(&R)");
  row("mnuSortKind3", "mnuSort", 3, "作者(&P)");
  row("mnuHowSort", "mnuD", 4, "並べ替え方法(&H)");
  row("mnuSortUD0", "mnuHowSort", 0, "昇順(&U)", "", true);
  row("mnuSortUD1", "mnuHowSort", 1, "降順(&D)");
  row("mnuFont", "mnuD", 6, "文字(&M)");
  row("mnuHaikei", "mnuD", 7, "背景色(&H)");
  row("mnuChangeCol", "mnuD", 8, "表示位置の変更(&C)");
  row("mnuRirekiSerach", "mnuD", 10, "検索(履歴データの）（&K）");
  row("mnuHelp", "menuBar", 4, "ヘルプ(&H)");
  row("mnuMokuji", "mnuHelp", 0, "目次(&M)");
  row("mnuVerson", "mnuHelp", 1, "バージョン情報(&A)");
}

void MainWindowMenusTest::menuEntries() {
  QFETCH(QString, parent);
  QFETCH(int, position);
  QFETCH(QString, caption);
  QFETCH(QString, shortcut);
  QFETCH(bool, checked);
  const QString name = QString::fromLatin1(QTest::currentDataTag());

  QAction* action = Action(name);
  QCOMPARE(action->text(), caption);
  QCOMPARE(action->shortcut(), QKeySequence(shortcut));
  QCOMPARE(action->isChecked(), checked);
  QWidget* holder = parent == control::kMenuBar ? static_cast<QWidget*>(window().menuBar())
                                                : Child<QMenu>(qPrintable(parent));
  QCOMPARE(holder->actions().indexOf(action), position);
}

void MainWindowMenusTest::separatorsSplitTheMenus() {
  // "positions of the separators / number of entries"
  const auto separators = [this](const char* menu) {
    QStringList at;
    const QList<QAction*> actions = Child<QMenu>(menu)->actions();
    for (int i = 0; i < actions.size(); ++i) {
      if (actions[i]->isSeparator()) at << QString::number(i);
    }
    return at.join(' ') + " / " + QString::number(actions.size());
  };
  QCOMPARE(separators("mnuAA"), "2 5 8 11 14 / 16");
  QCOMPARE(separators("mnuE"), " / 4");
  QCOMPARE(separators("mnuR"), " / 3");
  QCOMPARE(separators("mnuD"), "2 5 9 / 11");
  QCOMPARE(separators("mnuHelp"), " / 2");
  QCOMPARE(window().menuBar()->actions().size(), 5);
}

void MainWindowMenusTest::eachMenuEntryRunsTheCommandOfItsName() {
  QStringList ran;
  QStringList leaves;
  for (QMenu* menu : window().findChildren<QMenu*>()) {
    for (QAction* action : menu->actions()) {
      if (action->isSeparator() || action->menu()) continue;
      leaves << action->objectName();
      window().SetCommand(action->objectName(), [&ran, action] { ran << action->objectName(); });
    }
  }
  QCOMPARE(leaves.size(), 33);
  for (const QString& name : leaves) Action(name)->trigger();
  QCOMPARE(ran, leaves);
}

void MainWindowMenusTest::exclusiveGroupsInTheSubmenus() {
  for (const char* name : {"mnuHowtoSave0", "mnuSortKind0", "mnuSortKind3", "mnuSortUD1"}) {
    QVERIFY2(Action(name)->isCheckable(), name);
    QVERIFY2(Action(name)->actionGroup(), name);
    QVERIFY2(Action(name)->actionGroup()->isExclusive(), name);
  }
  QCOMPARE(Action("mnuSortKind0")->actionGroup()->actions().size(), 4);
  QCOMPARE(Action("mnuSortUD0")->actionGroup()->actions().size(), 2);
  QCOMPARE(Action("mnuHowtoSave0")->actionGroup()->actions().size(), 2);
  QVERIFY(!Action("mnuFont")->isCheckable());
}

void MainWindowMenusTest::toolbarButtons_data() {
  QTest::addColumn<QString>("tooltip");
  QTest::addColumn<int>("group");  // 0 push, 1 direction, 2 kind
  const auto row = [](const char* name, const char* tooltip, int group = 0) {
    QTest::newRow(name) << QString::fromUtf8(tooltip) << group;
  };
  row("save", "履歴の分割保存");
  row("open", "履歴の読込");
  row("setdir", "ディレクトリィーの指定");
  row("setfile", "ファイルの指定");
  row("deldir", "ディレクトリィー指定解除");
  row("delfile", "ファイルの指定解除");
  row("del", "指定範囲の削除");
  row("clip", "指定範囲への貼付");
  row("copy", "指定範囲のコピー");
  row("search", "検索開始");
  row("hardsearch", "強制検索開始");
  row("sortup", "昇順のソート", 1);
  row("sortdw", "降順のソート", 1);
  row("day", "日付順のソート", 2);
  row("data", "データ名順のソート", 2);
  row("forum", "フォーラム名順のソート", 2);
  row("programer", "作者ＩＤ順のソート", 2);
  row("mojisearch", "文字列の検索");
  row("displog", "ログの表示");
  row("press", "ファイルの圧縮");
  row("kaitou", "ファイルの解凍");
}

void MainWindowMenusTest::toolbarButtons() {
  QFETCH(QString, tooltip);
  QFETCH(int, group);
  const QString name = QString::fromLatin1(QTest::currentDataTag());
  QAction* action = Button(name)->defaultAction();
  QVERIFY(action);
  QCOMPARE(action->objectName(), name);
  QCOMPARE(action->toolTip(), tooltip);
  QVERIFY(!action->icon().isNull());
  QCOMPARE(action->isCheckable(), group != 0);
  if (group == 0) return;
  QActionGroup* action_group = action->actionGroup();
  QVERIFY(action_group);
  QCOMPARE(action_group->actions().size(), group == 1 ? 2 : 4);
  QCOMPARE(action_group->exclusionPolicy(), group == 1
                                                ? QActionGroup::ExclusionPolicy::Exclusive
                                                : QActionGroup::ExclusionPolicy::ExclusiveOptional);
}

void MainWindowMenusTest::toolbarOrderAndSeparators() {
  QStringList order;
  for (QAction* action : Child<QToolBar>(control::kToolbar)->actions()) {
    order << (action->isSeparator() ? QStringLiteral("|") : action->objectName());
  }
  QCOMPARE(order.join(' '),
           QStringLiteral("| save open | setdir setfile deldir delfile | del clip copy | search "
                          "hardsearch | sortup sortdw | day data forum programer | mojisearch "
                          "displog | press kaitou"));
}

void MainWindowMenusTest::toolbarButtonsRunTheirMenuCommands_data() {
  QTest::addColumn<QString>("command");
  const char* pairs[][2] = {
      {"save", "mnuSave"},       {"open", "mnuRead"},           {"setdir", "mnuSetDir"},
      {"setfile", "mnuSetFile"}, {"deldir", "mnuDelDir"},       {"delfile", "mnuDelFile"},
      {"del", "mnuDel"},         {"clip", "mnuPaste"},          {"copy", "mnuCopy"},
      {"search", "mnuLook0"},    {"hardsearch", "mnuLook1"},    {"sortup", "mnuSortUD0"},
      {"sortdw", "mnuSortUD1"},  {"day", "mnuSortKind0"},       {"data", "mnuSortKind1"},
      {"forum", "mnuSortKind2"}, {"programer", "mnuSortKind3"}, {"mojisearch", "mojisearch"},
      {"displog", "mnuView"},    {"press", "mnuLZH"},           {"kaitou", "mnuUNLZH"},
  };
  for (const auto& pair : pairs) QTest::newRow(pair[0]) << QString::fromLatin1(pair[1]);
}

void MainWindowMenusTest::toolbarButtonsRunTheirMenuCommands() {
  QFETCH(QString, command);
  const QString name = QString::fromLatin1(QTest::currentDataTag());
  QStringList ran;
  window().SetCommand(command, [&ran, command] { ran << command; });
  Button(name)->click();
  QCOMPARE(ran, QStringList{command});
  QCOMPARE(MainWindow::CommandOfButton(name), command);
}

QStringList MainWindowMenusTest::CheckedKindButtons() const {
  QStringList pressed;
  for (const char* name : {"day", "data", "forum", "programer"}) {
    if (Checked(name)) pressed << name;
  }
  return pressed;
}

void MainWindowMenusTest::initialMarksAndPressedButtons() {
  QVERIFY(Checked("mnuSortKind0"));
  QVERIFY(Checked("mnuSortUD0"));
  QVERIFY(!Checked("mnuSortUD1"));
  QVERIFY(Checked("sortup"));
  QVERIFY(!Checked("sortdw"));
  QCOMPARE(CheckedKindButtons(), QStringList{});
  QVERIFY(Checked("mnuHowtoSave0"));
  QVERIFY(!Checked("mnuHowtoSave1"));
}

void MainWindowMenusTest::sortDisplayWithoutAKindLeavesTheKindMarks() {
  // A fresh start without a stored sort setting.
  window().ShowSortState(false, std::nullopt);
  QVERIFY(Checked("mnuSortUD1"));
  QVERIFY(!Checked("mnuSortUD0"));
  QVERIFY(Checked("sortdw"));
  QVERIFY(!Checked("sortup"));
  QVERIFY(Checked("mnuSortKind0"));
  QCOMPARE(CheckedKindButtons(), QStringList{});
  QVERIFY(!window().SortAscendingShown());
  QCOMPARE(window().SortKindShown(), SortKind::kDay);
}

void MainWindowMenusTest::sortDisplayWithAKindMarksBoth() {
  window().ShowSortState(true, SortKind::kForum);
  QVERIFY(Checked("mnuSortKind2"));
  QVERIFY(!Checked("mnuSortKind0"));
  QCOMPARE(CheckedKindButtons(), QStringList{"forum"});
  window().ShowSortState(true, SortKind::kAuthor);
  QVERIFY(Checked("mnuSortKind3"));
  QVERIFY(!Checked("mnuSortKind2"));
  QCOMPARE(CheckedKindButtons(), QStringList{"programer"});
  QCOMPARE(window().SortKindShown(), SortKind::kAuthor);
}

void MainWindowMenusTest::aClickShowsOnlyWhatItsCommandSets() {
  // Without a command the marks stay where they were.
  for (const char* name : {"mnuSortKind1", "mnuSortUD0", "mnuSortUD1"}) {
    window().SetCommand(name, {});
  }
  Action("mnuSortKind1")->trigger();
  Action("sortdw")->trigger();
  Action("data")->trigger();
  QVERIFY(Checked("mnuSortKind0"));
  QVERIFY(!Checked("mnuSortKind1"));
  QVERIFY(Checked("sortup"));
  QCOMPARE(CheckedKindButtons(), QStringList{});
  // A pressed button clicked again stays pressed.
  Action("sortup")->trigger();
  QVERIFY(Checked("sortup"));

  window().SetCommand("mnuSortKind1", [this] { window().ShowSortState(true, SortKind::kData); });
  Button("data")->click();
  QVERIFY(Checked("mnuSortKind1"));
  QCOMPARE(CheckedKindButtons(), QStringList{"data"});
}

void MainWindowMenusTest::saveStyleEntriesSetTheStyle() {
  Action("mnuHowtoSave1")->trigger();
  QCOMPARE(state().save_style, SaveStyle::kCsv);
  QVERIFY(Checked("mnuHowtoSave1"));
  QVERIFY(!Checked("mnuHowtoSave0"));
  Action("mnuHowtoSave0")->trigger();
  QCOMPARE(state().save_style, SaveStyle::kTab);
  QVERIFY(Checked("mnuHowtoSave0"));
  window().ShowSaveStyle(SaveStyle::kCsv);
  QVERIFY(Checked("mnuHowtoSave1"));
}

QTEST_MAIN(MainWindowMenusTest)
#include "MainWindowMenusTest.moc"
