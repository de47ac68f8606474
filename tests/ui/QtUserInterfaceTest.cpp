// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes as the core asks for them, the overwrite question, preset
// answers, progress to the registered sink, the title and the busy pointer.
#include <QAbstractButton>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QtTest>
#include <fstream>

#include "app/common/QtUserInterface.h"
#include "scan/WarningSound.h"
#include "support/ModalDialog.h"
#include "support/TempDir.h"

using namespace zvk;

namespace {

// What a box showed, copied while it is open, since the checks run after the call that showed it
// has returned.
struct BoxSeen {
  QString text;
  QString title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
};

// Writes the calls of its three methods into one list, so a test can check their order relative to
// each other as well as their arguments.
class RecordingSink : public ProgressSink {
 public:
  QStringList calls;
  void ShowProgress(bool visible) override { calls << (visible ? "show" : "hide"); }
  void SetProgress(int percent) override { calls << QString::number(percent); }
  void SetPhaseText(std::u16string_view text) override {
    // The text is copied, so the entry stays valid after the caller's view has ended, and the
    // length is passed because a view need not end in a zero.
    calls << QString::fromUtf16(text.data(), text.size());
  }
};

}  // namespace

class QtUserInterfaceTest : public QObject {
  Q_OBJECT

 private slots:
  void messageBoxShowsExactlyWhatWasAsked_data();
  void messageBoxShowsExactlyWhatWasAsked();
  void presetAnswersShowNothing();
  void overwriteQuestionHasFourAnswers_data();
  void overwriteQuestionHasFourAnswers();
  void progressGoesToTheRegisteredSink();
  void titleGoesToTheMainWindow();
  void aMessageStandsOverTheWindowInUse();
  void busyPointerIsOnOrOff();
  void warningSoundNeverHoldsTheProgram_data();
  void warningSoundNeverHoldsTheProgram();
};

// The enums travel as int because a QtTest column needs a type known to Qt's meta-type system; the
// test casts them back.
void QtUserInterfaceTest::messageBoxShowsExactlyWhatWasAsked_data() {
  QTest::addColumn<int>("icon");
  QTest::addColumn<int>("buttons");
  QTest::addColumn<bool>("press_cancel");
  QTest::addColumn<int>("qt_icon");
  QTest::addColumn<int>("answer");
  const int ok = static_cast<int>(MessageButtons::kOk);
  const int ok_cancel = static_cast<int>(MessageButtons::kOkCancel);
  QTest::newRow("question, OK") << static_cast<int>(MessageIcon::kQuestion) << ok << false
                                << static_cast<int>(QMessageBox::Question)
                                << static_cast<int>(MessageAnswer::kOk);
  // The one row that presses Cancel, which needs a box that has this button: QMessageBox::button
  // returns null for a standard button the box lacks.
  QTest::newRow("stop, OK cancel, cancelled")
      << static_cast<int>(MessageIcon::kStop) << ok_cancel << true
      << static_cast<int>(QMessageBox::Critical) << static_cast<int>(MessageAnswer::kCancel);
  QTest::newRow("none, OK cancel, OK")
      << static_cast<int>(MessageIcon::kNone) << ok_cancel << false
      << static_cast<int>(QMessageBox::NoIcon) << static_cast<int>(MessageAnswer::kOk);
}

void QtUserInterfaceTest::messageBoxShowsExactlyWhatWasAsked() {
  QFETCH(int, icon);
  QFETCH(int, buttons);
  QFETCH(bool, press_cancel);
  QFETCH(int, qt_icon);
  QFETCH(int, answer);
  QtUserInterface ui;
  BoxSeen seen;
  // Must be set up before ShowMessage, which does not return until the box is closed; the handler
  // runs inside the box's own event loop and is what ends it.
  test::WhenModalOpens<QMessageBox>([&seen, press_cancel](QMessageBox* box) {
    seen = {box->text(), box->windowTitle(), box->icon(), box->standardButtons()};
    box->button(press_cancel ? QMessageBox::Cancel : QMessageBox::Ok)->click();
  });
  const MessageAnswer result =
      ui.ShowMessage(u"ログファイルが見つかりません。", u"注 意", static_cast<MessageIcon>(icon),
                     static_cast<MessageButtons>(buttons));
  QCOMPARE(static_cast<int>(result), answer);
  QCOMPARE(seen.text, "ログファイルが見つかりません。");
  QCOMPARE(seen.title, "注 意");
  QCOMPARE(static_cast<int>(seen.icon), qt_icon);
  // The single Ok is wrapped in StandardButtons so that both branches of the conditional have the
  // same type.
  QCOMPARE(seen.buttons, buttons == static_cast<int>(MessageButtons::kOk)
                             ? QMessageBox::StandardButtons(QMessageBox::Ok)
                             : QMessageBox::Ok | QMessageBox::Cancel);
  // A message answered by a real click is recorded just as one answered by a preset.
  QCOMPARE(ui.shown_messages().size(), 1u);
}

