// SPDX-License-Identifier: GPL-3.0-or-later
// Form2: its controls, where the tree starts, the file list by directory
// and pattern, OK / double-click / Cancel, an unreadable directory, and its
// place beside the main window.
#include <QDir>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>
#include <QtTest>
#include <fstream>
#include <memory>

#include "app/common/DirectoryTree.h"
#include "app/common/ScreenUnits.h"
#include "app/logs/SearchDirDialog.h"
#include "app/settings/FontSetup.h"
#include "common/Text.h"
#include "program/AppState.h"
#include "support/QtChecks.h"
#include "support/RecordingUserInterface.h"
#include "support/TempDir.h"

using namespace zvk;

// Each test builds a SearchDirDialog on an AppState and a user interface that records its calls,
// then drives it through its child widgets and SetDirectory. Choosing a directory and a pattern
// and pressing OK should end in state_->search_path and state_->log_lists; warnings end up in ui_.
// Qt Test uses one object of this class for all the tests, so init() makes the directories, files
// and state anew before each test and data row, and cleanup() drops them after it.
class SearchDirDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetUpJapaneseFonts(); }
  void init();
  void cleanup();

  void captionAndControls();
  void treeStartsInTheSearchDirectory();
  void fileListShowsTheDirectoryByPattern_data();
  void fileListShowsTheDirectoryByPattern();
  void okWithoutAPatternWarnsAndStays();
  void okOrDoubleClickSetsTheSearchPathAndCounts_data();
  void okOrDoubleClickSetsTheSearchPathAndCounts();
  void cancelOrCloseBoxChangesNothing_data();
  void cancelOrCloseBoxChangesNothing();
  void unreadableDirectoryGoesBackToTheProgramDirectory();
  void homeButtonGoesHome();
  void placedBesideTheMainWindow();

 private:
  QString Logs() const { return QString::fromStdString(logs_.string()); }
  QListWidget* List(SearchDirDialog& dialog, const char* name) {
    return test::Child<QListWidget>(&dialog, name);
  }
  // Gives the item texts in list order, so comparing them with a QStringList checks the order as
  // well as the contents.
  static QStringList Texts(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
  }
  // Selects a pattern without a mouse event or OK. The pattern must be one the list has, since
  // first() may not be called on an empty result. MatchExactly takes the asterisk of "*.LOG" as a
  // plain character.
  void SelectPattern(SearchDirDialog& dialog, const QString& pattern) {
    QListWidget* list = List(dialog, search_dir_control::kPatternList);
    list->findItems(pattern, Qt::MatchExactly).first()->setSelected(true);
  }

  // Declared before state_, which is given paths below this directory; members are destroyed in
  // reverse order, so state_ goes first even when cleanup() has not run.
  std::unique_ptr<test::TempDir> dir_;
  std::filesystem::path logs_;
  std::unique_ptr<AppState> state_;
  test::RecordingUserInterface ui_;
};

void SearchDirDialogTest::init() {
  dir_ = std::make_unique<test::TempDir>();
  logs_ = dir_->path() / "logs.1998";
  std::filesystem::create_directories(logs_);
  // The program's directory is made but left empty: tests use an empty file list as the sign that
  // the dialog is there.
  std::filesystem::create_directories(dir_->path() / "prog");
  // Written long ago: today's logs would not count as unscanned.
  const auto long_ago =
      std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 400);
  for (const char* name : {"0521.log", "0522.LOG", "memo.txt", "read.me"}) {
    std::ofstream(logs_ / name) << "log\r\n";
    // The unnamed ofstream above is closed at the end of its own statement. Setting the time must
    // come after that, because a later write would make the file new again.
    std::filesystem::last_write_time(logs_ / name, long_ago);
  }
  state_ = std::make_unique<AppState>(dir_->path() / "PELUMIRA.INI", dir_->path() / "prog");
  // The recorder is a plain member that outlives each test; without this, calls from one test
  // would show up in the next one's comparison of ui_.calls.
  ui_ = {};
}

void SearchDirDialogTest::cleanup() {
  state_.reset();
  dir_.reset();
}

void SearchDirDialogTest::captionAndControls() {
  SearchDirDialog dialog(*state_, ui_);
  QCOMPARE(dialog.objectName(), search_dir_control::kDialog);
  QCOMPARE(dialog.windowTitle(), "検索ディレクトリィーの指定");
  QCOMPARE(test::Child<QGroupBox>(&dialog, search_dir_control::kPatternFrame)->title(),
           "ファイルの種類");
  QListWidget* patterns = List(dialog, search_dir_control::kPatternList);
  QCOMPARE(Texts(patterns), (QStringList{"*.LOG", "*.TXT", "*.DOC"}));
  QVERIFY(patterns->selectedItems().isEmpty());
  QVERIFY(!List(dialog, search_dir_control::kFileList)->isEnabled());
  QCOMPARE(test::Child<QPushButton>(&dialog, search_dir_control::kOkButton)->text(), "O     K");
  QCOMPARE(test::Child<QPushButton>(&dialog, search_dir_control::kCancelButton)->text(), "Cancel");
  QVERIFY(test::Child<QTreeView>(&dialog, directory_tree_control::kTree));
  QVERIFY(dialog.isModal());
}

