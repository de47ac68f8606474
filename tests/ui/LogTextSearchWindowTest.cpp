// SPDX-License-Identifier: GPL-3.0-or-later
// Form10, the string search across logs, driven through its real controls
// over a directory of logs: opening from the menu (which wants a search
// directory) and the toolbar, hits and the result line, opening a hit, the
// stop button, and a second start or a close while a search runs.
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <fstream>

#include "app/Features.h"
#include "app/common/FindTextDialog.h"
#include "app/logs/LogTextSearchWindow.h"
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/MainWindowControls.h"
#include "app/viewer/LogView.h"
#include "app/viewer/LogViewerWindow.h"
#include "archive/ArchiveWriter.h"
#include "program/AppState.h"
#include "qt/QtText.h"
#include "support/MainWindowTestCase.h"
#include "support/ModalDialog.h"
#include "support/QtChecks.h"
#include "support/RecordingUserInterface.h"
#include "viewer/ExternalViewerStart.h"
#include "viewer/ViewerLog.h"

using namespace zvk;

namespace {

// Records what the external viewer would be started with.
class RecordingLauncher : public ViewerLauncher {
 public:
  // The list stays with the test, because the launcher itself is handed over to the main window
  // and the test reads the list afterwards.
  explicit RecordingLauncher(std::vector<std::string>* started) : started_(started) {}
  int Start(const std::filesystem::path& program, const std::filesystem::path& log) override {
    started_->push_back(program.string() + " " + log.string());
    return 0;
  }

 private:
  std::vector<std::string>* started_;
};

}  // namespace

class LogTextSearchWindowTest : public test::MainWindowTestCase {
  Q_OBJECT

 private slots:
  void init();

  void menuWantsASearchDirectory();
  void toolbarOpensWithoutOne();
  void toolbarButtonsShowPicturesWithTheirTips();
  void listsTheLogsHoldingTheText();
  void opensTheSelectedHit();
  void aHitOpensInTheProgramsViewer();
  void listsAndOpensTheMembersOfArchives();
  void aNameNotUtf8IsShownDecodedAndOpensItsOwnLog();
  void asksForATextAndAHit();
  void stopEndsAfterTheLogBeingRead();
  void secondStartStopsAndStartsAgain();
  void closingDuringASearchStopsItFirst();
  void theSearchStringDialogStandsOverTheWindow();

 private:
  LogTextSearchWindow* Form() const { return window().features().text_search.window(); }
  template <typename T>
  T* FormChild(const char* name) const {
    return test::Child<T>(Form(), name);
  }
  QStringList Hits() const {
    QStringList lines;
    auto* list = FormChild<QListWidget>(text_search_control::kHitList);
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    return lines;
  }
  QString MainReadingPanel() const {
    return test::Child<QLabel>(Child<QWidget>(control::kSearchPanels), control::kTargetFilePanel)
        ->text();
  }
  void Start() const { FormChild<QAction>(text_search_control::kStartButton)->trigger(); }
  void OpenForm() {
    Click(Command::kSearchLogsForText);
    QVERIFY(Form());
  }
  void Write(const char* name, const std::string& bytes) {
    std::ofstream(logs_ / name, std::ios::binary) << bytes;
  }

  std::filesystem::path logs_;
  int asked_ = 0;
  std::vector<bool> shown_when_asked_;
  std::vector<std::u16string> opened_;
  std::vector<std::u16string> reading_;
  std::function<void()> on_reading_;
  std::function<void(const std::u16string&)> real_open_log_;
  std::function<void()> real_ask_find_text_;
};

