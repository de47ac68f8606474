// SPDX-License-Identifier: GPL-3.0-or-later
// The Edit menu on the real grid and the real clipboard: a range chosen
// with the mouse, cut, copied and pasted with the keys and the toolbar,
// clear all, undo; and the column dialog.
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "app/history/ColumnOrderDialog.h"
#include "app/mainwindow/HistoryGrid.h"
#include "app/mainwindow/HistoryTableModel.h"
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/MainWindowControls.h"
#include "history/HistoryTexts.h"
#include "qt/QtText.h"
#include "support/MainWindowTestCase.h"
#include "support/ModalDialog.h"
#include "support/RecordingUserInterface.h"
#include "support/TableCells.h"

using namespace zvk;

// Works the window's editing commands as a user would and compares the table, the clipboard and
// the edit box afterwards. A slot usually fills the table with records whose cells read like r2c3,
// selects a range with SelectWithMouse(), runs a command by key, button or menu, and checks the
// outcome against literal columns or an earlier snapshot. Table rows and columns count from 1,
// with column 0 holding the row number, while the model's header sections count from 0. The
// clipboard is shared by all slots, so init() empties it before each one.
class MainWindowEditTest : public test::MainWindowTestCase {
  Q_OBJECT

 private slots:
  // Runs before each slot. The window has to be active before keys are sent, since shortcuts and
  // focus depend on it.
  void init() {
    QVERIFY(SetUpRecorded());
    window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    QApplication::clipboard()->clear();
  }

  void keysCutCopyPasteAndUndoThroughTheClipboard();
  void toolbarButtonsRunTheirCommands_data();
  void toolbarButtonsRunTheirCommands();
  void rightClickOpensThePopupOnTheClickedCell();
  void pasteOntoOneCellFillsTheClipboardsRectangle();
  void pasteWithAnEmptyClipboardChangesNothing();
  void refusedRangesSayWhy_data();
  void refusedRangesSayWhy();
  void clearAllAsksNothingAndUndoBringsItBack();
  void undoTakesBackAnEditBoxChange();
  void columnDialogMovesAndApplies();
  void columnDialogRestoreAndCloseBox();
  void tabLeavesTheTable();

 private:
  HistoryGrid* Grid() const { return window().grid(); }
  // Chooses rows row1..row2, columns col1..col2 of the table with the mouse.
  void SelectWithMouse(int row1, int col1, int row2, int col2) {
    // The first click selects one cell and the Shift click extends the range to the second corner.
    // Only the first corner is scrolled into view, so the second must be visible from there.
    // Giving the same cell twice selects just that cell.
    HistoryGrid* grid = Grid();
    grid->scrollTo(window().model()->IndexOfCell(row1, col1));
    const QRect first = grid->visualRect(window().model()->IndexOfCell(row1, col1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, first.center());
    // Asked for after the first click, because a click may scroll the grid and move the
    // rectangles.
    const QRect last = grid->visualRect(window().model()->IndexOfCell(row2, col2));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier, last.center());
  }
  // Ctrl is always held, so Key(Qt::Key_C) is Ctrl+C on the grid.
  void Key(int key) { QTest::keyClick(Grid(), static_cast<Qt::Key>(key), Qt::ControlModifier); }
  static QString ClipboardText() { return QApplication::clipboard()->text(); }
  // One line for the first rows of a column, with a dash for each empty cell, as in "1 2 3 - -".
  QString Column(int column, int rows) const {
    return QString::fromStdString(test::ColumnLine(table(), column, rows));
  }
  QStringList GridCaptions() const {
    QStringList captions;
    // Section 0 is table column 1, so the eight sections are columns 1 to 8.
    for (int i = 0; i < 8; ++i) {
      captions << window().model()->headerData(i, Qt::Horizontal).toString();
    }
    return captions;
  }
};

