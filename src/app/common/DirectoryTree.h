// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The directory chooser of the dialogs that pick a directory: a tree of the
// directories from "/" (hidden ones too) and a "ホーム" button for the home
// directory. The button and the tree are children of the dialog, which
// places them in its own layout.
#include <filesystem>
#include <functional>

#include <QObject>
#include <QString>

class QFileSystemModel;
class QPushButton;
class QTreeView;
class QWidget;

namespace zvk {

class UserInterface;

// Qt object names of the button and the tree, by which tests find them.
namespace directory_tree_control {
inline constexpr char kHomeButton[] = "cmdHome";
inline constexpr char kTree[] = "Dir1";
}  // namespace directory_tree_control

class DirectoryTree : public QObject {
  Q_OBJECT

 public:
  // Creates the button and the tree as children of `dialog`.
  explicit DirectoryTree(QWidget* dialog);

  QPushButton* home_button() const { return home_; }
  QTreeView* tree() const { return tree_; }

  // Makes `directory` the current item, expanded and centred, and keeps it
  // in view while the model is still listing directories, until the user
  // browses. Does nothing for a directory the model does not know.
  void SetDirectory(const QString& directory);
  // The directory of the current item; empty while there is none.
  QString Directory() const;
  // Whether the current item is `directory`.
  bool IsOn(const QString& directory) const;

  // The dialog's directory, which the tree follows: the user's moves, the
  // home button and Choose are checked by `accept`, and a refused directory
  // gives `fallback` instead. DirectoryShown follows every directory the dialog then shows.
  void CheckChoicesWith(std::function<bool(const QString&)> accept, QString fallback);
  void Choose(const QString& directory);
  // The dialog's directory without a check (where the dialog starts).
  void Show(const QString& directory);
  QString Chosen() const { return chosen_; }

 signals:
  // The current item moved to `directory`: the user moved there, or
  // SetDirectory did.
  void DirectoryChanged(const QString& directory);
  // The home button was clicked; the dialog decides how to go to `home`.
  void HomeRequested(const QString& home);
  // The dialog's directory is now `directory`.
  void DirectoryShown(const QString& directory);

 private:
  QFileSystemModel* model_;
  QPushButton* home_;
  QTreeView* tree_;
  bool follow_chosen_ = false;  // keep the current directory in view
  std::function<bool(const QString&)> accept_;
  QString fallback_;
  QString chosen_;
  bool moving_tree_ = false;  // Show moves the tree, not the user
};

// The dialogs that list a directory's logs: a directory chosen must be one
// the search can read, or the tree goes back to the program's directory.
void ChooseOnlyReadableDirectories(DirectoryTree& tree, UserInterface& ui,
                                   const std::filesystem::path& program_dir);

}  // namespace zvk
