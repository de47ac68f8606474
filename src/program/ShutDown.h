// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ZOVEKA's shut-down writes, in their fixed order, without asking anything
// unless a write fails.
namespace zvk {

struct AppState;
class MainWindowPort;
class UserInterface;

enum class ShutDownMode {
  // The user closed the window: a history that cannot be written is offered
  // to be saved elsewhere.
  kInteractive,
  // A signal or the end of the desktop session: nobody may be there to
  // answer, so such a history goes to a rescue file in the home directory.
  kUnattended,
};

// Writes back only what this run read (AppState::read), the history only
// when its table holds something its file does not (HistoryChanged); the
// searched-log list only after the history it speaks of is on disk. A
// search run going on is abandoned first (SearchRunControl::Abandon).
void RunShutDown(AppState& state, MainWindowPort& window, UserInterface& ui, ShutDownMode mode);

}  // namespace zvk
