// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Form3, "保存先の指定": a tree of directories from "/" with a shortcut to
// the home directory; the panel at the bottom shows the directory in
// question. The caller turns the chosen directory into the setting.
#include <QDialog>

class QLabel;

namespace zvk {

class DirectoryTree;

// Qt object names of the dialog and its controls, by which tests find them
// (the directory tree's are in DirectoryTree.h).
namespace save_dir_control {
inline constexpr char kDialog[] = "Form3";
inline constexpr char kOkButton[] = "SSCommand1";
inline constexpr char kCancelButton[] = "SSCommand2";
inline constexpr char kDirectoryPanel[] = "SSPanel1";
}  // namespace save_dir_control

class SaveDirDialog : public QDialog {
  Q_OBJECT

 public:
  SaveDirDialog(const QString& start_directory, QWidget* parent = nullptr);

  // Moves the tree to `directory`, as the user would.
  void SetDirectory(const QString& directory);
  // The directory the tree is on.
  QString ChosenDirectory() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowInPanel(const QString& directory);

  DirectoryTree* directory_tree_;
  QLabel* panel_;
  QString chosen_;
};

}  // namespace zvk
