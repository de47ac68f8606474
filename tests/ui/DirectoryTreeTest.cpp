// SPDX-License-Identifier: GPL-3.0-or-later
// The directory chooser shared by the directory dialogs: its controls, moving
// to a directory, what it reports when the current item moves, and the home
// button.
#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeView>
#include <QWidget>
#include <QtTest>
#include <filesystem>

#include "app/common/DirectoryTree.h"
#include "support/QtChecks.h"
#include "support/TempDir.h"

using namespace zvk;

// In each test the DirectoryTree stands on the stack after the widget it is given, so it is
// destroyed first. In the other order a parent widget could try to delete a child that lives on
// the stack.
class DirectoryTreeTest : public QObject {
  Q_OBJECT

 private slots:
  void controlsAreChildrenOfTheDialog();
  void setDirectoryMakesItCurrent();
  void unknownDirectoryLeavesTheTree();
  void movingTheCurrentItemReportsTheDirectory();
  void homeButtonAsksForHome();
  void checkedChoicesFallBackAndAreShownOnce();
};

// Finds the controls by object name, as other tests do, and compares the pointers with the
// accessors, so both ways must lead to the same widgets.
void DirectoryTreeTest::controlsAreChildrenOfTheDialog() {
  QWidget dialog;
  DirectoryTree directory_tree(&dialog);
  auto* home = test::Child<QPushButton>(&dialog, directory_tree_control::kHomeButton);
  QVERIFY(home);
  QCOMPARE(home, directory_tree.home_button());
  QCOMPARE(home->text(), "ホーム");
  QCOMPARE(home->toolTip(), QDir::homePath());
  auto* tree = test::Child<QTreeView>(&dialog, directory_tree_control::kTree);
  QVERIFY(tree);
  QCOMPARE(tree, directory_tree.tree());
  QVERIFY(tree->isHeaderHidden());
  QCOMPARE(tree->selectionMode(), QAbstractItemView::SingleSelection);
  QVERIFY(!tree->isColumnHidden(0));
  // Column 0 holds the directory names and stays visible. The loop takes its end from the model,
  // so further columns would have to be hidden too.
  for (int column = 1; column < tree->model()->columnCount(); ++column) {
    QVERIFY(tree->isColumnHidden(column));
  }
  // Nothing is current until SetDirectory is called, and that is reported as an empty string.
  QVERIFY(directory_tree.Directory().isEmpty());
}

void DirectoryTreeTest::setDirectoryMakesItCurrent() {
  test::TempDir dir;
  std::filesystem::create_directory(dir.path() / "sub");
  const QString path = QString::fromStdString((dir.path() / "sub").string());
  QWidget dialog;
  DirectoryTree directory_tree(&dialog);
  QVERIFY(!directory_tree.IsOn(path));
  directory_tree.SetDirectory(path);
  QVERIFY(directory_tree.IsOn(path));
  QCOMPARE(directory_tree.Directory(), path);
  // The tree shows the last part of the path, "sub", while Directory() gives the whole of it.
  QCOMPARE(directory_tree.tree()->currentIndex().data(Qt::DisplayRole).toString(), "sub");
  QVERIFY(directory_tree.tree()->isExpanded(directory_tree.tree()->currentIndex()));
}

void DirectoryTreeTest::unknownDirectoryLeavesTheTree() {
  test::TempDir dir;
  const QString path = QString::fromStdString(dir.path().string());
  QWidget dialog;
  DirectoryTree directory_tree(&dialog);
  directory_tree.SetDirectory(path);
  // This directory was never created. The first call gives the tree a place to keep, so the check
  // can tell staying there from becoming empty.
  directory_tree.SetDirectory(path + "/gone");
  QCOMPARE(directory_tree.Directory(), path);
}

