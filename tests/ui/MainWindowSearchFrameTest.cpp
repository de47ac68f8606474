// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a search run sees it: the progress frame placed beside
// the narrowed panels and taken away again, its lamps and size label, the
// log being scanned and the unscanned count.
#include <QGroupBox>
#include <QLabel>
#include <QtTest>

#include "app/common/ScreenUnits.h"
#include "app/mainwindow/HistoryGrid.h"
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/MainWindowControls.h"
#include "app/settings/FontSetup.h"
#include "scan/SearchDisplay.h"
#include "support/MainWindowFixture.h"
#include "support/QtChecks.h"

using namespace zvk;

// Drives the main window through its SearchDisplay, as a search run would, and reads the result
// back from labels, colours and geometry. init() sets up a window and fetches display_ from it
// before each test, and cleanup() tears the window down, so the pointer is good for one test.
// Expected distances are given in twips and converted with ToPixels().
// VerifyPanelsFollowTheirFrame() serves both the test that shows the progress frame and the one
// that hides it again.
class MainWindowSearchFrameTest : public QObject, private test::MainWindowFixture {
  Q_OBJECT

 private slots:
  void initTestCase() { SetUpJapaneseFonts(); }
  void init() {
    // A failed QVERIFY in init() makes Qt Test skip the test function, so display_ is not used
    // without a window.
    QVERIFY(SetUp(nullptr, QSize(900, 700)));
    display_ = &window().search_display();
  }
  void cleanup() { TearDown(); }

  void captionAndLampsUnlitAtFirst();
  void progressFrameStandsBesideTheNarrowedPanels_data();
  void progressFrameStandsBesideTheNarrowedPanels();
  void hidingGivesThePanelsTheirWidthBack();
  void lampsLightCyanAndGoGrey_data();
  void lampsLightCyanAndGoGrey();
  void sizeLogAndUnscannedCount();

 private:
  static QColor LampColor(const QLabel* lamp) { return lamp->palette().color(QPalette::Window); }
  void VerifyPanelsFollowTheirFrame();

  SearchDisplay* display_ = nullptr;
};

// Called at the narrowed and at the full width, so the two panels must keep their margin of 50
// twips at both. Right edges are taken as x() + width() because QRect::right() lies one pixel
// short of that.
void MainWindowSearchFrameTest::VerifyPanelsFollowTheirFrame() {
  const QWidget* search_panels = Child<QWidget>(control::kSearchPanels);
  const QWidget* target_file = Child<QWidget>(control::kTargetFilePanel);
  const QWidget* search_dir = Child<QWidget>(control::kSearchDirPanel);
  ZVK_COMPARE_PIXELS(target_file->x() + target_file->width(),
                     search_panels->width() - ToPixels(50));
  ZVK_COMPARE_PIXELS(search_dir->x() + search_dir->width(), search_panels->width() - ToPixels(50));
}

void MainWindowSearchFrameTest::captionAndLampsUnlitAtFirst() {
  auto* progress_frame = Child<QGroupBox>(control::kProgressFrame);
  QCOMPARE(progress_frame->title(), "進行状況　");
  // isHidden() asks about the frame itself; !isVisible() would also hold if just a parent were not
  // shown.
  QVERIFY(progress_frame->isHidden());
  QCOMPARE(LampColor(Child<QLabel>(control::kReadingLamp)), QColor(128, 128, 128));
  QCOMPARE(LampColor(Child<QLabel>(control::kSearchingLamp)), QColor(128, 128, 128));
}

void MainWindowSearchFrameTest::progressFrameStandsBesideTheNarrowedPanels_data() {
  QTest::addColumn<QSize>("resized_to");  // while the frame is shown; empty for none
  QTest::newRow("as shown") << QSize();
  QTest::newRow("window resized during the run") << QSize(1000, 560);
}

