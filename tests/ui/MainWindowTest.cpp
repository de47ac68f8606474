// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls and layout, the edit box, the Down arrow and
// the commands of the window itself.
#include <QCheckBox>
#include <QColorDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBrowser>
#include <QToolBar>
#include <QtTest>
#include <fstream>

#include "app/Features.h"
#include "app/common/FontColorDialog.h"
#include "app/common/ScreenUnits.h"
#include "app/help/HelpWindow.h"
#include "app/help/VersionDialog.h"
#include "app/mainwindow/HistoryGrid.h"
#include "app/mainwindow/HistoryTableModel.h"
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/MainWindowControls.h"
#include "app/mainwindow/SearchPanels.h"
#include "app/mainwindow/StatusPanels.h"
#include "app/settings/FontSetup.h"
#include "app/settings/SaveDirDialog.h"
#include "program/ProgramTexts.h"
#include "support/MainWindowFixture.h"
#include "support/ModalDialog.h"
#include "support/QtChecks.h"
#include "support/TempDir.h"

using namespace zvk;

// Drives a real main window through its commands, key presses and mouse clicks, then compares the
// controls, the shared table and the program state with fixed expectations. Qt Test calls init()
// and cleanup() around each test function and around each row of its data, so a test starts from
// the fixture's own set-up and not from what the previous one left. A modal dialog holds up the
// command that opens it; such tests therefore register a WhenModalOpens handler first, and the
// handler reads or fills in the dialog and closes it. Geometry is checked with QTRY macros where
// the event loop has to run before a size is final.
class MainWindowTest : public QObject, private test::MainWindowFixture {
  Q_OBJECT

 private slots:
  // Runs once, before the first init(): later checks compare Japanese font family names and text
  // widths, which depend on the fonts set up here.
  void initTestCase() { SetUpJapaneseFonts(); }
  // A false result from SetUp() fails init(), and Qt Test then does not run the test function on a
  // half-built window.
  void init() { QVERIFY(SetUp()); }
  void cleanup() { TearDown(); }

  void controls();
  void statusPanelsFitTheirText();
  void layoutFollowsTheResizeRule();
  void tooSmallBecomesTheMinimum_data();
  void tooSmallBecomesTheMinimum();

  void editBoxFollowsTheCurrentCell();
  void enterWritesTheCellAndMovesRight_data();
  void enterWritesTheCellAndMovesRight();
  void editBoxFollowsTextChangesUnderIt();
  void downScrollsBeforeTheBottomButNotAtTheLastRecord();

  void fontDialogCancelledLeavesTheTable();
  void fontDialogAppliesTheChosenFont();
  void fontDialogPresetsTheTablesFont();
  void backColorCancelledOrChosen();
  void colorDialogStartsOnTheTextColourAfterTheFontCommand();
  void saveDirectoryDialog_data();
  void saveDirectoryDialog();
  void helpOpensAtContentsAndClosesWithTheWindow();
  void missingHelpFileIsSaidInTheHelpWindow();
  void versionDialogFromTheMenu();
  void exitClosesTheWindowAndRunsTheCloseHandler();
  void placementInTwipsBothWays();
  void rescueDirectoryAskedWithTheDirectoryDialog_data();
  void rescueDirectoryAskedWithTheDirectoryDialog();
};

