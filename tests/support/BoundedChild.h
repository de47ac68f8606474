// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a piece of a test in a child process that an alarm ends: a call that
// could block for ever (a FIFO without a writer) fails its test instead of
// hanging the whole run. The child's exit code is the piece's answer.
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace zvk::test {

inline constexpr int kChildTimedOut = -1;

// `body` returns the child's exit code (0..255); kChildTimedOut when the
// child had not ended after `seconds` or ended otherwise.
template <class Body>
int RunInBoundedChild(Body body, unsigned seconds = 5) {
  const pid_t child = ::fork();
  if (child < 0) return kChildTimedOut;
  if (child == 0) {
    ::alarm(seconds);
    ::_exit(body());
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return kChildTimedOut;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : kChildTimedOut;
}

}  // namespace zvk::test
