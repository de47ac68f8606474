// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands on the search directory and the designated
// log: the directory dialog, the open-file dialog, the two clear commands,
// and the panels and counts they leave.
#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>
#include <fstream>

#include "app/Features.h"
#include "app/archive/CompressDialog.h"
#include "app/archive/ExtractDialog.h"
#include "app/common/OpenFileDialog.h"
#include "app/logs/SearchDirDialog.h"
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/MainWindowControls.h"
#include "archive/ArchiveWriter.h"
#include "common/Text.h"
#include "program/ArchivingTexts.h"
#include "qt/QtText.h"
#include "scan/LogFiles.h"
#include "scan/SearchedLogs.h"
#include "support/MainWindowTestCase.h"
#include "support/ModalDialog.h"
#include "support/QtChecks.h"
#include "support/RecordingUserInterface.h"

using namespace zvk;

using test::MenuOrButton;
// Runs the window's log commands against a small directory of real files and checks the panel
// texts, the program state and the files left on disk. init() lays out that directory, a slot sets
// the state or prepares an answer for the dialog to come, and Click() then runs the command. The
// answer has to be in place before the click, because a modal dialog holds the click until it
// closes. Declaring MenuOrButton as a metatype lets a data row carry either a menu command or a
// toolbar button, so one slot body covers both ways in.
Q_DECLARE_METATYPE(MenuOrButton)

class MainWindowLogCommandsTest : public test::MainWindowTestCase {
  Q_OBJECT

 private slots:
  void init();

  void searchDirectoryChosenShowsPathAndCounts_data();
  void searchDirectoryChosenShowsPathAndCounts();
  void searchDirectoryCancelledChangesNothing();
  void targetLogThroughTheOpenFileDialog_data();
  void targetLogThroughTheOpenFileDialog();
  void clearCommandsEmptyTheirPanelOnly_data();
  void clearCommandsEmptyTheirPanelOnly();
  void openFileDialogShowsLogsWhateverTheirCase();
  void compressingWithDeletionShowsTheNewCounts_data();
  void compressingWithDeletionShowsTheNewCounts();
  void extractDialogOpensFromMenuAndToolbar_data();
  void extractDialogOpensFromMenuAndToolbar();
  void searchingTheDesignatedLogAgainAddsNoDouble();
  void logsWrittenSinceAreCountedBySearchAndExtraction();

 private:
  // Panels are found by their object name, and their text is what the user would read.
  QString Text(const char* label) const { return Child<QLabel>(label)->text(); }
  QString Logs() const { return QString::fromStdString(logs_.string()); }

  // The directory that init() creates and fills; it is valid only after init() has run.
  std::filesystem::path logs_;
};

void MainWindowLogCommandsTest::init() {
  QVERIFY(SetUpRecorded());
  logs_ = dir() / "logs";
  std::filesystem::create_directories(logs_);
  // 400 days back, so that no file looks as if it had just been written.
  const auto long_ago =
      std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 400);
  // The counts in the slots rest on these six names: three are logs in differing case, one is a
  // text file, and two match neither kind.
  for (const char* name : {"0521.log", "0522.LOG", "0523.Log", "memo.txt", "tool.exe", "x.dat"}) {
    std::ofstream(logs_ / name) << "log\r\n";
    std::filesystem::last_write_time(logs_ / name, long_ago);
  }
}

void MainWindowLogCommandsTest::searchDirectoryChosenShowsPathAndCounts_data() {
  QTest::addColumn<MenuOrButton>("how");
  QTest::newRow("menu") << MenuOrButton(Command::kChooseSearchDirectory);
  QTest::newRow("toolbar") << MenuOrButton(ToolButton::kChooseSearchDirectory);
}

void MainWindowLogCommandsTest::searchDirectoryChosenShowsPathAndCounts() {
  QFETCH(MenuOrButton, how);
  // A target from another directory, to show that choosing a search directory leaves it alone.
  state().target_log_file = u"/else/a.log";
  bool opened = false;
  test::WhenModalOpens<SearchDirDialog>([this, &opened](SearchDirDialog* dialog) {
    opened = true;
    dialog->SetDirectory(Logs());
    auto* patterns = test::Child<QListWidget>(dialog, search_dir_control::kPatternList);
    // The pattern has to be in the dialog's list already; first() needs at least one match.
    patterns->findItems("*.LOG", Qt::MatchExactly).first()->setSelected(true);
    test::Child<QPushButton>(dialog, search_dir_control::kOkButton)->click();
  });
  Click(how);
  QVERIFY(opened);
  QCOMPARE(Text(control::kSearchDirPanel), Logs() + "/*.LOG");
  QCOMPARE(Text(control::kTargetFilePanel), "/else/a.log");
  // *.LOG matches 0521.log, 0522.LOG and 0523.Log whatever their case, and none of the three has
  // been searched yet.
  QCOMPARE(Text(control::kLogCountPanel), "ログファイル： 3");
  QCOMPARE(Text(control::kUnscannedCountPanel), "未検索ログファイル： 3");
  QVERIFY(ui_.messages.empty());
}

