// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Form15, "検索文字": finds a text in one field of the history. Modeless:
// the main window stays usable while it is open. Each option takes the
// display column of its field at the moment it is chosen.
#include <QDialog>
#include <array>
#include <functional>
#include <string_view>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace zvk {

class ColumnLayout;

// Qt object names of the dialog and its controls, by which tests find them.
namespace history_find_control {
inline constexpr char kDialog[] = "Form15";
inline constexpr char kTextLabel[] = "Label1";
inline constexpr char kTextBox[] = "Text1";
inline constexpr char kFieldFrame[] = "Frame1";
// The options of the field searched, top to bottom.
inline constexpr char kDataNameOption[] = "Option1";
inline constexpr char kForumOption[] = "Option2";
inline constexpr char kLibNoOption[] = "Option3";
inline constexpr char kAuthorIdOption[] = "Option4";
inline constexpr char kFileNameOption[] = "Option5";
inline constexpr char kFileSizeOption[] = "Option6";
inline constexpr char kRemarksOption[] = "Option7";
inline constexpr char kMatchCaseCheck[] = "Check1";
inline constexpr char kFindButton[] = "Command1";
inline constexpr char kCancelButton[] = "Command2";
}  // namespace history_find_control

class HistoryFindDialog : public QDialog {
  Q_OBJECT

 public:
  // find(text, display column, match case)
  using FindFunction = std::function<void(std::u16string_view, int, bool)>;

  HistoryFindDialog(const ColumnLayout& columns, FindFunction find, QWidget* parent);

  int target_column() const { return target_column_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Find();

  const ColumnLayout& columns_;
  FindFunction find_;
  int target_column_ = 1;
  QLineEdit* text_;
  QCheckBox* match_case_;
  std::array<QRadioButton*, 7> options_{};
};

}  // namespace zvk
