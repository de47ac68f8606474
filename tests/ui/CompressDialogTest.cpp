// SPDX-License-Identifier: GPL-3.0-or-later
// LZHform: its controls and what they start with, the file list, "参照",
// O K with and without a selection, deletion after packing, the bar moving
// while the logs are packed, a failed packing and why, Enter and Escape.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>
#include <QtTest>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <thread>

#include "app/archive/CompressDialog.h"
#include "app/common/DirectoryTree.h"
#include "app/settings/FontSetup.h"
#include "archive/ArchiveTexts.h"
#include "archive/ArchiveWriter.h"
#include "archive/Extract.h"
#include "common/CommonTexts.h"
#include "common/SettingKeys.h"
#include "common/Text.h"
#include "program/AppState.h"
#include "program/ArchivingTexts.h"
#include "scan/SearchedLogs.h"
#include "support/ArchiveFiles.h"
#include "support/FileBytes.h"
#include "support/QtChecks.h"
#include "support/RecordingUserInterface.h"
#include "support/TempDir.h"

using namespace zvk;

namespace {
// Calls `seen` at each event of one type that reaches `watched`.
class EventCounter : public QObject {
 public:
  // Qt drops the filter when this object is destroyed, so the counter may go before or after
  // `watched`, which it does not own. What `seen` captures by reference must outlive the counter.
  EventCounter(QObject* watched, QEvent::Type type, std::function<void()> seen)
      : type_(type), seen_(std::move(seen)) {
    watched->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    // The call comes before the widget handles the event, and false lets the event go on to it: a
    // counted paint is still painted.
    if (event->type() == type_) seen_();
    return false;
  }

 private:
  QEvent::Type type_;
  std::function<void()> seen_;
};

// A log written long ago: today's logs would not count as unscanned.
void WriteOldLog(const std::filesystem::path& path, const std::string& bytes = "log\r\n") {
  // The write comes first because writing sets the file's time to now; the date is then put back
  // 400 days.
  test::PutFile(path, bytes);
  std::filesystem::last_write_time(
      path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 400));
}
}  // namespace

// Drives a real CompressDialog over real files and checks its controls, the archive on disk, the
// stored settings and the messages a recording user interface collects. Before each test init()
// builds a fresh directory with three logs and a text file, and an AppState whose lists already
// hold the logs; cleanup() takes both down. The tests find controls by object name and press O K
// with click(), which returns only after the packing has ended, so results are checked on the next
// line without waiting.
class CompressDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once, before the first test, so the fonts are set up before any dialog is built.
  void initTestCase() { SetUpJapaneseFonts(); }
  void init();
  void cleanup();

  void captionsAndStoredSettings();
  void emptySearchPathStartsAtHome();
  void patternBoxFiltersTheFileList();
  void okWithoutASelectionSavesTheSettingsOnly();
  void packsTheSelectionAndDeletesIt();
  void packsALogOfAShiftJisNameShownDecoded();
  void packingMovesTheBarAndTakesNoInput();
  void failedPackingKeepsTheDialogAndTheLogsAndSaysWhy();
  void browseCutsTheNameAndCancelKeepsTheBox();
  void okPacksTheSelectionWhenTheLastClickDeselected();
  void enterIsOkAndEscapeIsCanncel();

 private:
  QString Logs() const { return QString::fromStdString(logs_.string()); }
  static QStringList Texts(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
  }
  // Selects `names` as Ctrl+clicks would; the first becomes the current entry.
  static void Select(CompressDialog& dialog, const QStringList& names) {
    // Each name must be in the list as shown, since first() needs a match. NoUpdate makes the
    // entry current without touching the selection, so setSelected() alone decides what is
    // selected.
    auto* files = test::Child<QListWidget>(&dialog, compress_control::kFileList);
    files->clearSelection();
    for (const QString& name : names) {
      QListWidgetItem* item = files->findItems(name, Qt::MatchExactly).first();
      if (name == names.first()) files->setCurrentItem(item, QItemSelectionModel::NoUpdate);
      item->setSelected(true);
    }
  }
  template <typename T>
  static T* Get(CompressDialog& dialog, const char* name) {
    // The template argument is the control's widget class, `name` its object name from
    // compress_control or directory_tree_control.
    return test::Child<T>(&dialog, name);
  }

  // Made anew for each test. `state_` is built on paths inside this directory, so cleanup() lets
  // the state go first.
  std::unique_ptr<test::TempDir> dir_;
  std::filesystem::path logs_;
  std::unique_ptr<AppState> state_;
  test::RecordingUserInterface ui_;
};