void MainWindowTest::controls() {
  // The controls, found by the names the window's design gives them.
  QCOMPARE(window().objectName(), control::kMainWindow);
  // The palette entry must be this exact grey, 192 in all three channels, and not the grey of the
  // desktop theme.
  QCOMPARE(window().palette().color(QPalette::Window), QColor(192, 192, 192));
  // The result is dropped: this line is there for the lookup by type and object name.
  Child<QToolBar>(control::kToolbar);
  auto* edit_label = Child<QLabel>(control::kEditLabel);
  QCOMPARE(edit_label->text(), "編集");
  QCOMPARE(edit_label->font().family(), "ＭＳ Ｐゴシック");
  QVERIFY(edit_label->font().bold());
  QCOMPARE(edit_label->font().pointSizeF(), 9.0);
  Child<QLineEdit>(control::kEditBox);
  QCOMPARE(Child<QTableView>(control::kGrid), window().grid());
  QCOMPARE(Child<QLabel>(control::kSearchDirLabel)->text(), "検索デイレクトリィー");
  QCOMPARE(Child<QLabel>(control::kTargetFileLabel)->text(), "検索ファイル");
  auto* search_panels = Child<QWidget>(control::kSearchPanels);
  QCOMPARE(search_panels, window().search_panels());
  // Both path panels have to live inside search_panels; the layout test measures the target file
  // panel against that widget's width.
  QVERIFY(search_panels->isAncestorOf(Child<QLabel>(control::kTargetFilePanel)));
  QVERIFY(search_panels->isAncestorOf(Child<QLabel>(control::kSearchDirPanel)));
  auto* progress_frame = Child<QGroupBox>(control::kProgressFrame);
  // isHidden() asks about the frame's own hidden state, so the answer does not depend on whether
  // the window is shown.
  QVERIFY(progress_frame->isHidden());
  QCOMPARE(test::Child<QLabel>(progress_frame, control::kReadingLamp)->text(), "読込中");
  QCOMPARE(test::Child<QLabel>(progress_frame, control::kSearchingLamp)->text(), "検索中");
  test::Child<QLabel>(progress_frame, control::kLogSizeLabel);
  auto* status = Child<QStatusBar>(control::kStatusBar);
  QCOMPARE(status, window().status_panels());
  // findChildren() searches recursively, so a label added anywhere inside the status bar changes
  // this count. The three are the two counts and the run note looked up below.
  QCOMPARE(status->findChildren<QLabel*>().size(), 3);
  test::Child<QLabel>(status, control::kLogCountPanel);
  test::Child<QLabel>(status, control::kUnscannedCountPanel);
  // The note of a search run that left records out, none yet.
  QVERIFY(test::Child<QLabel>(status, control::kRunNotePanel)->isHidden());

  window().search_panels()->SetSearchPathText(u"/home/user/logs/*.LOG");
  window().search_panels()->SetTargetFileText(u"/home/user/logs/0101.LOG");
  QCOMPARE(Child<QLabel>(control::kSearchDirPanel)->text(), "/home/user/logs/*.LOG");
  QCOMPARE(Child<QLabel>(control::kTargetFilePanel)->text(), "/home/user/logs/0101.LOG");
  window().SetEditBoxVisible(false);
  QVERIFY(Child<QLineEdit>(control::kEditBox)->isHidden());
}

// Checks that a status panel grows with its text: first both get short texts, then one gets a
// longer number and must become wider.
void MainWindowTest::statusPanelsFitTheirText() {
  auto* log_count = Child<QLabel>(control::kLogCountPanel);
  auto* unscanned_count = Child<QLabel>(control::kUnscannedCountPanel);
  StatusPanels* status = window().status_panels();
  status->SetText(StatusPanel::kLogCount, u"ログファイル： 7");
  status->SetText(StatusPanel::kUnscannedCount, u"未検索ログファイル： 3");
  // The new width arrives with a later layout pass, so the check retries while events are
  // processed.
  QTRY_COMPARE_GE(log_count->width(), log_count->sizeHint().width());
  // Read only after the wait above, so that it is the settled width for the one-digit number and a
  // fair base for the comparison below.
  const int narrow = unscanned_count->width();
  status->SetText(StatusPanel::kUnscannedCount, u"未検索ログファイル： 1234567");
  QTRY_COMPARE_GT(unscanned_count->width(), narrow);
  QCOMPARE_GE(unscanned_count->width(), unscanned_count->sizeHint().width());
  QCOMPARE(log_count->text(), "ログファイル： 7");
}

