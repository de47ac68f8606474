// SPDX-License-Identifier: GPL-3.0-or-later
// The log viewer as the main window opens it: the grid's double-click on a
// record, 「ログファイルの表示」, the external viewer; and the viewer window
// itself: its text and panels, the find up and down with its messages, the
// stored font, the placement and its cascade.
#include <utime.h>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>
#include <QtTest>
#include <ctime>
#include <fstream>

#include "app/Features.h"
#include "app/common/FindTextDialog.h"
#include "app/common/ScreenUnits.h"
#include "app/mainwindow/HistoryGrid.h"
#include "app/mainwindow/HistoryTableModel.h"
#include "app/viewer/LogView.h"
#include "app/viewer/LogViewerWindow.h"
#include "archive/ArchiveTexts.h"
#include "archive/ArchiveWriter.h"
#include "common/CommonTexts.h"
#include "common/Cp932.h"
#include "common/SettingKeys.h"
#include "common/SettingRules.h"
#include "common/Text.h"
#include "history/Columns.h"
#include "qt/QtText.h"
#include "support/MainWindowTestCase.h"
#include "support/ModalDialog.h"
#include "support/QtChecks.h"
#include "support/RecordingUserInterface.h"
#include "viewer/ViewerTexts.h"

using namespace zvk;

namespace {

// The log of a download, Shift-JIS with CR LF; the data name is there three
// times, in other letter cases before the record's own screen.
const char16_t kLog[] =
    u"\r\n>GO FGAL\r\n"
    u"tool.lzh は人気です\r\n"
    u"データ名：Tool.Lzh の説明\r\n"
    u"データ名：TOOL.LZH の説明\r\n"
    u"ID：ABC01234\r\n"
    u"ダウンロードファイルを格納する準備をしてください\r\n"
    u"TOOL.LZH 12345 バイトあります\r\n"
    u"ダウンロード終了\r\n";

// Where the occurrences of "TOOL.LZH の説明" and "tool.lzh" lie in the text
// as the viewer holds it (a CR LF is one line break there).
int PositionOf(std::u16string_view what, int nth) {
  // The text without the CR of each CR LF, as positions in the viewer count a line break as one
  // character. The first tool.lzh is at 12 in kLog and at 10 here.
  std::u16string shown;
  for (std::size_t i = 0; kLog[i] != 0; ++i) {
    if (kLog[i] == u'\r' && kLog[i + 1] == u'\n') continue;
    shown.push_back(kLog[i]);
  }
  std::u16string upper = ToUpperAscii(shown);
  std::size_t at = 0;
  // nth counts from 1 and must not exceed the occurrences there are. Both sides are upper-cased,
  // and each search goes on behind the last hit. For tool.lzh the first is at 10 and the second,
  // Tool.Lzh, at 30.
  for (int n = 0; n < nth; ++n) at = upper.find(ToUpperAscii(what), n == 0 ? 0 : at + what.size());
  return static_cast<int>(at);
}

class ScriptedLauncher : public ViewerLauncher {
 public:
  // The answer is what Start() returns: 0 for a viewer that started, or an error number such as
  // ENOENT.
  ScriptedLauncher(int answer, std::vector<std::string>* started)
      : answer_(answer), started_(started) {}
  int Start(const std::filesystem::path& program, const std::filesystem::path& log) override {
    // The bar keeps program and log apart in the record even where a path has a space in it.
    started_->push_back(program.string() + " | " + log.string());
    return answer_;
  }

 private:
  int answer_;
  std::vector<std::string>* started_;
};

}  // namespace

class LogViewerWindowTest : public test::MainWindowTestCase {
  Q_OBJECT

 private slots:
  void init();

  void gridDoubleClickOpensTheRecordsLogWithItsTextSelected_data();
  void gridDoubleClickOpensTheRecordsLogWithItsTextSelected();
  void gridDoubleClickOpensTheLogOfItsDateThatHoldsIt();
  void gridDoubleClickWithoutADateOrAListedLog();
  void gridDoubleClickOpensAPackedLogFromItsArchive();
  void gridPopupOpensTheClickedRecordsLogNotTheDesignatedOne();
  void findDownAndUpWalkTheOccurrences();
  void withoutASearchStringNothingIsFound();
  void findSetupGivesTheWindowTheNewString();
  void viewLogCommandOpensTheDesignatedLogOrAsks();
  void aLogThatCannotBeReadLeavesNoWindow();
  void aMemberOfAnArchiveOpensFromMemory();
  void externalViewerOpensTheLogInstead();
  void storedFontAndPanels();
  void aConvertedLogShowsItsOriginalsTextAndItsEncoding();
  void placementCascadesAndClosingStoresIt();
  void withoutAStoredPlaceTheViewerStandsOffTheMainWindow();
  void everyCascadeStaysInsideTheScreen();
  void aViewerLargerThanTheScreenIsFittedAndSavedAsStored();
  void aViewerFromAMaximisedMainWindowKeepsItsFrameInside();