void CompressDialogTest::init() {
  dir_ = std::make_unique<test::TempDir>();
  // The dot in the directory's name is deliberate test data: splitting the search path into
  // directory and pattern must not stop at it.
  logs_ = dir_->path() / "logs.1998";
  std::filesystem::create_directories(logs_);
  std::filesystem::create_directories(dir_->path() / "prog");
  // The lower-case ".log" must be found by the pattern "*.LOG" too, so the expected lists below
  // hold all three logs. memo.txt is the one file that pattern leaves out.
  WriteOldLog(logs_ / "0521.log", test::LogText(20000, 1));
  WriteOldLog(logs_ / "0522.LOG", test::LogText(5000, 2));
  WriteOldLog(logs_ / "0523 x.LOG", test::LogText(300, 3));
  WriteOldLog(logs_ / "memo.txt");
  state_ = std::make_unique<AppState>(dir_->path() / "PELUMIRA.INI", dir_->path() / "prog");
  state_->search_path = FromPath(logs_) + u"/*.LOG";
  // The lists are filled first, because the recount works on what they hold.
  ListLogFiles(state_->search_path, state_->log_lists, ui_);
  RecountUnscannedLogs(state_->log_lists, ui_);
  // Both calls above were handed `ui_`. It is emptied here so that a test's message count starts
  // at zero.
  ui_ = {};
}

void CompressDialogTest::cleanup() {
  state_.reset();
  dir_.reset();
}

void CompressDialogTest::captionsAndStoredSettings() {
  // Stored before the dialog is built, because the controls are checked as they stand right after
  // construction. "ON,12" must come out as the first radio button checked and 12 in the threshold
  // box.
  QVERIFY(state_->settings.Write(setting::kLzhDispSet, u"ON,12").ok());
  QVERIFY(state_->settings.Write(setting::kLzhAfterLzh, u"ON").ok());
  CompressDialog dialog(*state_, ui_);
  QCOMPARE(dialog.objectName(), compress_control::kDialog);
  QCOMPARE(dialog.windowTitle(), "ファイルの圧縮");
  QVERIFY(dialog.isModal());
  QCOMPARE(Get<QLabel>(dialog, compress_control::kArchiveNameLabel)->text(), "圧縮先のファイル名");
  QCOMPARE(Get<QLabel>(dialog, compress_control::kReminderBefore)->text(), "ログが");
  QCOMPARE(Get<QLabel>(dialog, compress_control::kReminderAfter)->text(),
           "個以上の時、メッセージの表示");
  QCOMPARE(Get<QRadioButton>(dialog, compress_control::kReminderOff)->text(),
           "メッセージを表示しない");
  QCOMPARE(Get<QCheckBox>(dialog, compress_control::kDeleteAfter)->text(),
           "圧縮後に元ファイルを消去する");
  QCOMPARE(Get<QPushButton>(dialog, compress_control::kBrowseButton)->text(), "参照");
  QCOMPARE(Get<QPushButton>(dialog, compress_control::kOkButton)->text(), "O K");
  QCOMPARE(Get<QPushButton>(dialog, compress_control::kCancelButton)->text(), "Canncel");
  // The dialog is never shown in this test, so isVisible() would be false for every control.
  // isHidden() tells the controls hidden on their own from those merely waiting for their window.
  QVERIFY(Get<QLabel>(dialog, compress_control::kRecountLabel)->isHidden());
  QVERIFY(Get<QProgressBar>(dialog, compress_control::kProgressBar)->isHidden());

  QVERIFY(Get<QRadioButton>(dialog, compress_control::kReminderOn)->isChecked());
  QCOMPARE(Get<QLineEdit>(dialog, compress_control::kThresholdBox)->text(), "12");
  QVERIFY(Get<QCheckBox>(dialog, compress_control::kDeleteAfter)->isChecked());
  // A dot in the directory's name is no pattern's.
  QCOMPARE(dialog.CurrentDirectory(), Logs());
  QCOMPARE(Get<QTreeView>(dialog, directory_tree_control::kTree)->currentIndex().data().toString(),
           "logs.1998");
  QCOMPARE(Get<QLineEdit>(dialog, compress_control::kPatternBox)->text(), "*.LOG");
  QCOMPARE(Texts(Get<QListWidget>(dialog, compress_control::kFileList)),
           (QStringList{"0521.log", "0522.LOG", "0523 x.LOG"}));
  QCOMPARE(Get<QListWidget>(dialog, compress_control::kFileList)->selectionMode(),
           QAbstractItemView::ExtendedSelection);

  // Option2 empties the threshold.
  Get<QRadioButton>(dialog, compress_control::kReminderOff)->click();
  QCOMPARE(Get<QLineEdit>(dialog, compress_control::kThresholdBox)->text(), "");
}