void DirectoryTreeTest::movingTheCurrentItemReportsTheDirectory() {
  test::TempDir dir;
  std::filesystem::create_directory(dir.path() / "sub");
  const QString path = QString::fromStdString(dir.path().string());
  QWidget dialog;
  DirectoryTree directory_tree(&dialog);
  // Connected before the first move, because a spy records just the signals sent after it is made.
  QSignalSpy changed(&directory_tree, &DirectoryTree::DirectoryChanged);
  directory_tree.SetDirectory(path);
  QCOMPARE(changed.count(), 1);
  // takeFirst also empties the spy, so the count of 1 further down belongs to the second move
  // alone.
  QCOMPARE(changed.takeFirst().at(0).toString(), path);
  // The user moves to the sub-directory.
  const QString sub_path = path + "/sub";
  const auto* model = directory_tree.tree()->model();
  const QModelIndex current = directory_tree.tree()->currentIndex();
  // The model may fill in a directory's children after the call returns, so the test waits for the
  // row. "sub" is the sole child, which makes row 0 the right one.
  QTRY_COMPARE(model->rowCount(current), 1);
  directory_tree.tree()->setCurrentIndex(model->index(0, 0, current));
  QCOMPARE(changed.count(), 1);
  QCOMPARE(changed.takeFirst().at(0).toString(), sub_path);
  QCOMPARE(directory_tree.Directory(), sub_path);
}

void DirectoryTreeTest::homeButtonAsksForHome() {
  QWidget dialog;
  DirectoryTree directory_tree(&dialog);
  QSignalSpy home(&directory_tree, &DirectoryTree::HomeRequested);
  // The test covers the request alone: one signal that carries the home path.
  directory_tree.home_button()->click();
  QCOMPARE(home.count(), 1);
  QCOMPARE(home.takeFirst().at(0).toString(), QDir::homePath());
}

// The dialog's directory: a user's move that the check refuses sends the
// tree to the fallback; each directory shown is reported once, and moving
// the tree there is not taken for another move of the user's.
void DirectoryTreeTest::checkedChoicesFallBackAndAreShownOnce() {
  test::TempDir dir;
  std::filesystem::create_directory(dir.path() / "refused");
  std::filesystem::create_directory(dir.path() / "fallback");
  const QString path = QString::fromStdString(dir.path().string());
  QWidget dialog;
  DirectoryTree directory_tree(&dialog);
  QStringList checked;
  // The check and the fallback are installed before the first Show. The callback logs what it is
  // asked, so the test can see which moves are checked as well as their outcome.
  directory_tree.CheckChoicesWith(
      [&checked](const QString& directory) {
        checked << directory;
        return !directory.endsWith("/refused");
      },
      path + "/fallback");
  QSignalSpy shown(&directory_tree, &DirectoryTree::DirectoryShown);

  directory_tree.Show(path);
  QCOMPARE(directory_tree.Chosen(), path);
  QVERIFY(checked.isEmpty());  // where the dialog starts is not checked
  QCOMPARE(shown.count(), 1);

  const auto* model = directory_tree.tree()->model();
  const QModelIndex current = directory_tree.tree()->currentIndex();
  // Both sub-directories must be loaded before either index is taken; an index to a missing row
  // would be invalid.
  QTRY_COMPARE(model->rowCount(current), 2);
  const QModelIndex first = model->index(0, 0, current);
  // The two rows are told apart by name, so the test does not depend on how the model sorts them.
  const QModelIndex refused =
      first.data().toString() == "refused" ? first : model->index(1, 0, current);
  // Drops the report of the starting directory, so that the next count covers the refused move
  // alone.
  shown.clear();
  directory_tree.tree()->setCurrentIndex(refused);
  // One entry means that the fallback, though the tree moves there, is not put to the check. The
  // refused directory is not reported as shown either: the single report is the fallback.
  QCOMPARE(checked, QStringList{path + "/refused"});
  QCOMPARE(directory_tree.Chosen(), path + "/fallback");
  QCOMPARE(directory_tree.Directory(), path + "/fallback");
  QCOMPARE(shown.count(), 1);
  QCOMPARE(shown.takeFirst().at(0).toString(), path + "/fallback");

  directory_tree.Choose(path);
  // Unlike Show, Choose does ask the check: the list grows from 1 to 2. The path does not end in
  // "/refused", so it is accepted and shown once.
  QCOMPARE(checked.size(), 2);
  QCOMPARE(directory_tree.Chosen(), path);
  QCOMPARE(directory_tree.Directory(), path);
  QCOMPARE(shown.count(), 1);
}

QTEST_MAIN(DirectoryTreeTest)
#include "DirectoryTreeTest.moc"