// Checks the layout from top to bottom as a chain: each control is placed relative to the one
// above it, and the status bar must end at the window's bottom. The grid's height has no check of
// its own, but a wrong one breaks the chain.
void MainWindowTest::layoutFollowsTheResizeRule() {
  window().resize(900, 700);
  QWidget* central = window().centralWidget();
  // The central widget's size is read only after the resize has taken effect; w and h would
  // otherwise be the old ones.
  QTRY_COMPARE(window().size(), QSize(900, 700));
  const int w = central->width();
  const int h = central->height();
  QWidget* grid = window().grid();
  QWidget* edit_box = Child<QWidget>(control::kEditBox);
  QWidget* search_panels = Child<QWidget>(control::kSearchPanels);
  QWidget* status = Child<QWidget>(control::kStatusBar);
  QWidget* toolbar = Child<QWidget>(control::kToolbar);
  QCOMPARE(toolbar->geometry().topLeft(), QPoint(0, 0));
  QCOMPARE(toolbar->width(), w);
  QCOMPARE(status->y() + status->height(), h);
  // Distances are in twips. At 15 twips to the pixel (96 dpi), 240 is 16 pixels.
  QCOMPARE(grid->x(), ToPixels(240));
  // 480 is the left margin of 240 plus an equal one on the right. With w = 900 and 15 twips to the
  // pixel, the grid is 900 - 32 = 868 pixels wide.
  ZVK_COMPARE_PIXELS(grid->width(), w - ToPixels(480));
  ZVK_COMPARE_PIXELS(search_panels->width(), grid->width());
  // The right margin here is 220, not 240, so the edit box reaches 20 twips further right than the
  // grid.
  ZVK_COMPARE_PIXELS(edit_box->x() + edit_box->width(), w - ToPixels(220));
  ZVK_COMPARE_PIXELS(edit_box->y(), toolbar->height() + ToPixels(20));
  ZVK_COMPARE_PIXELS(grid->y(), edit_box->y() + edit_box->height() + ToPixels(50));
  ZVK_COMPARE_PIXELS(search_panels->y(), grid->y() + grid->height() + ToPixels(50));
  ZVK_COMPARE_PIXELS(status->y(), search_panels->y() + search_panels->height() + ToPixels(50));
  auto* target_file_panel = Child<QWidget>(control::kTargetFilePanel);
  ZVK_COMPARE_PIXELS(target_file_panel->x() + target_file_panel->width(),
                     search_panels->width() - ToPixels(50));
}

void MainWindowTest::tooSmallBecomesTheMinimum_data() {
  QTest::addColumn<QSize>("requested");
  QTest::addColumn<QSize>("result");
  // Rounding must go up. At 15 twips to the pixel 5000 twips are 333.3 pixels: 334 pixels make
  // 5010 twips, while 333 would make 4995 and fall below the limit.
  const QSize minimum(ToPixelsAtLeast(5000), ToPixelsAtLeast(4080));
  // One short side is enough to set both: the height of 700 would do, yet the expected result has
  // the minimum height as well.
  QTest::newRow("only the width too small") << QSize(minimum.width() - 20, 700) << minimum;
  QTest::newRow("only the height too small") << QSize(900, minimum.height() - 1) << minimum;
  QTest::newRow("both too small") << QSize(100, 100) << minimum;
  // The boundary: a window of exactly the minimum size is kept as it is.
  QTest::newRow("large enough") << QSize(minimum.width(), minimum.height()) << minimum;
  QTest::newRow("larger") << QSize(900, 700) << QSize(900, 700);
}

void MainWindowTest::tooSmallBecomesTheMinimum() {
  QFETCH(QSize, requested);
  QFETCH(QSize, result);
  // Taken before the resize, because correcting the size must not move the window.
  const QPoint position = window().pos();
  window().resize(requested);
  QTRY_COMPARE(window().size(), result);
  QCOMPARE(window().pos(), position);
  QCOMPARE_GE(ToTwips(result.width()), 5000);
}

void MainWindowTest::editBoxFollowsTheCurrentCell() {
  FillRecords(5);
  auto* edit_box = Child<QLineEdit>(control::kEditBox);
  // FillRecords(5) without a text function fills cells with their own coordinates, so the box's
  // text tells which cell it shows.
  table().SetCurrentCell(4, 6);
  QCOMPARE(edit_box->text(), "r4c6");
  // A click in the grid moves the current cell, and the edit box with it.
  HistoryGrid* grid = window().grid();
  const QModelIndex index = window().model()->IndexOfCell(2, 3);
  // visualRect() gives viewport coordinates, so the click goes to the viewport and not to the grid
  // widget itself.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
  QCOMPARE(table().CurrentRow(), 2);
  QCOMPARE(table().CurrentColumn(), 3);
  QCOMPARE(edit_box->text(), "r2c3");
}