 private:
  std::filesystem::path WriteLog(const std::string& name, std::u16string_view text);
  // One record of TOOL.LZH downloaded on `date`, its DL FileName cell
  // clicked and double-clicked.
  void DoubleClickFileNameOfRecord(std::u16string_view date);
  QList<LogViewerWindow*> Viewers() const {
    return window().findChildren<LogViewerWindow*>(QString(), Qt::FindDirectChildrenOnly);
  }
  // The one viewer window opened, once it is active.
  LogViewerWindow* OpenedViewer();
  static QString Selected(LogViewerWindow* viewer) { return viewer->text_area()->SelectedText(); }
  static int SelectionStart(LogViewerWindow* viewer) {
    return static_cast<int>(viewer->text_area()->SelectionStart());
  }
  void Trigger(LogViewerWindow* viewer, const char* action) {
    test::Child<QAction>(viewer, action)->trigger();
  }

  std::vector<std::string> started_;
  std::filesystem::path log_;
};

void LogViewerWindowTest::init() {
  started_.clear();
  QVERIFY(SetUpRecorded());
  window().features().viewer.SetLauncher(std::make_unique<ScriptedLauncher>(0, &started_));
  log_ = WriteLog("0521.log", kLog);
}

std::filesystem::path LogViewerWindowTest::WriteLog(const std::string& name,
                                                    std::u16string_view text) {
  std::filesystem::create_directories(dir() / "logs");
  const std::filesystem::path path = dir() / "logs" / name;
  // The encoding result is used unchecked, so the text must consist of characters that Shift-JIS
  // has. Binary mode keeps CR LF as it is.
  std::ofstream(path, std::ios::binary) << *cp932::Encode(text);
  return path;
}

void LogViewerWindowTest::DoubleClickFileNameOfRecord(std::u16string_view date) {
  const std::vector<std::u16string> fields = {std::u16string(date),
                                              u"TOOL.LZH の説明",
                                              u"FGAL",
                                              u" 12",
                                              u"ABC01234",
                                              u" ",
                                              u"TOOL.LZH",
                                              u"12345"};
  FillRecords(1, [&](int, int column) { return fields[table().Columns().FieldOf(column) - 1]; });
  HistoryGrid* grid = window().grid();
  const int column = table().Columns().ColumnOfField(kFieldFileName);
  const QRect cell = grid->visualRect(window().model()->index(0, column - 1));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

LogViewerWindow* LogViewerWindowTest::OpenedViewer() {
  if (Viewers().size() != 1) {
    // QVERIFY cannot be used here, as it leaves with a plain return and this function has to
    // return a pointer. qFail() marks the test as failed, and the null makes the caller's
    // QVERIFY(viewer) end it.
    QTest::qFail(qPrintable(QString("%1 viewer windows open").arg(Viewers().size())), __FILE__,
                 __LINE__);
    return nullptr;
  }
  LogViewerWindow* viewer = Viewers().front();
  // The first find happens when the viewer is first activated, so a selection read earlier could
  // still be empty.
  if (!QTest::qWaitForWindowActive(viewer)) return nullptr;
  return viewer;
}

void LogViewerWindowTest::gridDoubleClickOpensTheRecordsLogWithItsTextSelected_data() {
  QTest::addColumn<int>("field");
  QTest::addColumn<QString>("selected");
  QTest::newRow("file name cell") << int(kFieldFileName) << "TOOL.LZH";
  // The date itself is no use as a search string for the log, so from this cell the record's data
  // name is taken, while the file name cell gives its own text.
  QTest::newRow("DL date cell: the data name") << int(kFieldDate) << "TOOL.LZH の説明";
}

void LogViewerWindowTest::gridDoubleClickOpensTheRecordsLogWithItsTextSelected() {
  QFETCH(int, field);
  QFETCH(QString, selected);
  // The record's date is in two logs' stamps; the first in the list opens.
  // The list keeps each log's real path beside its upper-cased stamp.
  const std::filesystem::path other = WriteLog("0521b.log", u"other");
  state().log_lists.log_files = {
      {u"/gone/0520.log", u"/GONE/0520.LOG26/05/20 10:00:00"},
      {FromPath(log_), ToUpperAscii(FromPath(log_)) + u"26/05/21 21:03:00"},
      {FromPath(other), ToUpperAscii(FromPath(other)) + u"26/05/21 23:00:00"},
  };
  const std::vector<std::u16string> fields = {
      u"26/05/21", u"TOOL.LZH の説明", u"FGAL", u" 12", u"ABC01234", u" ", u"TOOL.LZH", u"12345"};
  FillRecords(2, [&](int row, int column) {
    return row == 2 ? fields[table().Columns().FieldOf(column) - 1] : std::u16string(u"x");
  });
  const int column = table().Columns().ColumnOfField(field);
  HistoryGrid* grid = window().grid();
  const QRect cell = grid->visualRect(window().model()->index(1, column - 1));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());

  // The first occurrence from the top, whatever its letter case.
  LogViewerWindow* viewer = OpenedViewer();
  QVERIFY(viewer);
  QTRY_COMPARE(Selected(viewer).toUpper(), selected);
  QCOMPARE(SelectionStart(viewer), PositionOf(selected.toStdU16String(), 1));
  QCOMPARE(viewer->windowTitle(), QString::fromStdString(log_.string()));
  QCOMPARE(state().target_log_file, FromPath(log_));
  QCOMPARE(Child<QLabel>(control::kTargetFilePanel)->text(), QString::fromStdString(log_.string()));
  // The record's text is that window's alone: the program's search string
  // stays, and a log opened afterwards by other means searches nothing.
  QCOMPARE(viewer->find_text(), selected.toStdU16String());
  QCOMPARE(window().features().find.text, u"");
  const int current =
      field == kFieldDate ? table().Columns().ColumnOfField(kFieldDataName) : column;
  QCOMPARE(table().CurrentColumn(), current);
  QVERIFY(ui_.messages.empty());
  viewer->close();
  QTRY_VERIFY(Viewers().isEmpty());
  window().features().viewer.OpenLog(other);
  LogViewerWindow* later = OpenedViewer();
  QVERIFY(later);
  QCOMPARE(later->find_text(), u"");
  QTest::qWait(20);
  QVERIFY(ui_.messages.empty());
}

