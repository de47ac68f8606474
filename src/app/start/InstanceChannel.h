// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ZOVEKA's single-instance channel. The running ZOVEKA listens on a local
// socket beside its instance lock; a second start, which ends at once
// without touching any file, first knocks there, and the running one brings
// its window to the front. This is how VESKORA's 「「履歴」の呼出し」 (and a
// second start from the desktop's menu) shows a ZOVEKA that already runs;
// VESKORA's search request and a second start's files come the same way
// (app/start/OtherStarts.h).
//
// The requests and their answers are common/InstanceRequests.h: a word,
// its arguments, one line; one line back. A knock counts as answered only
// when that line came: a connection alone is taken by the system even from
// a stopped instance. A new request is a new word with its handler
// (Answer). Only this user's processes are answered, each read without
// waiting for it, within a line's length and a time limit, so a caller
// that sends garbage, too much or nothing holds nobody up.
#include <QObject>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/InstanceRequests.h"

class QSocketNotifier;

namespace zvk {

class InstanceChannel : public QObject {
  Q_OBJECT

 public:
  // Listens for the instance `name`; `show` answers the request "show" (a
  // knock). Call it only while holding the instance lock: a socket left by
  // an instance that died is replaced. Without a place to listen there is
  // simply no channel.
  InstanceChannel(std::string_view name, std::function<void()> show, QObject* parent = nullptr);
  ~InstanceChannel() override;

  bool Listening() const { return fd_ >= 0; }

  // Answers the requests of the word `word` (letters) with what `handler`
  // returns for their arguments: one line without its line end.
  using Handler = std::function<std::string(const std::vector<std::string>& arguments)>;
  void Answer(std::string word, Handler handler);
  // A word that takes no arguments: a request that brings some is a bad one.
  void Answer(std::string word, std::function<std::string()> handler);

  // The request of a second start.
  static constexpr std::string_view kShow = instance_request::kShow;
  static constexpr std::string_view kAnswered = instance_request::kAnswered;
  static constexpr std::string_view kUnknownRequest = instance_request::kUnknown;

  // Sends the request line `request` to the running instance and returns
  // its answer (common/InstanceRequests.h: AskRunningInstance).
  static std::optional<std::string> Ask(std::string_view name, std::string_view request,
                                        std::chrono::milliseconds patience) {
    return AskRunningInstance(name, request, patience);
  }

  // The second start's part: asks the running instance to come to the
  // front. True when it answered.
  static bool Knock(std::string_view name,
                    std::chrono::milliseconds patience = std::chrono::seconds(1));

  // Where the instance `name` listens (InstanceSocketPath).
  static std::filesystem::path PathFor(std::string_view name) { return InstanceSocketPath(name); }

 private:
  class Visit;
  void Serve();
  std::string Reply(std::string_view line) const;

  std::filesystem::path path_;
  std::map<std::string, Handler, std::less<>> handlers_;
  int fd_ = -1;
  int visits_ = 0;  // callers being served now
  QSocketNotifier* notifier_ = nullptr;
};

// Brings ZOVEKA's front window forward: a modal dialog when one is open,
// else the start-up window while it shows, else the main window (restored
// when minimised).
void BringProgramToFront();

}  // namespace zvk