void MainWindowSearchFrameTest::progressFrameStandsBesideTheNarrowedPanels() {
  QFETCH(QSize, resized_to);
  display_->ShowProgressFrame(true);
  // A default QSize is -1 by -1 and counts as empty, so the "as shown" row skips the resize.
  if (!resized_to.isEmpty()) {
    window().resize(resized_to);
    QTRY_COMPARE(window().size(), resized_to);
  }
  const QWidget* grid = window().grid();
  const QWidget* search_panels = Child<QWidget>(control::kSearchPanels);
  const QWidget* progress_frame = Child<QWidget>(control::kProgressFrame);
  const QWidget* status = Child<QWidget>(control::kStatusBar);
  QVERIFY(progress_frame->isVisible());
  QCOMPARE(search_panels->x(), ToPixels(240));
  // Twips 240 + (inner - 480 - 2640) + 50: the frame juts 50 out past the grid.
  ZVK_COMPARE_PIXELS(search_panels->width(), grid->width() - ToPixels(2640));
  // With an inner width of 12000 twips the grid ends at 240 + 11520 = 11760. The panels are 8880
  // wide and end at 9120, so the frame starts at 9170 and ends at 11810, 50 past the grid.
  ZVK_COMPARE_PIXELS(progress_frame->x(),
                     search_panels->x() + search_panels->width() + ToPixels(50));
  ZVK_COMPARE_PIXELS(progress_frame->width(), ToPixels(2640));
  ZVK_COMPARE_PIXELS(progress_frame->y() + progress_frame->height(), status->y() - ToPixels(50));
  ZVK_COMPARE_PIXELS(search_panels->y() + search_panels->height(), status->y() - ToPixels(50));
  VerifyPanelsFollowTheirFrame();
}

void MainWindowSearchFrameTest::hidingGivesThePanelsTheirWidthBack() {
  display_->ShowProgressFrame(true);
  display_->ShowProgressFrame(false);
  QVERIFY(Child<QWidget>(control::kProgressFrame)->isHidden());
  QCOMPARE(Child<QWidget>(control::kSearchPanels)->width(), window().grid()->width());
  VerifyPanelsFollowTheirFrame();
  // An ordinary resize afterwards leaves the frame hidden.
  window().resize(950, 650);
  QTRY_COMPARE(window().size(), QSize(950, 650));
  QVERIFY(Child<QWidget>(control::kProgressFrame)->isHidden());
  QCOMPARE(Child<QWidget>(control::kSearchPanels)->width(), window().grid()->width());
}

void MainWindowSearchFrameTest::lampsLightCyanAndGoGrey_data() {
  QTest::addColumn<QString>("lamp");
  QTest::newRow("読込中") << control::kReadingLamp;
  QTest::newRow("検索中") << control::kSearchingLamp;
}

void MainWindowSearchFrameTest::lampsLightCyanAndGoGrey() {
  QFETCH(QString, lamp);
  // The column carries a label's object name, and the ScanLamp value to light is derived from it.
  // The other lamp serves as the control that has to stay grey.
  const bool reading = lamp == control::kReadingLamp;
  auto* label = Child<QLabel>(qPrintable(lamp));
  auto* other = Child<QLabel>(reading ? control::kSearchingLamp : control::kReadingLamp);
  const auto light = [this, reading](bool lit) {
    display_->SetLamp(reading ? ScanLamp::kReading : ScanLamp::kSearching, lit);
  };
  light(true);
  QCOMPARE(LampColor(label), QColor(0, 255, 255));
  QCOMPARE(LampColor(other), QColor(128, 128, 128));
  light(false);
  QCOMPARE(LampColor(label), QColor(128, 128, 128));
}

void MainWindowSearchFrameTest::sizeLogAndUnscannedCount() {
  display_->SetLogSizeText(LogSizeText(123456));
  QCOMPARE(Child<QLabel>(control::kLogSizeLabel)->text(), " 123456 バイト");
  // The panel for the designated log shows the scanned one meanwhile, until RefreshLogPanels()
  // puts the designated one back.
  display_->SetScanningLogText(u"/logs/0521.LOG");
  QCOMPARE(Child<QLabel>(control::kTargetFilePanel)->text(), "/logs/0521.LOG");

  // Both stored numbers start at 9, so a 4 has to come from the call below. The refresh then shows
  // 4 unscanned beside 9 logs, which means ShowUnscannedCount() must store its number and leave
  // the log count alone, not merely write the label.
  state().log_lists.shown = {9, 9};
  display_->ShowUnscannedCount(4);
  QCOMPARE(Child<QLabel>(control::kUnscannedCountPanel)->text(), "未検索ログファイル： 4");
  // A later refresh of the panels shows the same count, and the designated
  // log (none) again in place of the scanned one.
  window().RefreshLogPanels();
  QCOMPARE(Child<QLabel>(control::kUnscannedCountPanel)->text(), "未検索ログファイル： 4");
  QCOMPARE(Child<QLabel>(control::kLogCountPanel)->text(), "ログファイル： 9");
  QCOMPARE(Child<QLabel>(control::kTargetFilePanel)->text(), "");
}

QTEST_MAIN(MainWindowSearchFrameTest)
#include "MainWindowSearchFrameTest.moc"
