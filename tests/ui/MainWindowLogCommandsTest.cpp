// The main window's commands on the search directory and the designated
// log: the directory dialog, the open-file dialog, the two clear commands,
// and the panels and counts they leave.
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <fstream>
#include <memory>

#include "program/AppState.h"
#include "app/FontSetup.h"
#include "app/MainWindow.h"
#include "app/OpenFileDialog.h"
#include "app/QtText.h"
#include "app/SearchDirDialog.h"
#include "common/Text.h"
#include "history/Columns.h"
#include "support/ModalDialog.h"
#include "support/RecordingUserInterface.h"
#include "support/TempDir.h"

using namespace zvk;

class MainWindowLogCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetUpJapaneseFonts(); }
  void init();
  void cleanup();

  void searchDirectoryChosenShowsPathAndCounts_data();
  void searchDirectoryChosenShowsPathAndCounts();
  void searchDirectoryCancelledChangesNothing();
  void targetLogThroughTheOpenFileDialog_data();
  void targetLogThroughTheOpenFileDialog();
  void clearCommandsEmptyTheirPanelOnly_data();
  void clearCommandsEmptyTheirPanelOnly();
  void openFileDialogShowsLogsWhateverTheirCase();

 private:
  // Runs a command the way the user does: the menu entry or the toolbar button.
  void Run(const QString& how) {
    if (how.startsWith("mnu")) {
      window_->findChild<QAction*>(how)->trigger();
    } else {
      window_->findChild<QToolBar*>("Toolbar1")->findChild<QToolButton*>(how)->click();
    }
  }
  QString Text(const char* label) const { return window_->findChild<QLabel*>(label)->text(); }
  QString Logs() const { return QString::fromStdString(logs_.string()); }

  std::unique_ptr<test::TempDir> dir_;
  std::filesystem::path logs_;
  std::unique_ptr<AppState> state_;
  test::RecordingUserInterface ui_;
  std::unique_ptr<MainWindow> window_;
};

void MainWindowLogCommandsTest::init() {
  dir_ = std::make_unique<test::TempDir>();
  logs_ = dir_->path() / "logs";
  std::filesystem::create_directories(logs_);
  const auto long_ago =
      std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 400);
  for (const char* name : {"0521.log", "0522.LOG", "0523.Log", "memo.txt", "tool.exe", "x.dat"}) {
    std::ofstream(logs_ / name) << "log\r\n";
    std::filesystem::last_write_time(logs_ / name, long_ago);
  }
  state_ = std::make_unique<AppState>(dir_->path() / "PELUMIRA.INI", dir_->path());
  SetDefaultColumns(state_->table);
  ui_ = {};
  window_ = std::make_unique<MainWindow>(*state_, ui_);
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void MainWindowLogCommandsTest::cleanup() {
  window_.reset();
  state_.reset();
  dir_.reset();
}

void MainWindowLogCommandsTest::searchDirectoryChosenShowsPathAndCounts_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("menu") << "mnuSetDir";
  QTest::newRow("toolbar") << "setdir";
}

void MainWindowLogCommandsTest::searchDirectoryChosenShowsPathAndCounts() {
  QFETCH(QString, how);
  state_->target_log_file = u"/else/a.log";
  bool opened = false;
  test::WhenModalOpens<SearchDirDialog>([this, &opened](SearchDirDialog* dialog) {
    opened = true;
    dialog->SetDirectory(Logs());
    auto* patterns = dialog->findChild<QListWidget*>("List1");
    patterns->findItems("*.LOG", Qt::MatchExactly).first()->setSelected(true);
    dialog->findChild<QPushButton*>("SSCommand1")->click();
  });
  Run(how);
  QVERIFY(opened);
  QCOMPARE(Text("SSPanel2"), Logs() + "/*.LOG");
  QCOMPARE(Text("SSPanel1"), "/else/a.log");
  QCOMPARE(Text("Panel1"), "ログファイル： 3");
  QCOMPARE(Text("Panel2"), "未検索ログファイル： 3");
  QVERIFY(ui_.messages.empty());
}

void MainWindowLogCommandsTest::searchDirectoryCancelledChangesNothing() {
  state_->search_path = u"/before/*.LOG";
  state_->log_lists.shown = {5, 4};
  window_->RefreshLogPanels();
  test::WhenModalOpens<SearchDirDialog>([this](SearchDirDialog* dialog) {
    dialog->SetDirectory(Logs());
    dialog->findChild<QPushButton*>("SSCommand2")->click();
  });
  Run("mnuSetDir");
  QCOMPARE(state_->search_path, u"/before/*.LOG");
  QCOMPARE(Text("SSPanel2"), "/before/*.LOG");
  QCOMPARE(Text("Panel1"), "ログファイル： 5");
  QCOMPARE(Text("Panel2"), "未検索ログファイル： 4");
}

