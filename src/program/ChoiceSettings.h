// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the user chooses in a dialog or a menu goes into the settings file at
// once, not only at the shut-down, so that a program that is killed starts
// the next time with it. Each writes only a record this run has read
// (AppState::read), as the shut-down does; a failed write is told.
#include <string>

#include "history/SaveStyle.h"

namespace zvk {

struct AppState;
class UserInterface;

// [File] SearchFile, after the search-directory dialog's OK.
void StoreSearchPath(AppState& state, UserInterface& ui);
// [File] SaveDir, after the save-destination dialog's OK changed it. The
// history and the searched-log list go into the new directory first, so the
// setting never names a directory that lacks them: when they cannot be
// written there (told), the setting waits for the shut-down.
void StoreSaveDirectory(AppState& state, UserInterface& ui);
// The save-destination dialog's OK on a new `setting`: the run's history
// lock moves to the directory it names first (history/HistoryLock.h); when
// another program holds that one, or it cannot be tried, the user is told
// why and nothing changes (false). Then StoreSaveDirectory.
bool ChangeSaveDirectory(AppState& state, const std::u16string& setting, UserInterface& ui);
// [File] SaveStyle, after a save-style entry was chosen.
void StoreSaveStyle(AppState& state, UserInterface& ui);
// A save-style entry chosen: a new style is a change of the history file,
// which the next write-back writes in it, and is stored. False when the
// style was the one in use already (nothing changes).
bool ChooseSaveStyle(AppState& state, SaveStyle style, UserInterface& ui);
// [File] SortType, after a sort command changed the kind or the direction.
void StoreSortSetting(AppState& state, UserInterface& ui);

}  // namespace zvk