// Column 8 is the wrap-around case: the next cell is column 1 of the same row, not of the row
// below.
void MainWindowTest::enterWritesTheCellAndMovesRight_data() {
  QTest::addColumn<int>("column");
  QTest::addColumn<int>("next");
  QTest::newRow("column 8 to column 1") << 8 << 1;
  QTest::newRow("column 2 to column 3") << 2 << 3;
}

void MainWindowTest::enterWritesTheCellAndMovesRight() {
  QFETCH(int, column);
  QFETCH(int, next);
  FillRecords(3);
  table().SetCurrentCell(3, column);
  auto* edit_box = Child<QLineEdit>(control::kEditBox);
  edit_box->setFocus();
  // The box holds the cell's old text, and without clearing it the new text would be added to it.
  edit_box->clear();
  // QTest::keyClicks() types Latin-1 characters only, so this text goes in through insert().
  edit_box->insert(QStringLiteral("新しい"));
  QTest::keyClick(edit_box, Qt::Key_Return);
  QCOMPARE(table().Cell(3, column), u"新しい");
  QCOMPARE(table().CurrentRow(), 3);
  QCOMPARE(table().CurrentColumn(), next);
  QCOMPARE(edit_box->text(), QStringLiteral("r3c%1").arg(next));
  // Row 3 is the last record: Enter there must not append another one, not even when it wraps from
  // column 8.
  QCOMPARE(table().RecordCount(), 3);
  QCOMPARE(window().grid()->currentIndex(), window().model()->IndexOfCell(3, next));
}

void MainWindowTest::editBoxFollowsTextChangesUnderIt() {
  // Records arrive under the current cell (loading, a sort): Enter must not
  // write the box's old text over them.
  auto* edit_box = Child<QLineEdit>(control::kEditBox);
  // The table is still empty here. The current cell is set first and does not move when the
  // records arrive, so only the text change can refresh the box.
  table().SetCurrentCell(1, 1);
  QCOMPARE(edit_box->text(), QString());
  FillRecords(2);
  QCOMPARE(edit_box->text(), QStringLiteral("r1c1"));
  // Enter with nothing typed writes the box's text back; the cell keeps its new text only because
  // the box was refreshed before.
  QTest::keyClick(edit_box, Qt::Key_Return);
  QCOMPARE(table().Cell(1, 1), u"r1c1");

  // What the user is typing stays.
  table().SetCurrentCell(2, 2);
  edit_box->setFocus();
  QTest::keyClicks(edit_box, "x");
  // The same kind of change under the current cell as before, but now the box holds unsaved
  // typing, which must win over the refresh.
  table().SetCell(2, 2, u"changed elsewhere");
  QCOMPARE(edit_box->text(), QStringLiteral("r2c2x"));
}

void MainWindowTest::downScrollsBeforeTheBottomButNotAtTheLastRecord() {
  HistoryGrid* grid = window().grid();
  // Integer division counts whole rows only; a partly visible row at the bottom is left out.
  const int in_view = grid->viewport()->height() / grid->verticalHeader()->defaultSectionSize();
  QCOMPARE_GE(in_view, 6);  // rows the grid must show for this test
  // The last record sits in the row just above the view's last whole row.
  FillRecords(in_view - 1);
  grid->setFocus();
  table().SetTopRow(1);
  // With in_view = 10 there are 9 records and the current one is row 9. Down moves to row 10, just
  // past the last record, and the top row stays 1.
  table().SetCurrentCell(in_view - 1, 1);
  QTest::keyClick(grid, Qt::Key_Down);
  QCOMPARE(table().TopRow(), 1);
  QCOMPARE(table().CurrentRow(), in_view);

  // One record further up, the row three below is out of view: one row up.
  table().SetTopRow(1);
  // With in_view = 10 this is row 8 of 9 records. Three rows below is 11, outside the visible rows
  // 1 to 10, so the top row becomes 2 and the current row 9.
  table().SetCurrentCell(in_view - 2, 1);
  QTest::keyClick(grid, Qt::Key_Down);
  QCOMPARE(table().TopRow(), 2);
  // The scroll bar counts from 0 and the table's rows from 1, so top row 2 is value 1.
  QCOMPARE(grid->verticalScrollBar()->value(), 1);
  QCOMPARE(table().CurrentRow(), in_view - 1);
}