void MainWindowEditTest::keysCutCopyPasteAndUndoThroughTheClipboard() {
  FillRecords(10);
  const test::TableSnapshot filled = test::Snapshot(table());

  SelectWithMouse(3, 1, 4, 8);
  QCOMPARE(table().Selection(), (CellRange{3, 1, 4, 8}));
  Key(Qt::Key_C);
  QCOMPARE(ClipboardText(), ToQString(table().ClipText({3, 1, 4, 8})));
  QCOMPARE(table().RecordCount(), 10);

  SelectWithMouse(6, 1, 7, 8);
  // Read before the cut, which takes these rows out of the table.
  const QString rows_6_7 = ToQString(table().ClipText({6, 1, 7, 8}));
  Key(Qt::Key_X);
  QCOMPARE(ClipboardText(), rows_6_7);
  // Cutting whole rows closes the gap: records 8 to 10 move up to rows 6 to 8 and two empty rows
  // remain at the end.
  QCOMPARE(Column(1, 10), QString("1 2 3 4 5 8 9 10 - -"));
  QCOMPARE(table().RecordCount(), 8);
  // The range shrinks to its first cell, and the edit box is expected to be empty although record
  // 8 now stands in that row.
  QCOMPARE(table().Selection(), (CellRange{6, 1, 6, 1}));
  QCOMPARE(Child<QLineEdit>(control::kEditBox)->text(), QString());

  // The two cut records go below the last one, numbered in plain digits.
  SelectWithMouse(9, 1, 10, 8);
  Key(Qt::Key_V);
  QCOMPARE(Column(1, 11), QString("1 2 3 4 5 8 9 10 6 7 -"));
  QCOMPARE(Column(8, 11), QString("1 2 3 4 5 8 9 10 6 7 -"));
  QCOMPARE(table().RecordCount(), 10);
  // Cell (10, 0) holds the row number, and header section 9 shows the same row.
  QCOMPARE(table().Cell(10, 0), u"10");
  QCOMPARE(window().model()->headerData(9, Qt::Vertical).toString(), QString("10"));

  // Undo takes back the paste, then the cut.
  Key(Qt::Key_Z);
  // One undo takes back one command: the paste goes, but the cut stays.
  QCOMPARE(Column(1, 10), QString("1 2 3 4 5 8 9 10 - -"));
  QCOMPARE(table().RecordCount(), 8);
  Key(Qt::Key_Z);
  QVERIFY2(test::Snapshot(table()).cells == filled.cells,
           test::FirstDifference(test::Snapshot(table()), filled).c_str());
  QCOMPARE(table().RecordCount(), 10);
  // Undoing the cut also brings back the range it was made on, not the single cell the cut had
  // left.
  QCOMPARE(table().Selection(), (CellRange{6, 1, 7, 8}));
  QVERIFY(ui_.messages.empty());
}

// The enum values travel as int in the table and are cast back in the slot.
void MainWindowEditTest::toolbarButtonsRunTheirCommands_data() {
  QTest::addColumn<int>("button");
  QTest::addColumn<QString>("column1");
  QTest::addColumn<int>("records");
  QTest::addColumn<QString>("clipboard");
  // A range one column wide becomes its cells joined by a carriage return, with none at the end.
  const QString rows_2_3 = ToQString(test::RowColumnText(2, 1) + u"\r" + test::RowColumnText(3, 1));
  // Only column 1 is selected, so the cut empties cells 2 and 3 in place. No row closes up and the
  // count stays 5, unlike a cut over all eight columns.
  QTest::newRow("del") << int(ToolButton::kDeleteSelection) << "1 - - 4 5" << 5 << rows_2_3;
  QTest::newRow("copy") << int(ToolButton::kCopySelection) << "1 2 3 4 5" << 5 << rows_2_3;
  QTest::newRow("clip") << int(ToolButton::kPasteIntoSelection) << "1 a b 4 5" << 5 << "a\rb";
}

void MainWindowEditTest::toolbarButtonsRunTheirCommands() {
  QFETCH(int, button);
  QFETCH(QString, column1);
  QFETCH(int, records);
  QFETCH(QString, clipboard);
  FillRecords(5);
  // Every row starts with this text, so cut and copy must replace it while paste must leave it as
  // it was.
  QApplication::clipboard()->setText("a\rb");
  SelectWithMouse(2, 1, 3, 1);
  Click(static_cast<ToolButton>(button));
  QCOMPARE(Column(1, 5), column1);
  QCOMPARE(table().RecordCount(), records);
  QCOMPARE(ClipboardText(), clipboard);
}

