// The main window's controls and layout, the edit box, the Down arrow and
// the commands of the window itself.
#include <QColorDialog>
#include <QFontDialog>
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
#include <memory>

#include "program/AppState.h"
#include "app/FontSetup.h"
#include "program/HelpFile.h"
#include "program/ProgramTexts.h"
#include "app/HelpWindow.h"
#include "app/HistoryGrid.h"
#include "app/HistoryTableModel.h"
#include "app/MainWindow.h"
#include "app/SaveDirDialog.h"
#include "app/ScreenUnits.h"
#include "app/VersionDialog.h"
#include "common/Text.h"
#include "history/Columns.h"
#include "support/ModalDialog.h"
#include "support/TempDir.h"

using namespace zvk;

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetUpJapaneseFonts(); }
  void init();
  void cleanup();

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

 private:
  void FillRecords(int count);
  template <typename T>
  T* Child(const char* name) const {
    return window_->findChild<T*>(name);
  }
  HistoryTable& table() { return state_->table; }

  std::unique_ptr<test::TempDir> dir_;
  std::unique_ptr<AppState> state_;
  std::unique_ptr<MainWindow> window_;
};

void MainWindowTest::init() {
  dir_ = std::make_unique<test::TempDir>();
  state_ = std::make_unique<AppState>(dir_->path() / "PELUMIRA.INI", dir_->path());
  SetDefaultColumns(state_->table);
  window_ = std::make_unique<MainWindow>(*state_);
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void MainWindowTest::cleanup() {
  window_.reset();
  state_.reset();
  dir_.reset();
}

void MainWindowTest::FillRecords(int count) {
  for (int r = 1; r <= count; ++r) {
    table().SetCell(r, 0, RowNumberText(r));
    for (int c = 1; c <= 8; ++c) {
      table().SetCell(r, c, FromUtf8("r" + std::to_string(r) + "c" + std::to_string(c)));
    }
  }
  table().SetRecordCount(count);
}

void MainWindowTest::controls() {
  QCOMPARE(window_->objectName(), "Form1");
  QCOMPARE(window_->palette().color(QPalette::Window), QColor(192, 192, 192));
  QVERIFY(Child<QToolBar>("Toolbar1"));
  auto* label1 = Child<QLabel>("Label1");
  QCOMPARE(label1->text(), "編集");
  QCOMPARE(label1->font().family(), "ＭＳ Ｐゴシック");
  QVERIFY(label1->font().bold());
  QCOMPARE(label1->font().pointSizeF(), 9.0);
  QVERIFY(Child<QLineEdit>("Text1"));
  QCOMPARE(Child<QTableView>("Grid1"), window_->grid());
  QCOMPARE(Child<QLabel>("Label2")->text(), "検索デイレクトリィー");
  QCOMPARE(Child<QLabel>("Label3")->text(), "検索ファイル");
  QVERIFY(Child<QWidget>("SSFrame1")->isAncestorOf(Child<QLabel>("SSPanel1")));
  QVERIFY(Child<QWidget>("SSFrame1")->isAncestorOf(Child<QLabel>("SSPanel2")));
  auto* frame2 = Child<QGroupBox>("SSFrame2");
  QVERIFY(frame2->isHidden());
  QCOMPARE(frame2->findChild<QLabel*>("Label4")->text(), "読込中");
  QCOMPARE(frame2->findChild<QLabel*>("Label5")->text(), "検索中");
  QVERIFY(frame2->findChild<QLabel*>("Label6"));
  auto* status = Child<QStatusBar>("StatusBar1");
  QCOMPARE(status->findChildren<QLabel*>().size(), 2);

  window_->SetSearchPathText(u"/home/user/logs/*.LOG");
  window_->SetTargetFileText(u"/home/user/logs/0101.LOG");
  QCOMPARE(Child<QLabel>("SSPanel2")->text(), "/home/user/logs/*.LOG");
  QCOMPARE(Child<QLabel>("SSPanel1")->text(), "/home/user/logs/0101.LOG");
  window_->SetEditBoxVisible(false);
  QVERIFY(Child<QLineEdit>("Text1")->isHidden());
}

void MainWindowTest::statusPanelsFitTheirText() {
  auto* panel1 = Child<QLabel>("Panel1");
  auto* panel2 = Child<QLabel>("Panel2");
  window_->SetStatusText(1, u"ログファイル： 7");
  window_->SetStatusText(2, u"未検索ログファイル： 3");
  QTRY_VERIFY(panel1->width() >= panel1->sizeHint().width());
  const int narrow = panel2->width();
  window_->SetStatusText(2, u"未検索ログファイル： 1234567");
  QTRY_VERIFY(panel2->width() > narrow);
  QVERIFY(panel2->width() >= panel2->sizeHint().width());
  QCOMPARE(panel1->text(), "ログファイル： 7");
}

void MainWindowTest::layoutFollowsTheResizeRule() {
  window_->resize(900, 700);
  QWidget* central = window_->centralWidget();
  QTRY_COMPARE(window_->size(), QSize(900, 700));
  const int w = central->width();
  const int h = central->height();
  const auto near = [](int actual, int expected) { return std::abs(actual - expected) <= 1; };
  QWidget* grid = window_->grid();
  QWidget* text1 = Child<QWidget>("Text1");
  QWidget* frame1 = Child<QWidget>("SSFrame1");
  QWidget* status = Child<QWidget>("StatusBar1");
  QWidget* toolbar = Child<QWidget>("Toolbar1");
  QCOMPARE(toolbar->geometry().topLeft(), QPoint(0, 0));
  QCOMPARE(toolbar->width(), w);
  QCOMPARE(status->y() + status->height(), h);
  QCOMPARE(grid->x(), ToPixels(240));
  QVERIFY(near(grid->width(), w - ToPixels(480)));
  QVERIFY(near(frame1->width(), grid->width()));
  QVERIFY(near(text1->x() + text1->width(), w - ToPixels(220)));
  QVERIFY(near(text1->y(), toolbar->height() + ToPixels(20)));
  QVERIFY(near(grid->y(), text1->y() + text1->height() + ToPixels(50)));
  QVERIFY(near(frame1->y(), grid->y() + grid->height() + ToPixels(50)));
  QVERIFY(near(status->y(), frame1->y() + frame1->height() + ToPixels(50)));
  auto* panel1 = Child<QWidget>("SSPanel1");
  QVERIFY(near(panel1->x() + panel1->width(), frame1->width() - ToPixels(50)));
}

void MainWindowTest::tooSmallBecomesTheMinimum_data() {
  QTest::addColumn<QSize>("requested");
  QTest::addColumn<QSize>("result");
  const QSize minimum(ToPixelsAtLeast(5000), ToPixelsAtLeast(4080));
  QTest::newRow("only the width too small") << QSize(minimum.width() - 20, 700) << minimum;
  QTest::newRow("only the height too small") << QSize(900, minimum.height() - 1) << minimum;
  QTest::newRow("both too small") << QSize(100, 100) << minimum;
  QTest::newRow("large enough") << QSize(minimum.width(), minimum.height()) << minimum;
  QTest::newRow("larger") << QSize(900, 700) << QSize(900, 700);
}

void MainWindowTest::tooSmallBecomesTheMinimum() {
  QFETCH(QSize, requested);
  QFETCH(QSize, result);
  const QPoint position = window_->pos();
  window_->resize(requested);
  QTRY_COMPARE(window_->size(), result);
  QCOMPARE(window_->pos(), position);
  QVERIFY(ToTwips(result.width()) >= 5000);
}

void MainWindowTest::editBoxFollowsTheCurrentCell() {
  FillRecords(5);
  auto* text1 = Child<QLineEdit>("Text1");
  table().SetCurrentCell(4, 6);
  QCOMPARE(text1->text(), "r4c6");
  // A click in the grid moves the current cell, and the edit box with it.
  HistoryGrid* grid = window_->grid();
  const QModelIndex index = window_->model()->IndexOfCell(2, 3);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
  QCOMPARE(table().CurrentRow(), 2);
  QCOMPARE(table().CurrentColumn(), 3);
  QCOMPARE(text1->text(), "r2c3");
}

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
  auto* text1 = Child<QLineEdit>("Text1");
  text1->setFocus();
  text1->clear();
  text1->insert(QStringLiteral("新しい"));
  QTest::keyClick(text1, Qt::Key_Return);
  QCOMPARE(table().Cell(3, column), u"新しい");
  QCOMPARE(table().CurrentRow(), 3);
  QCOMPARE(table().CurrentColumn(), next);
  QCOMPARE(text1->text(), QStringLiteral("r3c%1").arg(next));
  QCOMPARE(table().RecordCount(), 3);
  QCOMPARE(window_->grid()->currentIndex(), window_->model()->IndexOfCell(3, next));
}