// With the state as init() leaves it, the tree starts in program_dir. The first dialog sits in its
// own block so that it is gone before the search path changes and a second one is built.
void SearchDirDialogTest::treeStartsInTheSearchDirectory() {
  {
    SearchDirDialog dialog(*state_, ui_);
    QCOMPARE(dialog.CurrentDirectory(), QString::fromStdString(state_->program_dir.string()));
  }
  state_->search_path = FromPath(logs_) + u"/*.TXT";
  SearchDirDialog dialog(*state_, ui_);
  QCOMPARE(dialog.CurrentDirectory(), Logs());
  auto* tree = test::Child<QTreeView>(&dialog, directory_tree_control::kTree);
  // The current row shows only the last part of the path, not the whole of it.
  QCOMPARE(tree->currentIndex().data().toString(), QStringLiteral("logs.1998"));
  // The pattern is chosen afresh every time.
  QVERIFY(List(dialog, search_dir_control::kPatternList)->selectedItems().isEmpty());
  QVERIFY(ui_.calls.empty());
}

void SearchDirDialogTest::fileListShowsTheDirectoryByPattern_data() {
  QTest::addColumn<QString>("pattern");
  QTest::addColumn<QStringList>("files");
  QTest::newRow("no pattern yet: every file")
      << QString() << QStringList{"0521.log", "0522.LOG", "memo.txt", "read.me"};
  QTest::newRow("*.LOG, whatever the case") << "*.LOG" << QStringList{"0521.log", "0522.LOG"};
  QTest::newRow("*.TXT") << "*.TXT" << QStringList{"memo.txt"};
  QTest::newRow("*.DOC: none") << "*.DOC" << QStringList{};
}

void SearchDirDialogTest::fileListShowsTheDirectoryByPattern() {
  QFETCH(QString, pattern);
  QFETCH(QStringList, files);
  SearchDirDialog dialog(*state_, ui_);
  // Checked before SetDirectory() so that the files compared at the end can only have come from
  // the change of directory.
  QVERIFY(Texts(List(dialog, search_dir_control::kFileList))
              .isEmpty());  // the program's directory is empty
  dialog.SetDirectory(Logs());
  // The first row's pattern is a null QString, so nothing is selected and all four files stay
  // listed. With "*.LOG" both 0521.log and 0522.LOG remain.
  if (!pattern.isEmpty()) SelectPattern(dialog, pattern);
  QCOMPARE(Texts(List(dialog, search_dir_control::kFileList)), files);
}

void SearchDirDialogTest::okWithoutAPatternWarnsAndStays() {
  // A recognisable earlier path, so that the last check can tell an untouched value from an
  // overwritten one.
  state_->search_path = u"/before/*.LOG";
  SearchDirDialog dialog(*state_, ui_);
  dialog.show();
  dialog.SetDirectory(Logs());
  test::Child<QPushButton>(&dialog, search_dir_control::kOkButton)->click();
  // The whole list of calls is compared: building the dialog and changing the directory must have
  // reported nothing, and the sound comes before the message.
  QCOMPARE(ui_.calls,
           (std::vector<std::string>{"sound", "message: 注意: Fileの種類を指定してください。"}));
  QCOMPARE(ui_.messages.at(0).icon, MessageIcon::kQuestion);
  QVERIFY(dialog.isVisible());
  // A QDialog that has not finished also gives Rejected, so it is the visibility check above that
  // shows the dialog stayed open.
  QCOMPARE(dialog.result(), int(QDialog::Rejected));
  QCOMPARE(state_->search_path, u"/before/*.LOG");
}

void SearchDirDialogTest::okOrDoubleClickSetsTheSearchPathAndCounts_data() {
  QTest::addColumn<bool>("double_click");
  QTest::newRow("OK") << false;
  QTest::newRow("double-click on the pattern") << true;
}

