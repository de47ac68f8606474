// SPDX-License-Identifier: GPL-3.0-or-later
// frmview driven through its controls: texts, place, Enter in Text1, O K,
// Ｃａｎｎｃｅｌ and Escape.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include "support/QtChecks.h"
#include "veskora/IntervalDialog.h"

using namespace zvk;

// Drives the interval dialog with keys and clicks and watches what it hands on. The dialog gets
// its interval as text and its check box state through the constructor, and gives both back in the
// intervalAccepted signal, so the tests count signals with QSignalSpy and need no settings file.
// It deletes itself when closed: a test either creates it with new and lets it go, or keeps it on
// the stack and switches that off.
class VeskoraIntervalDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void textsAndControls();
  void centredWithTheFocusInTheBox();
  void enterInTheBoxIsOkAndGoesNoFurther();
  void okHandsOnTheTextAndTheCheckBox();
  void cancelEscapeAndCloseWriteNothing_data();
  void cancelEscapeAndCloseWriteNothing();
};

void VeskoraIntervalDialogTest::textsAndControls() {
  IntervalDialog dialog("7", false);
  QCOMPARE(dialog.objectName(), interval_control::kDialog);
  QCOMPARE(dialog.windowTitle(), "履歴の監視");
  QCOMPARE(test::Child<QLabel>(&dialog, interval_control::kHeadingLabel)->text(),
           "ホロクモ　Ｗｉｎ　３２");
  QVERIFY(!test::Child<QLabel>(&dialog, interval_control::kCreditLabel)->text().isEmpty());
  // The interval label, unit label, O K button and text box are looked up through this frame; the
  // other controls are looked up through the dialog.
  auto* frame = test::Child<QFrame>(&dialog, interval_control::kFrame);
  QCOMPARE(test::Child<QLabel>(frame, interval_control::kIntervalLabel)->text(), "起動間隔");
  QCOMPARE(test::Child<QLabel>(frame, interval_control::kUnitLabel)->text(), "日毎");
  QCOMPARE(test::Child<QPushButton>(frame, interval_control::kOkButton)->text(), "Ｏ　　　Ｋ");
  QCOMPARE(test::Child<QPushButton>(&dialog, interval_control::kCancelButton)->text(),
           "Ｃａｎｎｃｅｌ");
  auto* box = test::Child<QLineEdit>(frame, interval_control::kIntervalBox);
  QCOMPARE(box->text(), "7");
  // alignment() also holds vertical bits, so the horizontal one is tested by mask and not by
  // equality.
  QVERIFY(box->alignment() & Qt::AlignHCenter);
  QVERIFY(!box->hasFrame());
  QVERIFY(!test::Child<QCheckBox>(&dialog, interval_control::kLoginStartCheck)->isChecked());
  QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  QVERIFY(!dialog.isModal());
}

void VeskoraIntervalDialogTest::centredWithTheFocusInTheBox() {
  IntervalDialog dialog("3", true);
  dialog.show();
  // QApplication::focusWidget() is null while no window of the program is active, so the focus
  // check below needs an active window, not merely an exposed one.
  dialog.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const QRect frame = dialog.frameGeometry();
  QCOMPARE(frame.x(), (screen.width() - frame.width()) / 2);
  QCOMPARE(frame.y(), (screen.height() - frame.height()) / 2);
  QCOMPARE(QApplication::focusWidget(),
           test::Child<QLineEdit>(&dialog, interval_control::kIntervalBox));
  QVERIFY(test::Child<QCheckBox>(&dialog, interval_control::kLoginStartCheck)->isChecked());
}

// Covers Return on the main keys and Enter on the number pad, which Qt reports as different keys.
void VeskoraIntervalDialogTest::enterInTheBoxIsOkAndGoesNoFurther() {
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    // Made with new because closing deletes it; a dialog on the stack would be destroyed twice.
    auto* dialog = new IntervalDialog("3", false);
    // QPointer turns null when the dialog is destroyed, which lets the end of the loop see the
    // deletion without touching the dead object.
    QPointer<IntervalDialog> alive(dialog);
    QSignalSpy accepted(dialog, &IntervalDialog::intervalAccepted);
    QSignalSpy rejected(dialog, &QDialog::rejected);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto* box = test::Child<QLineEdit>(dialog, interval_control::kIntervalBox);
    // The typed text must replace the "3" and not be added to it.
    box->selectAll();
    QTest::keyClicks(box, "10");
    QTest::keyClick(box, key);
    // Exactly one: the same key press must not also set off a button and accept a second time.
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(accepted[0][0].toString(), "10");
    QCOMPARE(accepted[0][1].toBool(), false);
    QCOMPARE(rejected.count(), 0);
    // Closed, and gone once events run.
    QVERIFY(!dialog->isVisible());
    // The deletion waits for the event loop, so the dialog could still be asked for its visibility
    // just above. QTRY_VERIFY runs events until the pointer is null.
    QTRY_VERIFY(alive.isNull());
  }
}

void VeskoraIntervalDialogTest::okHandsOnTheTextAndTheCheckBox() {
  IntervalDialog dialog("3", false);
  // This dialog lives on the stack and is read after closing, so it must not delete itself.
  dialog.setAttribute(Qt::WA_DeleteOnClose, false);
  QSignalSpy accepted(&dialog, &IntervalDialog::intervalAccepted);
  dialog.show();
  auto* box = test::Child<QLineEdit>(&dialog, interval_control::kIntervalBox);
  box->clear();  // an empty box is handed on as it is: the program keeps its interval
  // One click turns the unchecked box on, hence the true expected as the signal's second argument.
  test::Child<QCheckBox>(&dialog, interval_control::kLoginStartCheck)->click();
  test::Child<QPushButton>(&dialog, interval_control::kOkButton)->click();
  QCOMPARE(accepted.count(), 1);
  QCOMPARE(accepted[0][0].toString(), "");
  QCOMPARE(accepted[0][1].toBool(), true);
  QVERIFY(!dialog.isVisible());
}

void VeskoraIntervalDialogTest::cancelEscapeAndCloseWriteNothing_data() {
  QTest::addColumn<int>("way");
  QTest::newRow("Cancel") << 0;
  QTest::newRow("Escape") << 1;
  QTest::newRow("close box") << 2;
}

void VeskoraIntervalDialogTest::cancelEscapeAndCloseWriteNothing() {
  QFETCH(int, way);
  IntervalDialog dialog("3", false);
  dialog.setAttribute(Qt::WA_DeleteOnClose, false);
  QSignalSpy accepted(&dialog, &IntervalDialog::intervalAccepted);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  // Changes the text first, so that there is an edit to be thrown away.
  QTest::keyClicks(test::Child<QLineEdit>(&dialog, interval_control::kIntervalBox), "5");
  if (way == 0) test::Child<QPushButton>(&dialog, interval_control::kCancelButton)->click();
  // Escape goes to the text box, where the user would be typing, and has to reach the dialog from
  // there.
  if (way == 1)
    QTest::keyClick(test::Child<QLineEdit>(&dialog, interval_control::kIntervalBox),
                    Qt::Key_Escape);
  if (way == 2) dialog.close();
  QVERIFY(!dialog.isVisible());
  // The signal is the route by which the text leaves the dialog, so none may be sent, whichever
  // way it was closed.
  QCOMPARE(accepted.count(), 0);
}

QTEST_MAIN(VeskoraIntervalDialogTest)
#include "VeskoraIntervalDialogTest.moc"
