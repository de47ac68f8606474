// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start/InstanceChannel.h"

#include <sys/socket.h>
#include <unistd.h>

#include <xcb/xcb.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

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

// One caller on the channel: its request is read as it comes (never
// waiting for it), answered and the connection closed. A caller that sends
// no whole request in time, or a line longer than a request may be, is
// dropped.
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

  void Read() {
    if (done_) return;
    char buffer[4096];
    for (;;) {
      const ssize_t n = ::recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && errno == EAGAIN) return;
      if (n <= 0) return End();  // gone before its request was whole
      const std::size_t seen = request_.size();
      request_.append(buffer, static_cast<std::size_t>(n));
      const std::size_t line_end = request_.find('\n', seen);
      if (line_end != std::string::npos)
        return Answer(std::string_view(request_).substr(0, line_end));
      // The line end may still come after the longest line and its CR.
      if (request_.size() > instance_request::kLongestRequest + 1) {
        return Answer(instance_request::kBad, /*parse=*/false);
      }
    }
  }
  void Answer(std::string_view line, bool parse = true) {
    done_ = true;
    notifier_->setEnabled(false);
    const std::string reply = (parse ? channel_.Reply(line) : std::string(line)) + "\n";
    // A line this short fits the socket's buffer whole.
    (void)!::send(fd_, reply.data(), reply.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    End();
  }
  void End() { deleteLater(); }

  InstanceChannel& channel_;
  int fd_;
  QSocketNotifier* notifier_ = nullptr;
  std::string request_;
  bool done_ = false;
};

InstanceChannel::InstanceChannel(std::string_view name, std::function<void()> show, QObject* parent)
    : QObject(parent), path_(PathFor(name)) {
  Answer(std::string(kShow), [show = std::move(show)] {
    if (show) show();
    return std::string(kAnswered);
  });
  const int fd = ListenAsInstance(path_);
  if (fd < 0) return;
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

void InstanceChannel::Answer(std::string word, Handler handler) {
  handlers_[std::move(word)] = std::move(handler);
}

void InstanceChannel::Answer(std::string word, std::function<std::string()> handler) {
  Answer(std::move(word),
         [handler = std::move(handler)](const std::vector<std::string>& arguments) {
           if (!arguments.empty()) return std::string(instance_request::kBad);
           return handler ? handler() : std::string(instance_request::kUnknown);
         });
}

std::string InstanceChannel::Reply(std::string_view line) const {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const std::optional<InstanceRequest> request = ParseRequestLine(line);
  if (!request) return std::string(instance_request::kBad);
  const auto handler = handlers_.find(request->word);
  if (handler == handlers_.end() || !handler->second) return std::string(kUnknownRequest);
  return handler->second(request->arguments);
}

void InstanceChannel::Serve() {
  // A few callers at a time; the others wait in the queue, and give up
  // when their patience runs out.
  constexpr int kMostVisits = 16;
  while (visits_ < kMostVisits) {
    const int client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (client < 0) break;
    if (!CallerIsThisUser(client)) {
      ::close(client);
      continue;
    }
    new Visit(*this, client);
  }
}

bool InstanceChannel::Knock(std::string_view name, std::chrono::milliseconds patience) {
  return PassToRunningInstance(name, kShow, patience);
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
