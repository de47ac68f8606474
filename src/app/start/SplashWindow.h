// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Form14, the splash window shown while the program starts: a title, a
// message line, a progress bar and the credit. While loading it is the
// progress sink, so the loader's phase texts appear on its message line.
#include <QWidget>
#include <string_view>

#include "app/common/ProgressSink.h"

class QLabel;
class QProgressBar;

namespace zvk {

// Qt object names of the window and its parts, by which tests find them.
namespace splash_control {
inline constexpr char kWindow[] = "Form14";
inline constexpr char kFrame[] = "Frame1";
inline constexpr char kTitleLabel[] = "Label1";
inline constexpr char kMessageLabel[] = "Label2";
inline constexpr char kProgressBar[] = "ProgressBar1";
inline constexpr char kCreditLabel[] = "Label3";
}  // namespace splash_control

class SplashWindow : public QWidget, public ProgressSink {
  Q_OBJECT

 public:
  explicit SplashWindow(QWidget* parent = nullptr);

  void SetMessage(std::u16string_view text);
  QString message() const;

  // ProgressSink
  void ShowProgress(bool visible) override;
  void SetProgress(int percent) override;
  void SetPhaseText(std::u16string_view text) override { SetMessage(text); }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QLabel* message_;
  QProgressBar* progress_;
};

}  // namespace zvk
