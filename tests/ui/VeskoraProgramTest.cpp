// SPDX-License-Identifier: GPL-3.0-or-later
// VESKORA in-process, offscreen (where no notification area exists): the
// start-up check, the icon's clicks and menu, the interval dialog writing
// the settings and the login start entry.
#include <unistd.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <chrono>
#include <cstdio>
#include <vector>

#include "common/SettingKeys.h"
#include "common/Settings.h"
#include "common/Text.h"
#include "monitor/LoginStart.h"
#include "monitor/ProgramStart.h"
#include "scan/SearchRun.h"
#include "support/FileBytes.h"
#include "support/QtChecks.h"
#include "support/RecordingUserInterface.h"
#include "support/TempDir.h"
#include "veskora/VeskoraProgram.h"

using namespace zvk;
using namespace std::chrono;

namespace {

// Drives a VeskoraProgram by emitting tray icon signals, triggering menu actions and typing into
// its dialog, with no click on a real icon. Each test builds its own fixture over a temporary
// directory, so nothing set in one test reaches the next. Effects are read back from outside the
// program: the settings file, the login start entry, the paths the fake starter recorded, and the
// text caught from stderr.
class FakeStarter : public ProgramStarter {
 public:
  std::vector<std::filesystem::path> started;
  int Start(const std::filesystem::path& program) override {
    started.push_back(program);
    return 0;
  }
};

// What a block of code writes to stderr.
class StderrCapture {
 public:
  // Duplicates descriptor 2 before redirecting it, since Finish needs the copy to put stderr back.
  // The flush comes first so that text buffered earlier does not land in the file. Closing f is
  // harmless: after dup2, descriptor 2 holds the file open by itself.
  explicit StderrCapture(std::filesystem::path file) : file_(std::move(file)) {
    std::fflush(stderr);
    saved_ = ::dup(2);
    std::FILE* f = std::fopen(file_.c_str(), "w");
    ::dup2(::fileno(f), 2);
    std::fclose(f);
  }
  // Flushes while descriptor 2 still points at the file, so buffered text is counted, then
  // restores stderr and reads the file. Call it once per capture, because it closes saved_.
  std::string Finish() {
    std::fflush(stderr);
    ::dup2(saved_, 2);
    ::close(saved_);
    return test::Slurp(file_);
  }

 private:
  std::filesystem::path file_;
  int saved_;
};

// Members are built in the order declared: the paths need dir, and program needs the settings
// path, ui and starter. Destruction runs the other way, so the program goes before the objects it
// was given.
struct Veskora {
  test::TempDir dir;
  std::filesystem::path config = dir / "config";
  std::filesystem::path program_dir = dir / "prog";
  Settings settings{config / "PELUMIRA.INI"};
  test::RecordingUserInterface ui;
  FakeStarter starter;
  VeskoraProgram program{settings.Path(), program_dir, ui, starter};

  // The program was given only the path of the settings, so what it stores is seen here by way of
  // the file.
  std::string Stored(const SettingKey& key) { return ToUtf8(settings.Read(key)); }
};

// The date in the form the settings keep it; 0 gives today.
std::u16string DaysAgo(int n) { return LastTimeSearchText(system_clock::now() - days{n}); }

}  // namespace

class VeskoraProgramTest : public QObject {
  Q_OBJECT

 private slots:
  void withoutANotificationAreaTheCheckRunsAndTheProgramSaysSoOnce();
  void leftClickOpensTheMenuDoubleClickTheDialog();
  void menuEntries();
  void dialogOkWritesTheIntervalAndTheLoginEntry();
  void oneDialogAtATime();
};

void VeskoraProgramTest::withoutANotificationAreaTheCheckRunsAndTheProgramSaysSoOnce() {
  Veskora v;
  // An interval of 1 against a last search 3 days back makes a search due, so the check must store
  // "GO" and start ZOVEKA.
  v.settings.Write(setting::kNextSpace, u"1");
  v.settings.Write(setting::kLastTimeSearch, DaysAgo(3));
  StderrCapture err(v.dir / "stderr");
  // Kept in a local and tested after Finish: a failing QVERIFY returns from the method at once,
  // which would leave stderr redirected.
  const bool resident = v.program.Start(milliseconds(300));
  const std::string said = err.Finish();
  QVERIFY(!resident);
  QCOMPARE(v.Stored(setting::kSearch), "GO");
  QCOMPARE(v.starter.started.size(), std::size_t{1});
  QCOMPARE(v.starter.started[0], v.program_dir / "ZOVEKA");
  QCOMPARE(QString::fromUtf8(said).count("VESKORA: "), 1);
  QVERIFY(said.find("通知領域") != std::string::npos);
  QVERIFY(!v.program.tray().icon().isVisible());
}

void VeskoraProgramTest::leftClickOpensTheMenuDoubleClickTheDialog() {
  Veskora v;
  QSystemTrayIcon& icon = v.program.tray().icon();
  QCOMPARE(icon.toolTip(), "ﾎﾛｸﾓ");
  // The drawing, not an empty picture.
  const QImage picture = icon.icon().pixmap(22, 22).toImage();
  QVERIFY(!picture.isNull());
  QVERIFY(qAlpha(picture.pixel(11, 11)) == 255);
  // The right button: the same menu, as the context menu.
  QVERIFY(icon.contextMenu() == &v.program.tray().menu());

  // One click: the menu, once no second click came.
  emit icon.activated(QSystemTrayIcon::Trigger);
  // A first click may be half of a double click, so the menu must not be there yet; QTRY_VERIFY
  // then runs the event loop until it appears.
  QVERIFY(!v.program.tray().menu().isVisible());
  QTRY_VERIFY(v.program.tray().menu().isVisible());
  v.program.tray().menu().hide();

  // A double click arrives as a click and a double click: only the dialog.
  emit icon.activated(QSystemTrayIcon::Trigger);
  emit icon.activated(QSystemTrayIcon::DoubleClick);
  QVERIFY(v.program.intervalDialog() && v.program.intervalDialog()->isVisible());
  // Waits past the double-click interval: a menu still pending from the first click would have
  // opened by then.
  QTest::qWait(QApplication::doubleClickInterval() + 100);
  QVERIFY(!v.program.tray().menu().isVisible());
  v.program.intervalDialog()->close();

  // Qt or the notification area shows the context menu itself; the
  // activation it reports opens nothing more, nor does the middle button.
  emit icon.activated(QSystemTrayIcon::Context);
  emit icon.activated(QSystemTrayIcon::MiddleClick);
  QTest::qWait(QApplication::doubleClickInterval() + 100);
  QVERIFY(!v.program.tray().menu().isVisible());
}