void MainWindowTest::editBoxFollowsTextChangesUnderIt() {
  // Records arrive under the current cell (loading, a sort): Enter must not
  // write the box's old text over them.
  auto* text1 = Child<QLineEdit>("Text1");
  table().SetCurrentCell(1, 1);
  QCOMPARE(text1->text(), QString());
  FillRecords(2);
  QCOMPARE(text1->text(), QStringLiteral("r1c1"));
  QTest::keyClick(text1, Qt::Key_Return);
  QCOMPARE(table().Cell(1, 1), u"r1c1");

  // What the user is typing stays.
  table().SetCurrentCell(2, 2);
  text1->setFocus();
  QTest::keyClicks(text1, "x");
  table().SetCell(2, 2, u"changed elsewhere");
  QCOMPARE(text1->text(), QStringLiteral("r2c2x"));
}

void MainWindowTest::downScrollsBeforeTheBottomButNotAtTheLastRecord() {
  HistoryGrid* grid = window_->grid();
  const int in_view = grid->viewport()->height() / grid->verticalHeader()->defaultSectionSize();
  QVERIFY2(in_view >= 6, "the grid shows too few rows for this test");
  // The last record sits in the row just above the view's last whole row.
  FillRecords(in_view - 1);
  grid->setFocus();
  table().SetTopRow(1);
  table().SetCurrentCell(in_view - 1, 1);
  QTest::keyClick(grid, Qt::Key_Down);
  QCOMPARE(table().TopRow(), 1);
  QCOMPARE(table().CurrentRow(), in_view);

  // One record further up, the row three below is out of view: one row up.
  table().SetTopRow(1);
  table().SetCurrentCell(in_view - 2, 1);
  QTest::keyClick(grid, Qt::Key_Down);
  QCOMPARE(table().TopRow(), 2);
  QCOMPARE(grid->verticalScrollBar()->value(), 1);
  QCOMPARE(table().CurrentRow(), in_view - 1);
}