void MainWindowTest::fontDialogCancelledLeavesTheTable() {
  TableAppearance look;
  look.font.name = u"ＭＳ Ｐ明朝";
  look.font.size = 11.0;
  look.font.italic = true;
  look.font.color = 255;
  // Colours are red + 256 * green + 65536 * blue: 12632256 is 192 in each channel, and the 255
  // above is pure red.
  look.back_color = 12632256;
  window().ApplyAppearance(look);
  const QFont font_before = window().grid()->font();
  const QPalette palette_before = window().grid()->palette();

  // Proves that the dialog appeared. Without it the comparisons below would also hold if the
  // command did nothing.
  bool opened = false;
  test::WhenModalOpens<FontColorDialog>([&opened](FontColorDialog* dialog) {
    opened = true;
    dialog->reject();
  });
  window().RunCommand(Command::kChooseFont);
  QVERIFY(opened);
  QCOMPARE(window().Appearance(), look);
  QCOMPARE(window().grid()->font(), font_before);
  QCOMPARE(window().grid()->palette().color(QPalette::Text), palette_before.color(QPalette::Text));
}

// Changes only the size, underline and strike-out in the dialog, then checks that these reach both
// the stored appearance and the grid, and that the attributes left alone keep their values.
void MainWindowTest::fontDialogAppliesTheChosenFont() {
  test::WhenModalOpens<FontColorDialog>([](FontColorDialog* dialog) {
    test::Child<QLineEdit>(dialog, font_dialog::kSizeEdit)->setText("14");
    test::Child<QCheckBox>(dialog, font_dialog::kUnderline)->setChecked(true);
    test::Child<QCheckBox>(dialog, font_dialog::kStrikeOut)->setChecked(true);
    dialog->accept();
  });
  window().RunCommand(Command::kChooseFont);
  const TableAppearance look = window().Appearance();
  QCOMPARE(look.font.size, 14.0);
  QVERIFY(look.font.underline);
  QVERIFY(look.font.strikethru);
  QVERIFY(!look.font.bold);
  QVERIFY(!look.font.italic);
  // The font left as it was keeps the name the settings know it by.
  QCOMPARE(look.font.name, u"ＭＳ Ｐゴシック");
  QCOMPARE(window().grid()->font().pointSizeF(), 14.0);
  QVERIFY(window().grid()->font().underline());
}

void MainWindowTest::fontDialogPresetsTheTablesFont() {
  TableAppearance look = window().Appearance();
  look.font.size = 12.0;
  look.font.underline = true;
  look.font.color = 128;
  window().ApplyAppearance(look);
  FontChoice preset;
  test::WhenModalOpens<FontColorDialog>([&preset](FontColorDialog* dialog) {
    // The choice is copied while the dialog is still open, before anything is changed in it, so it
    // shows what the dialog started with.
    preset = dialog->Choice();
    dialog->reject();
  });
  window().RunCommand(Command::kChooseFont);
  QCOMPARE(preset.name, u"ＭＳ Ｐゴシック");
  QCOMPARE(preset.size, 12.0);
  QVERIFY(preset.underline);
  QCOMPARE(preset.color, 128);
}