void LogViewerWindowTest::gridDoubleClickOpensTheLogOfItsDateThatHoldsIt() {
  // Three logs of one day; the record is only in the second by the list's
  // order, which the double-click opens rather than the first.
  const std::filesystem::path first = WriteLog("0521a.log", u"データ名：OTHER.LZH\r\n");
  const std::filesystem::path third = WriteLog("0521c.log", u"TOOL.LZH\r\n");
  auto entry = [](const std::filesystem::path& path, const char16_t* time) {
    return LogFileEntry{FromPath(path), ToUpperAscii(FromPath(path)) + u"26/05/21 " + time};
  };
  state().log_lists.log_files = {entry(first, u"9:00:00"), entry(log_, u"21:03:00"),
                                 entry(third, u"23:00:00")};
  DoubleClickFileNameOfRecord(u"26/05/21");

  LogViewerWindow* viewer = OpenedViewer();
  QVERIFY(viewer);
  QCOMPARE(viewer->windowTitle(), QString::fromStdString(log_.string()));
  QTRY_COMPARE(Selected(viewer).toUpper(), QString("TOOL.LZH"));
  QCOMPARE(Child<QLabel>(control::kTargetFilePanel)->text(), QString::fromStdString(log_.string()));
  QVERIFY(ui_.messages.empty());
}

void LogViewerWindowTest::gridDoubleClickWithoutADateOrAListedLog() {
  // One listed log, stamped 26/05/21, which neither record below matches: the first has no date at
  // all, the second has 26/06/01.
  state().log_lists.log_files = {{FromPath(log_), ToUpperAscii(FromPath(log_)) + u"26/05/21"}};
  FillRecords(2, [](int row, int column) -> std::u16string {
    if (column == 1) return row == 1 ? u"" : u"26/06/01";
    return u"r" + std::u16string(1, u'0' + row);
  });
  HistoryGrid* grid = window().grid();
  for (int row : {0, 1}) {
    // Model column 3 is the fourth column and so not the date, which is the first. The current
    // column therefore has to move for the check below to pass.
    const QRect cell = grid->visualRect(window().model()->index(row, 3));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    // The current column went to the date and stays there.
    QCOMPARE(table().CurrentColumn(), table().Columns().ColumnOfField(kFieldDate));
  }
  // The record without a date only beeps. The one whose date is in no stamp gives the sound and
  // the message, so there are two calls before the message is counted once.
  QCOMPARE(ui_.calls.front(), "beep");
  QCOMPARE(ui_.messages.size(), std::size_t{1});
  QCOMPARE(ui_.messages[0].text, msg::kFileNotFound);
  QCOMPARE(ui_.messages[0].title, msg::kTitleCaution);
  QCOMPARE(ui_.calls[1], "sound");
  QVERIFY(Viewers().isEmpty());
  QCOMPARE(state().target_log_file, u"");
}