void MainWindowLogCommandsTest::compressingWithDeletionShowsTheNewCounts_data() {
  QTest::addColumn<MenuOrButton>("how");
  QTest::newRow("menu") << MenuOrButton(Command::kCompressFiles);
  QTest::newRow("toolbar") << MenuOrButton(ToolButton::kCompressFiles);
}

void MainWindowLogCommandsTest::compressingWithDeletionShowsTheNewCounts() {
  QFETCH(MenuOrButton, how);
  // Set directly in the state, without the directory dialog, so that the compress dialog lists the
  // three logs.
  state().search_path = FromPath(logs_) + u"/*.LOG";
  bool opened = false;
  test::WhenModalOpens<CompressDialog>([&opened](CompressDialog* dialog) {
    opened = true;
    auto* files = test::Child<QListWidget>(dialog, compress_control::kFileList);
    QListWidgetItem* first = files->findItems("0521.log", Qt::MatchExactly).first();
    files->setCurrentItem(first);
    // Adds a second file to the selection; the first is already selected as the current item.
    files->findItems("0522.LOG", Qt::MatchExactly).first()->setSelected(true);
    test::Child<QCheckBox>(dialog, compress_control::kDeleteAfter)->setChecked(true);
    test::Child<QPushButton>(dialog, compress_control::kOkButton)->click();
  });
  Click(how);
  QVERIFY(opened);
  QCOMPARE(ui_.messages.size(), std::size_t{1});
  // One message reports both steps. The archive takes its name from 0521.log, the first of the two
  // files.
  QCOMPARE(ui_.messages[0].text,
           msg::LogsPacked(2, FromPath(logs_ / "0521.LZH")) + u"\n" + msg::LogsDeleted(2));
  QVERIFY(std::filesystem::exists(logs_ / "0521.LZH"));
  QVERIFY(!std::filesystem::exists(logs_ / "0522.LOG"));
  // Two of the three logs were packed and deleted, so one is left, and the panels show it without
  // a further command.
  QCOMPARE(Text(control::kLogCountPanel), "ログファイル： 1");
  QCOMPARE(Text(control::kUnscannedCountPanel), "未検索ログファイル： 1");
}

void MainWindowLogCommandsTest::extractDialogOpensFromMenuAndToolbar_data() {
  QTest::addColumn<MenuOrButton>("how");
  QTest::newRow("menu") << MenuOrButton(Command::kExtractArchive);
  QTest::newRow("toolbar") << MenuOrButton(ToolButton::kExtractArchive);
}

void MainWindowLogCommandsTest::extractDialogOpensFromMenuAndToolbar() {
  QFETCH(MenuOrButton, how);
  bool opened = false;
  test::WhenModalOpens<ExtractDialog>([&opened](ExtractDialog* dialog) {
    opened = true;
    // Cancelling ends the dialog at once; the slot is only about both ways opening it, without any
    // message.
    test::Child<QPushButton>(dialog, extract_control::kCancelButton)->click();
  });
  Click(how);
  QVERIFY(opened);
  QVERIFY(ui_.messages.empty());
}

void MainWindowLogCommandsTest::searchDirectoryCancelledChangesNothing() {
  state().search_path = u"/before/*.LOG";
  // The counts 5 and 4 differ from the 3 that listing the test directory would give, so a listing
  // made in spite of the cancel would show.
  state().log_lists.shown = {5, 4};
  // Values written straight into the state reach the labels only through this call.
  window().RefreshLogPanels();
  test::WhenModalOpens<SearchDirDialog>([this](SearchDirDialog* dialog) {
    // Another directory is chosen before the cancel, so that there is something to discard.
    dialog->SetDirectory(Logs());
    test::Child<QPushButton>(dialog, search_dir_control::kCancelButton)->click();
  });
  Click(Command::kChooseSearchDirectory);
  QCOMPARE(state().search_path, u"/before/*.LOG");
  QCOMPARE(Text(control::kSearchDirPanel), "/before/*.LOG");
  QCOMPARE(Text(control::kLogCountPanel), "ログファイル： 5");
  QCOMPARE(Text(control::kUnscannedCountPanel), "未検索ログファイル： 4");
}