// Runs the command three times in one window, and the order matters: cancelling must change
// nothing, accepting must store the colour, and the third run must start from the colour the
// second one stored.
void MainWindowTest::backColorCancelledOrChosen() {
  const TableAppearance before = window().Appearance();
  test::WhenModalOpens<QColorDialog>([](QColorDialog* dialog) { dialog->reject(); });
  window().RunCommand(Command::kChooseBackgroundColor);
  QCOMPARE(window().Appearance(), before);

  test::WhenModalOpens<QColorDialog>([](QColorDialog* dialog) {
    dialog->setCurrentColor(QColor(10, 20, 30));
    dialog->accept();
  });
  window().RunCommand(Command::kChooseBackgroundColor);
  // Red is the lowest byte: 10 + 5120 + 1966080 = 1971210.
  QCOMPARE(window().Appearance().back_color, 10 + 256 * 20 + 65536 * 30);
  QCOMPARE(window().grid()->palette().color(QPalette::Base), QColor(10, 20, 30));

  // The next time it starts on the colour chosen last.
  QColor start;
  test::WhenModalOpens<QColorDialog>([&start](QColorDialog* dialog) {
    start = dialog->currentColor();
    dialog->reject();
  });
  window().RunCommand(Command::kChooseBackgroundColor);
  QCOMPARE(start, QColor(10, 20, 30));
}

void MainWindowTest::colorDialogStartsOnTheTextColourAfterTheFontCommand() {
  TableAppearance look = window().Appearance();
  look.font.color = 128;  // dark red
  window().ApplyAppearance(look);
  // The font dialog is cancelled on purpose: running the font command is enough to make the text
  // colour the colour dialog's next starting point.
  test::WhenModalOpens<FontColorDialog>([](FontColorDialog* dialog) { dialog->reject(); });
  window().RunCommand(Command::kChooseFont);
  QColor start;
  test::WhenModalOpens<QColorDialog>([&start](QColorDialog* dialog) {
    start = dialog->currentColor();
    dialog->reject();
  });
  window().RunCommand(Command::kChooseBackgroundColor);
  // The value 128 lies wholly in the lowest byte, which is red, so green and blue are 0.
  QCOMPARE(start, QColor(128, 0, 0));
}

void MainWindowTest::saveDirectoryDialog_data() {
  QTest::addColumn<QString>("choice");  // "program", "other", "root"
  QTest::addColumn<bool>("ok");
  QTest::addColumn<QString>("setting");  // "other" stands for the other directory
  // The program's own directory is stored as the word "Original" and not as its path.
  QTest::newRow("program directory") << "program" << true << "Original";
  QTest::newRow("another directory") << "other" << true << "other";
  QTest::newRow("the root") << "root" << true << "/";
  QTest::newRow("cancel after browsing") << "other" << false << "/somewhere/before";
}

void MainWindowTest::saveDirectoryDialog() {
  QFETCH(QString, choice);
  QFETCH(bool, ok);
  QFETCH(QString, setting);
  test::TempDir other;
  const QString other_path = QString::fromStdString(other.path().string());
  const QString program_path = QString::fromStdString(dir().string());
  // A value that no accepted row produces, so the cancel row can tell "left alone" from "written
  // again".
  state().save_dir_setting = u"/somewhere/before";

  QString panel;
  test::WhenModalOpens<SaveDirDialog>([&](SaveDirDialog* dialog) {
    // The other directory is passed with a slash at the end, while the expected setting has none.
    // The root keeps its slash, being nothing else.
    dialog->SetDirectory(choice == "program" ? program_path
                         : choice == "other" ? other_path + "/"
                                             : QStringLiteral("/"));
    panel = test::Child<QLabel>(dialog, save_dir_control::kDirectoryPanel)->text();
    if (ok) {
      test::Child<QPushButton>(dialog, save_dir_control::kOkButton)->click();
    } else {
      test::Child<QPushButton>(dialog, save_dir_control::kCancelButton)->click();
    }
  });
  window().RunCommand(Command::kChooseSaveDirectory);
  QVERIFY(panel.startsWith("保存先 "));
  // The temporary directory's path is known only at run time, so the data row carries the
  // placeholder "other"; the remaining settings are compared as written.
  const QString expected = setting == "other" ? other_path : setting;
  QCOMPARE(QString::fromStdU16String(state().save_dir_setting), expected);
}