void LogViewerWindowTest::gridDoubleClickOpensAPackedLogFromItsArchive() {
  // The log, written on 1996-05-21, packed and gone from the folder: no
  // listed log carries the record's date.
  std::tm local{};
  local.tm_year = 96;
  local.tm_mon = 4;
  local.tm_mday = 21;
  local.tm_hour = 21;
  local.tm_isdst = -1;
  const std::time_t written = std::mktime(&local);
  const utimbuf times{written, written};
  QCOMPARE(::utime(log_.c_str(), &times), 0);
  const std::filesystem::path archive = dir() / "logs" / "MAY.LZH";
  QVERIFY(lzh::AddToArchive(archive, {log_}).ok());
  std::filesystem::remove(log_);
  state().search_path = FromPath(dir() / "logs") + u"/*.LOG";
  state().log_lists.log_files.clear();
  DoubleClickFileNameOfRecord(u"96/05/21");

  LogViewerWindow* viewer = OpenedViewer();
  QVERIFY(viewer);
  QCOMPARE(viewer->windowTitle(), ToQString(FromPath(archive) + u":0521.log"));
  QTRY_COMPARE(Selected(viewer).toUpper(), QString("TOOL.LZH"));
  QVERIFY(ui_.messages.empty());
}

void LogViewerWindowTest::gridPopupOpensTheClickedRecordsLogNotTheDesignatedOne() {
  const std::filesystem::path designated = WriteLog("other.log", u"other");
  state().target_log_file = FromPath(designated);
  state().log_lists.log_files = {
      {FromPath(log_), ToUpperAscii(FromPath(log_)) + u"26/05/21 21:03:00"}};
  const std::vector<std::u16string> fields = {
      u"26/05/21", u"TOOL.LZH の説明", u"FGAL", u" 12", u"ABC01234", u" ", u"TOOL.LZH", u"12345"};
  FillRecords(3, [&](int row, int column) {
    return row == 2 ? fields[table().Columns().FieldOf(column) - 1] : std::u16string(u"x");
  });
  HistoryGrid* grid = window().grid();
  const int column = table().Columns().ColumnOfField(kFieldFileName);
  const QPoint at = grid->visualRect(window().model()->index(1, column - 1)).center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, grid->viewport()->mapToGlobal(at));
  QApplication::sendEvent(grid->viewport(), &event);
  auto* popup = Child<QMenu>(kGridPopupName);
  QTRY_VERIFY(popup->isVisible());
  auto* entry = test::Child<QAction>(popup, kGridPopupRecordLogName);
  QVERIFY(entry);
  QCOMPARE(entry->text(), ToQString(u"ログファイルの表示(&L)"));
  entry->trigger();
  popup->close();

  LogViewerWindow* viewer = OpenedViewer();
  QVERIFY(viewer);
  QCOMPARE(viewer->windowTitle(), QString::fromStdString(log_.string()));
  QTRY_COMPARE(Selected(viewer).toUpper(), QString("TOOL.LZH"));
  QCOMPARE(table().CurrentRow(), 2);
  QCOMPARE(state().target_log_file, FromPath(log_));
  QVERIFY(ui_.messages.empty());
}

void LogViewerWindowTest::findDownAndUpWalkTheOccurrences() {
  window().features().find.text = u"tool.lzh";
  window().features().viewer.OpenLog(log_);
  LogViewerWindow* viewer = OpenedViewer();
  QVERIFY(viewer);
  // The first activation selected the first occurrence.
  QTRY_COMPARE(SelectionStart(viewer), PositionOf(u"tool.lzh", 1));
  QCOMPARE(Selected(viewer), "tool.lzh");
  struct Step {
    const char* action;
    int nth;  // occurrence selected afterwards
    bool told;
  };
  const std::vector<Step> steps = {
      {viewer_control::kFindDown, 2, false},  {viewer_control::kFindDown, 3, false},
      {viewer_control::kFindDown, 4, false},  {viewer_control::kFindDown, 4, true},
      {viewer_control::kButtonDown, 4, true}, {viewer_control::kFindUp, 3, false},
      {viewer_control::kButtonUp, 2, false},  {viewer_control::kFindUp, 1, false},
      {viewer_control::kFindUp, 1, true},
  };
  for (const Step& step : steps) {
    ui_.messages.clear();
    Trigger(viewer, step.action);
    QCOMPARE(SelectionStart(viewer), PositionOf(u"tool.lzh", step.nth));
    QCOMPARE(Selected(viewer).toUpper(), "TOOL.LZH");
    QCOMPARE(ui_.messages.size(), std::size_t{step.told});
    if (step.told) {
      QCOMPARE(ui_.messages[0].text, msg::kFindNoMore);
      QCOMPARE(ui_.messages[0].title, msg::kTitleConfirmSpaced);
    }
  }
  // Ctrl+L and Ctrl+H are the menu entries' keys.
  QCOMPARE(test::Child<QAction>(viewer, viewer_control::kFindDown)->shortcut(),
           QKeySequence("Ctrl+L"));
  QCOMPARE(test::Child<QAction>(viewer, viewer_control::kFindUp)->shortcut(),
           QKeySequence("Ctrl+H"));
  QTest::keyClick(viewer->text_area(), Qt::Key_L, Qt::ControlModifier);
  QCOMPARE(SelectionStart(viewer), PositionOf(u"tool.lzh", 2));
  // The window keeps its string when the program's changes.
  window().features().find.text = u"ID";
  Trigger(viewer, viewer_control::kFindDown);
  QCOMPARE(Selected(viewer), "TOOL.LZH");
}

