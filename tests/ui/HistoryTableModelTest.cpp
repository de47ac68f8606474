// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt model over the history table: shape, headers, alignment, and the
// signals that follow the table's changes.
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include "app/mainwindow/HistoryTableModel.h"
#include "history/Columns.h"
#include "history/HistoryTable.h"

using namespace zvk;

// Checks how HistoryTableModel presents a HistoryTable to Qt views. The table counts from 1 and
// keeps captions in row 0 and row numbers in column 0, while the model counts its cells from 0 and
// hands out that row and column as headers. The cases change the table directly and then read the
// model or the signals it sent. The table is declared before the model throughout, since the model
// refers to it and must go first.
class HistoryTableModelTest : public QObject {
  Q_OBJECT

 private slots:
  void passesTheModelTester();
  void recordRowsAndColumnsAreTheModelsCells();
  void headersComeFromRowZeroAndColumnZero();
  void headersCentredRecordsLeftAligned();
  void cellsAreNotEditableInPlace();
  void changesReachTheView_data();
  void changesReachTheView();
  void cursorSelectionAndScrollComeOutAsSignals();
  void stopsObservingWhenDestroyed();
};

void HistoryTableModelTest::passesTheModelTester() {
  HistoryTable table;
  SetDefaultColumns(table);
  HistoryTableModel model(table);
  // Attached before the changes below, so that it checks the model again as their signals arrive;
  // in this mode a broken rule fails the test.
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
  table.SetCell(1, 1, u"960101");
  table.SetCell(0, 2, u"データ名");
  table.SetCell(1300, 8, u"last");
  // The range starts at column 0, so it empties row numbers along with records and touches header
  // and cells at once.
  table.EmptyRange({1, 0, 3, 8});
}

void HistoryTableModelTest::recordRowsAndColumnsAreTheModelsCells() {
  HistoryTable table;
  HistoryTableModel model(table);
  QCOMPARE(model.rowCount(), 1300);
  QCOMPARE(model.columnCount(), 8);
  table.SetCell(1, 1, u"960101");
  table.SetCell(1300, 8, u"12345");
  QCOMPARE(model.data(model.index(0, 0)).toString(), "960101");
  // The last cell on both scales: table cell 1300,8 is model index 1299,7.
  QCOMPARE(model.data(model.index(1299, 7)).toString(), "12345");
  QCOMPARE(model.IndexOfCell(5, 3), model.index(4, 2));
  QCOMPARE(HistoryTableModel::TableRow(model.index(4, 2)), 5);
  QCOMPARE(HistoryTableModel::TableColumn(model.index(4, 2)), 3);
}

void HistoryTableModelTest::headersComeFromRowZeroAndColumnZero() {
  HistoryTable table;
  SetDefaultColumns(table);
  // Set before the model exists, so the header text must be read from the table and not gathered
  // from signals.
  table.SetCell(7, 0, RowNumberText(7));
  HistoryTableModel model(table);
  QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), "DL年月日");
  QCOMPARE(model.headerData(5, Qt::Horizontal).toString(), "備　考");
  QCOMPARE(model.headerData(7, Qt::Horizontal).toString(), "File Size");
  QCOMPARE(model.headerData(6, Qt::Vertical).toString(), " 7");
  // Sections run from 0 to 7 across and 0 to 1299 down, so 8 and 1300 are the first ones past the
  // end and give an invalid value.
  QVERIFY(!model.headerData(8, Qt::Horizontal).isValid());
  QVERIFY(!model.headerData(1300, Qt::Vertical).isValid());
}

void HistoryTableModelTest::headersCentredRecordsLeftAligned() {
  HistoryTable table;
  HistoryTableModel model(table);
  // The role holds horizontal and vertical flags together. The mask in the checks keeps the
  // horizontal part, so the vertical one is left open.
  const auto alignment = [](const QVariant& v) { return v.value<Qt::Alignment>(); };
  QCOMPARE(
      alignment(model.data(model.index(3, 3), Qt::TextAlignmentRole)) & Qt::AlignHorizontal_Mask,
      Qt::AlignLeft);
  QCOMPARE(alignment(model.headerData(3, Qt::Horizontal, Qt::TextAlignmentRole)) &
               Qt::AlignHorizontal_Mask,
           Qt::AlignHCenter);
  QCOMPARE(alignment(model.headerData(3, Qt::Vertical, Qt::TextAlignmentRole)) &
               Qt::AlignHorizontal_Mask,
           Qt::AlignHCenter);
}