void MainWindowEditTest::rightClickOpensThePopupOnTheClickedCell() {
  FillRecords(5);
  SelectWithMouse(1, 1, 2, 8);
  auto* popup = Child<QMenu>(kGridPopupName);
  QStringList entries;
  for (QAction* action : popup->actions()) {
    entries << (action->isSeparator() ? QString("-") : action->objectName());
  }
  // The order matters further down, where the copy entry is triggered by its index 1.
  QCOMPARE(entries, (QStringList{"mnuDel", "mnuCopy", "mnuPaste", "mnuUndo", "-",
                                 QString(kGridPopupRecordLogName)}));

  // A right click outside the selection selects the clicked cell first.
  const auto right_click = [this](int row, int column) {
    const QPoint at = Grid()->visualRect(window().model()->IndexOfCell(row, column)).center();
    // The context menu event goes straight to the viewport, in whose coordinates visualRect()
    // answers; the global position is derived from the same point.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, Grid()->viewport()->mapToGlobal(at));
    QApplication::sendEvent(Grid()->viewport(), &event);
  };
  right_click(4, 3);
  QTRY_VERIFY(popup->isVisible());
  // Cell (4, 3) lies outside rows 1 to 2, so it replaces the selection.
  QCOMPARE(table().Selection(), (CellRange{4, 3, 4, 3}));
  popup->actions().at(1)->trigger();  // コピー
  QCOMPARE(ClipboardText(), ToQString(table().Cell(4, 3)));
  // Closed here so that the next visibility check can be met only by a second opening.
  popup->close();

  // Inside it, the selection stays.
  SelectWithMouse(1, 1, 2, 8);
  // Cell (2, 5) lies within rows 1 to 2 and columns 1 to 8.
  right_click(2, 5);
  QTRY_VERIFY(popup->isVisible());
  QCOMPARE(table().Selection(), (CellRange{1, 1, 2, 8}));
  popup->close();
}

void MainWindowEditTest::pasteOntoOneCellFillsTheClipboardsRectangle() {
  FillRecords(5);
  // Two records copied elsewhere, pasted with one click on the first cell
  // below the last record.
  QApplication::clipboard()->setText(ToQString(table().ClipText({1, 1, 2, 8})));
  // A single cell is selected, so the size of the pasted block comes from the clipboard, two rows
  // of eight columns.
  SelectWithMouse(6, 1, 6, 1);
  Key(Qt::Key_V);
  // 5 records and 2 pasted ones make 7; the selection grows from (6, 1) to the whole pasted block,
  // rows 6 to 7.
  QCOMPARE(table().RecordCount(), 7);
  QCOMPARE(Column(1, 8), QString("1 2 3 4 5 1 2 -"));
  QCOMPARE(Column(8, 8), QString("1 2 3 4 5 1 2 -"));
  QCOMPARE(table().Selection(), (CellRange{6, 1, 7, 8}));
}

void MainWindowEditTest::pasteWithAnEmptyClipboardChangesNothing() {
  FillRecords(5);
  const test::TableSnapshot filled = test::Snapshot(table());
  // The clipboard is still empty from init(). The range lies below the five records, where a paste
  // would otherwise add new ones.
  SelectWithMouse(6, 1, 9, 8);
  Click(ToolButton::kPasteIntoSelection);
  QVERIFY2(test::Snapshot(table()).cells == filled.cells,
           test::FirstDifference(test::Snapshot(table()), filled).c_str());
  QCOMPARE(table().RecordCount(), 5);
  QVERIFY(ui_.messages.empty());
}

void MainWindowEditTest::refusedRangesSayWhy_data() {
  QTest::addColumn<int>("command");
  QTest::addColumn<int>("last_row");
  QTest::addColumn<QString>("calls");
  // Rows 2 to 11 with 10 records reach one row too far. This refusal sounds before its message;
  // the two for size give a message alone.
  QTest::newRow("cut below the last record")
      << int(Command::kDeleteSelection) << 11
      << "sound|message: 注意: 削除範囲が最後のデータ行を越えています";
  // Rows 2 to 303 are 302 rows.
  QTest::newRow("cut of 302 rows")
      << int(Command::kDeleteSelection) << 303 << "message: 注意: 削除範囲が大きすぎます";
  QTest::newRow("copy of 302 rows")
      << int(Command::kCopySelection) << 303 << "message: 注意: コピー範囲が大きすぎます";
}

void MainWindowEditTest::refusedRangesSayWhy() {
  QFETCH(int, command);
  QFETCH(int, last_row);
  QFETCH(QString, calls);
  // With 400 records the large ranges lie wholly within the data, so only their size can be the
  // reason for the refusal.
  FillRecords(last_row == 11 ? 10 : 400);
  QApplication::clipboard()->setText("old");
  table().SetCurrentCell(2, 1);
  // Set on the table directly, since SelectWithMouse() needs both corners visible at once, which
  // 302 rows would not give.
  table().SetSelection({2, 1, last_row, 8});
  const test::TableSnapshot before = test::Snapshot(table());
  Click(static_cast<Command>(command));
  QStringList shown;
  for (const std::string& call : ui_.calls) shown << QString::fromStdString(call);
  // The joined list is compared whole, so a missing, extra or reordered call fails too.
  QCOMPARE(shown.join('|'), calls);
  QCOMPARE(ClipboardText(), QString("old"));
  // A refused command leaves both the clipboard and the table, selection included in what was set
  // up, as they were before the click.
  QVERIFY(test::Snapshot(table()) == before);
}

