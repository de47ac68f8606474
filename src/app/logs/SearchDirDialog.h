// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Form2, "検索ディレクトリィーの指定": a tree of directories from "/" with a
// shortcut to the home directory, the files of the chosen directory that
// match the chosen pattern (shown only), and the pattern list. What OK,
// Cancel and a double-click do is decided in scan/LogFilesDialogs.h.
#include <QDialog>
#include <optional>
#include <string>

class QListWidget;

namespace zvk {

struct AppState;
class DirectoryTree;
class UserInterface;

// Qt object names of the dialog and its controls, by which tests find them
// (the directory tree's are in DirectoryTree.h).
namespace search_dir_control {
inline constexpr char kDialog[] = "Form2";
inline constexpr char kFileList[] = "File1";
inline constexpr char kPatternFrame[] = "SSFrame1";
inline constexpr char kPatternList[] = "List1";
inline constexpr char kOkButton[] = "SSCommand1";
inline constexpr char kCancelButton[] = "SSCommand2";
}  // namespace search_dir_control

class SearchDirDialog : public QDialog {
  Q_OBJECT

 public:
  // OK sets state's search path and log lists; the caller shows them.
  SearchDirDialog(AppState& state, UserInterface& ui, QWidget* parent = nullptr);

  // Moves the tree to `directory` as the user would: a directory that cannot
  // be read is refused and the tree goes back to the program's directory.
  void SetDirectory(const QString& directory);
  QString CurrentDirectory() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowFiles();
  std::optional<std::u16string> SelectedPattern() const;
  void Ok();
  void PlaceBesideParent();

  AppState& state_;
  UserInterface& ui_;
  DirectoryTree* directory_tree_;
  QListWidget* files_;
  QListWidget* patterns_;
};

}  // namespace zvk