void CompressDialogTest::emptySearchPathStartsAtHome() {
  // HOME belongs to the whole process, so the old value is kept and put back for the tests that
  // follow.
  const QByteArray old_home = qgetenv("HOME");
  const std::filesystem::path home = dir_->path() / "home";
  std::filesystem::create_directories(home);
  WriteOldLog(home / "A.LOG");
  qputenv("HOME", QByteArray::fromStdString(home.string()));
  // init() has filled in a search path; without one the dialog must fall back to HOME and "*.LOG".
  state_->search_path.clear();
  {
    // The inner block ends the dialog's life before HOME is put back.
    CompressDialog dialog(*state_, ui_);
    QCOMPARE(dialog.CurrentDirectory(), QString::fromStdString(home.string()));
    QCOMPARE(Get<QLineEdit>(dialog, compress_control::kPatternBox)->text(), "*.LOG");
    QCOMPARE(Texts(Get<QListWidget>(dialog, compress_control::kFileList)), QStringList{"A.LOG"});
    QVERIFY(
        Get<QRadioButton>(dialog, compress_control::kReminderOff)->isChecked());  // nothing stored
    QVERIFY(!Get<QCheckBox>(dialog, compress_control::kDeleteAfter)->isChecked());
  }
  qputenv("HOME", old_home);
}

void CompressDialogTest::patternBoxFiltersTheFileList() {
  CompressDialog dialog(*state_, ui_);
  // Setting the text is enough to filter again, with no Enter and no button. The second pattern,
  // "0522*", shows that the extension is not required in it.
  Get<QLineEdit>(dialog, compress_control::kPatternBox)->setText("*.txt");
  QCOMPARE(Texts(Get<QListWidget>(dialog, compress_control::kFileList)), QStringList{"memo.txt"});
  Get<QLineEdit>(dialog, compress_control::kPatternBox)->setText("0522*");
  QCOMPARE(Texts(Get<QListWidget>(dialog, compress_control::kFileList)), QStringList{"0522.LOG"});
}

void CompressDialogTest::okWithoutASelectionSavesTheSettingsOnly() {
  CompressDialog dialog(*state_, ui_);
  dialog.show();
  Get<QRadioButton>(dialog, compress_control::kReminderOn)->click();
  Get<QLineEdit>(dialog, compress_control::kThresholdBox)->setText("");
  Get<QLineEdit>(dialog, compress_control::kArchiveNameBox)->setText("ARC");
  Get<QPushButton>(dialog, compress_control::kOkButton)->click();
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QVERIFY(!dialog.isVisible());
  // The typed "ARC" is cleared although nothing was selected and no archive came of it.
  QCOMPARE(Get<QLineEdit>(dialog, compress_control::kArchiveNameBox)->text(), "");
  // The reminder is on and its threshold box empty, so 30 is stored as the number. In
  // captionsAndStoredSettings a stored "ON,12" is read back the same way.
  QCOMPARE(state_->settings.Read(setting::kLzhDispSet), u"ON,30");
  QCOMPARE(state_->settings.Read(setting::kLzhAfterLzh), u"OFF");
  QVERIFY(!std::filesystem::exists(logs_ / "ARC.LZH"));
}

