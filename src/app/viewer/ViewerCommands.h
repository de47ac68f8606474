// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The commands that open logs: 「ログファイルの表示」, the grid's double-click
// on a record, and the choice of the viewer program. Viewer windows cascade
// from one another and find the program's search string when they open.
#include <filesystem>
#include <memory>
#include <optional>

#include "app/mainwindow/FeatureContext.h"
#include "app/viewer/LogViewerWindow.h"
#include "viewer/ExternalViewerStart.h"
#include "viewer/ViewerPlacement.h"

namespace zvk {

class ViewerCommands {
 public:
  explicit ViewerCommands(const FeatureContext& context);
  ViewerCommands(const ViewerCommands&) = delete;
  ViewerCommands& operator=(const ViewerCommands&) = delete;

  // Opens a log by its real path: it becomes the designated log, shown in
  // the search-file panel, and opens in the external viewer when one is chosen,
  // otherwise in a new built-in viewer window that finds the search string
  // at its first activation.
  // With `start`, the window finds start's text instead (a record's log).
  void OpenLog(const std::filesystem::path& real_path,
               const std::optional<ViewerFindStart>& start = std::nullopt);
  // Opens a member of an archive, read into memory, in a new built-in viewer
  // window, whichever viewer is chosen (an external one would need a file).
  // The designated log stays as it is: a member is no file to search.
  void OpenMember(const LogInArchive& log);
  // What starts the external viewer; tests put their own here.
  void SetLauncher(std::unique_ptr<ViewerLauncher> launcher) { launcher_ = std::move(launcher); }
  // The log of the grid's current record, its text selected where the
  // download happened: the double-click and the grid popup's
  // 「ログファイルの表示」.
  void OpenLogOfRecord();

 private:
  void ViewLog();

  FeatureContext context_;
  ViewerCascade cascade_;
  std::unique_ptr<ViewerLauncher> launcher_ = std::make_unique<SpawningViewerLauncher>();
  // What a new viewer window works with.
  const ViewerContext window_context_;
};

}  // namespace zvk