// Presets are used up in the order they were given: the first question gets Cancel, the second OK.
// Nothing here would close a box, so one that opened would leave the call waiting.
void QtUserInterfaceTest::presetAnswersShowNothing() {
  QtUserInterface ui;
  ui.PresetAnswer(MessageAnswer::kCancel);
  ui.PresetAnswer(MessageAnswer::kOk);
  QCOMPARE(ui.ShowMessage(u"一つ目", u"確認", MessageIcon::kQuestion, MessageButtons::kOkCancel),
           MessageAnswer::kCancel);
  QCOMPARE(ui.ShowMessage(u"二つ目", u"確認", MessageIcon::kQuestion, MessageButtons::kOkCancel),
           MessageAnswer::kOk);
  QVERIFY(!QApplication::activeModalWidget());
  // Preset answers skip the box but not the record, which is how other tests can see what the
  // program would have said.
  QCOMPARE(ui.shown_messages().size(), 2u);
  QCOMPARE(ui.shown_messages()[0].text, u"一つ目");
  QCOMPARE(ui.shown_messages()[1].title, u"確認");
  QCOMPARE(ui.shown_messages()[1].buttons, MessageButtons::kOkCancel);
}

// The column holds either a caption, matched against the buttons' texts, or one of the words Enter
// and Escape, which the test turns into key presses.
void QtUserInterfaceTest::overwriteQuestionHasFourAnswers_data() {
  QTest::addColumn<QString>("press");  // a button's caption, or a key
  QTest::addColumn<int>("answer");
  QTest::newRow("上書き") << "上書き" << static_cast<int>(OverwriteAnswer::kOverwrite);
  QTest::newRow("スキップ") << "スキップ" << static_cast<int>(OverwriteAnswer::kSkip);
  QTest::newRow("すべて上書き") << "すべて上書き"
                                << static_cast<int>(OverwriteAnswer::kOverwriteAll);
  QTest::newRow("中止") << "中止" << static_cast<int>(OverwriteAnswer::kCancel);
  // No key replaces a file.
  QTest::newRow("Enter") << "Enter" << static_cast<int>(OverwriteAnswer::kSkip);
  // Escape gives up the whole operation, while Enter above only passes over the one file.
  QTest::newRow("Escape") << "Escape" << static_cast<int>(OverwriteAnswer::kCancel);
}

