// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The open-file dialog of the main window's common dialog: title, filters
// and starting file name come from the core (TargetLogFilters,
// TargetLogDialogStart).
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "scan/LogFilesDialogs.h"

class QWidget;

namespace zvk {

// The object names Qt's own file dialog gives the parts we reach into (its
// names, not ours: they hold for the dialog Qt's widgets build).
namespace file_dialog_part {
inline constexpr char kSplitter[] = "splitter";
inline constexpr char kPlaces[] = "sidebar";
inline constexpr char kDetailView[] = "treeView";
inline constexpr char kListView[] = "listView";
inline constexpr char kFileTypeBox[] = "fileTypeCombo";
inline constexpr char kFileNameBox[] = "fileNameEdit";
}  // namespace file_dialog_part

struct OpenFileRequest {
  QString title;
  // A file, or a directory and a pattern ("/home/u/logs/*.LOG").
  QString start;
  QStringList name_filters;  // as QFileDialog takes them
  // Lists only the files the user may run (and the directories).
  bool executables_only = false;
};

// Shows the dialog; the chosen file, nothing on Cancel.
using OpenFileChooser =
    std::function<std::optional<QString>(QWidget* parent, const OpenFileRequest& request)>;

// Each filter shown by its label, its patterns made caseless: Qt's dialog
// matches names case-sensitively on Linux, the filters are meant without
// regard to case.
QStringList NameFilters(const std::vector<FileFilter>& filters);

// Qt's own dialog rather than the desktop's, which would ignore the
// caseless patterns.
std::optional<QString> ShowOpenFileDialog(QWidget* parent, const OpenFileRequest& request);

}  // namespace zvk
