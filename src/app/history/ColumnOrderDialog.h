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
