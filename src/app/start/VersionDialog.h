#pragma once
// Form7, "バージョン情報": the program icon, its version and the credit.
#include <QDialog>

namespace zvk {

class VersionDialog : public QDialog {
  Q_OBJECT

 public:
  explicit VersionDialog(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
};

}  // namespace zvk