void QtUserInterfaceTest::overwriteQuestionHasFourAnswers() {
  QFETCH(QString, press);
  QFETCH(int, answer);
  QtUserInterface ui;
  BoxSeen seen;
  QStringList captions;
  test::WhenModalOpens<QMessageBox>([&](QMessageBox* box) {
    // The standard buttons are left empty since the answers here are told apart by caption, and
    // the test does not compare that field.
    seen = {box->text(), box->windowTitle(), box->icon(), {}};
    for (QAbstractButton* button : box->buttons()) captions << button->text();
    if (press == "Enter") {
      // Sent to the box and not to a chosen button, so the answer depends on which button the box
      // treats as its default.
      QTest::keyClick(box, Qt::Key_Return);
    } else if (press == "Escape") {
      QTest::keyClick(box, Qt::Key_Escape);
    } else {
      for (QAbstractButton* button : box->buttons()) {
        // The whole caption must match: 上書き is also the end of すべて上書き, and a looser comparison
        // would click both.
        if (button->text() == press) button->click();
      }
    }
  });
  const OverwriteAnswer result = ui.AskOverwrite(u"同じ名前のファイルがあります。", u"確認");
  QCOMPARE(static_cast<int>(result), answer);
  QCOMPARE(seen.text, "同じ名前のファイルがあります。");
  QCOMPARE(seen.title, "確認");
  QCOMPARE(seen.icon, QMessageBox::Question);
  // QMessageBox arranges its buttons by role and platform style, so both lists are sorted and only
  // the set of captions is compared.
  captions.sort();
  QStringList expected{"上書き", "スキップ", "すべて上書き", "中止"};
  expected.sort();
  QCOMPARE(captions, expected);

  // No handler waits for a box from here on, so the preset has to answer by itself.
  ui.PresetOverwriteAnswer(OverwriteAnswer::kOverwriteAll);
  QCOMPARE(ui.AskOverwrite(u"二つ目", u"確認"), OverwriteAnswer::kOverwriteAll);
  QVERIFY(!QApplication::activeModalWidget());
  // One entry for the box that was clicked and one for the preset answer.
  QCOMPARE(ui.shown_messages().size(), 2u);
  // After this an overwrite question with no preset comes back as cancelled instead of opening a
  // box; the answer "overwrite all" given before does not carry over either.
  ui.EndInteraction();
  QCOMPARE(ui.AskOverwrite(u"三つ目", u"確認"), OverwriteAnswer::kCancel);
}

void QtUserInterfaceTest::progressGoesToTheRegisteredSink() {
  QtUserInterface ui;
  ui.ShowProgress(true);  // no sink yet: goes nowhere
  RecordingSink sink;
  // The sink is passed by address and remains the test's own object, so it has to stay alive while
  // it is registered.
  ui.SetProgressSink(&sink);
  ui.ShowProgress(true);
  ui.SetProgress(40);
  ui.SetPhaseText(u"履歴Ｄａｔａ読込中．．．");
  ui.ShowProgress(false);
  // Once unregistered, the sink must hear nothing more: the 90 that follows may not turn up in its
  // list.
  ui.SetProgressSink(nullptr);
  ui.SetProgress(90);
  // A single "show" proves that the call made before the sink was registered was not kept and
  // delivered later.
  QCOMPARE(sink.calls, (QStringList{"show", "40", "履歴Ｄａｔａ読込中．．．", "hide"}));
}

void QtUserInterfaceTest::titleGoesToTheMainWindow() {
  QtUserInterface ui;
  // Has to be harmless, since a title may be set before there is a window to carry it.
  ui.SetTitle(u"ignored without a window");
  QWidget window;
  ui.SetMainWindow(&window);
  ui.SetTitle(u"ダウンロード履歴  /logdata.zvk");
  QCOMPARE(window.windowTitle(), "ダウンロード履歴  /logdata.zvk");
}