void HistoryTableModelTest::cellsAreNotEditableInPlace() {
  HistoryTable table;
  HistoryTableModel model(table);
  const Qt::ItemFlags flags = model.flags(model.index(0, 0));
  QVERIFY(flags.testFlag(Qt::ItemIsSelectable));
  QVERIFY(!flags.testFlag(Qt::ItemIsEditable));
  // The model refuses the change even when asked directly, not just through the missing flag.
  QVERIFY(!model.setData(model.index(0, 0), "x"));
}

void HistoryTableModelTest::changesReachTheView_data() {
  QTest::addColumn<int>("row");
  QTest::addColumn<int>("column");
  QTest::addColumn<QString>("signal");  // which signal and its range
  // Each number drops by one on the way to the model: table cell 3,4 becomes 2,3, the caption of
  // column 2 becomes section 1 and the number of row 5 becomes section 4.
  QTest::newRow("record cell") << 3 << 4 << "data 2,3-2,3";
  QTest::newRow("caption") << 0 << 2 << "header h 1-1";
  QTest::newRow("row number") << 5 << 0 << "header v 4-4";
}

void HistoryTableModelTest::changesReachTheView() {
  QFETCH(int, row);
  QFETCH(int, column);
  QFETCH(QString, signal);
  HistoryTable table;
  HistoryTableModel model(table);
  QStringList seen;
  connect(&model, &QAbstractItemModel::dataChanged,
          [&seen](const QModelIndex& a, const QModelIndex& b) {
            seen << QStringLiteral("data %1,%2-%3,%4")
                        .arg(a.row())
                        .arg(a.column())
                        .arg(b.row())
                        .arg(b.column());
          });
  connect(&model, &QAbstractItemModel::headerDataChanged,
          [&seen](Qt::Orientation o, int first, int last) {
            seen << QStringLiteral("header %1 %2-%3")
                        .arg(o == Qt::Horizontal ? "h" : "v")
                        .arg(first)
                        .arg(last);
          });
  table.SetCell(row, column, u"x");
  // Comparing the whole list also shows that one change sends exactly one of these signals: a
  // caption, for example, sends no dataChanged.
  QCOMPARE(seen, QStringList{signal});
}

void HistoryTableModelTest::cursorSelectionAndScrollComeOutAsSignals() {
  HistoryTable table;
  HistoryTableModel model(table);
  QSignalSpy current(&model, &HistoryTableModel::currentCellChanged);
  QSignalSpy selection(&model, &HistoryTableModel::tableSelectionChanged);
  QSignalSpy top(&model, &HistoryTableModel::topRowChanged);
  QSignalSpy width(&model, &HistoryTableModel::columnWidthChanged);
  table.SetCurrentCell(4, 6);
  table.SetSelection({2, 3, 9, 5});
  table.SetTopRow(20);
  table.SetColumnWidth(3, 1234);
  // Checked first because last() needs a non-empty list. Only the last signal is compared, so
  // extra ones before it are allowed.
  QVERIFY(!current.isEmpty());
  // These signals carry the table's own numbers: 4,6 arrives as 4,6, not as 3,5.
  QCOMPARE(current.last(), (QList<QVariant>{4, 6}));
  QVERIFY(!selection.isEmpty());
  QCOMPARE(selection.last(), (QList<QVariant>{2, 3, 9, 5}));
  QCOMPARE(top.last(), (QList<QVariant>{20}));
  QCOMPARE(width.last(), (QList<QVariant>{3, 1234}));
}

void HistoryTableModelTest::stopsObservingWhenDestroyed() {
  // The inner block ends the model's life while the table lives on, so the next SetCell would call
  // into freed memory if the model were still registered.
  HistoryTable table;
  { HistoryTableModel model(table); }
  table.SetCell(1, 1, u"no observer left");  // must not reach a dead model
  QCOMPARE(table.Cell(1, 1), u"no observer left");
}

// Supplies main() with the application object. The moc file is included after it because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(HistoryTableModelTest)
#include "HistoryTableModelTest.moc"
