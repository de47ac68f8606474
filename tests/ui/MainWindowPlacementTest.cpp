// SPDX-License-Identifier: GPL-3.0-or-later
// A stored placement larger than the screen (a desktop scaled by 2, a
// smaller screen) is fitted into the screen's available area, and what is
// saved at the end is what the user made, not the fitted size.
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

#include "app/Features.h"
#include "app/common/ScreenUnits.h"
#include "app/mainwindow/MainWindow.h"
#include "app/settings/FontSetup.h"
#include "program/AppState.h"
#include "support/TempDir.h"

using namespace zvk;

class MainWindowPlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetUpJapaneseFonts(); }
  void aPlacementBeyondTheScreenIsFittedAndKept();
  void whatTheUserChangesIsSaved();
  void aPlacementThatFitsStaysAsStored();

 private:
  static QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }
  // The available area's size and half as much again, from its middle.
  static TwipsRect TooLarge() {
    const QRect a = Available();
    return {ToTwips(a.center().x()), ToTwips(a.center().y()), ToTwips(a.width() * 3 / 2),
            ToTwips(a.height() * 3 / 2)};
  }
};

void MainWindowPlacementTest::aPlacementBeyondTheScreenIsFittedAndKept() {
  test::TempDir dir;
  AppState state(dir / "PELUMIRA.INI", dir.path());
  MainWindow window(state, MakeFeatures);
  window.PlaceWindow({TooLarge(), TooLarge()});
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QTest::qWait(20);
  QVERIFY2(Available().contains(window.frameGeometry()),
           qPrintable(QStringLiteral("%1,%2 %3x%4")
                          .arg(window.x())
                          .arg(window.y())
                          .arg(window.frameGeometry().width())
                          .arg(window.frameGeometry().height())));
  // Closed as it was: the stored placement, not the fitted one.
  QCOMPARE(window.WindowPlacement(), TooLarge());
}

void MainWindowPlacementTest::whatTheUserChangesIsSaved() {
  test::TempDir dir;
  AppState state(dir / "PELUMIRA.INI", dir.path());
  MainWindow window(state, MakeFeatures);
  window.PlaceWindow({TooLarge(), TooLarge()});
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QTest::qWait(20);
  const QRect a = Available();
  window.resize(a.width() / 2, a.height() / 2);
  QTRY_COMPARE(window.size(), QSize(a.width() / 2, a.height() / 2));
  const TwipsRect saved = window.WindowPlacement();
  QCOMPARE(saved.width, ToTwips(a.width() / 2));
  QCOMPARE(saved.height, ToTwips(a.height() / 2));
  // The edges the user left where they were placed keep their stored values.
  QCOMPARE(saved.left, TooLarge().left);
  window.move(a.left() + 10, a.top() + 20);
  QTRY_COMPARE(window.WindowPlacement().left, ToTwips(a.left() + 10));
}

void MainWindowPlacementTest::aPlacementThatFitsStaysAsStored() {
  test::TempDir dir;
  AppState state(dir / "PELUMIRA.INI", dir.path());
  MainWindow window(state, MakeFeatures);
  const QRect a = Available();
  const TwipsRect inside{ToTwips(a.left() + 30), ToTwips(a.top() + 40), ToTwips(a.width() / 2),
                         ToTwips(a.height() / 2)};
  window.PlaceWindow({inside, inside});
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QTest::qWait(20);
  QCOMPARE(window.pos(), QPoint(a.left() + 30, a.top() + 40));
  QCOMPARE(window.WindowPlacement(), inside);
}

QTEST_MAIN(MainWindowPlacementTest)
#include "MainWindowPlacementTest.moc"