void MainWindowLogCommandsTest::targetLogThroughTheOpenFileDialog_data() {
  QTest::addColumn<MenuOrButton>("how");
  QTest::addColumn<QString>("search_path");
  QTest::addColumn<QString>("target_before");
  QTest::addColumn<QString>("chosen");  // empty: cancelled
  QTest::addColumn<QString>("start");
  QTest::addColumn<QString>("target_after");
  // With no target yet, the dialog starts on the search path.
  QTest::newRow("menu, starts on the search path")
      << MenuOrButton(Command::kChooseTargetLog) << "/logs/*.LOG"
      << ""
      << "/logs/0521.log"
      << "/logs/*.LOG"
      << "/logs/0521.log";
  // With no search path, it starts on the previous target.
  QTest::newRow("toolbar, starts on the previous target")
      << MenuOrButton(ToolButton::kChooseTargetLog) << ""
      << "/logs/0521.log"
      << "/logs/0522.LOG"
      << "/logs/0521.log"
      << "/logs/0522.LOG";
  // With both set, the search path is the start, and an empty choice stands for cancelling.
  QTest::newRow("cancelled keeps the target")
      << MenuOrButton(ToolButton::kChooseTargetLog) << "/logs/*.LOG"
      << "/logs/0521.log"
      << ""
      << "/logs/*.LOG"
      << "/logs/0521.log";
}

void MainWindowLogCommandsTest::targetLogThroughTheOpenFileDialog() {
  QFETCH(MenuOrButton, how);
  QFETCH(QString, search_path);
  QFETCH(QString, target_before);
  QFETCH(QString, chosen);
  QFETCH(QString, start);
  QFETCH(QString, target_after);
  state().search_path = FromQString(search_path);
  state().target_log_file = FromQString(target_before);
  // Stays empty if the command never asks for a file, which the check after the click would catch.
  std::optional<OpenFileRequest> asked;
  // Replaces the window's file chooser, so no real dialog opens and the request itself can be
  // examined. An empty choice is answered with nullopt, as a cancelled dialog would be.
  window().features().choosers.open_file = ([&](QWidget* parent, const OpenFileRequest& request) {
    asked = request;
    // QCOMPARE leaves by a plain return when it fails, which a lambda with a return value does not
    // allow; the inner lambda returns nothing.
    [&] { QCOMPARE(parent, &window()); }();
    return chosen.isEmpty() ? std::nullopt : std::optional<QString>(chosen);
  });
  Click(how);
  QVERIFY(asked);
  QCOMPARE(asked->title, "ファイルの指定");
  QCOMPARE(asked->start, start);
  // Each letter of an extension is given in both cases, so the patterns match any spelling even
  // where file names are case sensitive. The part before the last brackets is the label shown to
  // the user.
  QCOMPARE(asked->name_filters,
           (QStringList{"LOG (*.LOG;*.TXT;*DOC) (*.[lL][oO][gG] *.[tT][xX][tT] *.[dD][oO][cC])",
                        "EXE(*.EXE) (*.[eE][xX][eE])"}));
  QCOMPARE(ToQString(state().target_log_file), target_after);
  QCOMPARE(Text(control::kTargetFilePanel), target_after);
  // Choosing a target leaves the search directory panel as it was.
  QCOMPARE(Text(control::kSearchDirPanel), search_path);
}

void MainWindowLogCommandsTest::clearCommandsEmptyTheirPanelOnly_data() {
  QTest::addColumn<MenuOrButton>("how");
  // True if the command empties the directory panel, false if it empties the target panel; the
  // other panel must then keep its text.
  QTest::addColumn<bool>("clears_directory");
  QTest::newRow("directory, menu") << MenuOrButton(Command::kClearSearchDirectory) << true;
  QTest::newRow("directory, toolbar") << MenuOrButton(ToolButton::kClearSearchDirectory) << true;
  QTest::newRow("log, menu") << MenuOrButton(Command::kClearTargetLog) << false;
  QTest::newRow("log, toolbar") << MenuOrButton(ToolButton::kClearTargetLog) << false;
}