void LogViewerWindowTest::withoutASearchStringNothingIsFound() {
  window().features().viewer.OpenLog(log_);
  LogViewerWindow* viewer = OpenedViewer();
  QVERIFY(viewer);
  QTest::qWait(20);
  QCOMPARE(Selected(viewer), "");
  QVERIFY(ui_.messages.empty());
  for (const char* action : {viewer_control::kFindUp, viewer_control::kButtonDown}) {
    ui_ = {};
    Trigger(viewer, action);
    QCOMPARE(ui_.calls.front(), "sound");
    QCOMPARE(ui_.messages.size(), std::size_t{1});
    QCOMPARE(ui_.messages[0].text, msg::kFindTextMissing);
    QCOMPARE(ui_.messages[0].title, msg::kTitleCaution);
  }
}

void LogViewerWindowTest::findSetupGivesTheWindowTheNewString() {
  window().features().find.text = u"データ名";
  window().features().viewer.OpenLog(log_);
  LogViewerWindow* viewer = OpenedViewer();
  QVERIFY(viewer);
  QTRY_COMPARE(Selected(viewer), "データ名");
  QRect placed;
  QWidget* owner = nullptr;
  test::WhenModalOpens<FindTextDialog>([&](FindTextDialog* dialog) {
    placed = dialog->frameGeometry();
    owner = dialog->parentWidget();
    auto* text = test::Child<QLineEdit>(dialog, find_text_control::kTextBox);
    QCOMPARE(text->text(), "データ名");
    text->setText("バイト");
    test::Child<QPushButton>(dialog, find_text_control::kOkButton)->click();
  });
  Trigger(viewer, viewer_control::kButtonFindSetup);
  QCOMPARE(window().features().find.text, u"バイト");
  QCOMPARE(viewer->find_text(), u"バイト");
  QVERIFY(viewer->hits().hits().empty());
  // The viewer's own, centred on it: it goes to the front with the viewer.
  QCOMPARE(owner, viewer);
  QVERIFY(std::abs(placed.center().x() - viewer->frameGeometry().center().x()) <= 1);
  QVERIFY(std::abs(placed.center().y() - viewer->frameGeometry().center().y()) <= 1);
  // The next find starts from the caret, after the old hit.
  Trigger(viewer, viewer_control::kFindDown);
  QCOMPARE(Selected(viewer), "バイト");
}

void LogViewerWindowTest::viewLogCommandOpensTheDesignatedLogOrAsks() {
  std::vector<QString> asked;
  std::optional<QString> answer;
  std::vector<QString> titles;
  window().features().choosers.open_file =
      ([&](QWidget*, const OpenFileRequest& request) -> std::optional<QString> {
        asked.push_back(request.start);
        titles.push_back(request.title);
        return answer;
      });
  state().search_path = u"/logs/*.LOG";

  Click(ToolButton::kViewLog);  // cancelled
  QCOMPARE(asked, std::vector<QString>{"/logs/*.LOG"});
  QCOMPARE(titles, std::vector<QString>{"ファイルの指定"});
  QVERIFY(Viewers().isEmpty());

  answer = QString();
  Click(Command::kViewLog);  // an empty name
  QVERIFY(Viewers().isEmpty());
  QCOMPARE(state().target_log_file, u"");

  answer = QString::fromStdString(log_.string());
  Click(Command::kViewLog);
  QCOMPARE(asked.size(), std::size_t{3});
  QCOMPARE(state().target_log_file, FromPath(log_));
  QCOMPARE(Child<QLabel>(control::kTargetFilePanel)->text(), *answer);
  QCOMPARE(Viewers().size(), 1);

  // Designated now: it opens at once, in a further window.
  Click(ToolButton::kViewLog);
  QCOMPARE(asked.size(), std::size_t{3});
  QCOMPARE(Viewers().size(), 2);
  QVERIFY(ui_.messages.empty());
}

void LogViewerWindowTest::aLogThatCannotBeReadLeavesNoWindow() {
  // No file of this name is written; only the directory exists.
  state().target_log_file = FromPath(dir() / "logs" / "missing.log");
  Click(Command::kViewLog);
  QVERIFY(Viewers().isEmpty());
  QCOMPARE(ui_.calls.front(), "sound");
  QCOMPARE(ui_.messages.size(), std::size_t{1});
  QCOMPARE(ui_.messages[0].text, msg::kFileNotFound);
  QCOMPARE(ui_.messages[0].title, msg::kTitleCaution);
  QCOMPARE(ui_.messages[0].icon, MessageIcon::kQuestion);
}

