// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/common/SignalBridge.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

#include <QSocketNotifier>

namespace zvk {

namespace {

// The handler may only do async-signal-safe work: write the number to a pipe.
// It can reach nothing but a global.
int g_signal_fds[2] = {-1, -1};  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

// The number travels as one byte: SIGTERM, 15 on Linux, arrives as 15.
void OnSignal(int number) {
  const auto byte = static_cast<unsigned char>(number);
  // This end does not block, so with a full buffer the write fails at once and the interrupted
  // thread goes on.
  [[maybe_unused]] ssize_t n = ::write(g_signal_fds[0], &byte, 1);
}

}  // namespace

// The descriptors are global, so only one bridge may exist at a time.
SignalBridge::SignalBridge(QObject* parent) : QObject(parent) {
  // On failure no handler is installed: the signals keep their earlier action and notifier_ stays
  // null.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signal_fds) != 0) return;
  ::fcntl(g_signal_fds[0], F_SETFL, O_NONBLOCK);
  notifier_ = new QSocketNotifier(g_signal_fds[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] { ReadSignal(); });

  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  // Installed last, when the sockets and the notifier are ready for the first signal.
  for (int number : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(number, &action, nullptr);
}

SignalBridge::~SignalBridge() {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  // The default actions return before the descriptors close, so the handler cannot write to a
  // closed or reused one.
  for (int number : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(number, &action, nullptr);
  for (int& fd : g_signal_fds) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
}

void SignalBridge::ReadSignal() {
  unsigned char byte = 0;
  // One byte is read per activation; while more wait, the socket stays readable and the notifier
  // fires again.
  if (::read(g_signal_fds[1], &byte, 1) == 1) emit terminationRequested(byte);
}

}  // namespace zvk