void LogTextSearchWindowTest::init() {
  asked_ = 0;
  shown_when_asked_.clear();
  opened_.clear();
  reading_.clear();
  on_reading_ = nullptr;
  QVERIFY(SetUpRecorded());
  logs_ = dir() / "logs";
  std::filesystem::create_directories(logs_);
  const std::string word = "\x8C\x9F\x8D\xF5";  // 検索
  Write("c.LOG", "x\r\n" + word + "\r\n");
  Write("B.log", "\x83\x41\r\n");
  Write("a.LOG", word);
  Write("d.TXT", word);
  Write("e.LOG", "");
  state().search_path = FromPath(logs_) + u"/*.LOG";
  state().target_log_file = u"/before/x.LOG";

  LogTextSearchHooks& hooks = window().features().text_search.hooks();
  real_ask_find_text_ = hooks.ask_find_text;
  hooks.ask_find_text = [this] {
    ++asked_;
    shown_when_asked_.push_back(Form() && Form()->isVisible());
    window().features().find.text = u"検索";
  };
  real_open_log_ = hooks.open_log;
  hooks.open_log = [this](const std::u16string& path) { opened_.push_back(path); };
  auto show = hooks.show_reading;
  hooks.show_reading = [this, show](std::u16string_view text) {
    show(text);
    reading_.emplace_back(text);
    if (on_reading_) on_reading_();
  };
}

void LogTextSearchWindowTest::menuWantsASearchDirectory() {
  state().search_path.clear();
  Click(Command::kSearchLogsForText);
  QVERIFY(!Form());
  QCOMPARE(ui_.calls.front(), std::string("sound"));
  QCOMPARE(ui_.messages.size(), std::size_t{1});
  QCOMPARE(ToQString(ui_.messages[0].text), QString("Fileを指定してください。"));
  QCOMPARE(ToQString(ui_.messages[0].title), QString("注意"));
  QCOMPARE(asked_, 0);
}

void LogTextSearchWindowTest::toolbarOpensWithoutOne() {
  state().search_path.clear();
  Click(ToolButton::kOpenLogTextSearch);
  QVERIFY(Form());
  QVERIFY(Form()->isVisible());
  QCOMPARE(asked_, 1);
  // The search-string dialog comes before the window shows.
  QCOMPARE(shown_when_asked_.front(), false);
  QVERIFY(ui_.messages.empty());
  // Shown again while open: brought forward, no opening steps.
  Click(ToolButton::kOpenLogTextSearch);
  QCOMPARE(asked_, 1);
}

void LogTextSearchWindowTest::listsTheLogsHoldingTheText() {
  OpenForm();
  QCOMPARE(Form()->pos(), window().frameGeometry().topLeft());
  QVERIFY(!FormChild<QLabel>(text_search_control::kStatusPanel)->isVisible());
  Start();
  // Name order, letter case aside; the .TXT log is not among them.
  QCOMPARE(Hits(), QStringList({"     a.LOG", "     c.LOG"}));
  QCOMPARE(reading_.front(), FromPath(logs_) + u"/a.LOG読込中");
  QCOMPARE(reading_.size(), std::size_t{5});  // four logs, then the end
  // The panel shows the designated log again, which the next search reads.
  QCOMPARE(MainReadingPanel(), QString("/before/x.LOG"));
  QCOMPARE(state().target_log_file, u"/before/x.LOG");
  auto* status = FormChild<QLabel>(text_search_control::kStatusPanel);
  QVERIFY(status->isVisible());
  QCOMPARE(status->text(), QString("検索結果: 2 件"));
  QCOMPARE(FormChild<QListWidget>(text_search_control::kHitList)->currentRow(), 0);
  QVERIFY(FormChild<QPushButton>(text_search_control::kOpenButton)->isEnabled());
  QVERIFY(!FormChild<QPushButton>(text_search_control::kStopButton)->isVisible());

  // Pattern mode upper-cases the search string, never the log.
  Write("f.LOG", "ABC");
  window().features().find = {u"abc", FindMode::kPattern};
  Start();
  QCOMPARE(Hits(), QStringList());  // the list was made when the window opened
  QCOMPARE(status->text(), QString("検索結果:該当無し"));
}

void LogTextSearchWindowTest::opensTheSelectedHit() {
  OpenForm();
  Start();
  auto* list = FormChild<QListWidget>(text_search_control::kHitList);
  list->setCurrentRow(1);
  QTest::mouseClick(FormChild<QPushButton>(text_search_control::kOpenButton), Qt::LeftButton);
  const std::u16string c_log = FromPath(logs_) + u"/c.LOG";
  QCOMPARE(opened_, std::vector<std::u16string>{c_log});
  QCOMPARE(state().target_log_file, c_log);
  // A double-click on a line opens it too.
  list->setCurrentRow(0);
  emit list->itemDoubleClicked(list->item(0));
  QCOMPARE(opened_.back(), FromPath(logs_) + u"/a.LOG");
}

