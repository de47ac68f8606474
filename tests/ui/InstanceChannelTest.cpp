// SPDX-License-Identifier: GPL-3.0-or-later
// ZOVEKA's single-instance channel: a knock reaches the running instance
// and is answered, a socket left by a dead one is replaced, nobody listening
// is told, a running instance that does not answer (stopped) never counts
// as answered nor holds a second start up, and requests it does not know
// or callers that say nothing, garbage or too much get no handler run;
// arguments reach their handler as they were sent; another user is refused.
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QMainWindow>
#include <QtTest>
#include <cstring>
#include <future>
#include <vector>

#include "app/start/InstanceChannel.h"
#include "support/TempDir.h"

using namespace zvk;

class InstanceChannelTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { qputenv("XDG_RUNTIME_DIR", QByteArray(runtime_.path().c_str())); }
  void knockReachesTheRunningInstance();
  void socketOfADeadInstanceIsReplaced();
  void nobodyListening();
  void stoppedInstanceHoldsNoKnockUp();
  void requestsAreAnsweredByTheirHandler();
  void argumentsReachTheHandlerWhole();
  void garbageOrTooMuchHoldsNobodyUp();
  void anotherUsersCallerIsRefused();
  void minimisedMainWindowComesBack();

 private:
  test::TempDir runtime_;
};

// A second start, on a thread of its own while this one's events run as a
// running instance's do.
std::optional<std::string> AskMeanwhile(std::string_view name, std::string_view request) {
  auto asked = std::async(std::launch::async, [&] {
    return InstanceChannel::Ask(name, request, std::chrono::seconds(5));
  });
  while (asked.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return asked.get();
}

bool KnockMeanwhile(std::string_view name) {
  return AskMeanwhile(name, InstanceChannel::kShow) == std::string(InstanceChannel::kAnswered);
}

void InstanceChannelTest::knockReachesTheRunningInstance() {
  int shown = 0;
  {
    InstanceChannel channel("Test1", [&] { ++shown; });
    QVERIFY(channel.Listening());
    const auto path = InstanceChannel::PathFor("Test1");
    QCOMPARE(path, runtime_.path() / ("Test1-" + std::to_string(::geteuid()) + ".socket"));
    QVERIFY(KnockMeanwhile("Test1"));
    QCOMPARE(shown, 1);
    QVERIFY(KnockMeanwhile("Test1"));
    QCOMPARE(shown, 2);
    // Only the user may knock.
    struct stat st {};
    QCOMPARE(::stat(path.c_str(), &st), 0);
    QCOMPARE(st.st_mode & 0077, 0u);
  }
  QVERIFY(!std::filesystem::exists(InstanceChannel::PathFor("Test1")));
  QVERIFY(!InstanceChannel::Knock("Test1"));
}

void InstanceChannelTest::socketOfADeadInstanceIsReplaced() {
  // A socket bound by an instance that was killed: still there, nobody behind it.
  const auto path = InstanceChannel::PathFor("Test2");
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, path.c_str());
  QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
  QVERIFY(std::filesystem::exists(path));
  QVERIFY(!InstanceChannel::Knock("Test2"));

  int shown = 0;
  InstanceChannel channel("Test2", [&] { ++shown; });
  QVERIFY(channel.Listening());
  QVERIFY(KnockMeanwhile("Test2"));
  QCOMPARE(shown, 1);
}

void InstanceChannelTest::nobodyListening() { QVERIFY(!InstanceChannel::Knock("Nobody")); }

// A running instance that is stopped (SIGSTOP) answers no knock, although
// the system takes the first few connections into its queue: none of them
// counts as answered, and the others give up after their patience instead
// of waiting in connect() for good.
void InstanceChannelTest::stoppedInstanceHoldsNoKnockUp() {
  const auto path = InstanceChannel::PathFor("Test3");
  const pid_t instance = ::fork();
  QVERIFY(instance >= 0);
  if (instance == 0) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, path.c_str());
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) ::_exit(1);
    if (::listen(fd, 4) != 0) ::_exit(1);
    ::raise(SIGSTOP);
    ::_exit(0);
  }
  int status = 0;
  QCOMPARE(::waitpid(instance, &status, WUNTRACED), instance);
  QVERIFY(WIFSTOPPED(status));

  // Eight second starts at once, each ended by an alarm if it hangs.
  constexpr int kKnocks = 8;
  QElapsedTimer timer;
  timer.start();
  std::vector<pid_t> knocks;
  for (int i = 0; i < kKnocks; ++i) {
    const pid_t child = ::fork();
    if (child == 0) {
      ::alarm(10);
      ::_exit(InstanceChannel::Knock("Test3", std::chrono::milliseconds(300)) ? 0 : 1);
    }
    knocks.push_back(child);
  }
  int answered = 0;
  int gave_up = 0;
  for (const pid_t child : knocks) {
    int knock_status = 0;
    QCOMPARE(::waitpid(child, &knock_status, 0), child);
    QVERIFY2(WIFEXITED(knock_status), "a knock hung until its alarm");
    (WEXITSTATUS(knock_status) == 0 ? answered : gave_up) += 1;
  }
  ::kill(instance, SIGKILL);
  ::waitpid(instance, &status, 0);

  QVERIFY(timer.elapsed() < 5000);
  QCOMPARE(answered, 0);
  QCOMPARE(gave_up, kKnocks);
}

