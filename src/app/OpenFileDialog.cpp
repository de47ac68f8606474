#include "app/OpenFileDialog.h"

#include <QFileDialog>
#include <QFileInfo>

#include "app/QtText.h"

namespace zvk {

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
  if (!request.start.isEmpty()) {
    const QFileInfo start(request.start);
    dialog.setDirectory(start.absolutePath());
    dialog.selectFile(start.fileName());
  }
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty()) return std::nullopt;
  return files.first();
}

}  // namespace zvk
