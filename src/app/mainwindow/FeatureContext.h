// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a feature's commands are given. A feature lives in a controller of
// its own (ViewerCommands, SortCommands, ...), made with the main window in
// app/Features.cpp: it binds its commands through the window, owns its
// dialogs and whatever it keeps between commands, and reaches the user only
// through `ui`. A feature includes no other feature's controller: what one
// offers the others goes through FeatureLinks.
#include <filesystem>
#include <functional>

#include "app/common/OpenFileDialog.h"

namespace zvk {

struct AppState;
struct LogInArchive;
struct FindState;
class MainWindow;
class UserInterface;

// The file dialogs that several commands open; tests put their own here.
struct FileChoosers {
  // The designated log's (and 「ログファイルの表示」 without one).
  OpenFileChooser open_file = ShowOpenFileDialog;
  // The compression dialog's 「参照」; none: the dialog's own.
  OpenFileChooser archive_place;
};

// What one feature offers the others, wired where the features are made
// (app/Features.cpp).
struct FeatureLinks {
  // Opens a log as 「ログファイルの表示」 opens it: the viewer, or the chosen
  // external program (the viewer's feature).
  std::function<void(const std::filesystem::path&)> open_log;
  // Opens a log inside an archive in a viewer window (the viewer's feature).
  std::function<void(const LogInArchive&)> open_member;
  // Opens the extract dialog, with an archive chosen or none (the archive
  // feature's).
  std::function<void(const std::filesystem::path* archive)> extract_archive;
  // Opens the current record's log as a double-click on it does (the
  // viewer's feature).
  std::function<void()> open_record_log;
};

struct FeatureContext {
  AppState& state;
  UserInterface& ui;
  // The parent of the feature's dialogs and windows; its grid, panels and
  // command table; where commands are bound (SetCommand).
  MainWindow& window;
  // The program's search string and match mode: the viewer's find, the
  // string search and the opening of a record's log share it.
  FindState& find;
  FileChoosers& choosers;
  const FeatureLinks& links;
};

}  // namespace zvk
