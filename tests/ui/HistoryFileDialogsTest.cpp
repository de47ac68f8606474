// SPDX-License-Identifier: GPL-3.0-or-later
// The split-save dialog, the read dialog and the history search, driven
// through their real widgets from the main window's menus and toolbar.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <fstream>

#include "app/history/HistoryFindDialog.h"
#include "app/history/ReadHistoryDialog.h"
#include "app/history/SplitSaveDialog.h"
#include "common/Cp932.h"
#include "history/HistoryFile.h"
#include "history/SavedHistory.h"
#include "program/ShutDown.h"
#include "support/FileBytes.h"
#include "support/MainWindowTestCase.h"
#include "support/ModalDialog.h"
#include "support/RecordingUserInterface.h"

using namespace zvk;

// Checks the split-save dialog, the read dialog, the search dialog and the delayed writing of the
// history by what they leave in the table, the program state and the files under dir(). A case
// fills the table first. For a modal dialog it then hands WhenModalOpens a callback before the
// Click that opens the dialog, because the callback has to work the widgets while the dialog is
// up. The search dialog is modeless, so its case goes on after Click and looks the dialog up as a
// child of the main window. Message boxes, beeps and titles end up in ui_, where the cases read
// them back.
class HistoryFileDialogsTest : public test::MainWindowTestCase {
  Q_OBJECT

 private slots:
  // Qt Test runs this before every test function and skips the function if a check here fails. The
  // save folder has to be dir(), since the cases look for the written files there.
  void init() {
    QVERIFY(SetUpRecorded());
    state().save_dir_setting = FromPath(dir());
  }

  void splitSaveTakesTheNameAndSavesTheSelectedRows();
  void splitSaveOfEverythingEmptiesTheTable();
  void readDialogListsSplitFilesReadsAndGoesBack();
  void aSplitFileKeepsItsRecordsThroughAPasteAndTheShutDown();
  void anEditReachesTheFileWithoutAShutDown();
  void aNewSaveStyleReachesTheFileWithoutAnEdit();
  void findGoesOnBelowTheLastHitAcrossReopening();

 private:
  // As after the start-up: the records were read from the history file,
  // and from now on what the table gains is written soon.
  void StartWritingBack() {
    state().read.history = true;
    state().read.searched_logs = true;
    // The rows filled in so far are marked as already on disk before write_back starts. They
    // therefore don't count as a change, and Changed() stays false until a case alters something.
    MarkHistoryOnDisk(table(), state().history, state().SaveDirectory());
    state().write_back.Start(state());
  }
  // Each text is followed by "|", so two messages a and b give "a|b|" and none gives an empty
  // string. One comparison thus checks wording, number and order.
  std::u16string Messages() const {
    std::u16string all;
    for (const auto& m : ui_.messages) all += m.text + u"|";
    return all;
  }
};

void HistoryFileDialogsTest::splitSaveTakesTheNameAndSavesTheSelectedRows() {
  FillRecords(20);
  // The numbers are first row, first column, last row, last column: rows 5 to 9, which the
  // dialog's label must repeat.
  table().SetSelection({5, 1, 9, 8});
  // A failed check inside the callback leaves only the callback, and a dialog that never opens
  // would run no check at all. The flag, tested after Click, catches the second case.
  bool ran = false;
  test::WhenModalOpens<SplitSaveDialog>([&](SplitSaveDialog* dialog) {
    ran = true;
    QCOMPARE(dialog->objectName(), split_save_control::kDialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("履歴の分割保存"));
    QCOMPARE(test::Child<QLabel>(dialog, split_save_control::kRowsLabel)->text(),
             QStringLiteral("( 5行 ～  9行)"));
    QVERIFY(
        test::Child<QRadioButton>(dialog, split_save_control::kSelectedRowsOption)->isChecked());
    auto* name = test::Child<QLineEdit>(dialog, split_save_control::kNameBox);
    QCOMPARE(name->text(), QStringLiteral(".DLO"));
    QCOMPARE(dialog->focusWidget(), name);
    // The caret waits before the extension, which is not selected.
    QTRY_COMPARE(name->cursorPosition(), 0);
    QVERIFY(!name->hasSelectedText());
    auto* ok = test::Child<QPushButton>(dialog, split_save_control::kOkButton);
    QVERIFY(ok->isDefault());

    // The extension alone asks for a name; the dialog stays, the caret
    // back before the extension.
    ok->click();
    QCOMPARE(Messages(), std::u16string(u"ファイル名を入力してください|"));
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->focusWidget(), name);
    QTRY_COMPARE(name->cursorPosition(), 0);
    QVERIFY(!name->hasSelectedText());

    // "/" is swallowed with a beep; Enter goes to OK without pressing it,
    // and a second Enter presses it.
    QTest::keyClicks(name, "sub/part");
    // The seven accepted letters went in at position 0, so they stand before ".DLO" without the
    // extension being retyped.
    QCOMPARE(name->text(), QStringLiteral("subpart.DLO"));
    QCOMPARE(std::count(ui_.calls.begin(), ui_.calls.end(), "beep"), 1);
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(dialog->focusWidget(), ok);
    QVERIFY(dialog->isVisible());
    // Still the one message from the click on the bare extension: the first Enter moved the focus
    // and reported nothing.
    QCOMPARE(ui_.messages.size(), std::size_t{1});
    QTest::keyClick(ok, Qt::Key_Return);
  });
  Click(ToolButton::kSplitOffHistory);
  QVERIFY(ran);
  // Five of the 20 rows are gone and the rest closed up, so the former row 10 now stands at row 5.
  QCOMPARE(table().RecordCount(), 15);
  QCOMPARE(table().Cell(5, 1), std::u16string(u"r10c1"));
  const std::string file = test::Slurp(dir() / "subpart.DLO");
  // The last cell of row 9 ends a line in the file and row 10 is absent, so the end of the
  // selection is included and nothing beyond it.
  QVERIFY(file.find("r9c8\"\r\n") != std::string::npos);
  QVERIFY(file.find("r10c1") == std::string::npos);
  // Saving only some rows leaves the main history open, whereas saving all of them switches to the
  // new file, as the next case shows.
  QCOMPARE(state().history.current_file, std::u16string(kMainHistoryFile));
}

