// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/InstanceRequests.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "common/InstanceLock.h"

namespace zvk {
namespace {

// Encodes requests into single lines, parses them back, and carries them over a local socket from
// a new start to the running instance. Encoding leaves no blank or line end inside an argument, so
// a blank can separate arguments and a line end can close the request. The asking side works
// without blocking calls under one deadline and reports every failure as no answer. The letter and
// digit tests are written out so that the locale cannot change what goes on the line.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The bytes an argument carries as they are.
bool KeptAsItIs(char c) {
  return IsLetter(c) || IsDigit(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
}

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

void AppendEncoded(std::string& line, std::string_view argument) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (const char c : argument) {
    if (KeptAsItIs(c)) {
      line += c;
    } else {
      // Through unsigned char a byte above 0x7F stays positive; as a negative char it would index
      // before kHex. Byte 0xE3 becomes %E3.
      const auto byte = static_cast<unsigned char>(c);
      line += '%';
      line += kHex[byte >> 4];
      line += kHex[byte & 0xF];
    }
  }
}

// Gives the length AppendEncoded would add, without building the text: "a b" counts 2 kept bytes
// and 3 for the blank, 5 in all, as in a%20b. Both must use the same KeptAsItIs test.
std::size_t EncodedSize(std::string_view argument) {
  return static_cast<std::size_t>(std::count_if(argument.begin(), argument.end(), KeptAsItIs)) +
         3 * static_cast<std::size_t>(std::count_if(argument.begin(), argument.end(),
                                                    [](char c) { return !KeptAsItIs(c); }));
}

std::optional<std::string> Decoded(std::string_view encoded) {
  // Refusing an empty argument is what catches a doubled or trailing blank in a request line.
  if (encoded.empty()) return std::nullopt;
  std::string argument;
  argument.reserve(encoded.size());
  for (std::size_t i = 0; i < encoded.size(); ++i) {
    const char c = encoded[i];
    if (c != '%') {
      if (!KeptAsItIs(c)) return std::nullopt;
      argument += c;
      continue;
    }
    // Both digits must lie inside the text: "%4" has size 2 and fails at i = 0, "%41" has size 3
    // and passes.
    if (i + 2 >= encoded.size()) return std::nullopt;
    const int high = HexValue(encoded[i + 1]);
    const int low = HexValue(encoded[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    const char byte = static_cast<char>(high * 16 + low);
    if (byte == '\0') return std::nullopt;  // no path holds one
    argument += byte;
    i += 2;
  }
  return argument;
}

// The socket address of `path`; false when the path is too long for one.
bool AddressOf(const std::filesystem::path& path, sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  const std::string& native = path.native();
  // The path must leave room for its closing NUL, which the copy below takes along. An empty path,
  // the sign of no usable directory, ends here too.
  if (native.empty() || native.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, native.c_str(), native.size() + 1);
  return true;
}

}  // namespace

std::string RequestLine(const InstanceRequest& request) {
  std::string line = request.word;
  for (const std::string& argument : request.arguments) {
    line += ' ';
    AppendEncoded(line, argument);
  }
  return line;
}

std::optional<InstanceRequest> ParseRequestLine(std::string_view line) {
  if (line.size() > instance_request::kLongestRequest) return std::nullopt;
  InstanceRequest request;
  // Without a blank find gives npos, which min turns into the line's length. For "open a%20b" the
  // word ends at 4 and the argument runs from 5 to 10.
  const std::size_t word_end = std::min(line.find(' '), line.size());
  request.word = std::string(line.substr(0, word_end));
  if (request.word.empty() || !std::all_of(request.word.begin(), request.word.end(), IsLetter)) {
    return std::nullopt;
  }
  std::size_t at = word_end;
  while (at < line.size()) {
    ++at;  // the blank
    const std::size_t end = std::min(line.find(' ', at), line.size());
    std::optional<std::string> argument = Decoded(line.substr(at, end - at));
    if (!argument) return std::nullopt;
    request.arguments.push_back(std::move(*argument));
    at = end;
  }
  return request;
}

std::vector<std::string> RequestLines(std::string_view word,
                                      const std::vector<std::string>& arguments,
                                      std::vector<std::size_t>& left_out) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::size_t size = EncodedSize(arguments[i]);
    // Tests the argument on a line of its own: with the word "open" up to 65531 encoded bytes fit,
    // since the word and its blank take 5 of 65536.
    if (word.size() + 1 + size > instance_request::kLongestRequest) {
      left_out.push_back(i);
      continue;
    }
    if (!line.empty() && line.size() + 1 + size > instance_request::kLongestRequest) {
      lines.push_back(std::move(line));
      line.clear();
    }
    // The word is added only when an argument follows, so an empty argument list gives no lines at
    // all.
    if (line.empty()) line = word;
    line += ' ';
    AppendEncoded(line, arguments[i]);
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

std::filesystem::path InstanceSocketPath(std::string_view name) {
  std::filesystem::path lock = InstanceLock::PathFor(name);
  if (lock.empty()) return {};  // no place that is the user's alone
  return lock.replace_extension(".socket");
}

// The caller owns the returned descriptor; on each failure after socket() it is closed here. The
// old name is unlinked first because bind() fails on a name that exists.
int ListenAsInstance(const std::filesystem::path& path) {
  sockaddr_un address{};
  if (!AddressOf(path, address)) return -1;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return -1;
  ::unlink(path.c_str());
  // The mask makes the socket its owner's alone from the moment bind() creates it. It belongs to
  // the whole process, so it is put back right after.
  const mode_t old_mask = ::umask(0077);
  const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::umask(old_mask);
  if (!bound || ::listen(fd, 4) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool CallerIsThisUser(int fd) {
  ucred caller{};
  socklen_t size = sizeof caller;
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &caller, &size) == 0 &&
         caller.uid == ::geteuid();
}

std::optional<std::string> AskRunningInstance(std::string_view name, std::string_view line,
                                              std::chrono::milliseconds patience) {
  const std::filesystem::path path = InstanceSocketPath(name);
  sockaddr_un address{};
  if (!AddressOf(path, address)) return std::nullopt;
  // Only a socket of this user's own is the running instance's.
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISSOCK(st.st_mode) || st.st_uid != ::geteuid()) {
    return std::nullopt;
  }
  using Clock = std::chrono::steady_clock;
  // One deadline covers connecting, sending and reading together, on a clock that setting the
  // system time does not move.
  const Clock::time_point deadline = Clock::now() + patience;
  auto left = [&](int most) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    // The time left, held between 0 and `most`: with 350 ms to go, left(20) is 20 and left(1000)
    // is 350; 0 means the patience is used up.
    return static_cast<int>(std::clamp<std::int64_t>(ms.count(), 0, most));
  };
  // A local socket connects at once or not at all: while the running
  // instance's queue is full, connect() fails with EAGAIN; try again until
  // the patience runs out, never waiting in connect() itself.
  int fd = -1;
  for (;;) {
    fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return std::nullopt;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) break;
    // Saved at once, because close() may change errno.
    const int err = errno;
    ::close(fd);
    if ((err != EAGAIN && err != EINTR) || left(20) == 0) return std::nullopt;
    ::poll(nullptr, 0, left(20));
  }
  // The connection alone says nothing: the system takes it into the queue
  // of a stopped instance too. Only the answer counts. A long line may go
  // in parts, as the instance reads it.
  const std::string request = std::string(line) + "\n";
  std::size_t sent = 0;
  while (sent < request.size()) {
    const ssize_t n =
        ::send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n > 0) {
      sent += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN) break;
    // The socket's buffer is full: wait until it takes more, then go on from `sent`.
    pollfd ready{fd, POLLOUT, 0};
    const int wait = left(1000);
    if (wait == 0 || ::poll(&ready, 1, wait) < 0) break;
  }
  std::string answer;
  // Entered only once the whole line is out. The answer is searched before the time is looked at,
  // so a complete one is returned even at the deadline.
  while (sent == request.size()) {
    const std::size_t line_end = answer.find('\n');
    if (line_end != std::string::npos) {
      ::close(fd);
      return answer.substr(0, line_end);
    }
    pollfd ready{fd, POLLIN, 0};
    const int wait = left(1000);
    if (wait == 0) break;
    const int polled = ::poll(&ready, 1, wait);
    if (polled < 0 && errno == EINTR) continue;
    if (polled <= 0) continue;  // looked at again with the time left
    char buffer[64];
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) break;  // closed without an answer
    answer.append(buffer, static_cast<std::size_t>(n));
    // Bounds what is kept from a peer that sends on without a line end.
    if (answer.size() > instance_request::kLongestRequest) break;
  }
  ::close(fd);
  return std::nullopt;
}

bool PassToRunningInstance(std::string_view name, std::string_view word,
                           std::chrono::milliseconds patience) {
  // An empty optional never equals a string, so no answer gives false, as does any answer other
  // than "ok". `word` goes out as the whole line, without encoding.
  return AskRunningInstance(name, word, patience) == std::string(instance_request::kAnswered);
}

}  // namespace zvk
