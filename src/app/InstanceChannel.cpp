/*
 * Lets a later start of the program ask the running one to show itself, over a Unix socket in the
 * file system. The connection itself is the message: no bytes are sent. The constructor listens
 * and has a notifier call Serve from the Qt event loop, while Knock is the calling side; both get
 * the socket's path from PathFor, so they meet when given the same name.
 */
#include "app/InstanceChannel.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QMainWindow>
#include <QSocketNotifier>
#include <cstring>

#include "app/QtText.h"
#include "common/InstanceLock.h"
#include "program/ProgramTexts.h"

namespace zvk {

namespace {

// The socket address of `path`; false when the path is too long for one.
bool AddressOf(const std::filesystem::path& path, sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  const std::string& native = path.native();
  // The terminating NUL must fit too: with the 108 bytes Linux gives sun_path, a path of 107 bytes
  // passes and one of 108 does not.
  if (native.empty() || native.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, native.c_str(), native.size() + 1);
  return true;
}

}  // namespace

std::filesystem::path InstanceChannel::PathFor(std::string_view name) {
  return InstanceLock::PathFor(name).replace_extension(".socket");
}

// If a step fails, the object still exists but does not listen. A socket file left at the path is
// removed first, because bind fails on an existing name.
InstanceChannel::InstanceChannel(std::string_view name, std::function<void()> show, QObject* parent)
    : QObject(parent), path_(PathFor(name)), show_(std::move(show)) {
  sockaddr_un address;
  if (!AddressOf(path_, address)) return;
  // Non-blocking, so that the accept loop in Serve ends when no client waits instead of stalling
  // the event loop.
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return;
  ::unlink(path_.c_str());
  // bind creates the socket file under this mask, with no access for group or others. The mask
  // belongs to the whole process, so it is put back at once.
  const mode_t old_mask = ::umask(0077);
  const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::umask(old_mask);
  if (!bound || ::listen(fd, 4) != 0) {
    ::close(fd);
    return;
  }
  fd_ = fd;
  notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &InstanceChannel::Serve);
}

InstanceChannel::~InstanceChannel() {
  if (fd_ < 0) return;
  // The notifier goes before its descriptor is closed, so that it never watches a closed or reused
  // number.
  delete notifier_;
  ::close(fd_);
  ::unlink(path_.c_str());
}

// Takes every waiting connection before calling show_, so three knocks in the queue bring one
// call.
void InstanceChannel::Serve() {
  bool knocked = false;
  for (;;) {
    const int client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) break;
    ::close(client);
    knocked = true;
  }
  if (knocked && show_) show_();
}

bool InstanceChannel::Knock(std::string_view name) {
  sockaddr_un address;
  if (!AddressOf(PathFor(name), address)) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  // connect succeeds once the listener's queue takes the connection, without waiting for Serve; a
  // socket file with nobody listening refuses it.
  const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return connected;
}

void BringProgramToFront() {
  QWidget* main_window = nullptr;
  QWidget* start_up_window = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    // Qt counts a minimized window as visible, so it passes here and is restored below.
    if (!widget->isVisible()) continue;
    if (qobject_cast<QMainWindow*>(widget)) main_window = widget;
    if (widget->windowTitle() == ToQString(msg::kSplashWindowTitle)) start_up_window = widget;
  }
  if (main_window) {
    if (main_window->isMinimized()) main_window->showNormal();
    main_window->raise();
  }
  // An active modal dialog comes first, since it blocks input to the other windows; the main
  // window has already been raised behind it.
  QWidget* front = QApplication::activeModalWidget();
  if (!front) front = start_up_window ? start_up_window : main_window;
  if (!front) return;
  front->raise();
  front->activateWindow();
}

}  // namespace zvk
