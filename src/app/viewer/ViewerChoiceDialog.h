// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// frmVuwer, the choice of the log viewer: the built-in one, or a program of
// the user's (stored as [File] Editor). Modal, centred on the main window.
#include <QDialog>

#include "app/common/OpenFileDialog.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace zvk {

struct AppState;
class UserInterface;

// Qt object names of the dialog and its controls, by which tests find them.
namespace viewer_choice_control {
inline constexpr char kDialog[] = "frmVuwer";
inline constexpr char kFrame[] = "Frame1";
inline constexpr char kStandardOption[] = "Option1";
inline constexpr char kExternalOption[] = "Option2";
inline constexpr char kBrowseButton[] = "Command1";
inline constexpr char kInUseFrame[] = "Frame2";
inline constexpr char kProgramLabel[] = "Label1";
inline constexpr char kOkButton[] = "Command2";
inline constexpr char kCancelButton[] = "Command3";
}  // namespace viewer_choice_control

class ViewerChoiceDialog : public QDialog {
  Q_OBJECT

 public:
  ViewerChoiceDialog(QWidget* main_window, AppState& state, UserInterface& ui,
                     OpenFileChooser browse = ShowOpenFileDialog);

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowStandard();
  void ShowExternal();
  void Browse();
  void OnOk();

  QWidget* main_window_;
  AppState& state_;
  UserInterface& ui_;
  OpenFileChooser browse_;
  QRadioButton* standard_ = nullptr;
  QRadioButton* external_ = nullptr;
  QPushButton* browse_button_ = nullptr;
  QLabel* program_ = nullptr;
};

}  // namespace zvk
