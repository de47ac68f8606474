// SPDX-License-Identifier: GPL-3.0-or-later
// The viewer's text view on its own: a long text scrolled to a selection
// and to its ends, lines wrapped at the view's width and again after a
// resize, and the caret and selection moved by the keyboard and the mouse,
// with copying.
#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QtTest>

#include "app/viewer/LogView.h"

using namespace zvk;

namespace {

// Lines "line 0" to "line <n-1>", LF between them.
QString NumberedLines(int n) {
  QString text;
  for (int i = 0; i < n; ++i) text += (i > 0 ? "\nline " : "line ") + QString::number(i);
  return text;
}

}  // namespace

class LogViewTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup() { view_.reset(); }

  void aSelectionFarDownIsScrolledIntoView();
  void theEndsOfTheText();
  void longLinesWrapAtTheWidthAndAgainAfterAResize();
  void keysMoveTheCaretAndExtendTheSelection_data();
  void keysMoveTheCaretAndExtendTheSelection();
  void theMouseSelectsAndCopyTakesTheSelection();
  void aLineOfMegabytesShowsInPieces();

 private:
  std::unique_ptr<LogView> view_;
};

void LogViewTest::init() {
  view_ = std::make_unique<LogView>();
  view_->resize(400, 300);
  view_->show();
  QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
}

void LogViewTest::aSelectionFarDownIsScrolledIntoView() {
  view_->SetText(NumberedLines(5000));
  QCOMPARE(view_->LineCount(), 5000);
  QTRY_VERIFY(view_->verticalScrollBar()->isVisible());
  const qsizetype at = view_->LineStart(3000);
  QVERIFY(!view_->IsShown(at, at + 9));
  view_->Select(at, at + 9);
  QCOMPARE(view_->SelectedText(), "line 3000");
  QVERIFY(view_->IsShown(at, at + 9));
  // As little scrolling as shows it: it is on the bottom row.
  QCOMPARE(view_->Top().line + view_->VisibleRows() - 1, std::size_t{3000});
  QCOMPARE(view_->verticalScrollBar()->value(), 3001 - view_->VisibleRows());
  // Back above: it goes to the top row.
  const qsizetype above = view_->LineStart(100);
  view_->Select(above, above);
  QCOMPARE(view_->Top(), (WrapRows::Place{100, 0}));
  QCOMPARE(view_->CaretLine(), 101);
  // Moving the scroll bar moves the text.
  view_->verticalScrollBar()->setValue(2000);
  QCOMPARE(view_->Top(), (WrapRows::Place{2000, 0}));
}

void LogViewTest::theEndsOfTheText() {
  view_->SetText(NumberedLines(5000) + "\n");
  view_->setFocus();
  QTest::keyClick(view_.get(), Qt::Key_End, Qt::ControlModifier);
  QCOMPARE(view_->Caret(), view_->Text().size());
  QCOMPARE(view_->CaretLine(), 5001);  // the empty line after the last LF
  // The last line on the bottom row, no further.
  QCOMPARE(view_->Top().line, std::size_t(5001 - view_->VisibleRows()));
  QCOMPARE(view_->verticalScrollBar()->value(), view_->verticalScrollBar()->maximum());
  QTest::keyClick(view_.get(), Qt::Key_PageUp);
  QCOMPARE(view_->Top().line, std::size_t(5001 - 2 * view_->VisibleRows()));
  QCOMPARE(view_->CaretLine(), 5001 - view_->VisibleRows());
  QTest::keyClick(view_.get(), Qt::Key_Home, Qt::ControlModifier);
  QCOMPARE(view_->Caret(), 0);
  QCOMPARE(view_->Top(), (WrapRows::Place{0, 0}));
  // A text that fits needs no scroll bar.
  view_->SetText("one\ntwo");
  QTRY_VERIFY(!view_->verticalScrollBar()->isVisible());
}

void LogViewTest::longLinesWrapAtTheWidthAndAgainAfterAResize() {
  // Lines of 60 words each, between short ones.
  QString text;
  for (int i = 0; i < 300; ++i) {
    text += QString("short %1\n").arg(i);
    text += QString("word ").repeated(60) + "\n";
  }
  view_->SetText(text);
  const int one_row_each = 600 - view_->VisibleRows() + 1;
  // The long line is on more rows than one: the scroll bar counts them.
  view_->Select(view_->LineStart(2), view_->LineStart(3));
  QVERIFY(view_->verticalScrollBar()->maximum() > one_row_each);
  // Near the end the rows of the lines reached are counted exactly.
  view_->Select(view_->LineStart(500), view_->LineStart(500));
  const int wide = view_->verticalScrollBar()->maximum();
  const WrapRows::Place top = view_->Top();
  // Narrower: more rows, the same line on top.
  view_->resize(200, 300);
  QTRY_VERIFY(view_->verticalScrollBar()->maximum() > wide);
  QCOMPARE(view_->Top().line, top.line);
  // The text itself is as it was: wrapping changes no position.
  QCOMPARE(view_->LineText(1), QString("word ").repeated(60));
}

