// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Form12, "指定ファイルの読込み": the split files of the save directory; OK
// (or a double click) reads the chosen one into the table, "Default" goes
// back to the main history. The work is done by the functions it is given.
#include <QDialog>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "history/SavedHistory.h"

class QListWidget;

namespace zvk {

// Qt object names of the dialog and its controls, by which tests find them.
namespace read_history_control {
inline constexpr char kDialog[] = "Form12";
inline constexpr char kFrame[] = "SSFrame1";
inline constexpr char kFileList[] = "File1";
inline constexpr char kOkButton[] = "SSCommand1";
inline constexpr char kCancelButton[] = "SSCommand2";
inline constexpr char kMainHistoryButton[] = "SSCommand3";  // "Default"
}  // namespace read_history_control

class ReadHistoryDialog : public QDialog {
  Q_OBJECT

 public:
  using ReadFunction = std::function<ReadHistoryResult(const std::optional<std::u16string>&)>;

  ReadHistoryDialog(const std::vector<std::u16string>& names, ReadFunction read,
                    std::function<void()> back_to_main, QWidget* parent);

  QListWidget* file_list() const { return files_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Read();

  ReadFunction read_;
  QListWidget* files_;
};

}  // namespace zvk
