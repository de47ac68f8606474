// ZOVEKA's single-instance channel: a knock reaches the running instance,
// a socket left by a dead one is replaced, and nobody listening is told.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QMainWindow>
#include <QtTest>
#include <cstring>

#include "app/InstanceChannel.h"
#include "support/TempDir.h"

using namespace zvk;

// The tests share one private runtime directory and keep apart by channel name, so a socket left
// by one cannot answer a knock in another.
class InstanceChannelTest : public QObject {
  Q_OBJECT

 private slots:
  // Must run before the first PathFor(): the channel's sockets are expected directly inside this
  // directory.
  void initTestCase() { qputenv("XDG_RUNTIME_DIR", QByteArray(runtime_.path().c_str())); }
  void knockReachesTheRunningInstance();
  void socketOfADeadInstanceIsReplaced();
  void nobodyListening();
  void minimisedMainWindowComesBack();

 private:
  test::TempDir runtime_;
};

void InstanceChannelTest::knockReachesTheRunningInstance() {
  int shown = 0;
  {
    InstanceChannel channel("Test1", [&] { ++shown; });
    QVERIFY(channel.Listening());
    const auto path = InstanceChannel::PathFor("Test1");
    QCOMPARE(path, runtime_.path() / "Test1.socket");
    QVERIFY(InstanceChannel::Knock("Test1"));
    // The knock only reaches the callback through this process's event loop, which QTRY_COMPARE
    // keeps running while it waits.
    QTRY_COMPARE(shown, 1);
    QVERIFY(InstanceChannel::Knock("Test1"));
    QTRY_COMPARE(shown, 2);
    // Only the user may knock.
    struct stat st {};
    QCOMPARE(::stat(path.c_str(), &st), 0);
    // The mask keeps the group and other bits: 0600 leaves 0, while 0644 would leave 044 and fail.
    QCOMPARE(st.st_mode & 0077, 0u);
  }
  // The inner scope has ended, so the channel's destructor must have removed its socket file by
  // now.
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
  // bind() creates the socket file, and closing the descriptor does not unlink it. That leaves the
  // same state as a killed process.
  QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
  QVERIFY(std::filesystem::exists(path));
  QVERIFY(!InstanceChannel::Knock("Test2"));

  int shown = 0;
  InstanceChannel channel("Test2", [&] { ++shown; });
  QVERIFY(channel.Listening());
  QVERIFY(InstanceChannel::Knock("Test2"));
  QTRY_COMPARE(shown, 1);
}

void InstanceChannelTest::nobodyListening() { QVERIFY(!InstanceChannel::Knock("Nobody")); }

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
