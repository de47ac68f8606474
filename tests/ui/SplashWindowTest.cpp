// SPDX-License-Identifier: GPL-3.0-or-later
// Form14: its look, its message line and its use as the progress sink.
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QtTest>

#include "app/common/QtUserInterface.h"
#include "app/settings/FontSetup.h"
#include "app/start/SplashWindow.h"
#include "support/QtChecks.h"

using namespace zvk;

// Checks the splash window both directly and through QtUserInterface, which passes loading reports
// on to it as its progress sink. Every test makes its own SplashWindow, so no message or bar value
// carries over. Tests that ask whether the bar is visible show the window first, since a child of
// a hidden window never counts as visible.
class SplashWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetUpJapaneseFonts(); }
  void frameless_noTaskbarEntry_titled();
  void titleAndMessageLabels();
  void progressBarHiddenUntilShown();
  void loadingReportsReachIt();
  void centredOnTheScreen();
};

void SplashWindowTest::frameless_noTaskbarEntry_titled() {
  SplashWindow splash;
  QCOMPARE(splash.objectName(), splash_control::kWindow);
  QCOMPARE(splash.windowTitle(), "ホロクモ");
  QVERIFY(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
  // windowType() gives the type bits alone, so this compares the type exactly, whatever other
  // hints are set.
  QCOMPARE(splash.windowType(), Qt::SplashScreen);
}

void SplashWindowTest::titleAndMessageLabels() {
  SplashWindow splash;
  auto* title = test::Child<QLabel>(&splash, splash_control::kTitleLabel);
  QCOMPARE(title->text(), "ホロクモＷｉｎ３２");
  QCOMPARE(title->font().family(), "ＭＳ Ｐゴシック");
  QCOMPARE(title->font().pointSizeF(), 12.0);
  QVERIFY(title->font().bold() && title->font().italic() && title->font().underline());
  QCOMPARE(title->palette().color(QPalette::WindowText), QColor(128, 0, 128));
  // The mask drops the vertical bits: only the horizontal centring is laid down here.
  QCOMPARE(title->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

  auto* message = test::Child<QLabel>(&splash, splash_control::kMessageLabel);
  QCOMPARE(message->text(), "前回検索日 ： ");
  QCOMPARE(message->font().pointSizeF(), 10.2);
  QVERIFY(message->font().bold());
  QCOMPARE(message->palette().color(QPalette::WindowText), QColor(0, 128, 0));
  QCOMPARE(message->palette().color(QPalette::Window), QColor(192, 192, 192));
  splash.SetMessage(u"前回検索日 ： 01-23-1997");
  QCOMPARE(splash.message(), "前回検索日 ： 01-23-1997");
  QVERIFY(!test::Child<QLabel>(&splash, splash_control::kCreditLabel)->text().isEmpty());
}

void SplashWindowTest::progressBarHiddenUntilShown() {
  SplashWindow splash;
  splash.show();
  auto* bar = test::Child<QProgressBar>(&splash, splash_control::kProgressBar);
  // Means something only after show(); before that the bar would be invisible in any case.
  QVERIFY(!bar->isVisible());
  splash.ShowProgress(true);
  QVERIFY(bar->isVisible());
  splash.SetProgress(37);
  QCOMPARE(bar->value(), 37);
}

void SplashWindowTest::loadingReportsReachIt() {
  SplashWindow splash;
  splash.show();
  // Declared after the splash window, so it is destroyed first and never holds a pointer to a sink
  // that is gone.
  QtUserInterface ui;
  // The sink must be set before the reports below, which are then expected in its label and bar.
  ui.SetProgressSink(&splash);
  ui.SetPhaseText(u"ログファイル確認中．．．");
  ui.ShowProgress(true);
  ui.SetProgress(50);
  QCOMPARE(splash.message(), "ログファイル確認中．．．");
  QVERIFY(test::Child<QProgressBar>(&splash, splash_control::kProgressBar)->isVisible());
  QCOMPARE(test::Child<QProgressBar>(&splash, splash_control::kProgressBar)->value(), 50);
}

void SplashWindowTest::centredOnTheScreen() {
  SplashWindow splash;
  splash.show();
  QVERIFY(QTest::qWaitForWindowExposed(&splash));
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const QRect frame = splash.frameGeometry();
  // geometry() is the full screen, taskbar included. The division is in whole pixels: a frame 401
  // wide on a screen of 1920 belongs at x = 759.
  QCOMPARE(frame.x(), (screen.width() - frame.width()) / 2);
  QCOMPARE(frame.y(), (screen.height() - frame.height()) / 2);
}

QTEST_MAIN(SplashWindowTest)
#include "SplashWindowTest.moc"