void SearchDirDialogTest::okOrDoubleClickSetsTheSearchPathAndCounts() {
  QFETCH(bool, double_click);
  // One entry that has nothing to do with the chosen directory; it must still be counted after the
  // dialog has done its work.
  state_->log_lists.searched = {u"/elsewhere/X.LOG98/01/01"};
  SearchDirDialog dialog(*state_, ui_);
  dialog.show();
  // The double-click row sends mouse events to positions in the list, so the window has to be on
  // the screen and laid out first.
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  dialog.SetDirectory(Logs());
  if (double_click) {
    QListWidget* patterns = List(dialog, search_dir_control::kPatternList);
    // Item 0 is "*.LOG", so both rows choose the same pattern and share the checks below.
    // visualItemRect() gives viewport coordinates, which is why the clicks go to the viewport and
    // not to the list.
    const QRect item = patterns->visualItemRect(patterns->item(0));
    // QTest's double-click is the second click only.
    QTest::mouseClick(patterns->viewport(), Qt::LeftButton, {}, item.center());
    QTest::mouseDClick(patterns->viewport(), Qt::LeftButton, {}, item.center());
  } else {
    SelectPattern(dialog, "*.LOG");
    test::Child<QPushButton>(&dialog, search_dir_control::kOkButton)->click();
  }
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QVERIFY(!dialog.isVisible());
  QCOMPARE(state_->search_path, FromPath(logs_) + u"/*.LOG");
  // Only 0521.log and 0522.LOG of the four files match, so two are collected.
  QCOMPARE(state_->log_lists.log_files.size(), 2u);
  // Both logs are old and unscanned; the searched list is not touched.
  QCOMPARE(state_->log_lists.shown, (LogCounts{2, 2}));
  QCOMPARE(state_->log_lists.searched.size(), 1u);
  QVERIFY(ui_.messages.empty());
}

void SearchDirDialogTest::cancelOrCloseBoxChangesNothing_data() {
  QTest::addColumn<bool>("close_box");
  QTest::newRow("Cancel") << false;
  QTest::newRow("close box") << true;
}

void SearchDirDialogTest::cancelOrCloseBoxChangesNothing() {
  QFETCH(bool, close_box);
  state_->search_path = u"/before/*.LOG";
  // A copy, taken before the dialog exists, to compare the shown counts with afterwards.
  const LogLists before = state_->log_lists;
  SearchDirDialog dialog(*state_, ui_);
  dialog.show();
  dialog.SetDirectory(Logs());
  // With a directory and a pattern both chosen, OK would have something to store. Without the
  // pattern, an unchanged state would prove little, as OK itself refuses then.
  SelectPattern(dialog, "*.TXT");
  if (close_box) {
    dialog.close();
  } else {
    test::Child<QPushButton>(&dialog, search_dir_control::kCancelButton)->click();
  }
  QCOMPARE(dialog.result(), int(QDialog::Rejected));
  QVERIFY(!dialog.isVisible());
  // The path is compared as a whole: neither the new directory nor the new pattern may have
  // reached it.
  QCOMPARE(state_->search_path, u"/before/*.LOG");
  QCOMPARE(state_->log_lists.shown, before.shown);
  QVERIFY(state_->log_lists.log_files.empty());
}

void SearchDirDialogTest::unreadableDirectoryGoesBackToTheProgramDirectory() {
  SearchDirDialog dialog(*state_, ui_);
  // Moves away from the program's directory first, so that coming back to it is a real change.
  // This step must succeed silently, as the calls compared below hold only those for "/gone".
  dialog.SetDirectory(Logs());
  // Nothing creates "gone" below the log directory, so it cannot be read.
  dialog.SetDirectory(Logs() + "/gone");
  QCOMPARE(ui_.calls,
           (std::vector<std::string>{"beep", "message: 確 認: ドライブが準備されていません"}));
  QCOMPARE(dialog.CurrentDirectory(), QString::fromStdString(state_->program_dir.string()));
  // The file list has to follow the tree back: had it stayed with the log directory, it would
  // still show four names.
  QVERIFY(Texts(List(dialog, search_dir_control::kFileList)).isEmpty());
}

void SearchDirDialogTest::homeButtonGoesHome() {
  SearchDirDialog dialog(*state_, ui_);
  test::Child<QPushButton>(&dialog, directory_tree_control::kHomeButton)->click();
  QCOMPARE(dialog.CurrentDirectory(), QDir::homePath());
}

void SearchDirDialogTest::placedBesideTheMainWindow() {
  QWidget owner;
  owner.resize(600, 400);
  owner.move(100, 80);
  owner.show();
  QVERIFY(QTest::qWaitForWindowExposed(&owner));
  // The dialog is declared after its parent and so destroyed before it; in the other order the
  // owner would try to delete a child that lives on the stack.
  SearchDirDialog dialog(*state_, ui_, &owner);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  // Measured from the owner's outer frame, title bar included, and only once the owner is exposed,
  // as the window system may place it elsewhere than move() asked. The offset of 300 is in screen
  // units, which ToPixels() turns into pixels.
  const QPoint expected = owner.frameGeometry().topLeft() + QPoint(ToPixels(300), ToPixels(300));
  // Retried, because the window system may report the final position and frame some time after the
  // window is exposed.
  QTRY_COMPARE(dialog.frameGeometry().topLeft(), expected);
}

QTEST_MAIN(SearchDirDialogTest)
#include "SearchDirDialogTest.moc"
