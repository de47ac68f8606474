// SPDX-License-Identifier: GPL-3.0-or-later
// Form8, the search-string dialog: O K and its empty-string message, Enter
// and Tab acting on O K, the mode that changes at once, the placement over
// the main window.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "app/common/FindTextDialog.h"
#include "app/settings/FontSetup.h"
#include "common/CommonTexts.h"
#include "support/ModalDialog.h"
#include "support/QtChecks.h"
#include "support/RecordingUserInterface.h"
#include "viewer/FindState.h"
#include "viewer/ViewerTexts.h"

using namespace zvk;

// The tests share one shown main widget, which lives for the whole run, and a recording user
// interface. All but the first, which only builds the dialog and reads its controls, register a
// handler with WhenModalOpens and then call AskFindText. The handler works the controls while that
// call is still running, so it has to be registered first and has to end with the dialog closed.
// What came of it is then read from the return value, the FindState passed in and the recorded
// messages.
class FindTextDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase() { delete main_; }
  // Starts each test, and each data row, with no recorded messages, which the exact message counts
  // below depend on.
  void init() { ui_ = {}; }

  void showsTheStringAndTheControls();
  void okTakesTheTypedString_data();
  void okTakesTheTypedString();
  void anEmptyStringIsRefusedAndTheDialogStays_data();
  void anEmptyStringIsRefusedAndTheDialogStays();
  void cancelKeepsTheStringButTheModeChangedAtOnce();
  void centredOnTheMainWindow();

 private:
  // Has no parent, so cleanupTestCase deletes it.
  QWidget* main_ = nullptr;
  test::RecordingUserInterface ui_;
};

void FindTextDialogTest::initTestCase() {
  SetUpJapaneseFonts();
  main_ = new QWidget;
  main_->setGeometry(100, 80, 800, 600);
  main_->show();
  // Focus and frame geometry mean something only once the window is really on the screen.
  QVERIFY(QTest::qWaitForWindowExposed(main_));
}

void FindTextDialogTest::showsTheStringAndTheControls() {
  FindState find{u"TOOL.LZH", FindMode::kPattern};
  FindTextDialog dialog(main_, find, ui_);
  QCOMPARE(dialog.windowTitle(), "検索文字");
  QCOMPARE(test::Child<QLineEdit>(&dialog, find_text_control::kTextBox)->text(), "TOOL.LZH");
  // Whatever the mode, 「全体一致」 shows selected.
  QVERIFY(test::Child<QRadioButton>(&dialog, find_text_control::kWholeOption)->isChecked());
  QVERIFY(!test::Child<QRadioButton>(&dialog, find_text_control::kPatternOption)->isChecked());
  QCOMPARE(test::Child<QRadioButton>(&dialog, find_text_control::kPatternOption)->text(),
           "パターン一致");
  QCOMPARE(test::Child<QPushButton>(&dialog, find_text_control::kOkButton)->text(), "O   K");
  QCOMPARE(test::Child<QPushButton>(&dialog, find_text_control::kCancelButton)->text(), "Cancel");
  // Showing 「全体一致」 as selected must not write that mode back: the state still says kPattern
  // although the other button is checked.
  QCOMPARE(find.mode, FindMode::kPattern);
}

// How the user reaches O K.
enum class Reach { kClick, kEnter, kTab };
// Lets a QVariant hold a Reach, as addColumn and QFETCH need.
Q_DECLARE_METATYPE(Reach)

// Reaches O K as the user does: a click on it, Enter in the text box, or
// Tab from the text box past the mode buttons (O K acts as the focus
// reaches it).
void ReachOk(FindTextDialog* dialog, Reach reach) {
  auto* ok = test::Child<QPushButton>(dialog, find_text_control::kOkButton);
  switch (reach) {
    case Reach::kClick:
      QTest::mouseClick(ok, Qt::LeftButton);
      break;
    case Reach::kEnter:
      QTest::keyClick(test::Child<QLineEdit>(dialog, find_text_control::kTextBox), Qt::Key_Return);
      break;
    case Reach::kTab:
      // Each Tab goes to whichever widget has the focus by then. The loop stops on O K, since one
      // more Tab would leave it, and gives up after four, so that a broken tab order fails the
      // check below instead of looping for ever.
      for (int i = 0; i < 4 && QApplication::focusWidget() != ok; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      }
      // This also needs the dialog to act on the focus only after the key press has returned. With
      // an empty string the focus goes back to the text box, and an immediate return would mean O
      // K is never seen holding it.
      QCOMPARE(QApplication::focusWidget(), ok);
      break;
  }
}

void FindTextDialogTest::okTakesTheTypedString_data() {
  QTest::addColumn<Reach>("reach");
  QTest::newRow("click") << Reach::kClick;
  QTest::newRow("Enter in the text box") << Reach::kEnter;
  QTest::newRow("Tab to O K") << Reach::kTab;
}