void MainWindowTest::helpOpensAtContentsAndClosesWithTheWindow() {
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the help command reads it.
  std::ofstream(dir() / "ZOVEKA.html")
      << "<html><body><h1><a name=\"contents\"></a>目次</h1></body></html>";
  int closed = 0;
  window().SetCloseHandler([&closed] { ++closed; });
  window().RunCommand(Command::kShowHelpContents);
  HelpWindow* help = window().features().help.help_window();
  QVERIFY(help);
  QVERIFY(help->isVisible());
  QCOMPARE(help->browser()->source().toLocalFile(),
           QString::fromStdString((dir() / "ZOVEKA.html").string()));
  QVERIFY(help->browser()->toPlainText().contains("目次"));

  window().close();
  // The pointer is used after close(): the help window has to be hidden by then, but must still
  // exist.
  QVERIFY(!help->isVisible());
  QCOMPARE(closed, 1);
}

void MainWindowTest::missingHelpFileIsSaidInTheHelpWindow() {
  // This test writes no help file into the directory, so the help window still opens and its
  // browser carries the message instead of a page.
  window().features().help.OpenHelp();
  QVERIFY(window().features().help.help_window()->browser()->toPlainText().startsWith(
      QString::fromStdU16String(std::u16string(msg::kHelpFileMissing))));
}

void MainWindowTest::versionDialogFromTheMenu() {
  QString title;
  test::WhenModalOpens<VersionDialog>([&title](VersionDialog* dialog) {
    title = dialog->windowTitle();
    test::Child<QPushButton>(dialog, version_control::kOkButton)->click();
  });
  window().RunCommand(Command::kShowVersion);
  QCOMPARE(title, "バージョン情報");
}

void MainWindowTest::exitClosesTheWindowAndRunsTheCloseHandler() {
  int closed = 0;
  window().SetCloseHandler([&closed] { ++closed; });
  // Triggers the action itself, as a menu click does, so the connection from the action to the
  // command is tested too.
  Action(Command::kExit)->trigger();
  QCOMPARE(closed, 1);
  QVERIFY(!window().isVisible());
}

void MainWindowTest::placementInTwipsBothWays() {
  const TwipsRect screen = window().ScreenTwips();
  QCOMPARE(screen.width, ToTwips(QGuiApplication::primaryScreen()->geometry().width()));
  const TwipsRect rect{1500, 1200, 9000, 6000};
  // At 15 twips to the pixel these values are whole pixels (100, 80, 600, 400), so converting
  // there and back loses nothing and the rectangle can be compared exactly.
  window().PlaceWindow({rect, rect});
  QTRY_COMPARE(window().size(), QSize(ToPixels(9000), ToPixels(6000)));
  const TwipsRect placed = window().WindowPlacement();
  QCOMPARE(placed, (TwipsRect{1500, 1200, 9000, 6000}));
  // Placing it too small gives the minimum size at the same place.
  const TwipsRect too_small{1500, 1200, 3000, 9000};
  // Only the width of 3000 is below its minimum of 5000, but the height falls back to its minimum
  // as well, although 9000 was asked for.
  window().PlaceWindow({too_small, too_small});
  QTRY_COMPARE(window().size(), QSize(ToPixelsAtLeast(5000), ToPixelsAtLeast(4080)));
  QCOMPARE(window().WindowPlacement().left, 1500);
}

void MainWindowTest::rescueDirectoryAskedWithTheDirectoryDialog_data() {
  QTest::addColumn<bool>("ok");
  QTest::newRow("chosen") << true;
  QTest::newRow("declined") << false;
}

void MainWindowTest::rescueDirectoryAskedWithTheDirectoryDialog() {
  QFETCH(bool, ok);
  const QString target = QString::fromStdString(dir().string());
  test::WhenModalOpens<SaveDirDialog>([ok, target](SaveDirDialog* dialog) {
    // The directory is set in both rows, so the declined row shows that Cancel discards a
    // directory already picked.
    dialog->SetDirectory(target);
    test::Child<QPushButton>(dialog,
                             ok ? save_dir_control::kOkButton : save_dir_control::kCancelButton)
        ->click();
  });
  const auto chosen = window().AskRescueDirectory();
  QCOMPARE(chosen.has_value(), ok);
  // The optional is read only in the accepted row; when declined it is empty and must not be
  // dereferenced.
  if (ok) QCOMPARE(*chosen, dir());
}

// Supplies main() with a QApplication and runs the private slots. The moc file has to be included
// below because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