// A log named in Shift-JIS bytes is listed decoded, packed under its name
// and deleted after the read-back; one whose name has no Shift-JIS form is
// listed escaped, stays out and is named at the end.
void CompressDialogTest::packsALogOfAShiftJisNameShownDecoded() {
  // Two of the second bytes, 0x4D and 0x50, are also ASCII letters, so the name comes out right
  // only if the bytes are decoded in pairs. The last hex escape ends at the dot, which is no hex
  // digit.
  const std::string sjis = "\x92\xca\x90\x4d\x82\x50.LOG";  // 通信１.LOG in CP932
  WriteOldLog(logs_ / sjis, test::LogText(700, 4));
  WriteOldLog(logs_ / "\xff\xfe.LOG", test::LogText(700, 5));
  test::RecordingUserInterface ui;
  CompressDialog dialog(*state_, ui);
  dialog.show();
  // The escaped name is compared as text: each byte is shown as a backslash, "x" and two hex
  // digits. The same text selects the entry below.
  QCOMPARE(Texts(Get<QListWidget>(dialog, compress_control::kFileList)),
           (QStringList{"0521.log", "0522.LOG", "0523 x.LOG", "\\xFF\\xFE.LOG", "通信１.LOG"}));
  Select(dialog, {"通信１.LOG", "\\xFF\\xFE.LOG"});
  Get<QCheckBox>(dialog, compress_control::kDeleteAfter)->setChecked(true);
  Get<QLineEdit>(dialog, compress_control::kArchiveNameBox)->setText("ARC");
  Get<QPushButton>(dialog, compress_control::kOkButton)->click();
  QCOMPARE(ui.messages.size(), std::size_t{1});
  // Two logs were selected but both counts are 1. The log left out appears under its own line,
  // spelled as in the list.
  QCOMPARE(ui.messages[0].text,
           msg::LogsPacked(1, FromPath(logs_ / "ARC.LZH")) + u"\n" + msg::LogsDeleted(1) + u"\n" +
               std::u16string(msg::kLogsNotPackedForName) + u"\n\\xFF\\xFE.LOG");
  QVERIFY(!std::filesystem::exists(logs_ / sjis));
  // Deletion covers only what went into the archive, so the log that stayed out is kept although
  // the box is checked.
  QVERIFY(std::filesystem::exists(logs_ / "\xff\xfe.LOG"));
  const lzh::ListResult listed = lzh::ListArchive(logs_ / "ARC.LZH");
  QCOMPARE(listed.members.size(), std::size_t{1});
  QCOMPARE(listed.members[0].path, u"通信１.LOG");
}

void CompressDialogTest::packsTheSelectionAndDeletesIt() {
  // Read before O K, since the packing deletes both files; the unpacked copies are compared with
  // these bytes at the end.
  const std::string first = test::Slurp(logs_ / "0521.log");
  const std::string blank = test::Slurp(logs_ / "0523 x.LOG");
  // The closing message comes while the dialog is still up.
  class WatchingUserInterface : public test::RecordingUserInterface {
   public:
    std::function<void()> on_message;
    MessageAnswer ShowMessage(std::u16string_view text, std::u16string_view title, MessageIcon icon,
                              MessageButtons buttons) override {
      // The hook runs before the message is recorded, at the moment a user would see it. A check
      // after click() would come too late, as the dialog is closed by then.
      if (on_message) on_message();
      return RecordingUserInterface::ShowMessage(text, title, icon, buttons);
    }
  } ui;
  CompressDialog dialog(*state_, ui);
  bool shown_over_the_dialog = false;
  // Set only now because it looks at `dialog`. `ui` is declared before the dialog and so outlives
  // it.
  ui.on_message = [&] { shown_over_the_dialog = dialog.isVisible(); };
  dialog.show();
  Select(dialog, {"0521.log", "0523 x.LOG"});
  Get<QCheckBox>(dialog, compress_control::kDeleteAfter)->setChecked(true);
  // An extension typed by the user is replaced, not added to: "ARC.BAK" becomes ARC.LZH.
  Get<QLineEdit>(dialog, compress_control::kArchiveNameBox)->setText("ARC.BAK");
  Get<QPushButton>(dialog, compress_control::kOkButton)->click();
  QCOMPARE(ui.messages.size(), std::size_t{1});
  QCOMPARE(ui.messages[0].text,
           msg::LogsPacked(2, FromPath(logs_ / "ARC.LZH")) + u"\n" + msg::LogsDeleted(2));
  QCOMPARE(ui.messages[0].title, msg::kTitleMessage);
  QVERIFY(shown_over_the_dialog);
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  // isHidden() stays false for a label that was shown and whose window then closed, so this still
  // tells after the dialog is gone that the label was brought up.
  QVERIFY(
      !Get<QLabel>(dialog, compress_control::kRecountLabel)->isHidden());  // shown for the recount

  QVERIFY(!std::filesystem::exists(logs_ / "0521.log"));
  QVERIFY(!std::filesystem::exists(logs_ / "0523 x.LOG"));
  QVERIFY(std::filesystem::exists(logs_ / "0522.LOG"));
  const std::filesystem::path out = dir_->path() / "out";
  QVERIFY(lzh::ExtractArchive(logs_ / "ARC.LZH", out).ok());
  QVERIFY(test::Slurp(out / "0521.log") == first);
  QVERIFY(test::Slurp(out / "0523 x.LOG") == blank);
  // Three logs were listed and two deleted, which leaves 0522.LOG. Its old date makes it count as
  // unscanned, so both numbers are 1.
  QCOMPARE(state_->log_lists.shown.logs, 1);
  QCOMPARE(state_->log_lists.shown.unscanned, 1);
  QCOMPARE(state_->settings.Read(setting::kLzhAfterLzh), u"ON");
}