void FindTextDialogTest::okTakesTheTypedString() {
  QFETCH(Reach, reach);
  FindState find{u"old", FindMode::kAsTyped};
  bool closed_by_ok = false;
  test::WhenModalOpens<FindTextDialog>([&](FindTextDialog* dialog) {
    auto* text = test::Child<QLineEdit>(dialog, find_text_control::kTextBox);
    // The focus arrives some time after the dialog opens, and the Tab case starts from the focused
    // widget.
    QTRY_VERIFY(text->hasFocus());
    text->selectAll();
    // Replaces the selection, so the box holds ダウンロード and not oldダウンロード.
    text->insert("ダウンロード");
    ReachOk(dialog, reach);
    // O K may act a little after the key press, so this waits. The result is copied out here,
    // while the dialog still exists.
    QTRY_VERIFY(!dialog->isVisible());
    closed_by_ok = dialog->result() == QDialog::Accepted;
  });
  QVERIFY(AskFindText(main_, find, ui_));
  QVERIFY(closed_by_ok);
  QCOMPARE(find.text, u"ダウンロード");
  QVERIFY(ui_.messages.empty());
}

void FindTextDialogTest::anEmptyStringIsRefusedAndTheDialogStays_data() {
  // The same three ways to O K, so an empty string is refused by each of them.
  okTakesTheTypedString_data();
}

void FindTextDialogTest::anEmptyStringIsRefusedAndTheDialogStays() {
  QFETCH(Reach, reach);
  FindState find{u"old", FindMode::kAsTyped};
  test::WhenModalOpens<FindTextDialog>([&](FindTextDialog* dialog) {
    auto* text = test::Child<QLineEdit>(dialog, find_text_control::kTextBox);
    QTRY_VERIFY(text->hasFocus());
    text->clear();
    ReachOk(dialog, reach);
    QTRY_COMPARE(ui_.messages.size(), std::size_t{1});
    QVERIFY(dialog->isVisible());
    QTRY_VERIFY(text->hasFocus());
    // Leaves time for a second message, which would come if the returning focus set O K off again.
    QTest::qWait(50);
    QCOMPARE(ui_.messages.size(), std::size_t{1});  // told once, not again and again
    // The dialog is still usable after the refusal: "x" and Enter close it, and AskFindText can
    // return true.
    QTest::keyClicks(text, "x");
    QTest::keyClick(text, Qt::Key_Return);
  });
  QVERIFY(AskFindText(main_, find, ui_));
  QCOMPARE(find.text, u"x");
  // The sound comes before the message, as the first call recorded.
  QCOMPARE(ui_.calls.front(), "sound");
  QCOMPARE(ui_.messages[0].text, msg::kFindTextMissing);
  QCOMPARE(ui_.messages[0].title, msg::kTitleCaution);
  QCOMPARE(ui_.messages[0].icon, MessageIcon::kQuestion);
}

void FindTextDialogTest::cancelKeepsTheStringButTheModeChangedAtOnce() {
  FindState find{u"old", FindMode::kAsTyped};
  test::WhenModalOpens<FindTextDialog>([&](FindTextDialog* dialog) {
    test::Child<QLineEdit>(dialog, find_text_control::kTextBox)->setText("new");
    test::Child<QRadioButton>(dialog, find_text_control::kPatternOption)->click();
    // Checked inside the handler, with the dialog still open: the mode is written at the click and
    // does not wait for O K.
    QCOMPARE(find.mode, FindMode::kPattern);
    test::Child<QPushButton>(dialog, find_text_control::kCancelButton)->click();
  });
  QVERIFY(!AskFindText(main_, find, ui_));
  QCOMPARE(find.text, u"old");
  QCOMPARE(find.mode, FindMode::kPattern);

  test::WhenModalOpens<FindTextDialog>([&](FindTextDialog* dialog) {
    QVERIFY(test::Child<QRadioButton>(dialog, find_text_control::kWholeOption)->isChecked());
    // The button is already checked when the dialog opens, so this click changes no checked state,
    // yet it has to turn the mode from kPattern to kWhole. Reacting only to a button being toggled
    // would leave kPattern.
    test::Child<QRadioButton>(dialog, find_text_control::kWholeOption)->click();
    test::Child<QPushButton>(dialog, find_text_control::kCancelButton)->click();
  });
  AskFindText(main_, find, ui_);
  QCOMPARE(find.mode, FindMode::kWhole);
}

void FindTextDialogTest::centredOnTheMainWindow() {
  FindState find;
  QRect placed;
  test::WhenModalOpens<FindTextDialog>([&](FindTextDialog* dialog) {
    placed = dialog->frameGeometry();
    dialog->reject();
  });
  AskFindText(main_, find, ui_);
  const QRect main = main_->frameGeometry();
  QVERIFY(placed.isValid());
  // One pixel is allowed for halving odd differences. A dialog 301 wide over a window 800 wide at
  // x 100 would start at 349.5, so its centre falls on 499 or 500 against the window's 499.
  QVERIFY2(std::abs(placed.center().x() - main.center().x()) <= 1 &&
               std::abs(placed.center().y() - main.center().y()) <= 1,
           qPrintable(QString("dialog at %1,%2 %3x%4")
                          .arg(placed.x())
                          .arg(placed.y())
                          .arg(placed.width())
                          .arg(placed.height())));
}

QTEST_MAIN(FindTextDialogTest)
#include "FindTextDialogTest.moc"