void VeskoraProgramTest::menuEntries() {
  Veskora v;
  QMenu& menu = v.program.tray().menu();
  QCOMPARE(menu.objectName(), tray_control::kMenu);
  QCOMPARE(menu.title(), "ポップアップ");
  const QList<QAction*> actions = menu.actions();
  QCOMPARE(actions.size(), 4);
  QCOMPARE(actions[0]->objectName(), tray_control::kCallHistoryEntry);
  QCOMPARE(actions[0]->text(), "「履歴」の呼出し");
  QCOMPARE(actions[1]->objectName(), tray_control::kIntervalEntry);
  QCOMPARE(actions[1]->text(), "監視間隔の設定");
  QVERIFY(actions[2]->isSeparator());
  QCOMPARE(actions[3]->objectName(), tray_control::kExitEntry);
  QCOMPARE(actions[3]->text(), "終了");

  // Calling the history starts ZOVEKA and asks for no search.
  actions[0]->trigger();
  QCOMPARE(v.starter.started.size(), std::size_t{1});
  // The key was not written in this fixture, so an empty text shows that the entry left it alone.
  QCOMPARE(v.Stored(setting::kSearch), "");

  actions[1]->trigger();
  QVERIFY(v.program.intervalDialog() && v.program.intervalDialog()->isVisible());

  // Start was not called here, so the icon is shown by hand; otherwise the check after the exit
  // entry would pass without that entry hiding anything.
  v.program.tray().Show();
  actions[3]->trigger();
  QVERIFY(!v.program.tray().icon().isVisible());
  // The exit entry also closes the open dialog, but the pointer turns null only once events have
  // run, hence the polling.
  QTRY_VERIFY(v.program.intervalDialog() == nullptr);
}

void VeskoraProgramTest::dialogOkWritesTheIntervalAndTheLoginEntry() {
  Veskora v;
  // The entry's place follows from the settings path: config/PELUMIRA.INI gives
  // config/autostart/veskora.desktop, which keeps the test out of the user's own login entries.
  const auto entry = v.config / "autostart" / "veskora.desktop";
  QCOMPARE(v.program.LoginStartEntry(), entry);

  v.program.ShowIntervalDialog();
  IntervalDialog* dialog = v.program.intervalDialog();
  auto* box = test::Child<QLineEdit>(dialog, interval_control::kIntervalBox);
  QCOMPARE(box->text(), "");
  QTest::keyClicks(box, "4");
  test::Child<QCheckBox>(dialog, interval_control::kLoginStartCheck)->click();
  // Return in the box accepts the dialog, as the OK button does further down.
  QTest::keyClick(box, Qt::Key_Return);
  QCOMPARE(v.Stored(setting::kNextSpace), "4");
  // No search on record: the count starts today.
  QCOMPARE(v.Stored(setting::kLastTimeSearch), ToUtf8(DaysAgo(0)));
  QVERIFY(IsLoginStartOn(entry));
  // The closing newline is part of the match, so a longer program path or added arguments would
  // fail.
  QVERIFY(test::Slurp(entry).find("Exec=" + (v.program_dir / "VESKORA").string() + "\n") !=
          std::string::npos);
  QVERIFY(v.ui.messages.empty());
  // The first dialog must be gone before the next call, so that the second one is new and fills
  // itself from what was stored.
  QTRY_VERIFY(v.program.intervalDialog() == nullptr);

  // Opened again: the interval as set, the box ticked; switched off.
  v.program.ShowIntervalDialog();
  dialog = v.program.intervalDialog();
  QCOMPARE(test::Child<QLineEdit>(dialog, interval_control::kIntervalBox)->text(), "4");
  auto* login = test::Child<QCheckBox>(dialog, interval_control::kLoginStartCheck);
  QVERIFY(login->isChecked());
  login->click();
  test::Child<QPushButton>(dialog, interval_control::kOkButton)->click();
  QVERIFY(!std::filesystem::exists(entry));
  QCOMPARE(v.Stored(setting::kNextSpace), "4");
}

void VeskoraProgramTest::oneDialogAtATime() {
  Veskora v;
  v.program.ShowIntervalDialog();
  IntervalDialog* first = v.program.intervalDialog();
  v.program.ShowIntervalDialog();
  // A call while the dialog is open keeps the same object instead of building a second one.
  QCOMPARE(v.program.intervalDialog(), first);
  // Cancel writes nothing.
  test::Child<QPushButton>(first, interval_control::kCancelButton)->click();
  QTRY_VERIFY(v.program.intervalDialog() == nullptr);
  // Building Settings creates no file, so its absence proves that neither opening nor cancelling
  // wrote anything.
  QVERIFY(!std::filesystem::exists(v.settings.Path()));
}

QTEST_MAIN(VeskoraProgramTest)
#include "VeskoraProgramTest.moc"