void LogTextSearchWindowTest::aHitOpensInTheProgramsViewer() {
  window().features().text_search.hooks().open_log = real_open_log_;
  std::vector<std::string> started;
  window().features().viewer.SetLauncher(std::make_unique<RecordingLauncher>(&started));
  OpenForm();
  Start();
  FormChild<QListWidget>(text_search_control::kHitList)->setCurrentRow(1);
  state().external_viewer = u"/opt/viewer";
  QTest::mouseClick(FormChild<QPushButton>(text_search_control::kOpenButton), Qt::LeftButton);
  QCOMPARE(started, std::vector<std::string>{"/opt/viewer " + (logs_ / "c.LOG").string()});
  // The hit is the designated log now, and the panel shows it at once.
  QCOMPARE(MainReadingPanel(), ToQString(FromPath(logs_ / "c.LOG")));

  state().external_viewer.clear();
  QTest::mouseClick(FormChild<QPushButton>(text_search_control::kOpenButton), Qt::LeftButton);
  const auto viewers =
      window().findChildren<LogViewerWindow*>(QString(), Qt::FindDirectChildrenOnly);
  QCOMPARE(viewers.size(), 1);
  QVERIFY(ui_.messages.empty());
}

void LogTextSearchWindowTest::listsAndOpensTheMembersOfArchives() {
  // ARC.LZH holds IN.LOG (検索 in UTF-8 with LF) and OUT.LOG; a log of the
  // folder is named as the member's hit line is; BAD.LZH is damaged.
  const std::filesystem::path packed = dir() / "packed";
  std::filesystem::create_directories(packed);
  const std::string in_log = "x\n\xE6\xA4\x9C\xE7\xB4\xA2 packed\n";
  std::ofstream(packed / "IN.LOG", std::ios::binary) << in_log;
  std::ofstream(packed / "OUT.LOG", std::ios::binary) << "nothing\r\n";
  QVERIFY(lzh::AddToArchive(logs_ / "ARC.LZH", {packed / "IN.LOG", packed / "OUT.LOG"}).ok());
  Write("BAD.LZH", "\x20\x00-lh5-broken");
  Write("ARC.LZH:IN.LOG", "\x8C\x9F\x8D\xF5");
  std::vector<std::string> started;
  window().features().viewer.SetLauncher(std::make_unique<RecordingLauncher>(&started));

  OpenForm();
  Start();
  QCOMPARE(Hits(),
           QStringList({"     a.LOG", "     ARC.LZH:IN.LOG", "     c.LOG", "     ARC.LZH:IN.LOG"}));
  QCOMPARE(FormChild<QLabel>(text_search_control::kStatusPanel)->text(),
           QString("検索結果: 4 件 (読めないファイル 1)"));

  // The member opens in a viewer window of its own, even with an external
  // viewer chosen, and the designated log stays.
  state().external_viewer = u"/opt/viewer";
  auto* list = FormChild<QListWidget>(text_search_control::kHitList);
  list->setCurrentRow(3);
  QTest::mouseClick(FormChild<QPushButton>(text_search_control::kOpenButton), Qt::LeftButton);
  QVERIFY(opened_.empty());
  QVERIFY(started.empty());
  QCOMPARE(state().target_log_file, u"/before/x.LOG");
  QVERIFY(ui_.messages.empty());
  const auto viewers =
      window().findChildren<LogViewerWindow*>(QString(), Qt::FindDirectChildrenOnly);
  QCOMPARE(viewers.size(), 1);
  LogViewerWindow* viewer = viewers.front();
  QCOMPARE(viewer->windowTitle(), ToQString(FromPath(logs_) + u"/ARC.LZH:IN.LOG"));
  QCOMPARE(viewer->text_area()->Text(), QString("x\n検索 packed\n"));
  QCOMPARE(test::Child<QLabel>(viewer, viewer_control::kSizePanel)->text(),
           ToQString(ByteSizeText(in_log.size())));
  QCOMPARE(test::Child<QLabel>(viewer, viewer_control::kEncodingPanel)->text(),
           ToQString(EncodingPanelText({TextEncoding::kUtf8, LineEnd::kLf})));
  viewer->FindInViewer(FindDirection::kDown);
  QCOMPARE(viewer->text_area()->SelectedText(), QString("検索"));

  // The log whose name reads as the member's opens as the log it is.
  list->setCurrentRow(1);
  QTest::mouseClick(FormChild<QPushButton>(text_search_control::kOpenButton), Qt::LeftButton);
  QCOMPARE(opened_, std::vector<std::u16string>{FromPath(logs_) + u"/ARC.LZH:IN.LOG"});
}

