// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/common/OpenFileDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListView>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTimer>
#include <QTreeView>

#include "qt/QtText.h"

namespace zvk {
namespace {

// Room for the names of a directory of logs beside the size, type and
// date columns; never more than most of the screen.
void MakeRoomy(QFileDialog& dialog) {
  const QFontMetrics metrics(dialog.font());
  QSize size(metrics.averageCharWidth() * 120, metrics.height() * 32);
  if (const QScreen* screen = dialog.screen()) {
    size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
  }
  dialog.resize(size.expandedTo(dialog.sizeHint()));

  // The places on the left as wide as their names.
  auto* splitter = dialog.findChild<QSplitter*>(file_dialog_part::kSplitter);
  auto* places = dialog.findChild<QListView*>(file_dialog_part::kPlaces);
  if (splitter && places && splitter->count() == 2) {
    const int places_width = places->sizeHintForColumn(0) + 2 * places->frameWidth() + 8;
    splitter->setSizes({places_width, size.width() - places_width});
  }
}

// The detail view's size, type and date columns as wide as what they show,
// the name column the rest, whenever a directory has been read.
void FitDetailColumns(QFileDialog& dialog) {
  auto* view = dialog.findChild<QTreeView*>(file_dialog_part::kDetailView);
  auto* model = dialog.findChild<QFileSystemModel*>();
  if (!view || !model) return;
  QHeaderView* header = view->header();
  header->setStretchLastSection(false);
  header->setSectionResizeMode(0, QHeaderView::Stretch);
  // Once the rows are in and the view has its size.
  auto* fit = new QTimer(&dialog);
  fit->setSingleShot(true);
  fit->setInterval(0);
  QObject::connect(fit, &QTimer::timeout, view, [view, header] {
    for (int column = 1; column < header->count(); ++column) {
      view->resizeColumnToContents(column);
    }
  });
  QObject::connect(model, &QFileSystemModel::directoryLoaded, fit, qOverload<>(&QTimer::start));
  fit->start();
}

// The directories, to go through, and the files the user may run. (The
// model's own executable filter would hide the directories too.)
class ExecutablesOnly : public QSortFilterProxyModel {
 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;

 protected:
  [[nodiscard]] bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (!files) return true;
    const QFileInfo info = files->fileInfo(files->index(row, 0, parent));
    return info.isDir() || info.isExecutable();
  }
};

}  // namespace

QStringList NameFilters(const std::vector<FileFilter>& filters) {
  QStringList out;
  for (const FileFilter& filter : filters) {
    QStringList patterns;
    for (const std::u16string_view pattern : filter.patterns) {
      patterns << ToQString(CaselessPattern(pattern));
    }
    // The dialog takes the patterns from the last parentheses and, with
    // HideNameFilterDetails, shows only the label before them.
    out << ToQString(filter.label) + QStringLiteral(" (") + patterns.join(' ') + ')';
  }
  return out;
}

std::optional<QString> ShowOpenFileDialog(QWidget* parent, const OpenFileRequest& request) {
  QFileDialog dialog(parent, request.title);
  dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters(request.name_filters);
  if (request.executables_only) dialog.setProxyModel(new ExecutablesOnly(&dialog));
  if (!request.start.isEmpty()) {
    const QFileInfo start(request.start);
    dialog.setDirectory(start.absolutePath());
    dialog.selectFile(start.fileName());
  }
  MakeRoomy(dialog);
  FitDetailColumns(dialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty()) return std::nullopt;
  return files.first();
}

}  // namespace zvk
