// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program in one process: start-up over real files, an edit
// through the edit box, "終了(&X)", and what reaches the disk.
#include <sys/stat.h>
#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <chrono>
#include <csignal>
#include <fstream>
#include <vector>

#include "app/archive/CompressDialog.h"
#include "app/common/ScreenUnits.h"
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/MainWindowControls.h"
#include "app/settings/FontSetup.h"
#include "app/start/ZovekaProgram.h"
#include "common/FileIo.h"
#include "common/SettingKeys.h"
#include "common/SettingRules.h"
#include "common/Text.h"
#include "program/Commands.h"
#include "support/FileBytes.h"
#include "support/ModalDialog.h"
#include "support/QtChecks.h"
#include "support/TempDir.h"

using namespace zvk;

namespace {
using test::Slurp;
namespace fs = std::filesystem;

// Answers each message box that opens with the next of `answers` and keeps
// its text.
class MessageBoxAnswers {
 public:
  explicit MessageBoxAnswers(std::vector<QMessageBox::StandardButton> answers)
      : answers_(std::move(answers)) {
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || box == last_ || !box->isVisible()) return;
      last_ = box;
      texts << box->text();
      const QMessageBox::StandardButton answer =
          answered_ < answers_.size() ? answers_[answered_] : QMessageBox::Ok;
      ++answered_;
      if (QAbstractButton* button = box->button(answer)) {
        button->click();
      } else {
        box->close();
      }
    });
    poll_.start(5);
  }
  QStringList texts;

 private:
  std::vector<QMessageBox::StandardButton> answers_;
  std::size_t answered_ = 0;
  QPointer<QMessageBox> last_;
  QTimer poll_;
};

// A program that ended called QCoreApplication::exit, which makes every
// later modal loop return at once; a run of the application's own loop,
// ended at once, clears that.
void ClearEndedProgram() {
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
}

bool IsFifo(const fs::path& path) { return fs::is_fifo(fs::symlink_status(path)); }
}  // namespace

class ZovekaProgramTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetUpJapaneseFonts(); }

  // With more logs than the reminder's number, start-up asks whether to
  // compress, and OK opens the compression dialog. First: a test that has
  // ended a program leaves the next modal loop to return at once.
  void startUpOffersCompressionForManyLogs() {
    test::TempDir dir;
    const auto prog = dir / "prog";
    const auto logs = dir / "logs";
    std::filesystem::create_directories(prog);
    std::filesystem::create_directories(logs);
    for (const char* name : {"a.LOG", "b.LOG", "c.LOG"}) std::ofstream(logs / name) << "log\r\n";
    {
      Settings settings(dir / "PELUMIRA.INI");
      QVERIFY(settings.Write(setting::kSearchFile, FromPath(logs) + u"/*.LOG").ok());
      QVERIFY(settings.Write(setting::kLzhDispSet, u"ON,2").ok());
    }
    QString asked;
    bool dialog_opened = false;
    test::WhenModalOpens<QMessageBox>([&](QMessageBox* box) {
      asked = box->text();
      test::WhenModalOpens<CompressDialog>([&](CompressDialog* dialog) {
        dialog_opened = true;
        test::Child<QPushButton>(dialog, compress_control::kCancelButton)->click();
      });
      box->button(QMessageBox::Ok)->click();
    });
    ZovekaProgram program(dir / "PELUMIRA.INI", prog);
    program.Start();
    QCOMPARE(asked, QStringLiteral("ログファイルが だいぶ増えました。　圧縮して保存しますか？"));
    QVERIFY(dialog_opened);
    test::Child<QAction>(program.main_window(), ObjectName(Command::kExit))->trigger();
  }

  // ZOVEKA FILE...: each file opens as a drop of it opens it (a log in the
  // viewer, as the designated log); one that is not there opens nothing.
  void filesOfTheCommandLineOpenAsDropped() {
    test::TempDir dir;
    const auto prog = dir / "prog";
    std::filesystem::create_directories(prog);
    std::ofstream(dir / "0521.LOG") << "log\r\n";
    ZovekaProgram program(dir / "PELUMIRA.INI", prog);
    program.Start();
    program.OpenFiles({dir / "gone.LOG", dir / "0521.LOG"});
    QCOMPARE(program.state().target_log_file, FromPath(dir / "0521.LOG"));
    const auto viewers = program.main_window()->findChildren<QMainWindow*>();
    QCOMPARE(viewers.size(), 1);
    test::Child<QAction>(program.main_window(), ObjectName(Command::kExit))->trigger();
  }

  // A placement stored on a larger (or unscaled) screen: the window opens
  // inside the available area, status bar and all, and what reaches the
  // settings at the end is the stored placement, not the one cut to fit.
  void aPlacementFromALargerScreenIsFittedAndKeptAsStored() {
    test::TempDir dir;
    const auto prog = dir / "prog";
    std::filesystem::create_directories(prog);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const std::u16string left = NumberText(ToTwips(area.width() / 2));
    const std::u16string width = NumberText(ToTwips(area.width()) * 2);
    const std::u16string height = NumberText(ToTwips(area.height()) * 2);
    {
      Settings settings(dir / "PELUMIRA.INI");
      QVERIFY(settings.Write(setting::kLeft, left).ok());
      QVERIFY(settings.Write(setting::kTop, u" 300").ok());
      QVERIFY(settings.Write(setting::kWidth, width).ok());
      QVERIFY(settings.Write(setting::kHeight, height).ok());
    }
    ZovekaProgram program(dir / "PELUMIRA.INI", prog);
    program.Start();
    MainWindow* window = program.main_window();
    QVERIFY(window);
    QTRY_VERIFY(area.contains(window->frameGeometry()));
    test::Child<QAction>(window, ObjectName(Command::kExit))->trigger();
    Settings settings(dir / "PELUMIRA.INI");
    QCOMPARE(settings.Read(setting::kLeft), left.substr(1));
    QCOMPARE(settings.Read(setting::kTop), std::u16string(u"300"));
    QCOMPARE(settings.Read(setting::kWidth), width.substr(1));
    QCOMPARE(settings.Read(setting::kHeight), height.substr(1));
  }

  void editAndExitWritesTheHistoryInTheChosenStyle() {
    test::TempDir dir;
    const auto prog = dir / "prog";
    std::filesystem::create_directories(prog);
    QVERIFY(WriteTextFile(prog / "logdata.zvk",
                          u"\"98/05/21\tA\tF\t1\tID\t \tA.LZH\t1\"\r\n"
                          u"\"98/05/22\tB\tF\t2\tID\t \tB.LZH\t2\"\r\n")
                .ok());
    ZovekaProgram program(dir / "PELUMIRA.INI", prog);
    program.Start();
    MainWindow* window = program.main_window();
    QVERIFY(window);
    QCOMPARE(program.state().table.RecordCount(), 2);
    QCOMPARE(program.state().table.Cell(2, 0), std::u16string(u" 2"));
    QCOMPARE(window->windowTitle(), QStringLiteral("ダウンロード履歴  /logdata.zvk"));

    // Edit cell (2, 2) through the edit box.
    program.state().table.SetCurrentCell(2, 2);
    auto* edit_box = test::Child<QLineEdit>(window, control::kEditBox);
    QCOMPARE(edit_box->text(), QStringLiteral("B"));
    edit_box->setText(QStringLiteral("ＢＢ"));
    QTest::keyClick(edit_box, Qt::Key_Return);
    QCOMPARE(program.state().table.CurrentColumn(), 3);

    // The CSV style from the menu, then exit.
    test::Child<QAction>(window, ObjectName(Command::kChooseCsvSaveStyle))->trigger();
    test::Child<QAction>(window, ObjectName(Command::kExit))->trigger();

    QCOMPARE(Slurp(prog / "logdata.zvk"),
             std::string(
                 "\"98/05/21\",\"A\",\"F\",\"1\",\"ID\",\" \",\"A.LZH\",\"1\"\r\n"
                 "\"98/05/22\",\"\x82\x61\x82\x61\",\"F\",\"2\",\"ID\",\" \",\"B.LZH\",\"2\"\r\n"));
    Settings settings(dir / "PELUMIRA.INI");
    QCOMPARE(settings.Read(setting::kSaveStyle), std::u16string(u"csv"));
    QCOMPARE(settings.Read(setting::kChangeWin32), std::u16string(u"OK"));
  }

  // A history that cannot be read (a FIFO, a directory of its name): the
  // start-up says so with the message for a file in use, the table goes on
  // apart from it, and what the table gained never replaces it. 「終了」
  // tells the failed write and offers another place (declined here: the
  // file stays as it was); a signal's shut-down puts the table into the
  // rescue directory and makes that the save directory.
  void anUnreadableHistoryIsToldAndNeverWrittenOver() {
    struct Case {
      const char* name;
      bool fifo;
      bool by_signal;
    } cases[] = {
        {"a FIFO, 終了", true, false},
        {"a directory, 終了", false, false},
        {"a FIFO, a signal", true, true},
    };
    for (const Case& c : cases) {
      qInfo() << c.name;
      test::TempDir dir;
      const auto prog = dir / "prog";
      const auto history = prog / "logdata.zvk";
      fs::create_directories(prog);
      if (c.fifo) {
        QCOMPARE(::mkfifo(history.c_str(), 0600), 0);
      } else {
        fs::create_directory(history);
      }
      ClearEndedProgram();
      const QByteArray home = qgetenv("HOME");
      qputenv("HOME", QByteArray::fromStdString((dir / "home").string()));
      MessageBoxAnswers answers({QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Cancel});
      {
        ZovekaProgram program(dir / "PELUMIRA.INI", prog);
        program.Start();
        QCOMPARE(answers.texts.size(), 1);
        QVERIFY2(
            answers.texts[0].startsWith(QStringLiteral("履歴ファイルを読み込めませんでした。")),
            qPrintable(answers.texts[0]));
        QVERIFY(answers.texts[0].contains(QString::fromStdString(history.string())));
        QVERIFY(answers.texts[0].contains(QStringLiteral("このファイルは使用中です")));

        HistoryTable& table = program.state().table;
        table.SetRecordCount(1);
        for (int col = 1; col <= 8; ++col) table.SetCell(1, col, u"NEW");
        if (c.by_signal) {
          ::raise(SIGTERM);
          QTRY_VERIFY(program.HasShutDown());
        } else {
          test::Child<QAction>(program.main_window(), ObjectName(Command::kExit))->trigger();
          QCOMPARE(answers.texts.size(), 3);
          QVERIFY(
              answers.texts[1].startsWith(QStringLiteral("履歴ファイルを保存できませんでした。")));
          QVERIFY(
              answers.texts[2].contains(QStringLiteral("別のディレクトリィーに保存しますか？")));
        }
      }
      QVERIFY(c.fifo ? IsFifo(history) : fs::is_directory(history));
      Settings settings(dir / "PELUMIRA.INI");
      const auto rescue = dir / "home" / "ZOVEKA-rescue";
      if (c.by_signal) {
        QVERIFY(Slurp(rescue / "logdata.zvk").find("NEW") != std::string::npos);
        QCOMPARE(settings.Read(setting::kSaveDir), FromPath(rescue));
      } else {
        QVERIFY(!fs::exists(rescue));
        QCOMPARE(settings.Read(setting::kSaveDir), std::u16string(u"Original"));
      }
      qputenv("HOME", home);
    }
  }

  // Closing the window while a requested search reads a long log: the run
  // ends at once (no hidden process goes on holding the instance lock), the
  // half-read log leaves no records and the request stays open.
  void closingDuringARequestedSearchEndsTheRunAtOnce() {
    test::TempDir dir;
    const auto prog = dir / "prog";
    const auto logs = dir / "logs";
    std::filesystem::create_directories(prog);
    std::filesystem::create_directories(logs);
    const std::string two_downloads = Slurp(std::filesystem::path(ZVK_FIXTURES_DIR) / "extract" /
                                            "realistic_two_downloads_in_a_row.log");
    {
      std::ofstream out(logs / "big.LOG", std::ios::binary);
      for (int i = 0; i < 500; ++i) out << two_downloads;
    }
    const auto two_days_ago =
        std::filesystem::file_time_type::clock::now() - std::chrono::hours(48);
    std::filesystem::last_write_time(logs / "big.LOG", two_days_ago);
    Settings settings(dir / "PELUMIRA.INI");
    QVERIFY(settings.Write(setting::kSearchFile, FromPath(logs) + u"/*.LOG").ok());
    QVERIFY(settings.Write(setting::kSearch, u"GO").ok());

    ZovekaProgram program(dir / "PELUMIRA.INI", prog);
    // Events at every step, as a slow machine would let them run: the close
    // comes in the middle of the log, however fast this one reads it.
    program.ui().SetEventsPace(0);
    int records_at_close = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (program.main_window() && program.state().table.RecordCount() >= 5) {
        poll.stop();
        records_at_close = program.state().table.RecordCount();
        program.main_window()->close();
      }
    });
    poll.start(5);
    program.Start();
    QVERIFY(program.HasShutDown());
    QVERIFY(records_at_close >= 5);
    QVERIFY(records_at_close < 1000);
    QVERIFY(program.state().search_run.abandoned);
    QVERIFY(!std::filesystem::exists(prog / "logdata.zvk"));
    QVERIFY(!std::filesystem::exists(prog / "ReadFile.zvk"));
    QCOMPARE(settings.Read(setting::kSearch), std::u16string(u"GO"));
    QCOMPARE(settings.Read(setting::kLastTimeSearch), std::u16string());
  }
};

QTEST_MAIN(ZovekaProgramTest)
#include "ZovekaProgramTest.moc"