// Logs named in Shift-JIS bytes (copied from an old disk) are listed under
// their decoded names, or escaped when they decode neither way, and a hit
// opens the very file it was found in, not the UTF-8 log of the same
// shown name; the viewer's title shows the name decoded.
void LogTextSearchWindowTest::aNameNotUtf8IsShownDecodedAndOpensItsOwnLog() {
  const std::string word = "\x8C\x9F\x8D\xF5";              // 検索
  const std::string sjis = "\x92\xca\x90\x4d\x82\x50.LOG";  // 通信１.LOG in CP932
  Write(sjis.c_str(), "cp932 named\r\n" + word + "\r\n");
  Write("\xff\xfe.LOG", word);
  Write("\xe9\x80\x9a\xe4\xbf\xa1\xef\xbc\x91.LOG", "utf-8 named, without the word\r\n");
  window().features().text_search.hooks().open_log = real_open_log_;
  OpenForm();
  Start();
  QCOMPARE(Hits(),
           QStringList({"     a.LOG", "     c.LOG", "     \\xFF\\xFE.LOG", "     通信１.LOG"}));
  auto* list = FormChild<QListWidget>(text_search_control::kHitList);
  list->setCurrentRow(3);
  emit list->itemDoubleClicked(list->item(3));
  QCOMPARE(state().target_log_file, FromPath(logs_ / sjis));
  QCOMPARE(MainReadingPanel(), ToQString(FromPath(logs_) + u"/通信１.LOG"));
  const auto viewers =
      window().findChildren<LogViewerWindow*>(QString(), Qt::FindDirectChildrenOnly);
  QCOMPARE(viewers.size(), 1);
  QCOMPARE(viewers.front()->windowTitle(), ToQString(FromPath(logs_) + u"/通信１.LOG"));
  QCOMPARE(viewers.front()->text_area()->Text(), QString("cp932 named\n検索\n"));
  QVERIFY(ui_.messages.empty());

  list->setCurrentRow(2);
  emit list->itemDoubleClicked(list->item(2));
  QCOMPARE(state().target_log_file, FromPath(logs_ / "\xff\xfe.LOG"));
  QCOMPARE(window().findChildren<LogViewerWindow*>(QString(), Qt::FindDirectChildrenOnly).size(),
           2);
  QVERIFY(ui_.messages.empty());
}

void LogTextSearchWindowTest::asksForATextAndAHit() {
  OpenForm();
  QTest::mouseClick(FormChild<QPushButton>(text_search_control::kOpenButton), Qt::LeftButton);
  window().features().find.text.clear();
  Start();
  QCOMPARE(ui_.messages.size(), std::size_t{2});
  QCOMPARE(ToQString(ui_.messages[0].text), QString("検索文字を含むログファイルが有りません。"));
  QCOMPARE(ToQString(ui_.messages[1].text), QString("検索文字を入力してください。"));
  for (const auto& m : ui_.messages) QCOMPARE(ToQString(m.title), QString("確 認"));
  QVERIFY(opened_.empty());
  QVERIFY(!FormChild<QLabel>(text_search_control::kStatusPanel)->isVisible());
  // 「検索文字の設定」 asks again.
  FormChild<QAction>(text_search_control::kSetTextEntry)->trigger();
  QCOMPARE(asked_, 2);
  FormChild<QAction>(text_search_control::kSetTextButton)->trigger();
  QCOMPARE(asked_, 3);
}