void MainWindowEditTest::clearAllAsksNothingAndUndoBringsItBack() {
  FillRecords(20);
  const test::TableSnapshot filled = test::Snapshot(table());
  Click(Command::kDeleteAllRecords);
  QVERIFY(ui_.messages.empty());
  QCOMPARE(table().RecordCount(), 0);
  QCOMPARE(Column(1, 3), QString("- - -"));
  // A row without a record shows no number in the vertical header.
  QCOMPARE(window().model()->headerData(0, Qt::Vertical).toString(), QString());
  Click(Command::kUndo);
  QVERIFY(test::Snapshot(table()) == filled);
  // Reads the last restored cell through the model as well, so the view's side is checked and not
  // only the table.
  QCOMPARE(window().model()->data(window().model()->IndexOfCell(20, 8)).toString(),
           QString("r20c8"));
  // Nothing more to undo: the command does nothing.
  Click(Command::kUndo);
  QVERIFY(test::Snapshot(table()) == filled);
}

void MainWindowEditTest::undoTakesBackAnEditBoxChange() {
  FillRecords(3);
  SelectWithMouse(2, 3, 2, 3);
  auto* edit_box = Child<QLineEdit>(control::kEditBox);
  QCOMPARE(edit_box->text(), QString("r2c3"));
  edit_box->setFocus();
  edit_box->selectAll();
  QTest::keyClicks(edit_box, "new");
  // Return stores the text and moves on to the next cell, from column 3 to column 4.
  QTest::keyClick(edit_box, Qt::Key_Return);
  QCOMPARE(table().Cell(2, 3), u"new");
  QCOMPARE(table().CurrentColumn(), 4);
  // The edit box is a QLineEdit with a Ctrl+Z of its own, so the focus goes back to the table
  // first.
  Grid()->setFocus();
  Key(Qt::Key_Z);
  QCOMPARE(table().Cell(2, 3), u"r2c3");
  // Undo returns the current cell to the changed one, and the edit box shows its old text again.
  QCOMPARE(table().CurrentColumn(), 3);
  QCOMPARE(edit_box->text(), QString("r2c3"));
}

void MainWindowEditTest::columnDialogMovesAndApplies() {
  FillRecords(4);
  // Gives every column a width of its own, 1000 for column 1 up to 1700 for column 8, so a width
  // can be traced to the column it belongs to.
  for (int col = 1; col <= 8; ++col) table().SetColumnWidth(col, 900 + 100 * col);
  const test::TableSnapshot before = test::Snapshot(table());
  QStringList list1_after_move;
  bool list1_selected_after_move = true;
  test::WhenModalOpens<ColumnOrderDialog>([&](ColumnOrderDialog* dialog) {
    QCOMPARE(dialog->windowTitle(), QString("移動"));
    auto* list1 = test::Child<QListWidget>(dialog, column_order_control::kToMoveList);
    auto* list2 = test::Child<QListWidget>(dialog, column_order_control::kDestinationList);
    QVERIFY(test::Child<QRadioButton>(dialog, column_order_control::kBeforeOption)->isChecked());
    // "DL年月日" after "File Size".
    list1->setCurrentRow(0);
    // Moving row 0 after row 7 shifts the other seven up by one, so the moved caption ends in row
    // 7.
    list2->setCurrentRow(7);
    test::Child<QRadioButton>(dialog, column_order_control::kAfterOption)->click();
    test::Child<QPushButton>(dialog, column_order_control::kMoveButton)->click();
    // Copied out while the dialog is still there; the checks on it follow after the dialog has
    // closed.
    for (int i = 0; i < list1->count(); ++i) list1_after_move << list1->item(i)->text();
    list1_selected_after_move = !list1->selectedItems().isEmpty();
    QCOMPARE(list2->item(7)->text(), QString("DL年月日"));
    // The close button applies the new order to the table, unlike the window's close box.
    test::Child<QPushButton>(dialog, column_order_control::kCloseButton)->click();
  });
  Click(Command::kChangeColumnOrder);

  const QStringList moved{"データ名", "フォーラム名", "Lib No",    "製作者 ID",
                          "備　考",   "DL FileName",  "File Size", "DL年月日"};
  QCOMPARE(list1_after_move, moved);
  QVERIFY(!list1_selected_after_move);
  QCOMPARE(GridCaptions(), moved);
  // The cells go along with their caption: old column 1 is now column 8 and old column 2 is column
  // 1.
  QCOMPARE(table().Cell(3, 8), u"r3c1");
  QCOMPARE(table().Cell(3, 1), u"r3c2");
  // 1000 was the width of column 1, so the width has moved with it.
  QCOMPARE(table().ColumnWidth(8), 1000);
  QCOMPARE(Grid()->horizontalHeader()->sectionSize(7), Grid()->columnWidth(7));
  // Looking a field up by its meaning follows the move, while column 0 with the row numbers stays
  // in place.
  QCOMPARE(table().Columns().ColumnOfField(kFieldDate), 8);
  QCOMPARE(table().Cell(3, 0), RowNumberText(3));

  // Back in the main window, Ctrl+Z takes the new order back.
  window().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window()));
  Key(Qt::Key_Z);
  QVERIFY2(test::Snapshot(table()) == before,
           test::FirstDifference(test::Snapshot(table()), before).c_str());
  QCOMPARE(GridCaptions().first(), QString("DL年月日"));
}