void HistoryFileDialogsTest::splitSaveOfEverythingEmptiesTheTable() {
  FillRecords(3);
  table().SetSelection({2, 1, 9, 1});  // below the last record: no matter for "全ての保存"
  bool ran = false;
  test::WhenModalOpens<SplitSaveDialog>([&](SplitSaveDialog* dialog) {
    ran = true;
    // The focus is first put elsewhere. Otherwise the check below could pass without the option
    // having moved it to the name box.
    test::Child<QPushButton>(dialog, split_save_control::kCancelButton)->setFocus();
    test::Child<QRadioButton>(dialog, split_save_control::kAllRowsOption)->click();
    QCOMPARE(dialog->focusWidget(), test::Child<QLineEdit>(dialog, split_save_control::kNameBox));
    // setText replaces the whole content, extension included, and the lower-case ".dlo" must come
    // through unchanged in the title and the file name.
    test::Child<QLineEdit>(dialog, split_save_control::kNameBox)->setText("all.dlo");
    test::Child<QPushButton>(dialog, split_save_control::kOkButton)->click();
  });
  Click(Command::kSplitOffHistory);
  QVERIFY(ran);
  QVERIFY(ui_.messages.empty());
  QCOMPARE(table().RecordCount(), 0);
  QCOMPARE(ui_.title, std::u16string(u"ダウンロード履歴  /all.dlo"));
  QVERIFY(std::filesystem::exists(dir() / "all.dlo"));
}

void HistoryFileDialogsTest::readDialogListsSplitFilesReadsAndGoesBack() {
  FillRecords(4);
  // Written in the order b, a, with the extension in both cases, so the list has to accept either
  // case and put a.dlo first. Each file holds one record whose first cell is its own name, which
  // later shows which file was read.
  for (const char* name : {"b.DLO", "a.dlo"}) {
    std::ofstream(dir() / name, std::ios::binary) << "\"" << name << "\tx\"\r\n";
  }
  // Must not be listed: the count of 2 below leaves no room for it.
  std::ofstream(dir() / "other.txt") << "x";
  bool ran = false;
  test::WhenModalOpens<ReadHistoryDialog>([&](ReadHistoryDialog* dialog) {
    ran = true;
    QCOMPARE(dialog->windowTitle(), QStringLiteral("指定ファイルの読込み"));
    auto* files = test::Child<QListWidget>(dialog, read_history_control::kFileList);
    QCOMPARE(files->count(), 2);
    QCOMPARE(files->item(0)->text(), QStringLiteral("a.dlo"));
    // No name is selected yet, so OK has to ask for one and leave the dialog open.
    test::Child<QPushButton>(dialog, read_history_control::kOkButton)->click();
    QCOMPARE(Messages(), std::u16string(u"ファイルを指定してください。|"));
    QVERIFY(dialog->isVisible());
    // A double click reads the name.
    const QRect rect = files->visualItemRect(files->item(1));
    // visualItemRect gives viewport coordinates, so the clicks go to the viewport and not to the
    // list widget itself.
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, rect.center());
  });
  Click(ToolButton::kReadHistory);
  QVERIFY(ran);
  QCOMPARE(state().history.current_file, std::u16string(u"/b.DLO"));
  QCOMPARE(table().RecordCount(), 1);
  QCOMPARE(table().Cell(1, 1), std::u16string(u"b.DLO"));
  QCOMPARE(ui_.title, std::u16string(u"ダウンロード履歴  /b.DLO"));
  // The main history was written back on the way.
  QVERIFY(test::Slurp(dir() / "logdata.zvk").find("r4c8") != std::string::npos);

  ran = false;
  // Cleared so that Messages() holds only what the second dialog causes.
  ui_.messages.clear();
  // The reply waiting for the question about saving /b.DLO. Cancel here doesn't stop the way back:
  // the main history is read all the same.
  ui_.answers = {MessageAnswer::kCancel};
  test::WhenModalOpens<ReadHistoryDialog>([&](ReadHistoryDialog* dialog) {
    ran = true;
    test::Child<QPushButton>(dialog, read_history_control::kMainHistoryButton)->click();
  });
  Click(Command::kReadHistory);
  QVERIFY(ran);
  QCOMPARE(Messages(), std::u16string(u"ログデータ /b.DLO を\nこのまま保存しますか？|"));
  QCOMPARE(state().history.current_file, std::u16string(kMainHistoryFile));
  // Until now the table held only the record of b.DLO, so these four rows come from the main
  // history file written earlier.
  QCOMPARE(table().RecordCount(), 4);
  QCOMPARE(table().Cell(4, 8), std::u16string(u"r4c8"));
}

