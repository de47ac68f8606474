// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Form8, the search-string dialog: the string the log viewer and the string
// search look for, and its match mode. Modal, centred on the window that
// asks for it.
#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zvk {

struct FindState;
class UserInterface;

// Qt object names of the dialog and its controls, by which tests find them.
namespace find_text_control {
inline constexpr char kDialog[] = "Form8";
inline constexpr char kFrame[] = "SSFrame1";
inline constexpr char kTextBox[] = "Text1";
inline constexpr char kWholeOption[] = "SSOption1";
inline constexpr char kPatternOption[] = "SSOption2";
inline constexpr char kOkButton[] = "SSCommand1";
inline constexpr char kCancelButton[] = "SSCommand2";
}  // namespace find_text_control

class FindTextDialog : public QDialog {
  Q_OBJECT

 public:
  // The mode buttons change `find.mode` at once; O K sets `find.text`.
  FindTextDialog(QWidget* owner, FindState& find, UserInterface& ui);

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnOk();
  void PlaceOverOwner();

  QWidget* owner_;
  FindState& find_;
  UserInterface& ui_;
  QLineEdit* text_ = nullptr;
  QRadioButton* whole_ = nullptr;
  QRadioButton* pattern_ = nullptr;
  QPushButton* ok_ = nullptr;
};

// Shows Form8 over `owner` and returns when it closes: true when O K took a
// string.
bool AskFindText(QWidget* owner, FindState& find, UserInterface& ui);

}  // namespace zvk
