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
  void Accept();

  QWidget* main_window_;
  AppState& state_;
  UserInterface& ui_;
  OpenFileChooser browse_;
  // What the browse dialog returned last; a cancelled one returns it again.
  QString browsed_;
  QRadioButton* standard_ = nullptr;
  QRadioButton* external_ = nullptr;
  QPushButton* browse_button_ = nullptr;
  QLabel* program_ = nullptr;
};

}  // namespace zvk
