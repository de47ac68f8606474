#pragma once
// ZOVEKA's single-instance channel. The running ZOVEKA listens on a local
// socket beside its instance lock; a second start, which ends at once
// without touching any file, first knocks there, and the running one brings
// its window to the front. This is how VESKORA's 「「履歴」の呼出し」 (and a
// second start from the desktop's menu) shows a ZOVEKA that already runs.
//
// The protocol: the caller sends one request, a word and a line end
// ("show\n"); the running instance answers with one line ("ok\n", or
// "unknown\n" for a request it does not know) and closes. A knock counts as
// answered only when that line came: a connection alone is taken by the
// system even from a stopped instance. A new request is a new word with its
// handler (Answer).
#include <QObject>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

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

  // Answers `request` (a word of letters) with what `handler` returns, one
  // line without its line end.
  using Handler = std::function<std::string()>;
  void Answer(std::string request, Handler handler);

  // The request of a second start.
  static constexpr std::string_view kShow = "show";
  static constexpr std::string_view kAnswered = "ok";
  static constexpr std::string_view kUnknownRequest = "unknown";

  // Sends `request` to the running instance and returns its answer. Needs
  // no QApplication. Nothing when nobody listens there, when the socket is
  // not this user's, or when no answer came within `patience` (the running
  // instance is stopped, or busy in a step that lets no events run).
  static std::optional<std::string> Ask(std::string_view name, std::string_view request,
                                        std::chrono::milliseconds patience);

  // The second start's part: asks the running instance to come to the
  // front. True when it answered.
  static bool Knock(std::string_view name,
                    std::chrono::milliseconds patience = std::chrono::seconds(1));

  // <runtime directory>/<name>-<uid>.socket, beside the instance lock;
  // empty when there is no runtime directory the user can safely use.
  static std::filesystem::path PathFor(std::string_view name);

 private:
  class Visit;
  void Serve();
  std::string Reply(std::string_view request) const;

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
