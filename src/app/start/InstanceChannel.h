#pragma once
// ZOVEKA's single-instance channel. The running ZOVEKA listens on a local
// socket beside its instance lock; a second start, which ends at once
// without touching any file, first knocks there, and the running one brings
// its window to the front. This is how VESKORA's 「「履歴」の呼出し」 (and a
// second start from the desktop's menu) shows a ZOVEKA that already runs.
#include <QObject>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string_view>

class QSocketNotifier;

namespace zvk {

class InstanceChannel : public QObject {
  Q_OBJECT

 public:
  // Listens for the instance `name`; `show` runs for every knock. Call it
  // only while holding the instance lock: a socket left by an instance that
  // died is replaced. Without a place to listen there is simply no channel.
  InstanceChannel(std::string_view name, std::function<void()> show, QObject* parent = nullptr);
  ~InstanceChannel() override;

  bool Listening() const { return fd_ >= 0; }

  // The second start's part: knocks on the running instance's channel.
  // Needs no QApplication. False when nobody listens there, when the socket
  // is not this user's, or when the running instance has not taken the
  // knock within `patience` (it is busy or stopped and its queue is full).
  static bool Knock(std::string_view name,
                    std::chrono::milliseconds patience = std::chrono::seconds(1));

  // <runtime directory>/<name>-<uid>.socket, beside the instance lock;
  // empty when there is no runtime directory the user can safely use.
  static std::filesystem::path PathFor(std::string_view name);

 private:
  void Serve();

  std::filesystem::path path_;
  std::function<void()> show_;
  int fd_ = -1;
  QSocketNotifier* notifier_ = nullptr;
};

// Brings ZOVEKA's front window forward: a modal dialog when one is open,
// else the start-up window while it shows, else the main window (restored
// when minimised).
void BringProgramToFront();

}  // namespace zvk