void MainWindowTest::fontDialogCancelledLeavesTheTable() {
  TableAppearance look;
  look.name = u"ＭＳ Ｐ明朝";
  look.size = 11.0;
  look.italic = true;
  look.fore_color = 255;
  look.back_color = 12632256;
  window_->ApplyAppearance(look);
  const QFont font_before = window_->grid()->font();
  const QPalette palette_before = window_->grid()->palette();

  bool opened = false;
  test::WhenModalOpens<QFontDialog>([&opened](QFontDialog* dialog) {
    opened = true;
    dialog->reject();
  });
  window_->RunCommand("mnuFont");
  QVERIFY(opened);
  QCOMPARE(window_->Appearance(), look);
  QCOMPARE(window_->grid()->font(), font_before);
  QCOMPARE(window_->grid()->palette().color(QPalette::Text), palette_before.color(QPalette::Text));
}

void MainWindowTest::fontDialogAppliesTheChosenFont() {
  QFont chosen;
  test::WhenModalOpens<QFontDialog>([&chosen](QFontDialog* dialog) {
    QFont font = dialog->currentFont();
    font.setPointSize(14);
    font.setUnderline(true);
    font.setStrikeOut(true);
    dialog->setCurrentFont(font);
    chosen = dialog->currentFont();
    dialog->accept();
  });
  window_->RunCommand("mnuFont");
  const TableAppearance look = window_->Appearance();
  QCOMPARE(look.size, 14.0);
  QVERIFY(look.underline);
  QVERIFY(look.strikethru);
  QCOMPARE(look.bold, chosen.bold());
  QCOMPARE(look.italic, chosen.italic());
  // The same installed font keeps the name the settings know it by.
  QCOMPARE(look.name, u"ＭＳ Ｐゴシック");
  QCOMPARE(window_->grid()->font().pointSizeF(), 14.0);
  QVERIFY(window_->grid()->font().underline());
}

