// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Form7, "バージョン情報": the program icon, its version and the credit,
// and below them the licence.
#include <QDialog>

namespace zvk {

// Qt object names of the dialog and its controls, by which tests find them.
namespace version_control {
inline constexpr char kDialog[] = "Form7";
inline constexpr char kIcon[] = "Image1";
inline constexpr char kVersionPanel[] = "SSPanel1";
inline constexpr char kCreditPanel[] = "SSPanel2";
inline constexpr char kOkButton[] = "Command1";
inline constexpr char kLicenceLabel[] = "lblLicence";
}  // namespace version_control

class VersionDialog : public QDialog {
  Q_OBJECT

 public:
  explicit VersionDialog(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
};

}  // namespace zvk