void QtUserInterfaceTest::aMessageStandsOverTheWindowInUse() {
  QtUserInterface ui;
  QWidget main;
  ui.SetMainWindow(&main);
  main.show();
  // A window of its own that the main window owns, as a log viewer is.
  auto* other = new QWidget(&main, Qt::Window);
  other->show();
  // Activation comes back from the window system as an event, so it is waited for and not checked
  // once.
  QTRY_COMPARE(QApplication::activeWindow(), other);
  struct Case {
    QWidget* active;  // null: no window of the program is active
    QWidget* owner;
  };
  // A box belongs to the active window, whether that is the viewer-like one or the main one; with
  // none active it falls back to the main window.
  const Case cases[] = {{other, other}, {&main, &main}, {nullptr, &main}};
  for (const Case& c : cases) {
    // Both kinds of question are tried with each of the three cases, which makes six boxes.
    for (const bool overwrite : {false, true}) {
      if (c.active) {
        c.active->activateWindow();
      } else {
        // Activating another window would not do here; this clears Qt's own notion of the active
        // window, so that activeWindow returns null.
        QApplication::setActiveWindow(nullptr);
      }
      QTRY_COMPARE(QApplication::activeWindow(), c.active);
      // Starts as null in each round, so a box that never opened cannot pass with the owner seen
      // in the round before.
      QWidget* owner = nullptr;
      test::WhenModalOpens<QMessageBox>([&](QMessageBox* box) {
        // The parent is read while the box is open; after the call returns the box may no longer
        // exist.
        owner = box->parentWidget();
        box->reject();
      });
      if (overwrite) {
        ui.AskOverwrite(u"同じ名前のファイルがあります。", u"確認");
      } else {
        ui.ShowMessage(u"検索対象の文字はありません。", u"確 認", MessageIcon::kQuestion,
                       MessageButtons::kOk);
      }
      QCOMPARE(owner, c.owner);
    }
  }
  // While a modal dialog is open, its messages stand over it.
  QDialog dialog(&main);
  QWidget* owner = nullptr;
  // Two handlers are nested: the outer one runs when the dialog opens, and sets up the inner one
  // before it asks for the message that the inner one answers.
  test::WhenModalOpens<QDialog>([&](QDialog* open) {
    test::WhenModalOpens<QMessageBox>([&](QMessageBox* box) {
      owner = box->parentWidget();
      box->reject();
      // Ends the dialog's loop too. Without it exec below would not return, as nothing else closes
      // the dialog.
      open->reject();
    });
    ui.ShowMessage(u"ファイルを指定してください。", u"注意", MessageIcon::kQuestion,
                   MessageButtons::kOk);
  });
  // Blocks until the inner handler has rejected the dialog, so the owner is known by the next
  // line.
  dialog.exec();
  QCOMPARE(owner, &dialog);
}

// Qt keeps override cursors on a stack. Setting busy twice and clearing it once must leave no
// cursor behind, so SetBusy works as a switch and not as a counter.
void QtUserInterfaceTest::busyPointerIsOnOrOff() {
  QtUserInterface ui;
  ui.SetBusy(true);
  ui.SetBusy(true);
  // overrideCursor returns null when none is set, so this check also guards the dereference on the
  // next line.
  QVERIFY(QApplication::overrideCursor());
  QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  ui.SetBusy(false);
  QVERIFY(!QApplication::overrideCursor());
  // Clearing when already clear must change nothing.
  ui.SetBusy(false);
  QVERIFY(!QApplication::overrideCursor());
}

void QtUserInterfaceTest::warningSoundNeverHoldsTheProgram_data() {
  QTest::addColumn<QString>("file");  // in a fresh directory unless absolute
  // An empty name makes the test skip SetWarningSoundFile, which covers an interface that was
  // never given a file.
  QTest::newRow("no sound file set") << QString();
  // The test never creates this file in its directory; garbage.wav in the next row it does.
  QTest::newRow("missing") << "Pin2.wav";
  QTest::newRow("not a wave file") << "garbage.wav";
  // Plays to its end where there is an output; returns at once where there
  // is none (as on the build machines).
  QTest::newRow("the program's sound")
      << QString::fromStdString(WarningSoundPath(ZVK_PROGRAM_DIR).string());
}

void QtUserInterfaceTest::warningSoundNeverHoldsTheProgram() {
  QFETCH(QString, file);
  test::TempDir dir;
  // The temporary stream is closed at the end of the statement, so the bytes are on disk before
  // the sound is played.
  std::ofstream(dir / "garbage.wav") << "RIFF....WAVEjunk";
  QtUserInterface ui;
  if (!file.isEmpty()) {
    // A leading slash marks the absolute path of the program's own sound; other names are taken as
    // lying in the temporary directory.
    ui.SetWarningSoundFile(file.startsWith('/') ? std::filesystem::path(file.toStdString())
                                                : dir / file.toStdString());
  }
  QElapsedTimer clock;
  clock.start();
  ui.PlayWarningSound();
  // Far above the sound's length: this catches a wait that never ends, not speed.
  QVERIFY2(clock.elapsed() < 8000, qPrintable(QString::number(clock.elapsed())));
  // A sound that cannot be played is passed over in silence: no box is open and no message was
  // recorded, whatever the row.
  QVERIFY(!QApplication::activeModalWidget());
  QVERIFY(ui.shown_messages().empty());
}

QTEST_MAIN(QtUserInterfaceTest)
#include "QtUserInterfaceTest.moc"