void LogViewerWindowTest::aMemberOfAnArchiveOpensFromMemory() {
  // The log packed into an archive, and gone from the folder.
  const std::filesystem::path archive = dir() / "logs" / "ARC.LZH";
  QVERIFY(lzh::AddToArchive(archive, {log_}).ok());
  std::filesystem::remove(log_);
  const LogInArchive member{FromPath(archive), u"0521.log", 0};
  window().features().find.text = u"TOOL.LZH";
  window().features().viewer.OpenMember(member);

  // Its first activation finds the search string, as a log's does.
  LogViewerWindow* viewer = OpenedViewer();
  QVERIFY(viewer);
  QTRY_COMPARE(Selected(viewer).toUpper(), QString("TOOL.LZH"));
  QCOMPARE(viewer->windowTitle(), ToQString(FromPath(archive) + u":0521.log"));
  QCOMPARE(viewer->text_area()->Text(), ToQString(kLog).replace("\r\n", "\n"));
  // Nothing was written beside the archive.
  QCOMPARE(std::distance(std::filesystem::directory_iterator(dir() / "logs"),
                         std::filesystem::directory_iterator()),
           1);
  viewer->close();

  // Neither a missing archive nor a missing member leaves a window.
  const struct {
    LogInArchive log;
    std::u16string message;
  } failures[] = {
      {{FromPath(dir() / "logs" / "NONE.LZH"), u"0521.log", 0}, std::u16string(msg::kFileNotFound)},
      {{FromPath(archive), u"OTHER.LOG", 0},
       u"「" + FromPath(archive) + u":OTHER.LOG」" + std::u16string(msg::kArchiveMemberMissing)},
  };
  for (const auto& failure : failures) {
    ui_.messages.clear();
    window().features().viewer.OpenMember(failure.log);
    QTRY_VERIFY(Viewers().isEmpty());
    QCOMPARE(ui_.messages.size(), std::size_t{1});
    QCOMPARE(ui_.messages[0].text, failure.message);
    QCOMPARE(ui_.messages[0].title, msg::kTitleCaution);
  }
}

void LogViewerWindowTest::externalViewerOpensTheLogInstead() {
  state().external_viewer = u"/opt/my viewer";
  state().target_log_file = FromPath(log_);
  Click(Command::kViewLog);
  QCOMPARE(started_, std::vector<std::string>{"/opt/my viewer | " + log_.string()});
  QVERIFY(Viewers().isEmpty());
  QVERIFY(ui_.messages.empty());

  window().features().viewer.SetLauncher(std::make_unique<ScriptedLauncher>(ENOENT, &started_));
  Click(Command::kViewLog);
  QCOMPARE(ui_.calls.front(), "sound");
  QCOMPARE(ui_.messages.size(), std::size_t{1});
  QCOMPARE(ui_.messages[0].text, msg::kExternalViewerMissing);
  QCOMPARE(ui_.messages[0].icon, MessageIcon::kNone);
}

void LogViewerWindowTest::storedFontAndPanels() {
  auto& settings = state().settings;
  QVERIFY(settings.Write(setting::kLogFontSize, u" 14").ok());
  QVERIFY(settings.Write(setting::kLogFontBold, u"True").ok());
  QVERIFY(settings.Write(setting::kLogFontForeColor, u" 128").ok());
  QVERIFY(settings.Write(setting::kLogBkColor, u" 65535").ok());
  window().features().viewer.OpenLog(log_);
  LogViewerWindow* viewer = OpenedViewer();
  QVERIFY(viewer);
  LogView* text = viewer->text_area();
  QCOMPARE(text->font().family(), "ＭＳ Ｐ明朝");  // no name stored: the default
  QCOMPARE(text->font().pointSizeF(), 14.0);
  QVERIFY(text->font().bold());
  QVERIFY(!text->font().italic());
  QCOMPARE(text->palette().color(QPalette::Text), QColor(128, 0, 0));
  QCOMPARE(text->palette().color(QPalette::Base), QColor(255, 255, 0));
  // A log that fits shows no scroll bar, whatever the area had while it was filled.
  QVERIFY(text->isVisible());
  QVERIFY(!text->verticalScrollBar()->isVisible());
  // The text as read: every line of the log, CR LF as one line break.
  QCOMPARE(text->LineCount(), 10);
  QCOMPARE(text->LineText(3), "データ名：Tool.Lzh の説明");
  const std::size_t bytes = std::filesystem::file_size(log_);
  QCOMPARE(test::Child<QLabel>(viewer, viewer_control::kSizePanel)->text(),
           QString(" %1ﾊﾞｲﾄ").arg(bytes));
  QCOMPARE(test::Child<QLabel>(viewer, viewer_control::kLinePanel)->text(), "1/10");
  QCOMPARE(test::Child<QLabel>(viewer, viewer_control::kEncodingPanel)->text(),
           "文字コード: Shift-JIS");
  text->SetCaret(text->LineStart(4));
  QCOMPARE(test::Child<QLabel>(viewer, viewer_control::kLinePanel)->text(), "5/10");
}

