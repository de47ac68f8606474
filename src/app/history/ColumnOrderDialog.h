// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Form13, "移動": the captions of the eight columns in two lists. A caption
// chosen in the upper list moves before or after the one chosen in the
// lower list; "元に戻す" brings back the order the dialog opened with, and
// "閉　じ　る" ends the dialog accepted, for the caller to apply Order().
// The close box ends it without a change.
#include <QDialog>
#include <string>
#include <vector>

class QListWidget;
class QRadioButton;

namespace zvk {

// Qt object names of the dialog and its controls, by which tests find them.
namespace column_order_control {
inline constexpr char kDialog[] = "Form13";
inline constexpr char kFrame[] = "SSFrame1";
inline constexpr char kToMovePanel[] = "SSPanel1";
inline constexpr char kToMoveList[] = "List1";
inline constexpr char kArrowPicture[] = "Picture1";
inline constexpr char kDestinationPanel[] = "SSPanel2";
inline constexpr char kDestinationList[] = "List2";
inline constexpr char kPositionFrame[] = "SSFrame2";
inline constexpr char kBeforeOption[] = "SSOption1";
inline constexpr char kAfterOption[] = "SSOption2";
inline constexpr char kMoveButton[] = "SSCommand1";
inline constexpr char kRestoreButton[] = "SSCommand2";
inline constexpr char kCloseButton[] = "SSCommand3";
}  // namespace column_order_control

class ColumnOrderDialog : public QDialog {
  Q_OBJECT

 public:
  ColumnOrderDialog(std::vector<std::u16string> order, QWidget* parent = nullptr);

  // The order the lists propose now.
  const std::vector<std::u16string>& Order() const { return order_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Move();
  void Restore();
  void ShowOrder();

  std::vector<std::u16string> opened_with_;
  std::vector<std::u16string> order_;
  QListWidget* to_move_;
  QListWidget* destination_;
  QRadioButton* before_;
};

}  // namespace zvk
