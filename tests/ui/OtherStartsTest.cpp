// SPDX-License-Identifier: GPL-3.0-or-later
// What later starts ask of a running ZOVEKA, through its real window: the
// search VESKORA finds due is served as the start-up serves it, at once
// when the program is idle and only after a modal dialog or a search under
// way otherwise, then "NON" and the date are written; the files of a second
// start open as a drop opens them, whatever bytes their names hold.
#include <unistd.h>

#include <QMainWindow>
#include <QtTest>
#include <fstream>
#include <functional>
#include <future>
#include <iostream>
#include <sstream>

#include "app/help/VersionDialog.h"
#include "app/mainwindow/MainWindow.h"
#include "app/settings/FontSetup.h"
#include "app/start/InstanceChannel.h"
#include "app/start/OtherStarts.h"
#include "app/start/ZovekaProgram.h"
#include "common/InstanceRequests.h"
#include "common/SettingKeys.h"
#include "common/Text.h"
#include "program/Commands.h"
#include "scan/SearchRun.h"
#include "support/FileBytes.h"
#include "support/ModalDialog.h"
#include "support/QtChecks.h"
#include "support/TempDir.h"

using namespace zvk;
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kName = "OtherStartsTest";

// Runs `call` on a thread of its own while this one's events run, as a
// second start (or VESKORA) calls a running ZOVEKA.
template <typename Call>
auto Meanwhile(Call call) {
  auto called = std::async(std::launch::async, call);
  while (called.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return called.get();
}

std::optional<std::string> AskSearch() {
  return Meanwhile(
      [] { return AskRunningInstance(kName, instance_request::kSearch, std::chrono::seconds(5)); });
}

// A program that ended called QCoreApplication::exit, which makes every
// later modal loop return at once; a run of the application's own loop,
// ended at once, clears that.
void ClearEndedProgram() {
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
}

// A program over a log of `copies` times two downloads, dated two days ago,
// started and answering on the channel.
struct RunningProgram {
  // `while_starting` runs once the main window stands, while the start-up
  // lets events run.
  explicit RunningProgram(int copies = 1, const std::u16string& search = u"NON",
                          const std::function<void(RunningProgram&)>& while_starting = {}) {
    fs::create_directories(prog);
    fs::create_directories(logs);
    const std::string two_downloads = test::Slurp(fs::path(ZVK_FIXTURES_DIR) / "extract" /
                                                  "realistic_two_downloads_in_a_row.log");
    {
      std::ofstream out(logs / "0521.LOG", std::ios::binary);
      for (int i = 0; i < copies; ++i) out << two_downloads;
    }
    fs::last_write_time(logs / "0521.LOG",
                        fs::file_time_type::clock::now() - std::chrono::hours(48));
    settings.Write(setting::kSearchFile, FromPath(logs) + u"/*.LOG");
    settings.Write(setting::kSearch, search);
    settings.Write(setting::kLastTimeSearch, u"01-02-1998");
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (!program.main_window()) return;
      poll.stop();
      if (while_starting) while_starting(*this);
    });
    poll.start(1);
    if (while_starting) program.ui().SetEventsPace(0);
    program.Start();
  }
  ~RunningProgram() {
    if (!program.HasShutDown()) {
      test::Child<QAction>(program.main_window(), ObjectName(Command::kExit))->trigger();
    }
  }
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  std::u16string Search() const { return settings.Read(setting::kSearch); }
  int Records() { return program.state().table.RecordCount(); }

  // Before the program, which ends with the application's loop.
  bool cleared = (ClearEndedProgram(), true);
  test::TempDir dir;
  fs::path prog = dir / "prog";
  fs::path logs = dir / "logs";
  Settings settings{dir / "PELUMIRA.INI"};
  ZovekaProgram program{dir / "PELUMIRA.INI", prog};
  InstanceChannel channel{kName, BringProgramToFront};
  OtherStarts other_starts{program, channel};
};

std::u16string Today() { return LastTimeSearchText(LogClock::now()); }

}  // namespace

class OtherStartsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    SetUpJapaneseFonts();
    qputenv("XDG_RUNTIME_DIR", QByteArray(runtime_.path().c_str()));
  }
  void searchRequestIsServedAtOnceWhenIdle();
  void searchRequestWaitsForAModalDialog();
  void searchRequestWaitsForASearchUnderWay();
  void searchRequestDuringTheStartUpIsServedOnce();
  void filesOfASecondStartOpenAsDropped();

 private:
  test::TempDir runtime_;
};

// The request as the settings hold it: "GO" searches and writes "NON" and
// today's date; anything else (VESKORA could not write it) searches nothing.
void OtherStartsTest::searchRequestIsServedAtOnceWhenIdle() {
  struct Case {
    const char16_t* search;
    int records;
    const char16_t* after;
    bool dated;
  } cases[] = {{u"GO", 2, u"NON", true}, {u"NON", 0, u"NON", false}, {u"", 0, u"", false}};
  for (const Case& c : cases) {
    qInfo() << QString::fromStdU16String(c.search);
    RunningProgram running;
    QVERIFY(running.channel.Listening());
    QVERIFY(running.other_starts.ProgramIdle());
    QCOMPARE(running.Records(), 0);
    running.settings.Write(setting::kSearch, c.search);
    QCOMPARE(AskSearch(), std::optional<std::string>(instance_request::kAnswered));
    QTRY_COMPARE(running.other_starts.Pending(), std::size_t{0});
    QCOMPARE(running.Records(), c.records);
    QCOMPARE(running.Search(), std::u16string(c.after));
    QCOMPARE(ReadLastTimeSearch(running.settings) == Today(), c.dated);
  }
}

