// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// UNLZHform, "圧縮ファイルの解凍": where the archive lies (a directory tree,
// its LZH archives, the pattern) and where it goes (a second tree and a
// label with the destination). The archive last clicked is the one O K
// extracts, even after the first tree has moved on. Without a search path
// the destination is the clicked archive's directory until the user picks
// one. What O K does is decided in program/LogExtraction.h; the dialog
// closes after it either way. While it extracts, window events run now and
// then, and the dialog takes no second O K and cannot be closed. Enter is
// O K (but on another button, which it presses), Escape Canncel.
#include <QDialog>
#include <QString>

class QLabel;
class QListWidget;
class QListWidgetItem;

namespace zvk {

struct AppState;
class DirectoryTree;
class UserInterface;

// Qt object names of the dialog and its controls, by which tests find them.
// The archive's tree and its home button keep DirectoryTree's names
// (directory_tree_control); the destination's are renamed.
namespace extract_control {
inline constexpr char kDialog[] = "UNLZHform";
inline constexpr char kSourceFrame[] = "Frame1";
inline constexpr char kArchiveList[] = "File1";
inline constexpr char kPatternLabel[] = "Label1";
inline constexpr char kDestinationFrame[] = "Frame2";
inline constexpr char kDestinationTree[] = "Dir2";
inline constexpr char kDestinationHome[] = "cmdHome2";
inline constexpr char kDestinationLabel[] = "Label2";
inline constexpr char kOkButton[] = "Command1";
inline constexpr char kCancelButton[] = "Command2";
}  // namespace extract_control

class ExtractDialog : public QDialog {
  Q_OBJECT

 public:
  ExtractDialog(AppState& state, UserInterface& ui, QWidget* parent = nullptr);

  // Move a tree as the user would: a directory that cannot be read is
  // refused and the tree goes back to the program's directory.
  void SetArchiveDirectory(const QString& directory);
  void SetDestination(const QString& directory);
  // Chooses the archive of that name in the list, as a click would; false
  // when the list has none of that name.
  bool SelectArchive(const QString& name);
  QString ArchiveDirectory() const { return archive_dir_; }
  QString Destination() const { return destination_; }
  QString SelectedArchive() const { return selected_archive_; }

  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowArchiveDirectory(const QString& directory);
  void ShowDestination(const QString& directory);
  void Choose(const QListWidgetItem* item);
  void Ok();

  AppState& state_;
  UserInterface& ui_;
  DirectoryTree* archive_tree_;
  DirectoryTree* destination_tree_;
  QListWidget* archives_;
  QLabel* pattern_label_;
  QLabel* destination_label_;
  QString pattern_;
  QString archive_dir_;
  QString destination_;
  QString selected_archive_;                  // empty until an archive is clicked
  bool destination_follows_archive_ = false;  // no search path, no destination picked yet
  bool moving_tree_ = false;
  bool extracting_ = false;
};

}  // namespace zvk