// Each percent the packing reaches waits (on the packing's thread) until
// the bar shows it, so the bar's values are those of a packing still on
// its way. Meanwhile the window paints, the pointer is busy, and neither
// the close box nor Escape nor Enter nor O K does anything. A log whose name holds a
// double quote packs like the others.
void CompressDialogTest::packingMovesTheBarAndTakesNoInput() {
  const QStringList names = {"big \"1\".LOG", "big2.LOG", "big3.LOG", "big4.LOG"};
  std::map<QString, std::string> bytes;
  for (int i = 0; i < names.size(); ++i) {
    // Each log gets its own seed, so a mix-up between members would show when the unpacked bytes
    // are compared.
    bytes[names[i]] = test::LogText(300000, 20 + i);
    WriteOldLog(logs_ / names[i].toStdString(), bytes[names[i]]);
  }
  CompressDialog dialog(*state_, ui_);
  dialog.show();
  // A window that is not yet exposed gets no paint events, and the paint count below would stay at
  // zero.
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  auto* bar = Get<QProgressBar>(dialog, compress_control::kProgressBar);
  auto* ok = Get<QPushButton>(dialog, compress_control::kOkButton);

  // Written by the bar's slot and read on the packing's thread, hence atomic. It starts below
  // every percent, so even a report of 0 waits for the bar.
  std::atomic<int> shown = -1;
  std::vector<int> values;  // up to the packing's end, before the recount
  bool tried_closing = false;
  bool stayed_open = false;
  bool ok_enabled = true;
  bool busy_meanwhile = false;
  connect(bar, &QProgressBar::valueChanged, &dialog, [&](int value) {
    // Once 100 has been recorded the rest belongs to the recount and is ignored, so `values` ends
    // at 100.
    if (!values.empty() && values.back() == 100) return;
    values.push_back(value);
    // This releases the packing, but only as far as its next percent: that one needs the bar to
    // change again, which cannot happen until this slot returns. The closing attempts below
    // therefore meet a packing still under way.
    shown = value;
    if (value > 0 && value < 100 && !tried_closing) {
      // Set before the attempts, so that a value arriving during them does not start them again.
      tried_closing = true;
      // Sampled before the attempts, as the buttons and the pointer are back to normal once
      // packing ends.
      ok_enabled = ok->isEnabled();
      busy_meanwhile = ui_.busy;
      dialog.close();
      QTest::keyClick(&dialog, Qt::Key_Escape);
      QTest::keyClick(&dialog, Qt::Key_Return);
      ok->click();
      stayed_open = dialog.isVisible();
    }
  });
  int paints_while_packing = 0;
  EventCounter paints(bar, QEvent::Paint, [&] {
    // Only paints that fall while the last recorded value lies between 1 and 99 count; those from
    // opening the window or from the recount do not.
    if (!values.empty() && values.back() > 0 && values.back() < 100) ++paints_while_packing;
  });
  std::atomic<bool> bar_stood_still = false;  // then no more waiting
  PackingCallbacks seams;
  seams.progress = [&](int percent) {
    // Each percent has two seconds to appear. If the bar shows 37 and 40 is reported, the thread
    // sleeps a millisecond at a time until the slot stores 40 or more. After one timeout no later
    // percent waits, so a frozen bar costs two seconds in all and the test fails below.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (shown < percent && !bar_stood_still) {
      if (std::chrono::steady_clock::now() > deadline) bar_stood_still = true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  };
  // Must be in place before O K, which starts the packing.
  dialog.SetPackingSeams(seams);

  Select(dialog, names);
  Get<QCheckBox>(dialog, compress_control::kDeleteAfter)->setChecked(true);
  Get<QLineEdit>(dialog, compress_control::kArchiveNameBox)->setText("ARC");
  ok->click();

  QCOMPARE(ui_.messages.size(), std::size_t{1});
  // Only the start is compared, because the line about the deleted logs follows.
  QVERIFY(ui_.messages[0].text.starts_with(msg::LogsPacked(4, FromPath(logs_ / "ARC.LZH"))));
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QVERIFY(!bar_stood_still);
  QVERIFY(tried_closing);
  QVERIFY(stayed_open);
  QVERIFY(!ok_enabled);
  QVERIFY(busy_meanwhile);
  QVERIFY(!ui_.busy);
  const auto moving = std::count_if(values.begin(), values.end(),
                                    [](int value) { return value > 0 && value < 100; });
  QVERIFY2(moving >= 3, qPrintable(QString::number(moving)));
  // greater_equal finds the first neighbours that do not rise: 10, 10 or 30, 20 would both be
  // caught. Reaching the end means every value is larger than the one before.
  QVERIFY(std::adjacent_find(values.begin(), values.end(), std::greater_equal<int>()) ==
          values.end());
  QCOMPARE(values.back(), 100);
  QVERIFY(paints_while_packing > 0);

  for (const QString& name : names) QVERIFY(!std::filesystem::exists(logs_ / name.toStdString()));
  const std::filesystem::path out = dir_->path() / "out";
  QVERIFY(lzh::ExtractArchive(logs_ / "ARC.LZH", out).ok());
  for (const QString& name : names) {
    QVERIFY2(test::Slurp(out / name.toStdString()) == bytes[name], qPrintable(name));
  }
}

