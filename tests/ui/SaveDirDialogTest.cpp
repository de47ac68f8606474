// SPDX-License-Identifier: GPL-3.0-or-later
// Form3: where it starts, what its panel says, the home shortcut, and the
// directory it hands back.
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QtTest>

#include "app/common/DirectoryTree.h"
#include "app/settings/FontSetup.h"
#include "app/settings/SaveDirDialog.h"
#include "support/QtChecks.h"
#include "support/TempDir.h"

using namespace zvk;

// The tests drive the dialog from outside, through the object names of its controls, and mostly
// without showing it.
class SaveDirDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetUpJapaneseFonts(); }
  void captionAndButtons();
  void startsOnTheGivenDirectory();
  void browsingShowsTheDirectoryInThePanel();
  void homeButtonGoesHome();
  void okAcceptsCancelRejects();

 private:
  // The panel's whole text, which is the caption 保存先, a space and the directory.
  static QString Panel(SaveDirDialog& dialog) {
    return test::Child<QLabel>(&dialog, save_dir_control::kDirectoryPanel)->text();
  }
};

void SaveDirDialogTest::captionAndButtons() {
  SaveDirDialog dialog("/");
  QCOMPARE(dialog.windowTitle(), "保存先の指定");
  QCOMPARE(test::Child<QPushButton>(&dialog, save_dir_control::kOkButton)->text(), "Ｏ　　Ｋ");
  QCOMPARE(test::Child<QPushButton>(&dialog, save_dir_control::kCancelButton)->text(),
           "Ｃａｎｎｓｅｌ");
  QVERIFY(test::Child<QTreeView>(&dialog, directory_tree_control::kTree));
}

void SaveDirDialogTest::startsOnTheGivenDirectory() {
  test::TempDir dir;
  const QString path = QString::fromStdString(dir.path().string());
  SaveDirDialog dialog(path);
  QCOMPARE(dialog.ChosenDirectory(), path);
  QCOMPARE(Panel(dialog), "保存先 " + path);
  auto* tree = test::Child<QTreeView>(&dialog, directory_tree_control::kTree);
  // The tree's current row shows only the last part of the path, so /tmp/abc would be expected as
  // abc, while the panel and ChosenDirectory give it in full.
  QCOMPARE(tree->currentIndex().data(Qt::DisplayRole).toString(), QDir(path).dirName());
}

void SaveDirDialogTest::browsingShowsTheDirectoryInThePanel() {
  test::TempDir dir;
  // Created before the dialog is told of it, so the tree has a real directory to go to.
  std::filesystem::create_directory(dir.path() / "sub");
  const QString path = QString::fromStdString((dir.path() / "sub").string());
  SaveDirDialog dialog("/");
  // Pins the starting point, so that the later text can only come from SetDirectory.
  QCOMPARE(Panel(dialog), "保存先 /");
  dialog.SetDirectory(path);
  QCOMPARE(dialog.ChosenDirectory(), path);
  QCOMPARE(Panel(dialog), "保存先 " + path);
}

void SaveDirDialogTest::homeButtonGoesHome() {
  SaveDirDialog dialog("/");
  // click() works on a button that is not shown and runs its slots before it returns, so the
  // result can be read on the next line.
  test::Child<QPushButton>(&dialog, directory_tree_control::kHomeButton)->click();
  QCOMPARE(dialog.ChosenDirectory(), QDir::homePath());
}

void SaveDirDialogTest::okAcceptsCancelRejects() {
  // Each button gets a dialog of its own, because a dialog keeps its result once it is closed.
  // They are opened with show() and not exec(), which would block before the click.
  SaveDirDialog ok_dialog("/");
  ok_dialog.show();
  test::Child<QPushButton>(&ok_dialog, save_dir_control::kOkButton)->click();
  // A new dialog's result is 0 and Accepted is 1, so this holds only if the click was acted on.
  QCOMPARE(ok_dialog.result(), int(QDialog::Accepted));
  SaveDirDialog cancel_dialog("/");
  cancel_dialog.show();
  test::Child<QPushButton>(&cancel_dialog, save_dir_control::kCancelButton)->click();
  QCOMPARE(cancel_dialog.result(), int(QDialog::Rejected));
}

QTEST_MAIN(SaveDirDialogTest)
#include "SaveDirDialogTest.moc"
