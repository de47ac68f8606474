#include "app/start/InstanceChannel.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <xcb/xcb.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "common/InstanceLock.h"
#include "program/ProgramTexts.h"
#include "qt/QtText.h"

namespace zvk {

namespace {

// A reply of the X server, which xcb hands over to be freed with free().
template <typename Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
XcbReply<Reply> Own(Reply* reply) {
  return XcbReply<Reply>(reply, &std::free);
}

// The socket address of `path`; false when the path is too long for one.
bool AddressOf(const std::filesystem::path& path, sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  const std::string& native = path.native();
  if (native.empty() || native.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, native.c_str(), native.size() + 1);
  return true;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  const auto reply = Own(xcb_intern_atom_reply(connection, cookie, nullptr));
  if (!reply) return XCB_ATOM_NONE;
  return reply->atom;
}

// Whether a window manager that follows the desktop conventions runs.
bool WindowManagerRuns(xcb_connection_t* connection, xcb_window_t root) {
  const xcb_atom_t check = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
  if (check == XCB_ATOM_NONE) return false;
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(connection, 0, root, check, XCB_ATOM_WINDOW, 0, 1);
  const auto reply = Own(xcb_get_property_reply(connection, cookie, nullptr));
  return reply && xcb_get_property_value_length(reply.get()) > 0;
}

// On X11 a program that was not clicked may not take the focus: the window
// manager refuses it, and so does the server when the program's last event
// is older than the last change of focus. The knock comes from the user
// starting the program again, so ZOVEKA asks as a pager (a task bar) does,
// which window managers grant; without a window manager it sets the focus
// itself.
void ActivateOnX11(QWidget* window) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return;
  xcb_connection_t* connection = x11->connection();
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (!screen) return;
  const auto id = static_cast<xcb_window_t>(window->winId());
  if (WindowManagerRuns(connection, screen->root)) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = Atom(connection, "_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 2;  // from a pager
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
  } else {
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
  }
  xcb_flush(connection);
}

}  // namespace

std::filesystem::path InstanceChannel::PathFor(std::string_view name) {
  std::filesystem::path lock = InstanceLock::PathFor(name);
  if (lock.empty()) return {};  // no place that is the user's alone
  return lock.replace_extension(".socket");
}

// One caller on the channel: its request is read as it comes (never
// waiting for it), answered and the connection closed. A caller that sends
// no whole request in time is dropped.
class InstanceChannel::Visit : public QObject {
 public:
  Visit(InstanceChannel& channel, int fd) : QObject(&channel), channel_(channel), fd_(fd) {
    ++channel_.visits_;
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &Visit::Read);
    QTimer::singleShot(kVisitPatience, this, &Visit::End);
  }
  ~Visit() override {
    --channel_.visits_;
    delete notifier_;
    ::close(fd_);
  }
  Visit(const Visit&) = delete;
  Visit& operator=(const Visit&) = delete;
  Visit(Visit&&) = delete;
  Visit& operator=(Visit&&) = delete;

 private:
  static constexpr std::chrono::milliseconds kVisitPatience{2000};
  static constexpr std::size_t kLongestRequest = 64;

  void Read() {
    char buffer[kLongestRequest];
    const ssize_t n = ::recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
    if (n <= 0) return End();  // gone before its request was whole
    request_.append(buffer, static_cast<std::size_t>(n));
    const std::size_t line_end = request_.find('\n');
    if (line_end == std::string::npos) {
      if (request_.size() > kLongestRequest) End();
      return;
    }
    notifier_->setEnabled(false);
    const std::string reply = channel_.Reply(std::string_view(request_).substr(0, line_end)) + "\n";
    // A line this short fits the socket's buffer whole.
    (void)!::send(fd_, reply.data(), reply.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    End();
  }
  void End() { deleteLater(); }

  InstanceChannel& channel_;
  int fd_;
  QSocketNotifier* notifier_ = nullptr;
  std::string request_;
};