void MainWindowLogCommandsTest::clearCommandsEmptyTheirPanelOnly() {
  QFETCH(MenuOrButton, how);
  QFETCH(bool, clears_directory);
  state().search_path = u"/logs/*.LOG";
  state().target_log_file = u"/logs/0521.log";
  // One listed log, together with counts of 1, to show that clearing a path does not clear the
  // list made from it.
  state().log_lists.log_files = {{u"/logs/0521.log", u"/LOGS/0521.LOG98/05/21"}};
  state().log_lists.shown = {1, 1};
  window().RefreshLogPanels();
  Click(how);
  QCOMPARE(Text(control::kSearchDirPanel), clears_directory ? "" : "/logs/*.LOG");
  QCOMPARE(Text(control::kTargetFilePanel), clears_directory ? "/logs/0521.log" : "");
  // The state has to be emptied along with the label; checking the label alone would miss a path
  // that stayed behind.
  QCOMPARE(state().search_path.empty(), clears_directory);
  QCOMPARE(state().target_log_file.empty(), !clears_directory);
  // The listed logs and both counts stay.
  QCOMPARE(state().log_lists.log_files.size(), 1u);
  QCOMPARE(Text(control::kLogCountPanel), "ログファイル： 1");
  QCOMPARE(Text(control::kUnscannedCountPanel), "未検索ログファイル： 1");
}

void MainWindowLogCommandsTest::openFileDialogShowsLogsWhateverTheirCase() {
  OpenFileRequest request;
  request.title = "ファイルの指定";
  request.start = Logs() + "/*.LOG";
  // Uses the program's own filters, so their patterns are tried on real files here.
  request.name_filters = NameFilters(TargetLogFilters());
  QString title;
  QString directory;
  QString filter_label;
  QStringList shown;
  // Looks, then always closes the dialog, so that a failure cannot block.
  test::WhenModalOpens<QFileDialog>([&](QFileDialog* dialog) {
    title = dialog->windowTitle();
    directory = dialog->directory().absolutePath();
    filter_label = test::Child<QComboBox>(dialog, file_dialog_part::kFileTypeBox)->currentText();
    auto* view = dialog->findChild<QAbstractItemView*>(file_dialog_part::kListView);
    if (!view || !view->model()) {
      // The dialog is closed before the failure, because QFAIL returns at once and would leave
      // ShowOpenFileDialog() waiting.
      static_cast<QDialog*>(dialog)->reject();
      QFAIL("the file dialog has no list view \"listView\"");
    }
    (void)QTest::qWaitFor([view] { return view->model()->rowCount(view->rootIndex()) >= 4; }, 3000);
    // The file system model loads its rows in the background. The wait above ends after 3 seconds
    // at the latest, and if rows are still missing then, the comparison of the names fails.
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
      shown << view->model()->index(row, 0, view->rootIndex()).data().toString();
    }
    // As typed: the name box holds the starting pattern and has the focus.
    test::Child<QLineEdit>(dialog, file_dialog_part::kFileNameBox)->setText("0523.Log");
    // accept() is protected in QFileDialog but public in QDialog, hence the cast.
    static_cast<QDialog*>(dialog)->accept();
  });
  // Returns only when the handler above has closed the dialog.
  const std::optional<QString> chosen = ShowOpenFileDialog(nullptr, request);
  QCOMPARE(title, "ファイルの指定");
  QCOMPARE(directory, Logs());
  QCOMPARE(filter_label, "LOG (*.LOG;*.TXT;*DOC)");
  // The order of rows in the view is not part of the check.
  shown.sort();
  // The first filter takes logs and text files in any case; tool.exe and x.dat stay hidden.
  QCOMPARE(shown, (QStringList{"0521.log", "0522.LOG", "0523.Log", "memo.txt"}));
  QCOMPARE(chosen, std::optional<QString>(Logs() + "/0523.Log"));
}