// The failure's message first, why below it; the dialog stays open as it
// was, nothing is deleted and nothing saved.
void CompressDialogTest::failedPackingKeepsTheDialogAndTheLogsAndSaysWhy() {
  const std::filesystem::path archive = logs_ / "ARC.LZH";
  const std::u16string named = u"「" + FromPath(archive) + u"」";
  // Filled in when the second case's `make` runs, later than the table is built. That case leaves
  // its `reason` empty, and the loop puts the text together afterwards.
  std::uint64_t damaged_at = 0;
  struct Case {
    const char* what;
    std::function<void()> make;
    std::u16string reason;
  };
  const Case cases[] = {
      {"not an archive", [&] { test::PutFile(archive, "this is no archive"); },
       named + std::u16string(msg::kArchiveNotLzh)},
      {"damaged after its first member",
       [&] {
         test::PutFile(logs_ / "X.LOG", "x\r\n");
         // Two members are needed: the first stays whole so that the reader gets past it, and the
         // second is the one damaged.
         QVERIFY(lzh::AddToArchive(archive, {logs_ / "X.LOG", logs_ / "0521.log"}).ok());
         std::string bytes = test::Slurp(archive);
         lzh::ArchiveReader reader(archive);
         lzh::MemberInfo first;
         QVERIFY(reader.Next(&first));
         // After Next() the span ends just behind the first member, which is where the second
         // one's header begins. If the first member ended at offset 60, byte 60 would be
         // overwritten and 60 expected in the message.
         bytes[reader.span().end] = '\0';  // the second member's header
         test::PutFile(archive, bytes);
         damaged_at = reader.span().end;
       },
       {}},
  };
  for (const Case& c : cases) {
    // Clears away the file of the case before; otherwise the second case would add its members to
    // the text that is no archive. Nothing happens when there is no such file.
    std::filesystem::remove_all(archive);
    c.make();
    ui_ = {};
    CompressDialog dialog(*state_, ui_);
    dialog.show();
    Select(dialog, {"0522.LOG"});
    Get<QCheckBox>(dialog, compress_control::kDeleteAfter)->setChecked(true);
    Get<QLineEdit>(dialog, compress_control::kArchiveNameBox)->setText("ARC");
    Get<QPushButton>(dialog, compress_control::kOkButton)->click();
    QVERIFY2(ui_.messages.size() == 1, c.what);
    const std::u16string reason =
        c.reason.empty() ? named + msg::ArchiveDamagedAt(damaged_at) : c.reason;
    QCOMPARE(ui_.messages[0].text, std::u16string(msg::kArchiverFailed) + u"\n" + reason);
    QCOMPARE(ui_.messages[0].title, msg::kTitleError);
    // click() has returned, so the packing is over: the bar is hidden again and O K can be pressed
    // for another try.
    QVERIFY(dialog.isVisible());
    QVERIFY(Get<QProgressBar>(dialog, compress_control::kProgressBar)->isHidden());
    QVERIFY(Get<QPushButton>(dialog, compress_control::kOkButton)->isEnabled());
    QVERIFY(std::filesystem::exists(logs_ / "0522.LOG"));
    // Nothing was ever written to this setting, so it still reads empty. A successful O K would
    // have stored a value.
    QCOMPARE(state_->settings.Read(setting::kLzhDispSet), u"");
  }
}

