// SPDX-License-Identifier: GPL-3.0-or-later
// Grid1 and the history table kept in step: cursor, selection, top row,
// column widths, rows in view, font and colours.
#include <QHeaderView>
#include <QScrollBar>
#include <QtTest>
#include <memory>

#include "app/common/ScreenUnits.h"
#include "app/mainwindow/HistoryGrid.h"
#include "app/mainwindow/HistoryTableModel.h"
#include "app/settings/FontSetup.h"
#include "history/Columns.h"
#include "history/HistoryFile.h"
#include "history/HistoryTable.h"

using namespace zvk;

class HistoryGridTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetUpJapaneseFonts(); }
  void init();
  void cleanup();

  void cursorFollowsTheTable();
  void highlightAndViewFollowTheCursorTheProgramMoves();
  void changedRowNumbersAreRepaintedWhenScrolled();
  void tableFollowsTheCursor();
  void selectionFollowsTheTable();
  void tableFollowsARectangleSelectedWithShift();
  void topRowBothWays();
  void columnWidthsInTwipsBothWays();
  void rowsInViewReportedOnResize();
  void aGrownViewShowsRecordsAboveRatherThanEmptyRows_data();
  void aGrownViewShowsRecordsAboveRatherThanEmptyRows();
  void appearanceSetsFontAndColours();
  void systemColourNumbersFollowThePalette();

 private:
  std::unique_ptr<HistoryTable> table_;
  std::unique_ptr<HistoryTableModel> model_;
  std::unique_ptr<HistoryGrid> grid_;
};

void HistoryGridTest::init() {
  table_ = std::make_unique<HistoryTable>();
  SetDefaultColumns(*table_);
  model_ = std::make_unique<HistoryTableModel>(*table_);
  grid_ = std::make_unique<HistoryGrid>(model_.get());
  grid_->resize(600, 400);
  grid_->show();
  QVERIFY(QTest::qWaitForWindowExposed(grid_.get()));
}

void HistoryGridTest::cleanup() {
  grid_.reset();
  model_.reset();
  table_.reset();
}

void HistoryGridTest::cursorFollowsTheTable() {
  table_->SetCurrentCell(5, 3);
  QCOMPARE(grid_->currentIndex(), model_->index(4, 2));
}

// After a sort or Enter in the edit box the program moves the cursor; the
// highlight once stayed behind and columns 6-8 stayed out of view.
void HistoryGridTest::highlightAndViewFollowTheCursorTheProgramMoves() {
  table_->SetSelection({2, 2, 4, 3});
  for (const auto& [row, column] : {std::pair{7, 2}, std::pair{7, 8}, std::pair{300, 4}}) {
    table_->SetCurrentCell(row, column);
    const QModelIndex index = model_->index(row - 1, column - 1);
    QCOMPARE(grid_->selectionModel()->selectedIndexes(), QModelIndexList{index});
    QCOMPARE(table_->Selection(), (CellRange{row, column, row, column}));
    QVERIFY2(grid_->viewport()->rect().contains(grid_->visualRect(index)),
             qPrintable(QString("cell %1,%2 out of view").arg(row).arg(column)));
  }
  // A range the program selects after moving the cursor stays.
  table_->SetSelection({300, 2, 302, 4});
  QCOMPARE(grid_->selectionModel()->selectedIndexes().size(), 9);
}

// The header was told of changed row numbers at positions that ignored its
// scroll offset, so rows scrolled into view stayed blank until repainted.
void HistoryGridTest::changedRowNumbersAreRepaintedWhenScrolled() {
  table_->SetTopRow(20);
  QTRY_COMPARE(grid_->verticalScrollBar()->value(), 19);
  QHeaderView* header = grid_->verticalHeader();
  QTest::qWait(50);

  struct PaintSpy : QObject {
    QRegion painted;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
      return false;
    }
  } spy;
  header->viewport()->installEventFilter(&spy);
  table_->SetCell(27, 0, u"27");
  table_->SetCell(28, 0, u"28");
  const int y = header->sectionViewportPosition(26);
  const QRect rows(0, y, header->viewport()->width(), 2 * header->sectionSize(26));
  QTRY_VERIFY2(spy.painted.contains(rows), "rows 27-28 of the header not repainted");
  header->viewport()->removeEventFilter(&spy);
}

void HistoryGridTest::tableFollowsTheCursor() {
  table_->SetCurrentCell(2, 2);
  grid_->setFocus();
  QTest::keyClick(grid_.get(), Qt::Key_Right);
  QCOMPARE(table_->CurrentColumn(), 3);
  QTest::keyClick(grid_.get(), Qt::Key_Down);
  QCOMPARE(table_->CurrentRow(), 3);
  QCOMPARE(table_->Selection(), (CellRange{3, 3, 3, 3}));
}

void HistoryGridTest::selectionFollowsTheTable() {
  table_->SetSelection({2, 2, 4, 5});
  const QModelIndexList selected = grid_->selectionModel()->selectedIndexes();
  QCOMPARE(selected.size(), 3 * 4);
  QVERIFY(grid_->selectionModel()->isSelected(model_->IndexOfCell(2, 2)));
  QVERIFY(grid_->selectionModel()->isSelected(model_->IndexOfCell(4, 5)));
  QVERIFY(!grid_->selectionModel()->isSelected(model_->IndexOfCell(5, 5)));
}