void HistoryFileDialogsTest::aSplitFileKeepsItsRecordsThroughAPasteAndTheShutDown() {
  FillRecords(5);
  StartWritingBack();
  test::WhenModalOpens<SplitSaveDialog>([&](SplitSaveDialog* dialog) {
    test::Child<QRadioButton>(dialog, split_save_control::kAllRowsOption)->click();
    test::Child<QLineEdit>(dialog, split_save_control::kNameBox)->setText("X.DLO");
    test::Child<QPushButton>(dialog, split_save_control::kOkButton)->click();
  });
  Click(Command::kSplitOffHistory);
  QCOMPARE(table().RecordCount(), 0);
  QCOMPARE(state().history.current_file, std::u16string(u"/X.DLO"));

  // A record pasted into the emptied table, which belongs to X.DLO.
  QApplication::clipboard()->setText("p1\tp2\tp3\tp4\tp5\tp6\tp7\tp8");
  // One row by eight columns, the shape of the eight TAB-separated fields on the clipboard, so p1
  // lands in column 1.
  table().SetSelection({1, 1, 1, 8});
  Click(ToolButton::kPasteIntoSelection);
  QCOMPARE(table().RecordCount(), 1);
  // Reads and parses the file afresh on every call, so it can be polled while the write is still
  // due. The first field is enough to tell the records apart.
  const auto records = [this] {
    std::vector<std::u16string> dates;
    const auto contents = ParseSplitFileText(cp932::Decode(test::Slurp(dir() / "X.DLO")));
    for (const RecordTexts& texts : contents.records) dates.push_back(texts[0]);
    return dates;
  };
  // The table holds only p1, yet the file must keep the five records saved before it and gain p1
  // at the end.
  const std::vector<std::u16string> all{u"r1c1", u"r2c1", u"r3c1", u"r4c1", u"r5c1", u"p1"};
  // Written soon, without waiting for the end; then the shut-down.
  QTRY_VERIFY_WITH_TIMEOUT(records() == all, 5000);
  RunShutDown(state(), window(), ui_, ShutDownMode::kInteractive);
  // Checked again because the shut-down might write once more: it must neither replace the file
  // with the single row in the table nor add p1 twice.
  QVERIFY(records() == all);
  QVERIFY(!std::filesystem::exists(dir() / "logdata.zvk"));
  QCOMPARE(Messages(), std::u16string());
}

void HistoryFileDialogsTest::anEditReachesTheFileWithoutAShutDown() {
  FillRecords(3);
  StartWritingBack();
  auto* edit_box = Child<QLineEdit>(control::kEditBox);
  table().SetCurrentCell(2, 3);
  edit_box->setFocus();
  // With the old text selected, the typed keys replace it. Otherwise they would be added to it and
  // the cell would not be exactly "typed".
  edit_box->selectAll();
  QTest::keyClicks(edit_box, "typed");
  QTest::keyClick(edit_box, Qt::Key_Return);
  QCOMPARE(table().Cell(2, 3), std::u16string(u"typed"));
  // Not at once: a burst of edits is written together.
  QVERIFY(!std::filesystem::exists(dir() / "logdata.zvk"));
  QTRY_VERIFY_WITH_TIMEOUT(std::filesystem::exists(dir() / "logdata.zvk"), 3000);
  QVERIFY(test::Slurp(dir() / "logdata.zvk").find("\ttyped\t") != std::string::npos);
  // Once written, the new content counts as the state on disk, so nothing is left to write.
  QVERIFY(!state().write_back.Changed(state()));
}