// A choice is cut and takes ".LZH"; a cancel leaves the box as it was,
// empty or typed.
void CompressDialogTest::browseCutsTheNameAndCancelKeepsTheBox() {
  // One answer for each click on the button, used from the front: a cancel over typed text, a
  // choice, and a cancel over an empty box. A further click would need a further answer.
  std::vector<std::optional<QString>> answers = {std::nullopt, QString("/keep/ARC.BAK"),
                                                 std::nullopt};
  std::vector<OpenFileRequest> requests;
  // The function passed here answers in place of a file chooser, so no window waits for a user.
  CompressDialog dialog(*state_, ui_, nullptr,
                        [&](QWidget*, const OpenFileRequest& request) -> std::optional<QString> {
                          requests.push_back(request);
                          // Copied out before the erase, which would leave a reference pointing at
                          // the next answer.
                          const auto answer = answers.front();
                          answers.erase(answers.begin());
                          return answer;
                        });
  auto* browse = Get<QPushButton>(dialog, compress_control::kBrowseButton);
  auto* name = Get<QLineEdit>(dialog, compress_control::kArchiveNameBox);
  name->setText("typed");
  browse->click();
  QCOMPARE(name->text(), "typed");
  QCOMPARE(requests[0].title, "保存場所");
  // The chooser starts in the directory shown in the dialog; the typed name is not part of it.
  QCOMPARE(requests[0].start, Logs() + "/");
  browse->click();
  QCOMPARE(name->text(), "/keep/ARC.LZH");
  name->setText("");
  browse->click();
  QCOMPARE(name->text(), "");
  QCOMPARE(requests.size(), std::size_t{3});
}

// Click, Ctrl+click, Ctrl+click, and a Ctrl+click that takes the entry
// clicked last out of the selection again: O K packs the two still
// selected.
void CompressDialogTest::okPacksTheSelectionWhenTheLastClickDeselected() {
  CompressDialog dialog(*state_, ui_);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  auto* files = Get<QListWidget>(dialog, compress_control::kFileList);
  const auto click = [&](const char* name, Qt::KeyboardModifiers modifiers) {
    // The rectangle is in the viewport's coordinates, and the viewport is what receives a list's
    // mouse events, so the click goes there and not to the list.
    QListWidgetItem* item = files->findItems(name, Qt::MatchExactly).first();
    QTest::mouseClick(files->viewport(), Qt::LeftButton, modifiers,
                      files->visualItemRect(item).center());
  };
  click("0521.log", {});
  click("0522.LOG", Qt::ControlModifier);
  click("0523 x.LOG", Qt::ControlModifier);
  click("0523 x.LOG", Qt::ControlModifier);
  // The last click leaves 0523 x.LOG current but not selected. The packing must go by the
  // selection, or this log would end up in the archive.
  QCOMPARE(files->currentItem()->text(), "0523 x.LOG");
  QVERIFY(!files->currentItem()->isSelected());
  Get<QPushButton>(dialog, compress_control::kOkButton)->click();
  QCOMPARE(dialog.result(), int(QDialog::Accepted));

  // The name box was empty: the archive is named after the first log packed.
  const lzh::ListResult listed = lzh::ListArchive(logs_ / "0521.LZH");
  QVERIFY(listed.ok());
  std::vector<std::u16string> members;
  for (const lzh::MemberInfo& member : listed.members) members.push_back(member.path);
  // Order counts as well: the members stand as they do in the list.
  QCOMPARE(members, (std::vector<std::u16string>{u"0521.log", u"0522.LOG"}));
}

