#pragma once
// LZHform, "ファイルの圧縮": a directory tree with its log files (several
// may be selected) and their pattern, the start-up reminder's setting, the
// deletion of packed logs, the archive name with "参照", and the progress
// shown while the log counts are brought up to date. What O K does is
// decided in program/LogArchiving.h.
#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

#include "app/common/OpenFileDialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QRadioButton;

namespace zvk {

struct AppState;
class DirectoryTree;
class UserInterface;

class CompressDialog : public QDialog {
  Q_OBJECT

 public:
  // `choose_place` shows the dialog of "参照"; ShowArchivePlaceDialog unless
  // a test gives its own.
  CompressDialog(AppState& state, UserInterface& ui, QWidget* parent = nullptr,
                 OpenFileChooser choose_place = {});
  ~CompressDialog() override;

  // Moves the tree to `directory` as the user would: a directory that cannot
  // be read is refused and the tree goes back to the program's directory.
  void SetDirectory(const QString& directory);
  QString CurrentDirectory() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  class ProgressForwarder;

  void ShowFiles();
  void Browse();
  void Ok();

  AppState& state_;
  UserInterface& ui_;
  OpenFileChooser choose_place_;
  DirectoryTree* directory_tree_;
  QListWidget* files_;
  QLineEdit* pattern_;
  QRadioButton* remind_on_;
  QRadioButton* remind_off_;
  QLineEdit* threshold_;
  QCheckBox* delete_after_;
  QLineEdit* archive_name_;
  QLabel* recount_label_;
  QProgressBar* progress_;
  QString last_place_;  // what "参照" returned last; a cancel returns it again
};

// The dialog of "参照": Qt's own, any name may be typed (the archive need
// not exist yet).
std::optional<QString> ShowArchivePlaceDialog(QWidget* parent, const OpenFileRequest& request);

}  // namespace zvk