void LogTextSearchWindowTest::toolbarButtonsShowPicturesWithTheirTips() {
  OpenForm();
  auto* toolbar = FormChild<QToolBar>(text_search_control::kToolbar);
  const std::pair<const char*, QString> buttons[] = {
      {text_search_control::kSetTextButton, "検索する文字の設定"},
      {text_search_control::kStartButton, "検索開始"}};
  for (const auto& [name, tip] : buttons) {
    QAction* action = FormChild<QAction>(name);
    QCOMPARE(action->toolTip(), tip);
    auto* button = qobject_cast<QToolButton*>(toolbar->widgetForAction(action));
    QVERIFY2(button, name);
    QVERIFY2(!button->icon().isNull(), name);
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
  }
}

void LogTextSearchWindowTest::stopEndsAfterTheLogBeingRead() {
  OpenForm();
  on_reading_ = [this] {
    if (reading_.size() != 1) return;
    auto* stop = FormChild<QPushButton>(text_search_control::kStopButton);
    QVERIFY(stop->isVisible());
    QVERIFY(!FormChild<QPushButton>(text_search_control::kOpenButton)->isEnabled());
    QCOMPARE(FormChild<QLabel>(text_search_control::kStatusPanel)->text(),
             QString("検索中．． 1/ 4"));
    QTest::mouseClick(stop, Qt::LeftButton);
  };
  Start();
  // The first log is still searched and counted.
  QCOMPARE(Hits(), QStringList({"     a.LOG"}));
  QCOMPARE(FormChild<QLabel>(text_search_control::kStatusPanel)->text(), QString("検索結果: 1 件"));
  on_reading_ = nullptr;
  Start();  // the flag was cleared
  QCOMPARE(Hits().size(), 2);
}

void LogTextSearchWindowTest::secondStartStopsAndStartsAgain() {
  OpenForm();
  bool again = false;
  on_reading_ = [this, &again] {
    if (reading_.size() == 2 && !again) {
      again = true;
      Start();  // from the events the running search lets run
    }
  };
  Start();
  QVERIFY(again);
  // The first run stopped after its second log; the second ran to the end.
  QCOMPARE(reading_.size(), std::size_t{2 + 1 + 5});
  QCOMPARE(Hits(), QStringList({"     a.LOG", "     c.LOG"}));
  QCOMPARE(FormChild<QLabel>(text_search_control::kStatusPanel)->text(), QString("検索結果: 2 件"));
}

void LogTextSearchWindowTest::closingDuringASearchStopsItFirst() {
  OpenForm();
  // Closing deletes the form some time later, and the QPointer turns null when that happens. A
  // plain pointer could not be checked afterwards.
  QPointer<LogTextSearchWindow> form = Form();
  on_reading_ = [this, form] {
    if (reading_.size() == 1) {
      form->close();
      QVERIFY(form->isVisible());  // not while the loop runs
    }
  };
  Start();
  QCOMPARE(reading_.size(), std::size_t{2});  // one log, then the panel emptied
  // The close put off by the search is carried out from the event loop, so the test has to wait
  // for it.
  QTRY_VERIFY(!form);
  // Opened again: a fresh window with the opening steps.
  on_reading_ = nullptr;
  Click(Command::kSearchLogsForText);
  QVERIFY(Form());
  // One question for the first opening and one for this one.
  QCOMPARE(asked_, 2);
  QCOMPARE(Hits(), QStringList());
}

void LogTextSearchWindowTest::theSearchStringDialogStandsOverTheWindow() {
  window().features().text_search.hooks().ask_find_text = real_ask_find_text_;
  QWidget* owner = nullptr;
  test::WhenModalOpens<FindTextDialog>([&](FindTextDialog* dialog) {
    owner = dialog->parentWidget();
    dialog->reject();
  });
  OpenForm();
  QVERIFY(owner);
  QCOMPARE(owner, static_cast<QWidget*>(Form()));
}

QTEST_MAIN(LogTextSearchWindowTest)
#include "LogTextSearchWindowTest.moc"