// Enter is O K (no log selected: the settings are saved and the dialog
// closes), also after a click on a radio button or the check box; in the
// threshold box it is swallowed, on Canncel it is Canncel. Escape is
// Canncel wherever the focus is.
void CompressDialogTest::enterIsOkAndEscapeIsCanncel() {
  enum class Then { kAccepted, kRejected, kOpen };
  struct Case {
    const char* control;
    bool click;  // else the focus is put there
    Qt::Key key;
    Then then;
  };
  using namespace compress_control;
  // Each row gets a dialog of its own: the control is clicked or focused, the key is pressed, and
  // the outcome compared.
  const Case cases[] = {
      {kArchiveNameBox, false, Qt::Key_Return, Then::kAccepted},
      {kReminderOn, true, Qt::Key_Return, Then::kAccepted},
      {kReminderOff, true, Qt::Key_Enter, Then::kAccepted},
      {kDeleteAfter, true, Qt::Key_Return, Then::kAccepted},
      {kFileList, false, Qt::Key_Return, Then::kAccepted},
      {directory_tree_control::kTree, false, Qt::Key_Return, Then::kAccepted},
      {kThresholdBox, false, Qt::Key_Return, Then::kOpen},
      {kCancelButton, false, Qt::Key_Return, Then::kRejected},
      {kReminderOn, true, Qt::Key_Escape, Then::kRejected},
      {kDeleteAfter, true, Qt::Key_Escape, Then::kRejected},
      {kArchiveNameBox, false, Qt::Key_Escape, Then::kRejected},
  };
  for (const Case& c : cases) {
    const QByteArray what = QByteArray(c.control) + " " + QKeySequence(c.key).toString().toUtf8();
    // An accepted row stores a value, so it is wiped before each row; otherwise the check at the
    // end of the loop would see the one left by an earlier row.
    QVERIFY(state_->settings.Write(setting::kLzhDispSet, u"").ok());
    CompressDialog dialog(*state_, ui_);
    dialog.show();
    dialog.activateWindow();
    // Focus is given only within the active window, so without this wait the focus check below
    // could fail.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* control = dialog.findChild<QWidget*>(c.control);
    if (c.click) {
      QTest::mouseClick(control, Qt::LeftButton);
    } else {
      control->setFocus();
    }
    // Makes sure the click or setFocus() really moved the focus, so that the key is tested from
    // the control the row names.
    QVERIFY2(QApplication::focusWidget() == control, what);
    QTest::keyClick(control, c.key);
    QVERIFY2(dialog.isVisible() == (c.then == Then::kOpen), what);
    if (c.then != Then::kOpen) {
      QVERIFY2(
          dialog.result() == (c.then == Then::kAccepted ? QDialog::Accepted : QDialog::Rejected),
          what);
    }
    // Both sides must agree: the setting is still empty exactly when the row was not accepted. For
    // the threshold box, Enter leaves it empty and the dialog open.
    QVERIFY2(state_->settings.Read(setting::kLzhDispSet).empty() == (c.then != Then::kAccepted),
             what);
  }
  // No row selects a log, so none may bring up a message, whether accepted or not.
  QVERIFY(ui_.messages.empty());
}

// Widgets need the full QApplication this macro creates.
QTEST_MAIN(CompressDialogTest)
#include "CompressDialogTest.moc"