void MainWindowTest::fontDialogPresetsTheTablesFont() {
  TableAppearance look = window_->Appearance();
  look.size = 12.0;
  look.underline = true;
  window_->ApplyAppearance(look);
  QFont preset;
  test::WhenModalOpens<QFontDialog>([&preset](QFontDialog* dialog) {
    preset = dialog->currentFont();
    dialog->reject();
  });
  window_->RunCommand("mnuFont");
  QCOMPARE(preset.family(), QFontInfo(window_->grid()->font()).family());
  QCOMPARE(preset.pointSizeF(), 12.0);
  QVERIFY(preset.underline());
}

void MainWindowTest::backColorCancelledOrChosen() {
  const TableAppearance before = window_->Appearance();
  test::WhenModalOpens<QColorDialog>([](QColorDialog* dialog) { dialog->reject(); });
  window_->RunCommand("mnuHaikei");
  QCOMPARE(window_->Appearance(), before);

  test::WhenModalOpens<QColorDialog>([](QColorDialog* dialog) {
    dialog->setCurrentColor(QColor(10, 20, 30));
    dialog->accept();
  });
  window_->RunCommand("mnuHaikei");
  QCOMPARE(window_->Appearance().back_color, 10 + 256 * 20 + 65536 * 30);
  QCOMPARE(window_->grid()->palette().color(QPalette::Base), QColor(10, 20, 30));

  // The next time it starts on the colour chosen last.
  QColor start;
  test::WhenModalOpens<QColorDialog>([&start](QColorDialog* dialog) {
    start = dialog->currentColor();
    dialog->reject();
  });
  window_->RunCommand("mnuHaikei");
  QCOMPARE(start, QColor(10, 20, 30));
}

void MainWindowTest::colorDialogStartsOnTheTextColourAfterTheFontCommand() {
  TableAppearance look = window_->Appearance();
  look.fore_color = 128;  // dark red
  window_->ApplyAppearance(look);
  test::WhenModalOpens<QFontDialog>([](QFontDialog* dialog) { dialog->reject(); });
  window_->RunCommand("mnuFont");
  QColor start;
  test::WhenModalOpens<QColorDialog>([&start](QColorDialog* dialog) {
    start = dialog->currentColor();
    dialog->reject();
  });
  window_->RunCommand("mnuHaikei");
  QCOMPARE(start, QColor(128, 0, 0));
}

void MainWindowTest::saveDirectoryDialog_data() {
  QTest::addColumn<QString>("choice");  // "program", "other", "root"
  QTest::addColumn<bool>("ok");
  QTest::addColumn<QString>("setting");  // "other" stands for the other directory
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
  const QString program_path = QString::fromStdString(dir_->path().string());
  state_->save_dir_setting = u"/somewhere/before";

  QString panel;
  test::WhenModalOpens<SaveDirDialog>([&](SaveDirDialog* dialog) {
    dialog->SetDirectory(choice == "program" ? program_path
                         : choice == "other" ? other_path + "/"
                                             : QStringLiteral("/"));
    panel = dialog->findChild<QLabel*>("SSPanel1")->text();
    if (ok) {
      dialog->findChild<QPushButton*>("SSCommand1")->click();
    } else {
      dialog->findChild<QPushButton*>("SSCommand2")->click();
    }
  });
  window_->RunCommand("mnuSaveDir");
  QVERIFY(panel.startsWith("保存先 "));
  const QString expected = setting == "other" ? other_path : setting;
  QCOMPARE(QString::fromStdU16String(state_->save_dir_setting), expected);
}

