// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// frmview 「履歴の監視」: the interval in days between automatic searches
// (Text1), O K and Ｃａｎｎｃｅｌ, and our own check box for starting
// VESKORA at login. Not modal; created when shown, gone when closed. OK
// hands the box's text and the check box on and closes; Cancel and the
// close box only close.
#include <QDialog>
#include <QString>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace zvk {

// Qt object names of the dialog and its controls, by which tests find them.
namespace interval_control {
inline constexpr char kDialog[] = "frmview";
inline constexpr char kHeadingLabel[] = "Label1";
inline constexpr char kCreditLabel[] = "Label2";
inline constexpr char kFrame[] = "Frame1";
inline constexpr char kIntervalLabel[] = "Label3";
inline constexpr char kIntervalBox[] = "Text1";
inline constexpr char kUnitLabel[] = "Label4";
inline constexpr char kOkButton[] = "Command1";
inline constexpr char kLoginStartCheck[] = "LoginStart";
inline constexpr char kCancelButton[] = "Command2";
}  // namespace interval_control

class IntervalDialog : public QDialog {
  Q_OBJECT

 public:
  // `interval`: the interval as the program keeps it, shown in Text1
  // whenever the dialog is (re)sized; `login_start`: the check box's state.
  IntervalDialog(QString interval, bool login_start, QWidget* parent = nullptr);

  QLineEdit* intervalBox() const { return interval_box_; }

 signals:
  void intervalAccepted(const QString& text, bool login_start);

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CarryOutOk();
  void CentreOnScreen();

  QString interval_;
  QLineEdit* interval_box_;
  QCheckBox* login_start_;
  QPushButton* ok_button_;
  QPushButton* cancel_button_;
};

}  // namespace zvk