InstanceChannel::InstanceChannel(std::string_view name, std::function<void()> show, QObject* parent)
    : QObject(parent), path_(PathFor(name)) {
  Answer(std::string(kShow), [show = std::move(show)] {
    if (show) show();
    return std::string(kAnswered);
  });
  sockaddr_un address{};
  if (!AddressOf(path_, address)) return;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return;
  ::unlink(path_.c_str());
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
  delete notifier_;
  ::close(fd_);
  ::unlink(path_.c_str());
}

void InstanceChannel::Answer(std::string request, Handler handler) {
  handlers_[std::move(request)] = std::move(handler);
}

std::string InstanceChannel::Reply(std::string_view request) const {
  if (!request.empty() && request.back() == '\r') request.remove_suffix(1);
  const auto handler = handlers_.find(request);
  if (handler == handlers_.end() || !handler->second) return std::string(kUnknownRequest);
  return handler->second();
}

void InstanceChannel::Serve() {
  // A few callers at a time; the others wait in the queue, and give up
  // when their patience runs out.
  constexpr int kMostVisits = 16;
  while (visits_ < kMostVisits) {
    const int client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (client < 0) break;
    new Visit(*this, client);
  }
}

std::optional<std::string> InstanceChannel::Ask(std::string_view name, std::string_view request,
                                                std::chrono::milliseconds patience) {
  const std::filesystem::path path = PathFor(name);
  sockaddr_un address{};
  if (!AddressOf(path, address)) return std::nullopt;
  // Only a socket of this user's own is the running instance's.
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISSOCK(st.st_mode) || st.st_uid != ::geteuid()) {
    return std::nullopt;
  }
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + patience;
  auto left = [&] {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::clamp<std::int64_t>(ms.count(), 0, 20));
  };
  // A local socket connects at once or not at all: while the running
  // instance's queue is full, connect() fails with EAGAIN; try again until
  // the patience runs out, never waiting in connect() itself.
  int fd = -1;
  for (;;) {
    fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return std::nullopt;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) break;
    const int err = errno;
    ::close(fd);
    if ((err != EAGAIN && err != EINTR) || left() == 0) return std::nullopt;
    ::poll(nullptr, 0, left());
  }
  // The connection alone says nothing: the system takes it into the queue
  // of a stopped instance too. Only the answer counts.
  const std::string line = std::string(request) + "\n";
  std::string answer;
  bool sent =
      ::send(fd, line.data(), line.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(line.size());
  while (sent) {
    const std::size_t line_end = answer.find('\n');
    if (line_end != std::string::npos) {
      ::close(fd);
      return answer.substr(0, line_end);
    }
    pollfd ready{fd, POLLIN, 0};
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (ms.count() <= 0) break;
    const int polled = ::poll(&ready, 1, static_cast<int>(ms.count()));
    if (polled < 0 && errno == EINTR) continue;
    if (polled <= 0) break;
    char buffer[64];
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) break;  // closed without an answer
    answer.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return std::nullopt;
}

bool InstanceChannel::Knock(std::string_view name, std::chrono::milliseconds patience) {
  return Ask(name, kShow, patience) == std::string(kAnswered);
}

void BringProgramToFront() {
  QWidget* main_window = nullptr;
  QWidget* start_up_window = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (!widget->isVisible()) continue;
    if (qobject_cast<QMainWindow*>(widget)) main_window = widget;
    if (widget->windowTitle() == ToQString(msg::kSplashWindowTitle)) start_up_window = widget;
  }
  if (main_window) {
    if (main_window->isMinimized()) main_window->showNormal();
    main_window->raise();
  }
  QWidget* front = QApplication::activeModalWidget();
  if (!front) front = start_up_window ? start_up_window : main_window;
  if (!front) return;
  front->raise();
  front->activateWindow();
  ActivateOnX11(front);
}

}  // namespace zvk