void LogViewTest::keysMoveTheCaretAndExtendTheSelection_data() {
  QTest::addColumn<QKeySequence>("keys");
  QTest::addColumn<QString>("selected");
  QTest::addColumn<int>("caret_line");
  // From the start of the second line of "alpha beta\ngamma delta\nepsilon".
  QTest::newRow("shift+right") << QKeySequence("Shift+Right") << "g" << 2;
  QTest::newRow("shift+end: to the line's end") << QKeySequence("Shift+End") << "gamma delta" << 2;
  QTest::newRow("shift+down: to the next line") << QKeySequence("Shift+Down") << "gamma delta\n"
                                                << 3;
  QTest::newRow("shift+up") << QKeySequence("Shift+Up") << "alpha beta\n" << 1;
  QTest::newRow("shift+left: over the line break") << QKeySequence("Shift+Left") << "\n" << 1;
  QTest::newRow("shift+ctrl+end") << QKeySequence("Shift+Ctrl+End") << "gamma delta\nepsilon" << 3;
  QTest::newRow("ctrl+a: all") << QKeySequence("Ctrl+A") << "alpha beta\ngamma delta\nepsilon" << 3;
  QTest::newRow("right: nothing selected") << QKeySequence("Right") << "" << 2;
  QTest::newRow("down: nothing selected") << QKeySequence("Down") << "" << 3;
}

void LogViewTest::keysMoveTheCaretAndExtendTheSelection() {
  QFETCH(QKeySequence, keys);
  QFETCH(QString, selected);
  QFETCH(int, caret_line);
  view_->SetText("alpha beta\ngamma delta\nepsilon");
  view_->setFocus();
  view_->SetCaret(view_->LineStart(1));
  QTest::keySequence(view_.get(), keys);
  QCOMPARE(view_->SelectedText(), selected);
  QCOMPARE(view_->CaretLine(), caret_line);
  // Ctrl+C takes what is selected.
  QGuiApplication::clipboard()->setText("before");
  QTest::keySequence(view_.get(), QKeySequence::Copy);
  QCOMPARE(QGuiApplication::clipboard()->text(), selected.isEmpty() ? "before" : selected);
}

void LogViewTest::theMouseSelectsAndCopyTakesTheSelection() {
  view_->SetText(NumberedLines(200));
  QWidget* area = view_->viewport();
  // Dragged from the top left corner to the bottom: the lines on the screen.
  QTest::mousePress(area, Qt::LeftButton, {}, QPoint(1, 5));
  QTest::mouseMove(area, QPoint(area->width() - 1, area->height() - 2));
  QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(area->width() - 1, area->height() - 2));
  QCOMPARE(view_->SelectionStart(), 0);
  QVERIFY(view_->SelectedText().startsWith("line 0\nline 1\n"));
  const int last = view_->CaretLine();
  QVERIFY2(last >= view_->VisibleRows() && last <= view_->VisibleRows() + 1,
           qPrintable(QString::number(last)));
  view_->Copy();
  QCOMPARE(QGuiApplication::clipboard()->text(), view_->SelectedText());
  // Shift and a click extend it; a double click takes a word.
  QTest::mouseClick(area, Qt::LeftButton, Qt::ShiftModifier, QPoint(area->width() - 1, 5));
  QCOMPARE(view_->SelectedText(), "line 0");
  QTest::mouseDClick(area, Qt::LeftButton, {}, QPoint(2, 5));
  QCOMPARE(view_->SelectedText(), "line");
}

// A line of megabytes, as a log without line breaks has: it shows, its
// middle is brought into view as any line's, a selection across its pieces
// is the text as it is, and the line panel counts it as one line. The view
// lays out pieces of it, whatever its length (a few megabytes show what
// hundreds would).
void LogViewTest::aLineOfMegabytesShowsInPieces() {
  QString long_line;
  while (long_line.size() < 3'000'000) long_line += QString("row %1 ").arg(long_line.size());
  view_->SetText("before\n" + long_line + "\nafter");
  QCOMPARE(view_->LineCount(), 3);
  QCOMPARE(view_->LineText(1), long_line);
  QCOMPARE(view_->LineText(2), "after");
  const qsizetype middle = view_->LineStart(1) + long_line.size() / 2;
  view_->Select(middle - 5000, middle + 5000);
  QVERIFY(view_->IsShown(middle - 5000, middle - 4990));
  QCOMPARE(view_->SelectedText(), long_line.mid(middle - 5000 - view_->LineStart(1), 10000));
  QCOMPARE(view_->CaretLine(), 2);
  // The top row is a piece of the line, far into its text.
  QVERIFY(view_->Top().line > 100);
  // Something is drawn: the view is not blank.
  const QImage shown = view_->viewport()->grab().toImage();
  const QRgb background = shown.pixel(0, 0);
  bool drawn = false;
  for (int y = 0; y < shown.height() && !drawn; ++y) {
    for (int x = 0; x < shown.width() && !drawn; ++x) drawn = shown.pixel(x, y) != background;
  }
  QVERIFY(drawn);
  // The keys still step over the whole line: its end, then the next line.
  view_->SetCaret(view_->LineStart(1) + long_line.size() - 1);
  QTest::keyClick(view_.get(), Qt::Key_Right);
  QTest::keyClick(view_.get(), Qt::Key_Right);
  QCOMPARE(view_->Caret(), view_->LineStart(2));
  QCOMPARE(view_->CaretLine(), 3);
}

QTEST_MAIN(LogViewTest)
#include "LogViewTest.moc"