void MainWindowTest::helpOpensAtContentsAndClosesWithTheWindow() {
  std::ofstream(dir_->path() / "ZOVEKA.html")
      << "<html><body><h1><a name=\"contents\"></a>目次</h1></body></html>";
  int closed = 0;
  window_->SetCloseHandler([&closed] { ++closed; });
  window_->RunCommand("mnuMokuji");
  HelpWindow* help = window_->help_window();
  QVERIFY(help);
  QVERIFY(help->isVisible());
  QCOMPARE(help->browser()->source().toLocalFile(),
           QString::fromStdString((dir_->path() / "ZOVEKA.html").string()));
  QVERIFY(help->browser()->toPlainText().contains("目次"));

  window_->close();
  QVERIFY(!help->isVisible());
  QCOMPARE(closed, 1);
}

void MainWindowTest::missingHelpFileIsSaidInTheHelpWindow() {
  window_->OpenHelp();
  QVERIFY(window_->help_window()->browser()->toPlainText().startsWith(
      QString::fromStdU16String(std::u16string(msg::kHelpFileMissing))));
}

void MainWindowTest::versionDialogFromTheMenu() {
  QString title;
  test::WhenModalOpens<VersionDialog>([&title](VersionDialog* dialog) {
    title = dialog->windowTitle();
    dialog->findChild<QPushButton*>("Command1")->click();
  });
  window_->RunCommand("mnuVerson");
  QCOMPARE(title, "バージョン情報");
}

void MainWindowTest::exitClosesTheWindowAndRunsTheCloseHandler() {
  int closed = 0;
  window_->SetCloseHandler([&closed] { ++closed; });
  window_->findChild<QAction*>("mnuEnd")->trigger();
  QCOMPARE(closed, 1);
  QVERIFY(!window_->isVisible());
}

void MainWindowTest::placementInTwipsBothWays() {
  const TwipsRect screen = window_->ScreenTwips();
  QCOMPARE(screen.width, ToTwips(QGuiApplication::primaryScreen()->geometry().width()));
  window_->PlaceWindow({1500, 1200, 9000, 6000});
  QTRY_COMPARE(window_->size(), QSize(ToPixels(9000), ToPixels(6000)));
  const TwipsRect placed = window_->WindowPlacement();
  QCOMPARE(placed, (TwipsRect{1500, 1200, 9000, 6000}));
  // Placing it too small gives the minimum size at the same place.
  window_->PlaceWindow({1500, 1200, 3000, 9000});
  QTRY_COMPARE(window_->size(), QSize(ToPixelsAtLeast(5000), ToPixelsAtLeast(4080)));
  QCOMPARE(window_->WindowPlacement().left, 1500);
}

void MainWindowTest::rescueDirectoryAskedWithTheDirectoryDialog_data() {
  QTest::addColumn<bool>("ok");
  QTest::newRow("chosen") << true;
  QTest::newRow("declined") << false;
}

void MainWindowTest::rescueDirectoryAskedWithTheDirectoryDialog() {
  QFETCH(bool, ok);
  const QString target = QString::fromStdString(dir_->path().string());
  test::WhenModalOpens<SaveDirDialog>([ok, target](SaveDirDialog* dialog) {
    dialog->SetDirectory(target);
    dialog->findChild<QPushButton*>(ok ? "SSCommand1" : "SSCommand2")->click();
  });
  const auto chosen = window_->AskRescueDirectory();
  QCOMPARE(chosen.has_value(), ok);
  if (ok) QCOMPARE(*chosen, dir_->path());
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