void HistoryGridTest::tableFollowsARectangleSelectedWithShift() {
  const auto click = [this](int row, int column, Qt::KeyboardModifiers mods) {
    const QRect rect = grid_->visualRect(model_->IndexOfCell(row, column));
    QTest::mouseClick(grid_->viewport(), Qt::LeftButton, mods, rect.center());
  };
  click(2, 2, {});
  click(6, 4, Qt::ShiftModifier);
  QCOMPARE(table_->Selection(), (CellRange{2, 2, 6, 4}));
  QCOMPARE(table_->CurrentRow(), 6);
  QCOMPARE(table_->CurrentColumn(), 4);
  // Upwards and to the left the rectangle still runs from small to large.
  click(5, 5, {});
  click(1, 1, Qt::ShiftModifier);
  QCOMPARE(table_->Selection(), (CellRange{1, 1, 5, 5}));
}

void HistoryGridTest::topRowBothWays() {
  table_->SetTopRow(50);
  QCOMPARE(grid_->verticalScrollBar()->value(), 49);
  grid_->verticalScrollBar()->setValue(10);
  QCOMPARE(table_->TopRow(), 11);
}

void HistoryGridTest::columnWidthsInTwipsBothWays() {
  // The default widths of the table reach the view.
  QCOMPARE(grid_->horizontalHeader()->sectionSize(2), ToPixels(4000));
  QCOMPARE(grid_->verticalHeader()->width(), ToPixels(700));
  table_->SetColumnWidth(2, 3000);
  QCOMPARE(grid_->horizontalHeader()->sectionSize(1), ToPixels(3000));
  // Unchanged by the echo: the table keeps the twips it was given.
  QCOMPARE(table_->ColumnWidth(2), 3000);
  grid_->horizontalHeader()->resizeSection(4, 100);
  QCOMPARE(table_->ColumnWidth(5), ToTwips(100));
}

void HistoryGridTest::rowsInViewReportedOnResize() {
  grid_->resize(600, 300);
  // The header counts as one row.
  QTRY_COMPARE(table_->RowsInView(), static_cast<double>(grid_->viewport()->height()) /
                                             grid_->verticalHeader()->defaultSectionSize() +
                                         1.0);
  // So exactly the rows wholly inside the viewport count as in view.
  const int whole = grid_->viewport()->height() / grid_->verticalHeader()->defaultSectionSize();
  QVERIFY(table_->IsRowFullyVisible(whole));
  QVERIFY(!table_->IsRowFullyVisible(whole + 1));
  const double before = table_->RowsInView();
  grid_->resize(600, 500);
  QTRY_VERIFY(table_->RowsInView() > before);
}

// A window maximised (or enlarged) after the history was loaded: the rows
// the view gains go to the records above its top row, not to empty rows
// below the last record. The top row never moves down, and a view made
// smaller keeps it.
void HistoryGridTest::aGrownViewShowsRecordsAboveRatherThanEmptyRows_data() {
  QTest::addColumn<int>("records");
  QTest::addColumn<int>("top");  // 0: where loading the history puts it
  QTest::addColumn<int>("height_after");
  QTest::addColumn<int>("top_after");  // 0: where loading would put it now
  QTest::newRow("all fit once grown") << 12 << 0 << 800 << 1;
  QTest::newRow("more than fit: the newest stay in view") << 200 << 0 << 800 << 0;
  QTest::newRow("scrolled up by the user stays") << 200 << 3 << 800 << 3;
  QTest::newRow("made smaller keeps its top row") << 200 << 190 << 150 << 190;
}

void HistoryGridTest::aGrownViewShowsRecordsAboveRatherThanEmptyRows() {
  QFETCH(int, records);
  QFETCH(int, top);
  QFETCH(int, height_after);
  QFETCH(int, top_after);
  grid_->resize(600, 200);
  QTRY_VERIFY(table_->RowsInView() < 12);
  table_->SetRecordCount(records);
  table_->SetTopRow(top > 0 ? top : NewestTopRow(*table_));
  QVERIFY(table_->TopRow() > 1);
  const double before = table_->RowsInView();
  grid_->resize(600, height_after);
  QTRY_VERIFY(table_->RowsInView() != before);
  QCOMPARE(table_->TopRow(), top_after > 0 ? top_after : NewestTopRow(*table_));
  QCOMPARE(grid_->verticalScrollBar()->value(), table_->TopRow() - 1);
  if (top_after == 0) QVERIFY(table_->IsRowFullyVisible(records));
}

void HistoryGridTest::appearanceSetsFontAndColours() {
  TableAppearance look;
  look.font.name = u"ＭＳ Ｐ明朝";
  look.font.size = 12.0;
  look.font.bold = true;
  look.font.strikethru = true;
  look.font.color = 255;                // red
  look.back_color = 65536 * 255 + 255;  // magenta
  const int row_height_before = grid_->verticalHeader()->defaultSectionSize();
  grid_->SetAppearance(look);
  QCOMPARE(grid_->appearance(), look);
  QCOMPARE(grid_->font().family(), "ＭＳ Ｐ明朝");
  QCOMPARE(grid_->font().pointSizeF(), 12.0);
  QVERIFY(grid_->font().bold());
  QVERIFY(grid_->font().strikeOut());
  QCOMPARE(grid_->palette().color(QPalette::Text), QColor(255, 0, 0));
  QCOMPARE(grid_->palette().color(QPalette::Base), QColor(255, 0, 255));
  // Rows grow with the font.
  QVERIFY(grid_->verticalHeader()->defaultSectionSize() > row_height_before);
}

void HistoryGridTest::systemColourNumbersFollowThePalette() {
  TableAppearance look;
  look.font.color = -2147483640;  // window text
  look.back_color = -2147483643;  // window
  grid_->SetAppearance(look);
  QCOMPARE(grid_->palette().color(QPalette::Text), QApplication::palette().color(QPalette::Text));
  QCOMPARE(grid_->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
}

QTEST_MAIN(HistoryGridTest)
#include "HistoryGridTest.moc"
