// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ZOVEKA's start-up steps that work on settings and files. The program
// entry runs them in order around the windows it shows.
#include <functional>
#include <string>

#include "common/FileStatus.h"

namespace zvk {

struct AppState;
class MainWindowPort;
class UserInterface;

// Commands of the main window that start-up runs, plugged in by the program
// entry. Each may be left empty until its command exists.
struct StartUpCommands {
  std::function<void()> search;  // as if chosen from the menu
};

// "前回検索日 ： " followed by the first ten characters of [AutoStart]
// LastTimeSearch.
std::u16string SplashMessage(const AppState& state);

// The table's columns from [ColItem].
void SetUpTableColumns(AppState& state);

// Placement, save style, table font and colours, external viewer.
void ApplyStartUpSettings(AppState& state, MainWindowPort& window);

// Search path, save directory, history file, searched-log list. Stops at the
// first failure; a missing history file, save directory or ReadFile.zvk
// makes every listed log unsearched. Returns the failure that stopped it
// (not a missing file); zvk reports it and ends, ZOVEKA goes on (below).
// Before anything of the save directory is touched, its history is locked
// for the run (LockHistoryOfRun); when that is refused nothing more is read
// and state.history_refused says why.
FileStatus LoadHistoryAndLogLists(AppState& state, UserInterface& ui);

// Takes the lock of the save directory's history (history/HistoryLock.h)
// for the rest of the run. False, with state.history_refused saying why,
// when another program holds it (a ZOVEKA or `zvk scan` started from
// whatever session) or it could not be tried; the run then must neither
// read nor write that history.
bool LockHistoryOfRun(AppState& state);

// ZOVEKA after a start-up whose history could not be read (`unreadable`, as
// LoadHistoryAndLogLists returned it): the user is told, and the table goes
// on apart from the file. What it gains is never written over that file
// (HistoryFileState::unreadable); the shut-down treats a table that changed
// as a history it could not write and offers another place for it. Every
// listed log counts as unsearched; ReadFile.zvk, which speaks of the
// unread history, is left as it is. A failure of the searched-log list
// alone is passed over in silence, as before.
void GoOnWithoutHistory(AppState& state, const FileStatus& unreadable, UserInterface& ui);

// The automatic search the monitor may have asked for; "NON" is written
// back however it ended, unless the program is ending (a shut-down came
// during the search). A failed write is told.
void RunRequestedSearch(AppState& state, const StartUpCommands& commands, UserInterface& ui);

// The stored sort direction and kind, shown in menus and toolbar. The table
// is not re-sorted.
void RestoreSortSetting(AppState& state, MainWindowPort& window);

}  // namespace zvk
