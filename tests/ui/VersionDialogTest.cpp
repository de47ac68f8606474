// SPDX-License-Identifier: GPL-3.0-or-later
// Form7: its texts, its place on the screen and its OK button.
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "app/help/VersionDialog.h"
#include "app/settings/FontSetup.h"
#include "support/QtChecks.h"

using namespace zvk;

// Builds the version dialog afresh in each test and checks its labels and window buttons, its
// position once shown, and how it ends when OK is clicked. The dialog needs no state from outside,
// so the tests can run in any order.
class VersionDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetUpJapaneseFonts(); }
  void textsAndIcon();
  void placedAThirdDownTheScreen();
  void okCloses();
};

void VersionDialogTest::textsAndIcon() {
  VersionDialog dialog;
  QCOMPARE(dialog.windowTitle(), "バージョン情報");
  // The space before the version is the full-width U+3000, written by its code because it is hard
  // to tell from ordinary spaces.
  QCOMPARE(test::Child<QLabel>(&dialog, version_control::kVersionPanel)->text(),
           QStringLiteral("ホロクモ  Ｗｉｎ９５") + QChar(0x3000) + QStringLiteral("Ｖ2．6"));
  QVERIFY(!test::Child<QLabel>(&dialog, version_control::kCreditPanel)->text().isEmpty());
  QVERIFY(!test::Child<QLabel>(&dialog, version_control::kIcon)->pixmap().isNull());
  QVERIFY(test::Child<QLabel>(&dialog, version_control::kLicenceLabel)
              ->text()
              .startsWith("License GPL-3.0-or-later"));
  QCOMPARE(test::Child<QPushButton>(&dialog, version_control::kOkButton)->text(), "O K");
  QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

void VersionDialogTest::placedAThirdDownTheScreen() {
  VersionDialog dialog;
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const QRect frame = dialog.frameGeometry();
  QCOMPARE(frame.x(), (screen.width() - frame.width()) / 2);
  // A third of the free height goes above the frame and two thirds below: on a screen 900 high, a
  // frame of 300 leaves 600, so y = 200.
  QCOMPARE(frame.y(), (screen.height() - frame.height()) / 3);
  // A fixed dialog: its size does not give.
  QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
}

void VersionDialogTest::okCloses() {
  VersionDialog dialog;
  dialog.show();
  test::Child<QPushButton>(&dialog, version_control::kOkButton)->click();
  QVERIFY(!dialog.isVisible());
  // Tells OK from a mere close, as the result would otherwise be Rejected.
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

QTEST_MAIN(VersionDialogTest)
#include "VersionDialogTest.moc"
