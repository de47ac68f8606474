// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LZHform, "ファイルの圧縮": a directory tree with its log files (several
// may be selected) and their pattern, the start-up reminder's setting, the
// deletion of packed logs, the archive name with "参照", and the progress
// shown while the logs are packed and while the log counts are brought up
// to date. What O K does is decided in program/LogCompression.h: the dialog
// prepares, runs the packing (program/LogPacking.h) on a thread of its own,
// painting its bar meanwhile and taking no input until it has ended, and
// finishes with what the packing did. Enter is O K (but in the
// threshold box, which swallows it, and on another button, which it
// presses), Escape Canncel.
#include <QDialog>
#include <QString>
#include <atomic>
#include <functional>
#include <optional>
#include <vector>

#include "app/common/OpenFileDialog.h"
#include "program/LogCompression.h"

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

// Qt object names of the dialog and its controls, by which tests find them.
// The directory tree is DirectoryTree's (directory_tree_control).
namespace compress_control {
inline constexpr char kDialog[] = "LZHform";
inline constexpr char kFileList[] = "File1";
inline constexpr char kPatternLabel[] = "Label4";
inline constexpr char kPatternBox[] = "Text3";
inline constexpr char kReminderFrame[] = "Frame1";
inline constexpr char kReminderOn[] = "Option1";
inline constexpr char kReminderBefore[] = "Label1";
inline constexpr char kThresholdBox[] = "Text1";
inline constexpr char kReminderAfter[] = "Label2";
inline constexpr char kReminderOff[] = "Option2";
inline constexpr char kDeleteAfter[] = "Check1";
inline constexpr char kArchiveNameLabel[] = "Label3";
inline constexpr char kArchiveNameBox[] = "Text2";
inline constexpr char kBrowseButton[] = "SSCommand1";
inline constexpr char kRecountLabel[] = "Label5";
inline constexpr char kProgressBar[] = "ProgressBar1";
inline constexpr char kOkButton[] = "Command1";
inline constexpr char kCancelButton[] = "Command2";
}  // namespace compress_control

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

  // Test seam: called on the packing's thread beside the dialog's own
  // (`progress` after the dialog has taken the percent).
  void SetPackingSeams(PackingCallbacks seams) { seams_ = std::move(seams); }

  // While the logs are packed the dialog cannot be closed: Canncel,
  // Escape and the close box do nothing.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class BarActivity;

  void ShowFiles();
  void Browse();
  void Ok();
  // Runs PackLogs on a thread of its own and returns what it did once it
  // has ended, the bar following its percent meanwhile.
  PackingResult RunPacking(const LogPacking& packing);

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
  std::vector<QWidget*> inputs_;  // what takes no input while the logs are packed
  PackingCallbacks seams_;
  bool packing_ = false;
  std::atomic<int> packing_percent_ = 0;           // written by the packing's thread
  std::atomic<bool> waiting_for_archive_ = false;  // likewise
};

// The dialog of "参照": Qt's own, any name may be typed (the archive need
// not exist yet).
std::optional<QString> ShowArchivePlaceDialog(QWidget* parent, const OpenFileRequest& request);

}  // namespace zvk