// A modal dialog open (the command under way): the request is answered at
// once, served when the dialog has closed.
void OtherStartsTest::searchRequestWaitsForAModalDialog() {
  RunningProgram running;
  running.settings.Write(setting::kSearch, u"GO");
  std::optional<std::string> answer;
  int records_while_open = -1;
  std::u16string search_while_open;
  test::WhenModalOpens<VersionDialog>([&](VersionDialog* dialog) {
    answer = AskSearch();
    QTest::qWait(600);
    records_while_open = running.Records();
    search_while_open = running.Search();
    dialog->reject();
  });
  test::Child<QAction>(running.program.main_window(), ObjectName(Command::kShowVersion))->trigger();
  QCOMPARE(answer, std::optional<std::string>(instance_request::kAnswered));
  QCOMPARE(records_while_open, 0);
  QCOMPARE(search_while_open, std::u16string(u"GO"));
  QTRY_COMPARE(running.Search(), std::u16string(u"NON"));
  QCOMPARE(running.Records(), 2);
  QCOMPARE(ReadLastTimeSearch(running.settings), Today());
}

// A search the user started is running (its log read with events let run
// at every step): the request waits for its end, then runs a search of its
// own (nothing left to read: told so) and writes "NON".
void OtherStartsTest::searchRequestWaitsForASearchUnderWay() {
  RunningProgram running(300);
  running.program.ui().SetEventsPace(0);
  for (int i = 0; i < 4; ++i) running.program.ui().PresetAnswer(MessageAnswer::kOk);
  std::future<std::optional<std::string>> asked;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (running.Records() < 5) return;
    poll.stop();
    running.settings.Write(setting::kSearch, u"GO");
    asked = std::async(std::launch::async, [] {
      return AskRunningInstance(kName, instance_request::kSearch, std::chrono::seconds(5));
    });
  });
  poll.start(5);
  test::Child<QAction>(running.program.main_window(), ObjectName(Command::kSearch))->trigger();
  QVERIFY(asked.valid());
  QCOMPARE(asked.get(), std::optional<std::string>(instance_request::kAnswered));
  const int records = running.Records();
  QVERIFY(records > 5);
  QCOMPARE(running.Search(), std::u16string(u"GO"));
  const std::size_t messages = running.program.ui().shown_messages().size();
  QTRY_COMPARE(running.Search(), std::u16string(u"NON"));
  QCOMPARE(running.Records(), records);
  QVERIFY(running.program.ui().shown_messages().size() > messages);
}

// VESKORA's request comes while the start-up runs, which serves the
// request in the settings itself: the program searches once, and the
// request it was told of finds it served.
void OtherStartsTest::searchRequestDuringTheStartUpIsServedOnce() {
  std::future<std::optional<std::string>> asked;
  bool started_up_when_asked = true;
  RunningProgram running(1, u"GO", [&](RunningProgram& starting) {
    started_up_when_asked = starting.program.StartedUp();
    asked = std::async(std::launch::async, [] {
      return AskRunningInstance(kName, instance_request::kSearch, std::chrono::seconds(5));
    });
    // Until it is answered, as the start-up lets events run.
    while (asked.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
  });
  QVERIFY(!started_up_when_asked);
  QCOMPARE(asked.get(), std::optional<std::string>(instance_request::kAnswered));
  QTRY_COMPARE(running.other_starts.Pending(), std::size_t{0});
  QCOMPARE(running.Records(), 2);
  QCOMPARE(running.Search(), std::u16string(u"NON"));
  // A second search would have said that nothing is left to read.
  QCOMPARE(running.program.ui().shown_messages().size(), std::size_t{0});
}

// Names with a line end, a blank, bytes that are no UTF-8 (a CP932 name)
// and a relative one (made absolute by the second start) each open in a
// viewer, the last as the designated log; one that is not there is named
// on the second start's stderr and not passed. Nobody listening: told.
void OtherStartsTest::filesOfASecondStartOpenAsDropped() {
  RunningProgram running;
  const std::vector<fs::path> names = {running.dir / "a\nb c.LOG",
                                       running.dir / "\x92\xca\x90\x4d.LOG", "rel.LOG"};
  for (const fs::path& name : names) std::ofstream(running.dir / name) << "log\r\n";
  const fs::path here = fs::current_path();
  fs::current_path(running.dir.path());
  std::ostringstream err;
  std::streambuf* const old_err = std::cerr.rdbuf(err.rdbuf());
  std::vector<fs::path> files = names;
  files.insert(files.begin() + 1, running.dir / "gone.LOG");
  const int status = Meanwhile([&] { return SecondStart(kName, files); });
  std::cerr.rdbuf(old_err);
  fs::current_path(here);

  QCOMPARE(status, 0);
  QCOMPARE(QString::fromStdString(err.str()),
           QString::fromStdString(
               "ZOVEKA: 開けないファイルです: " + (running.dir / "gone.LOG").string() + "\n"));
  auto viewers = [&] { return running.program.main_window()->findChildren<QMainWindow*>().size(); };
  QTRY_COMPARE(viewers(), qsizetype{3});
  QCOMPARE(running.program.state().target_log_file, FromPath(running.dir / "rel.LOG"));

  // A relative path alone means nothing to the running program.
  QCOMPARE(
      Meanwhile([] { return AskRunningInstance(kName, "open rel.LOG", std::chrono::seconds(5)); }),
      std::optional<std::string>(instance_request::kBad));
  QCOMPARE(Meanwhile([] { return SecondStart("Nobody", {}); }), 1);
  QCOMPARE(viewers(), qsizetype{3});
}

QTEST_MAIN(OtherStartsTest)
#include "OtherStartsTest.moc"