void LogViewerWindowTest::aConvertedLogShowsItsOriginalsTextAndItsEncoding() {
  window().features().viewer.OpenLog(log_);
  LogViewerWindow* original = OpenedViewer();
  QVERIFY(original);
  const QString text = original->text_area()->Text();
  delete original;

  // The same log in UTF-8 with LF line ends.
  const std::filesystem::path utf8 = dir() / "logs" / "0521-utf8.log";
  std::string bytes = ToUtf8(kLog);
  std::erase(bytes, '\r');
  std::ofstream(utf8, std::ios::binary) << bytes;
  window().features().viewer.OpenLog(utf8);
  LogViewerWindow* viewer = OpenedViewer();
  QVERIFY(viewer);
  QCOMPARE(viewer->text_area()->Text(), text);
  QCOMPARE(test::Child<QLabel>(viewer, viewer_control::kEncodingPanel)->text(),
           "文字コード: UTF-8  改行: LF");
  QCOMPARE(test::Child<QLabel>(viewer, viewer_control::kSizePanel)->text(),
           QString(" %1ﾊﾞｲﾄ").arg(bytes.size()));
}

void LogViewerWindowTest::placementCascadesAndClosingStoresIt() {
  auto& settings = state().settings;
  QVERIFY(settings.Write(setting::kViewerLeft, u" 300").ok());
  QVERIFY(settings.Write(setting::kViewerTop, u" 150").ok());
  QVERIFY(settings.Write(setting::kViewerWidth, u" 6000").ok());
  QVERIFY(settings.Write(setting::kViewerHeight, u" 4500").ok());
  for (int i = 0; i < 6; ++i) window().features().viewer.OpenLog(log_);
  QList<LogViewerWindow*> viewers = Viewers();
  QCOMPARE(viewers.size(), 6);
  for (int i = 0; i < 6; ++i) {
    const int step = i % 5 + 1;
    QCOMPARE(viewers[i]->pos(), QPoint(ToPixels(300 + step * 400), ToPixels(150 + step * 300)));
    QCOMPARE(viewers[i]->size(), QSize(ToPixels(6000), ToPixels(4500)));
  }
  viewers[2]->move(ToPixels(1500), ToPixels(900));
  viewers[2]->resize(ToPixels(7500), ToPixels(3000));
  Trigger(viewers[2], viewer_control::kClose);
  QTRY_COMPARE(Viewers().size(), 5);
  QCOMPARE(settings.Read(setting::kViewerLeft), u"1500");
  QCOMPARE(settings.Read(setting::kViewerTop), u"900");
  QCOMPARE(settings.Read(setting::kViewerWidth), u"7500");
  QCOMPARE(settings.Read(setting::kViewerHeight), u"3000");
  // The next opening starts from there, at the cascade's next step.
  window().features().viewer.OpenLog(log_);
  QCOMPARE(Viewers().last()->pos(), QPoint(ToPixels(1500 + 2 * 400), ToPixels(900 + 2 * 300)));
}

void LogViewerWindowTest::withoutAStoredPlaceTheViewerStandsOffTheMainWindow() {
  window().move(ToPixels(1200), ToPixels(900));
  QTRY_COMPARE(window().pos(), QPoint(ToPixels(1200), ToPixels(900)));
  window().features().viewer.OpenLog(log_);
  window().features().viewer.OpenLog(log_);
  const QList<LogViewerWindow*> viewers = Viewers();
  QCOMPARE(viewers.size(), 2);
  for (int i = 0; i < 2; ++i) {
    const int step = i + 1;
    QCOMPARE(viewers[i]->pos(),
             window().pos() + QPoint(ToPixels(step * 400), ToPixels(step * 300)));
    // The main window owns it, so it closes with it, but is not its
    // transient parent, which would keep the viewer above it.
    QCOMPARE(viewers[i]->parent(), &window());
    QVERIFY(viewers[i]->isWindow());
    QVERIFY(viewers[i]->windowHandle());
    QCOMPARE(viewers[i]->windowHandle()->transientParent(), nullptr);
  }
}