void MainWindowLogCommandsTest::searchingTheDesignatedLogAgainAddsNoDouble() {
  std::ifstream fixture(
      std::string(ZVK_FIXTURES_DIR) + "/extract/realistic_forum_menu_download.log",
      std::ios::binary);
  // Copied in binary, byte for byte, so the search reads exactly what the fixture holds.
  std::ofstream(logs_ / "dl.LOG", std::ios::binary) << fixture.rdbuf();
  state().target_log_file = FromPath(logs_ / "dl.LOG");
  auto* note = Child<QLabel>(control::kRunNotePanel);
  Click(Command::kSearch);
  QCOMPARE(table().RecordCount(), 1);
  QVERIFY(note->isHidden());
  Click(Command::kSearch);
  QCOMPARE(table().RecordCount(), 1);
  // The second run finds the same record again, adds nothing and says so in a note; the first run
  // had nothing to report and kept the note hidden.
  QVERIFY(note->isVisible());
  QCOMPARE(note->text(), "既にある 1 件は追加しませんでした");
  // A forced run reads again what it is asked to; the last note goes.
  state().target_log_file.clear();
  state().search_path = FromPath(logs_) + u"/*.LOG";
  // The search path was set directly, so the directory has to be listed here before the run.
  ListLogFiles(state().search_path, state().log_lists, ui_);
  Click(Command::kForcedSearch);
  // The forced run covers the directory and reads dl.LOG again. Its record is added although it is
  // there already, 1 and 1 making 2, while the three small logs hold no record.
  QCOMPARE(table().RecordCount(), 2);
  QVERIFY(note->isHidden());
  QVERIFY(ui_.messages.empty());
}

// Logs that appear while the program runs: a search lists the directory
// again before it reads, and so does extracting an archive into it.
void MainWindowLogCommandsTest::logsWrittenSinceAreCountedBySearchAndExtraction() {
  state().search_path = FromPath(logs_) + u"/*.LOG";
  ListLogFiles(state().search_path, state().log_lists, ui_);
  // The order counts: the files are listed first, then the unsearched ones among them are counted,
  // and only then are the panels refreshed.
  RecountUnscannedLogs(state().log_lists, ui_);
  window().RefreshLogPanels();
  QCOMPARE(Text(control::kLogCountPanel), "ログファイル： 3");
  const auto long_ago =
      std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 400);
  // Written after the listing, so the program knows of it only if the search lists the directory
  // again.
  std::ofstream(logs_ / "0524.LOG") << "log\r\n";
  std::filesystem::last_write_time(logs_ / "0524.LOG", long_ago);
  Click(Command::kSearch);
  QCOMPARE(Text(control::kLogCountPanel), "ログファイル： 4");
  // The search read all four logs, the new one included, so none is left unsearched.
  QCOMPARE(Text(control::kUnscannedCountPanel), "未検索ログファイル： 0");
  QCOMPARE(state().log_lists.searched.size(), std::size_t{4});

  // Lies beside the search directory, so the logs waiting there are not counted before they are
  // extracted.
  const std::filesystem::path packed = dir() / "packed";
  std::filesystem::create_directories(packed);
  for (const char* name : {"0601.LOG", "0602.LOG"}) {
    std::ofstream(packed / name) << "log\r\n";
    std::filesystem::last_write_time(packed / name, long_ago);
  }
  const std::u16string from = FromPath(packed);
  QVERIFY(lzh::AddToArchive(packed / "JUNE.LZH", {packed / "0601.LOG", packed / "0602.LOG"}).ok());
  test::WhenModalOpens<ExtractDialog>([&](ExtractDialog* dialog) {
    dialog->SetArchiveDirectory(ToQString(from));
    auto* archives = test::Child<QListWidget>(dialog, extract_control::kArchiveList);
    QListWidgetItem* june = archives->findItems("JUNE.LZH", Qt::MatchExactly).value(0);
    if (!june) return;
    // A real click at the entry's place in the list, made after the archive directory has been
    // set, since that is what the list shows.
    QTest::mouseClick(archives->viewport(), Qt::LeftButton, {},
                      archives->visualItemRect(june).center());
    // Extracting into the search directory is what makes the new logs count.
    dialog->SetDestination(Logs());
    test::Child<QPushButton>(dialog, extract_control::kOkButton)->click();
  });
  Click(Command::kExtractArchive);
  QVERIFY(std::filesystem::exists(logs_ / "0601.LOG"));
  // 4 logs and 2 extracted ones make 6. The four already searched stay so, which leaves the 2 new
  // ones unsearched.
  QCOMPARE(Text(control::kLogCountPanel), "ログファイル： 6");
  QCOMPARE(Text(control::kUnscannedCountPanel), "未検索ログファイル： 2");
  // The search before gave no message; the only one recorded is the report of the extraction.
  QCOMPARE(ui_.messages.size(), std::size_t{1});
  QCOMPARE(ui_.messages[0].text, msg::FilesExtracted(2, 0, FromPath(logs_)));
}

QTEST_MAIN(MainWindowLogCommandsTest)
#include "MainWindowLogCommandsTest.moc"
