// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What other starts ask of the running ZOVEKA over its instance channel:
// the search VESKORA finds due ("search": [AutoStart] Search is served as
// the start-up serves it) and the files of a second start's command line
// ("open": each opened as a drop of it opens it). The program comes to the
// front at once; the request is served when the program is free: at once
// when it is idle, else after its start-up, after the command under way (a
// modal dialog open, a search running) or after the string search's run.
#include <QObject>
#include <deque>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

class QTimer;

namespace zvk {

class InstanceChannel;
class ZovekaProgram;

class OtherStarts : public QObject {
 public:
  // Answers the requests on `channel` for `program`; both outlive it.
  OtherStarts(ZovekaProgram& program, InstanceChannel& channel);

  // Whether the program is free for a request now.
  bool ProgramIdle() const;
  // Requests taken and not yet served.
  std::size_t Pending() const { return pending_.size(); }

 private:
  void Take(std::function<void()> request);
  void ServeWhenIdle();

  ZovekaProgram& program_;
  std::deque<std::function<void()>> pending_;
  QTimer* retry_ = nullptr;
};

// A second start's part: passes `files` to the running instance `name` to
// be opened there (made absolute here; one that is nothing to open is named
// on stderr and not passed), or only asks it to come to the front when
// there are none. Returns the second start's exit status: 0 when the
// running one answered, else 1 with the message that it does not.
int SecondStart(std::string_view name, const std::vector<std::filesystem::path>& files);

}  // namespace zvk
