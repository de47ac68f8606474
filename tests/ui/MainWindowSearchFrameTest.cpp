// The main window as a search run sees it: the progress frame placed beside
// the narrowed panels and taken away again, its lamps and size label, the
// log being scanned and the unscanned count.
#include <QGroupBox>
#include <QLabel>
#include <QtTest>
#include <memory>

#include "program/AppState.h"
#include "app/FontSetup.h"
#include "app/HistoryGrid.h"
#include "app/MainWindow.h"
#include "app/ScreenUnits.h"
#include "history/Columns.h"
#include "scan/SearchDisplay.h"
#include "support/TempDir.h"

using namespace zvk;

class MainWindowSearchFrameTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetUpJapaneseFonts(); }
  void init();
  void cleanup();

  void captionAndLampsUnlitAtFirst();
  void progressFrameStandsBesideTheNarrowedPanels_data();
  void progressFrameStandsBesideTheNarrowedPanels();
  void hidingGivesThePanelsTheirWidthBack();
  void lampsLightCyanAndGoGrey_data();
  void lampsLightCyanAndGoGrey();
  void sizeLogAndUnscannedCount();

 private:
  template <typename T>
  T* Child(const char* name) const {
    return window_->findChild<T*>(name);
  }
  static QColor LampColor(const QLabel* lamp) { return lamp->palette().color(QPalette::Window); }
  void VerifyPanelsFollowTheirFrame();

  std::unique_ptr<test::TempDir> dir_;
  std::unique_ptr<AppState> state_;
  std::unique_ptr<MainWindow> window_;
  SearchDisplay* display_ = nullptr;
};

void MainWindowSearchFrameTest::init() {
  dir_ = std::make_unique<test::TempDir>();
  state_ = std::make_unique<AppState>(dir_->path() / "PELUMIRA.INI", dir_->path());
  SetDefaultColumns(state_->table);
  window_ = std::make_unique<MainWindow>(*state_);
  display_ = window_.get();
  window_->resize(900, 700);
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  QTRY_COMPARE(window_->size(), QSize(900, 700));
}

void MainWindowSearchFrameTest::cleanup() {
  window_.reset();
  state_.reset();
  dir_.reset();
}

void MainWindowSearchFrameTest::VerifyPanelsFollowTheirFrame() {
  const auto near = [](int actual, int expected) { return std::abs(actual - expected) <= 1; };
  const QWidget* frame1 = Child<QWidget>("SSFrame1");
  for (const char* name : {"SSPanel1", "SSPanel2"}) {
    const QWidget* panel = Child<QWidget>(name);
    QVERIFY2(near(panel->x() + panel->width(), frame1->width() - ToPixels(50)), name);
  }
}

void MainWindowSearchFrameTest::captionAndLampsUnlitAtFirst() {
  auto* frame2 = Child<QGroupBox>("SSFrame2");
  QCOMPARE(frame2->title(), "進行状況　");
  QVERIFY(frame2->isHidden());
  QCOMPARE(LampColor(Child<QLabel>("Label4")), QColor(128, 128, 128));
  QCOMPARE(LampColor(Child<QLabel>("Label5")), QColor(128, 128, 128));
}

void MainWindowSearchFrameTest::progressFrameStandsBesideTheNarrowedPanels_data() {
  QTest::addColumn<QSize>("resized_to");  // while the frame is shown; empty for none
  QTest::newRow("as shown") << QSize();
  QTest::newRow("window resized during the run") << QSize(1000, 560);
}

void MainWindowSearchFrameTest::progressFrameStandsBesideTheNarrowedPanels() {
  QFETCH(QSize, resized_to);
  const auto near = [](int actual, int expected) { return std::abs(actual - expected) <= 1; };
  display_->ShowProgressFrame(true);
  if (!resized_to.isEmpty()) {
    window_->resize(resized_to);
    QTRY_COMPARE(window_->size(), resized_to);
  }
  const QWidget* grid = window_->grid();
  const QWidget* frame1 = Child<QWidget>("SSFrame1");
  const QWidget* frame2 = Child<QWidget>("SSFrame2");
  const QWidget* status = Child<QWidget>("StatusBar1");
  QVERIFY(frame2->isVisible());
  QCOMPARE(frame1->x(), ToPixels(240));
  // Twips 240 + (inner - 480 - 2640) + 50: the frame juts 50 out past the grid.
  QVERIFY(near(frame1->width(), grid->width() - ToPixels(2640)));
  QVERIFY(near(frame2->x(), frame1->x() + frame1->width() + ToPixels(50)));
  QVERIFY(near(frame2->width(), ToPixels(2640)));
  QVERIFY(near(frame2->y() + frame2->height(), status->y() - ToPixels(50)));
  QVERIFY(near(frame1->y() + frame1->height(), status->y() - ToPixels(50)));
  VerifyPanelsFollowTheirFrame();
}

void MainWindowSearchFrameTest::hidingGivesThePanelsTheirWidthBack() {
  display_->ShowProgressFrame(true);
  display_->ShowProgressFrame(false);
  QVERIFY(Child<QWidget>("SSFrame2")->isHidden());
  QCOMPARE(Child<QWidget>("SSFrame1")->width(), window_->grid()->width());
  VerifyPanelsFollowTheirFrame();
  // An ordinary resize afterwards leaves the frame hidden.
  window_->resize(950, 650);
  QTRY_COMPARE(window_->size(), QSize(950, 650));
  QVERIFY(Child<QWidget>("SSFrame2")->isHidden());
  QCOMPARE(Child<QWidget>("SSFrame1")->width(), window_->grid()->width());
}

void MainWindowSearchFrameTest::lampsLightCyanAndGoGrey_data() {
  QTest::addColumn<QString>("lamp");
  QTest::newRow("読込中") << "Label4";
  QTest::newRow("検索中") << "Label5";
}

void MainWindowSearchFrameTest::lampsLightCyanAndGoGrey() {
  QFETCH(QString, lamp);
  const bool reading = lamp == "Label4";
  auto* label = Child<QLabel>(qPrintable(lamp));
  auto* other = Child<QLabel>(reading ? "Label5" : "Label4");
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
  QCOMPARE(Child<QLabel>("Label6")->text(), " 123456 バイト");
  display_->SetScanningLogText(u"/logs/0521.LOG");
  QCOMPARE(Child<QLabel>("SSPanel1")->text(), "/logs/0521.LOG");

  state_->log_lists.shown = {9, 9};
  display_->ShowUnscannedCount(4);
  QCOMPARE(Child<QLabel>("Panel2")->text(), "未検索ログファイル： 4");
  // A later refresh of the panels shows the same count, and the designated
  // log (none) again in place of the scanned one.
  window_->RefreshLogPanels();
  QCOMPARE(Child<QLabel>("Panel2")->text(), "未検索ログファイル： 4");
  QCOMPARE(Child<QLabel>("Panel1")->text(), "ログファイル： 9");
  QCOMPARE(Child<QLabel>("SSPanel1")->text(), "");
}

QTEST_MAIN(MainWindowSearchFrameTest)
#include "MainWindowSearchFrameTest.moc"