void LogViewerWindowTest::everyCascadeStaysInsideTheScreen() {
  // Stored where the lower cascades would reach below the screen.
  const QRect area = window().screen()->availableGeometry();
  auto& settings = state().settings;
  QVERIFY(settings.Write(setting::kViewerLeft, u" 0").ok());
  QVERIFY(settings.Write(setting::kViewerTop, NumberText(ToTwips(area.height()) / 3 - 1500)).ok());
  QVERIFY(settings.Write(setting::kViewerWidth, u" 6000").ok());
  QVERIFY(settings.Write(setting::kViewerHeight, NumberText(ToTwips(area.height()) * 3 / 4)).ok());
  for (int i = 0; i < 5; ++i) window().features().viewer.OpenLog(log_);
  const QList<LogViewerWindow*> viewers = Viewers();
  QCOMPARE(viewers.size(), 5);
  for (LogViewerWindow* viewer : viewers) {
    QVERIFY2(area.contains(viewer->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(viewer->x())
                            .arg(viewer->y())
                            .arg(viewer->frameGeometry().width())
                            .arg(viewer->frameGeometry().height())));
  }
  // The last ones went up as far as they had to, no further.
  QCOMPARE(viewers[4]->frameGeometry().bottom(), area.bottom());
}

namespace {

QString Geometry(const QWidget* window) {
  const QRect frame = window->frameGeometry();
  return QStringLiteral("frame %1,%2 %3x%4")
      .arg(frame.x())
      .arg(frame.y())
      .arg(frame.width())
      .arg(frame.height());
}

}  // namespace

// Stored on a larger (or unscaled) screen: it opens inside the available
// area, and closed as it opened it saves the stored lengths, not the cut
// ones (the edges where the rule put them).
void LogViewerWindowTest::aViewerLargerThanTheScreenIsFittedAndSavedAsStored() {
  const QRect area = window().screen()->availableGeometry();
  const std::u16string width = NumberText(ToTwips(area.width()) * 3);
  const std::u16string height = NumberText(ToTwips(area.height()) * 2);
  auto& settings = state().settings;
  QVERIFY(settings.Write(setting::kViewerLeft, u" 300").ok());
  QVERIFY(settings.Write(setting::kViewerTop, u" 150").ok());
  QVERIFY(settings.Write(setting::kViewerWidth, width).ok());
  QVERIFY(settings.Write(setting::kViewerHeight, height).ok());
  window().features().viewer.OpenLog(log_);
  LogViewerWindow* viewer = OpenedViewer();
  QVERIFY(viewer);
  QTRY_VERIFY2(area.contains(viewer->frameGeometry()), qPrintable(Geometry(viewer)));
  Trigger(viewer, viewer_control::kClose);
  QTRY_COMPARE(Viewers().size(), 0);
  QCOMPARE(settings.Read(setting::kViewerLeft), u"700");
  QCOMPARE(settings.Read(setting::kViewerTop), u"450");
  QCOMPARE(u" " + settings.Read(setting::kViewerWidth), width);
  QCOMPARE(u" " + settings.Read(setting::kViewerHeight), height);
}

// A main window without a border (maximised, under some window managers)
// is no guide to a viewer's frame: the viewer is fitted again with its own
// frame once it has one, so its bottom edge stays inside the area (out of
// a panel along the bottom).
void LogViewerWindowTest::aViewerFromAMaximisedMainWindowKeepsItsFrameInside() {
  // The flag takes effect on a native window made anew.
  window().hide();
  window().setWindowFlag(Qt::FramelessWindowHint);
  window().windowHandle()->destroy();
  window().show();
  QVERIFY(QTest::qWaitForWindowExposed(&window()));
  QCOMPARE(window().frameGeometry().size(), window().size());
  const QRect area = window().screen()->availableGeometry();
  // Without a frame the first cascade's bottom edge is the area's.
  const int height = ToTwips(area.height() * 3 / 4);
  auto& settings = state().settings;
  QVERIFY(settings.Write(setting::kViewerLeft, u" 0").ok());
  QVERIFY(settings
              .Write(setting::kViewerTop,
                     NumberText(ToTwips(area.bottom() + 1) - height - kCascadeStepDown))
              .ok());
  QVERIFY(settings.Write(setting::kViewerWidth, u" 6000").ok());
  QVERIFY(settings.Write(setting::kViewerHeight, NumberText(height)).ok());
  window().features().viewer.OpenLog(log_);
  LogViewerWindow* viewer = OpenedViewer();
  QVERIFY(viewer);
  QVERIFY(viewer->frameGeometry().size() != viewer->size());  // it has a frame
  QTRY_VERIFY2(area.contains(viewer->frameGeometry()), qPrintable(Geometry(viewer)));
  QCOMPARE(viewer->frameGeometry().bottom(), area.bottom());
  // Left as it was fitted, it is saved as it was placed from.
  Trigger(viewer, viewer_control::kClose);
  QTRY_COMPARE(Viewers().size(), 0);
  QCOMPARE(settings.Read(setting::kViewerHeight), NumberText(height).substr(1));
}

QTEST_MAIN(LogViewerWindowTest)
#include "LogViewerWindowTest.moc"
