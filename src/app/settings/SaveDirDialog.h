#pragma once
// Form3, "保存先の指定": a tree of directories from "/" with a shortcut to
// the home directory; the panel at the bottom shows the directory in
// question. The caller turns the chosen directory into the setting.
#include <QDialog>

class QLabel;

namespace zvk {

class DirectoryTree;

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