void InstanceChannelTest::requestsAreAnsweredByTheirHandler() {
  int shown = 0;
  int searched = 0;
  InstanceChannel channel("Test4", [&] { ++shown; });
  channel.Answer("search", [&] {
    ++searched;
    return std::string("started");
  });
  // A caller that connects and says nothing holds nobody up.
  const int silent = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, InstanceChannel::PathFor("Test4").c_str());
  QCOMPARE(::connect(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

  QCOMPARE(AskMeanwhile("Test4", "search"), std::optional<std::string>("started"));
  QCOMPARE(AskMeanwhile("Test4", "nonsense"),
           std::optional<std::string>(InstanceChannel::kUnknownRequest));
  QVERIFY(KnockMeanwhile("Test4"));
  QCOMPARE(searched, 1);
  QCOMPARE(shown, 1);
  ::close(silent);
}

// A path with a line end, a blank and bytes that are no UTF-8 reaches the
// handler as it was; a word that takes no arguments refuses some.
void InstanceChannelTest::argumentsReachTheHandlerWhole() {
  InstanceChannel channel("Test5", nullptr);
  std::vector<std::string> received;
  channel.Answer("open", [&](const std::vector<std::string>& arguments) {
    received = arguments;
    return std::string(InstanceChannel::kAnswered);
  });
  const std::vector<std::string> paths = {"/logs/a\nb c.LOG", "/logs/\x92\xca\x90\x4d.LOG"};
  QCOMPARE(AskMeanwhile("Test5", RequestLine({"open", paths})),
           std::optional<std::string>(InstanceChannel::kAnswered));
  QCOMPARE(received, paths);
  QCOMPARE(AskMeanwhile("Test5", "show /x"), std::optional<std::string>(instance_request::kBad));
}

// Callers that send a line that is no request, or more than any request
// may be, are answered "bad" and dropped; one that is answered meanwhile
// waits for none of them.
void InstanceChannelTest::garbageOrTooMuchHoldsNobodyUp() {
  int shown = 0;
  InstanceChannel channel("Test6", [&] { ++shown; });
  auto connected = [] {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, InstanceChannel::PathFor("Test6").c_str());
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return -1;
    return fd;
  };
  // A flood of 8 MB without a line end, sent from a thread of its own.
  const int flood = connected();
  QVERIFY(flood >= 0);
  auto flooded = std::async(std::launch::async, [flood] {
    const std::string block(64 * 1024, 'x');
    std::size_t sent = 0;
    while (sent < 8u * 1024 * 1024) {
      const ssize_t n = ::send(flood, block.data(), block.size(), MSG_NOSIGNAL);
      if (n <= 0) break;
      sent += static_cast<std::size_t>(n);
    }
    return sent;
  });
  QVERIFY(KnockMeanwhile("Test6"));
  QCOMPARE(AskMeanwhile("Test6", std::string("\x01\xff garbage \x7f", 14)),
           std::optional<std::string>(instance_request::kBad));
  while (flooded.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  // Cut off soon after the longest request.
  QVERIFY(flooded.get() < 8u * 1024 * 1024);
  ::close(flood);
  QVERIFY(KnockMeanwhile("Test6"));
  QCOMPARE(shown, 2);
}

// Even with the socket and its directory opened to everybody, a caller
// that runs as another user is dropped unanswered (needs root to be one).
void InstanceChannelTest::anotherUsersCallerIsRefused() {
  if (::geteuid() != 0) QSKIP("only root can call as another user");
  int shown = 0;
  InstanceChannel channel("Test7", [&] { ++shown; });
  const auto path = InstanceChannel::PathFor("Test7");
  QCOMPARE(::chmod(runtime_.path().c_str(), 0755), 0);
  QCOMPARE(::chmod(path.c_str(), 0777), 0);
  const pid_t caller = ::fork();
  QVERIFY(caller >= 0);
  if (caller == 0) {
    ::alarm(10);
    if (::setuid(65534) != 0) ::_exit(2);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, path.c_str());
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) ::_exit(3);
    (void)!::send(fd, "show\n", 5, MSG_NOSIGNAL);
    pollfd ready{fd, POLLIN, 0};
    char answer[8] = {};
    const bool answered = ::poll(&ready, 1, 3000) > 0 && ::recv(fd, answer, sizeof answer, 0) > 0;
    ::_exit(answered ? 1 : 0);
  }
  int status = -1;
  while (::waitpid(caller, &status, WNOHANG) == 0) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  ::chmod(runtime_.path().c_str(), 0700);
  QVERIFY(WIFEXITED(status));
  QCOMPARE(WEXITSTATUS(status), 0);
  QCOMPARE(shown, 0);
  QVERIFY(KnockMeanwhile("Test7"));
  QCOMPARE(shown, 1);
}

void InstanceChannelTest::minimisedMainWindowComesBack() {
  QMainWindow window;
  window.showMinimized();
  // Without this wait the window might not be minimised yet, and the later check would prove
  // nothing.
  QTRY_VERIFY(window.isMinimized());
  BringProgramToFront();
  QTRY_VERIFY(!window.isMinimized());
  QVERIFY(window.isVisible());
}

QTEST_MAIN(InstanceChannelTest)
#include "InstanceChannelTest.moc"
