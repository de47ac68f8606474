// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Form11, "履歴の分割保存": saves the selected rows or the whole history in
// a split file. The dialog only collects the request; `save` does the work
// and says whether the dialog stays open.
#include <QDialog>
#include <functional>

#include "history/SplitSave.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zvk {

class UserInterface;

// Qt object names of the dialog and its controls, by which tests find them.
namespace split_save_control {
inline constexpr char kDialog[] = "Form11";
inline constexpr char kFrame[] = "SSFrame1";
inline constexpr char kSelectedRowsOption[] = "SSOption1";
inline constexpr char kRowsLabel[] = "Label1";
inline constexpr char kAllRowsOption[] = "SSOption2";
inline constexpr char kNameLabel[] = "Label2";
inline constexpr char kNameBox[] = "Text1";
inline constexpr char kOkButton[] = "SSCommand1";
inline constexpr char kCancelButton[] = "SSCommand2";
}  // namespace split_save_control

class SplitSaveDialog : public QDialog {
  Q_OBJECT

 public:
  using SaveFunction = std::function<SplitSaveResult(const SplitSaveRequest&)>;

  SplitSaveDialog(int first_row, int last_row, SaveFunction save, UserInterface& ui,
                  QWidget* parent);

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnOk();
  void CentreOverParent();
  // A name box ending in the extension: the caret just before it, nothing
  // selected, so that a typed name goes in front of it.
  void CaretBeforeExtension();

  int first_row_;
  int last_row_;
  SaveFunction save_;
  UserInterface& ui_;
  QRadioButton* selected_part_;
  QRadioButton* all_;
  QLineEdit* name_;
  QPushButton* ok_;
};

}  // namespace zvk