void MainWindowLogCommandsTest::targetLogThroughTheOpenFileDialog_data() {
  QTest::addColumn<QString>("how");
  QTest::addColumn<QString>("search_path");
  QTest::addColumn<QString>("target_before");
  QTest::addColumn<QString>("chosen");  // empty: cancelled
  QTest::addColumn<QString>("start");
  QTest::addColumn<QString>("target_after");
  QTest::newRow("menu, starts on the search path") << "mnuSetFile"
                                                   << "/logs/*.LOG"
                                                   << ""
                                                   << "/logs/0521.log"
                                                   << "/logs/*.LOG"
                                                   << "/logs/0521.log";
  QTest::newRow("toolbar, starts on the previous target") << "setfile"
                                                          << ""
                                                          << "/logs/0521.log"
                                                          << "/logs/0522.LOG"
                                                          << "/logs/0521.log"
                                                          << "/logs/0522.LOG";
  QTest::newRow("cancelled keeps the target") << "setfile"
                                              << "/logs/*.LOG"
                                              << "/logs/0521.log"
                                              << ""
                                              << "/logs/*.LOG"
                                              << "/logs/0521.log";
}

void MainWindowLogCommandsTest::targetLogThroughTheOpenFileDialog() {
  QFETCH(QString, how);
  QFETCH(QString, search_path);
  QFETCH(QString, target_before);
  QFETCH(QString, chosen);
  QFETCH(QString, start);
  QFETCH(QString, target_after);
  state_->search_path = FromQString(search_path);
  state_->target_log_file = FromQString(target_before);
  std::optional<OpenFileRequest> asked;
  window_->SetOpenFileChooser([&](QWidget* parent, const OpenFileRequest& request) {
    asked = request;
    [&] { QCOMPARE(parent, window_.get()); }();
    return chosen.isEmpty() ? std::nullopt : std::optional<QString>(chosen);
  });
  Run(how);
  QVERIFY(asked);
  QCOMPARE(asked->title, "ファイルの指定");
  QCOMPARE(asked->start, start);
  QCOMPARE(asked->name_filters,
           (QStringList{"LOG (*.LOG;*.TXT;*DOC) (*.[lL][oO][gG] *.[tT][xX][tT] *.[dD][oO][cC])",
                        "EXE(*.EXE) (*.[eE][xX][eE])"}));
  QCOMPARE(ToQString(state_->target_log_file), target_after);
  QCOMPARE(Text("SSPanel1"), target_after);
  QCOMPARE(Text("SSPanel2"), search_path);
}

void MainWindowLogCommandsTest::clearCommandsEmptyTheirPanelOnly_data() {
  QTest::addColumn<QString>("how");
  QTest::addColumn<bool>("clears_directory");
  QTest::newRow("mnuDelDir") << "mnuDelDir" << true;
  QTest::newRow("deldir") << "deldir" << true;
  QTest::newRow("mnuDelFile") << "mnuDelFile" << false;
  QTest::newRow("delfile") << "delfile" << false;
}

void MainWindowLogCommandsTest::clearCommandsEmptyTheirPanelOnly() {
  QFETCH(QString, how);
  QFETCH(bool, clears_directory);
  state_->search_path = u"/logs/*.LOG";
  state_->target_log_file = u"/logs/0521.log";
  state_->log_lists.log_files = {{u"/logs/0521.log", u"/LOGS/0521.LOG98/05/21"}};
  state_->log_lists.shown = {1, 1};
  window_->RefreshLogPanels();
  Run(how);
  QCOMPARE(Text("SSPanel2"), clears_directory ? "" : "/logs/*.LOG");
  QCOMPARE(Text("SSPanel1"), clears_directory ? "/logs/0521.log" : "");
  QCOMPARE(state_->search_path.empty(), clears_directory);
  QCOMPARE(state_->target_log_file.empty(), !clears_directory);
  // The listed logs and both counts stay.
  QCOMPARE(state_->log_lists.log_files.size(), 1u);
  QCOMPARE(Text("Panel1"), "ログファイル： 1");
  QCOMPARE(Text("Panel2"), "未検索ログファイル： 1");
}

void MainWindowLogCommandsTest::openFileDialogShowsLogsWhateverTheirCase() {
  OpenFileRequest request;
  request.title = "ファイルの指定";
  request.start = Logs() + "/*.LOG";
  request.name_filters = NameFilters(TargetLogFilters());
  QString title;
  QString directory;
  QString filter_label;
  QStringList shown;
  // Looks, then always closes the dialog, so that a failure cannot block.
  test::WhenModalOpens<QFileDialog>([&](QFileDialog* dialog) {
    title = dialog->windowTitle();
    directory = dialog->directory().absolutePath();
    filter_label = dialog->findChild<QComboBox*>("fileTypeCombo")->currentText();
    auto* view = dialog->findChild<QAbstractItemView*>("listView");
    (void)QTest::qWaitFor([view] { return view->model()->rowCount(view->rootIndex()) >= 4; }, 3000);
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
      shown << view->model()->index(row, 0, view->rootIndex()).data().toString();
    }
    // As typed: the name box holds the starting pattern and has the focus.
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText("0523.Log");
    static_cast<QDialog*>(dialog)->accept();
  });
  const std::optional<QString> chosen = ShowOpenFileDialog(nullptr, request);
  QCOMPARE(title, "ファイルの指定");
  QCOMPARE(directory, Logs());
  QCOMPARE(filter_label, "LOG (*.LOG;*.TXT;*DOC)");
  shown.sort();
  QCOMPARE(shown, (QStringList{"0521.log", "0522.LOG", "0523.Log", "memo.txt"}));
  QCOMPARE(chosen, std::optional<QString>(Logs() + "/0523.Log"));
}

QTEST_MAIN(MainWindowLogCommandsTest)
#include "MainWindowLogCommandsTest.moc"