void HistoryFileDialogsTest::aNewSaveStyleReachesTheFileWithoutAnEdit() {
  FillRecords(2);
  StartWritingBack();
  // The style in use again changes nothing; the other one is written soon.
  Action(Command::kChooseOriginalSaveStyle)->trigger();
  QVERIFY(!state().write_back.Changed(state()));
  Action(Command::kChooseCsvSaveStyle)->trigger();
  QVERIFY(state().write_back.Changed(state()));
  QTRY_VERIFY_WITH_TIMEOUT(std::filesystem::exists(dir() / "logdata.zvk"), 3000);
  const std::string csv = test::Slurp(dir() / "logdata.zvk");
  QVERIFY2(csv.find("\",\"") != std::string::npos, csv.c_str());
  // No TAB anywhere means that the whole file was rewritten in the new style, not just added to.
  QVERIFY(csv.find('\t') == std::string::npos);
  QVERIFY(!state().write_back.Changed(state()));
  // And back: the TAB style again.
  Action(Command::kChooseOriginalSaveStyle)->trigger();
  // The file exists already, so this waits for its content to change rather than for the file to
  // appear.
  QTRY_VERIFY_WITH_TIMEOUT(test::Slurp(dir() / "logdata.zvk").find('\t') != std::string::npos,
                           3000);
}

void HistoryFileDialogsTest::findGoesOnBelowTheLastHitAcrossReopening() {
  // Only rows 4 and 25 hold the search text, in the forum column; the other cells get their usual
  // row and column text.
  FillRecords(30, [](int r, int c) {
    if (c == kFieldForum && (r == 4 || r == 25)) return std::u16string(u"FORUM-X");
    return test::MainWindowFixture::RowColumnText(r, c);
  });
  Click(Command::kFindInHistory);
  auto* dialog = window().findChild<HistoryFindDialog*>(history_find_control::kDialog);
  QVERIFY(dialog);
  QVERIFY(dialog->isVisible());
  QVERIFY(!dialog->isModal());
  QCOMPARE(dialog->windowTitle(), QStringLiteral("検索文字"));
  QVERIFY(test::Child<QRadioButton>(dialog, history_find_control::kDataNameOption)->isChecked());
  QCOMPARE(dialog->target_column(), 2);
  test::Child<QRadioButton>(dialog, history_find_control::kForumOption)->click();
  QCOMPARE(dialog->target_column(), 3);
  auto* text = test::Child<QLineEdit>(dialog, history_find_control::kTextBox);
  text->setText("forum-x");  // lower case also finds upper case
  QTest::keyClick(text, Qt::Key_Return);
  QCOMPARE(table().Selection(), (CellRange{4, 3, 4, 3}));
  QCOMPARE(text->text(), QStringLiteral("forum-x"));

  // Closed and opened again: the next search goes on below row 4.
  test::Child<QPushButton>(dialog, history_find_control::kCancelButton)->click();
  // The old dialog has to be gone first, or the lookup after reopening could find it instead of
  // the new one.
  QTRY_VERIFY(!window().findChild<HistoryFindDialog*>(history_find_control::kDialog));
  Click(Command::kFindInHistory);
  dialog = window().findChild<HistoryFindDialog*>(history_find_control::kDialog);
  QVERIFY(dialog);
  test::Child<QRadioButton>(dialog, history_find_control::kForumOption)->click();
  test::Child<QLineEdit>(dialog, history_find_control::kTextBox)->setText("FORUM-X");
  test::Child<QCheckBox>(dialog, history_find_control::kMatchCaseCheck)->setChecked(true);
  test::Child<QPushButton>(dialog, history_find_control::kFindButton)->click();
  // Row 4 matches with its case too, so landing on row 25 proves that the search went on from the
  // last hit and did not start at the top.
  QCOMPARE(table().Selection(), (CellRange{25, 3, 25, 3}));
  QVERIFY(table().IsRowFullyVisible(25));
  QVERIFY(ui_.messages.empty());
  test::Child<QPushButton>(dialog, history_find_control::kFindButton)->click();
  // Nothing matches below row 25, and the search does not wrap round to row 4 but reports that
  // there is no hit.
  QCOMPARE(Messages(), std::u16string(u"検索文字はありません。|"));
  // The main window stays usable meanwhile.
  QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(HistoryFileDialogsTest)
#include "HistoryFileDialogsTest.moc"