void MainWindowEditTest::columnDialogRestoreAndCloseBox() {
  FillRecords(2);
  const test::TableSnapshot before = test::Snapshot(table());
  QStringList after_restore;
  test::WhenModalOpens<ColumnOrderDialog>([&](ColumnOrderDialog* dialog) {
    auto* list1 = test::Child<QListWidget>(dialog, column_order_control::kToMoveList);
    auto* list2 = test::Child<QListWidget>(dialog, column_order_control::kDestinationList);
    // With the default option each move inserts before the destination. Row 0 before row 5 brings
    // "データ名" to the top; row 6 before row 1 then leaves the top as it is.
    for (const auto& [from, to] : {std::pair{0, 5}, std::pair{6, 1}}) {
      list1->setCurrentRow(from);
      list2->setCurrentRow(to);
      test::Child<QPushButton>(dialog, column_order_control::kMoveButton)->click();
    }
    QCOMPARE(list1->item(0)->text(), QString("データ名"));
    test::Child<QPushButton>(dialog, column_order_control::kRestoreButton)->click();
    for (int i = 0; i < list2->count(); ++i) after_restore << list2->item(i)->text();
    // Closing with "閉　じ　る" the order the table has changes nothing.
    test::Child<QPushButton>(dialog, column_order_control::kCloseButton)->click();
  });
  Click(Command::kChangeColumnOrder);
  // Restoring brings the list back to the order the grid is showing.
  QCOMPARE(after_restore, GridCaptions());
  QCOMPARE(after_restore.first(), QString("DL年月日"));
  QVERIFY(test::Snapshot(table()) == before);

  // The close box: a move made in the dialog is not applied.
  test::WhenModalOpens<ColumnOrderDialog>([&](ColumnOrderDialog* dialog) {
    test::Child<QListWidget>(dialog, column_order_control::kToMoveList)->setCurrentRow(0);
    test::Child<QListWidget>(dialog, column_order_control::kDestinationList)->setCurrentRow(7);
    test::Child<QPushButton>(dialog, column_order_control::kMoveButton)->click();
    // Closing this way drops the move, so the table keeps its order and there is no step for
    // Ctrl+Z to take back.
    dialog->close();
  });
  Click(Command::kChangeColumnOrder);
  QVERIFY(test::Snapshot(table()) == before);
  window().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window()));
  Key(Qt::Key_Z);  // nothing recorded
  QVERIFY(test::Snapshot(table()) == before);
}

// Tab and Shift+Tab take the focus out of the table to the window's other
// controls (the edit box); inside the table the arrow keys move.
void MainWindowEditTest::tabLeavesTheTable() {
  HistoryGrid* grid = Grid();
  grid->setFocus();
  // Focus may arrive only after some events have run, and Tab means nothing here before the grid
  // has it.
  QVERIFY(QTest::qWaitFor([&] { return grid->hasFocus(); }));
  QTest::keyClick(grid, Qt::Key_Tab);
  QVERIFY(!grid->hasFocus());
  QWidget* next = QApplication::focusWidget();
  QVERIFY(next);
  // Shift+Tab is sent to whichever control Tab reached, and has to lead back to the table.
  QTest::keyClick(next, Qt::Key_Backtab);
  QVERIFY(grid->hasFocus());
}

QTEST_MAIN(MainWindowEditTest)
#include "MainWindowEditTest.moc"
