// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What another start says to the running instance of a program, over the
// local socket beside its instance lock, and how it asks (the listening
// side is ZOVEKA's app/start/InstanceChannel.h).
//
// A request is one line: a word of letters, then its arguments, each after
// one blank, and a line end. An argument is any bytes but NUL, written with
// every byte other than a letter, a digit or one of "-._~/" as '%' and two
// hexadecimal digits, so a path with blanks, line ends or bytes that are no
// UTF-8 goes through as it is. The instance answers with one line (without
// its line end here) and closes. A line longer than kLongestRequest is
// refused; a request with many arguments goes as several lines.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zvk {

namespace instance_request {
// Come to the front.
inline constexpr std::string_view kShow = "show";
// Serve the search request of the settings as the start-up does, then
// come to the front.
inline constexpr std::string_view kSearch = "search";
// Open the files (the arguments) as a drop of each opens it.
inline constexpr std::string_view kOpen = "open";

// The answers: taken, a word the instance does not know, a line that is no
// request.
inline constexpr std::string_view kAnswered = "ok";
inline constexpr std::string_view kUnknown = "unknown";
inline constexpr std::string_view kBad = "bad";

// The longest request line, its line end not counted.
inline constexpr std::size_t kLongestRequest = 64 * 1024;
}  // namespace instance_request

struct InstanceRequest {
  std::string word;
  std::vector<std::string> arguments;
  bool operator==(const InstanceRequest&) const = default;
};

// The line of `request`, without its line end.
std::string RequestLine(const InstanceRequest& request);

// The request a line (without its line end) holds; nothing when it is none:
// no word, a blank too many, a '%' without two hexadecimal digits, a NUL,
// or a byte an argument is never written with.
std::optional<InstanceRequest> ParseRequestLine(std::string_view line);

// The lines that carry `arguments` for `word`, in their order, each within
// kLongestRequest. An argument too long for a line of its own is left out;
// its index goes into `left_out`.
std::vector<std::string> RequestLines(std::string_view word,
                                      const std::vector<std::string>& arguments,
                                      std::vector<std::size_t>& left_out);

// <runtime directory>/<name>-<uid>.socket, beside the instance lock; empty
// when there is no runtime directory the user can safely use.
std::filesystem::path InstanceSocketPath(std::string_view name);

// The listening side: a socket bound at `path` (a socket left there by an
// instance that died is replaced; call it only while holding the instance
// lock) that only this user may reach, listening, without blocking; -1
// when there is none.
int ListenAsInstance(const std::filesystem::path& path);
// Whether the caller connected at `fd` runs as this user. The socket is
// this user's alone already; this holds even where its mode would not.
bool CallerIsThisUser(int fd);

// Sends `line` (a request line) to the running instance `name` and returns
// its answer. Nothing when nobody listens there, when the socket is not this
// user's, or when no answer came within `patience` (the instance is
// stopped, or busy in a step that lets no events run).
std::optional<std::string> AskRunningInstance(std::string_view name, std::string_view line,
                                              std::chrono::milliseconds patience);

// True when the running instance `name` took `word` (answered "ok").
bool PassToRunningInstance(std::string_view name, std::string_view word,
                           std::chrono::milliseconds patience = std::chrono::seconds(1));

}  // namespace zvk
