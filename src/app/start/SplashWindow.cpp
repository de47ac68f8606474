// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start/SplashWindow.h"

#include "app/common/Contrast.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "app/common/ScreenPlacement.h"
#include "common/ColorNumber.h"
#include "program/ProgramTexts.h"
#include "program/TableAppearance.h"
#include "qt/QtText.h"

namespace zvk {
namespace {

QColor Grey() { return {kWindowGrey.red, kWindowGrey.green, kWindowGrey.blue}; }

// The parent owns the label. The font and alignment set here are the common part; the constructor
// changes copies of the font for bold and the like.
QLabel* MakeLabel(const char* name, const QString& text, double points, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignCenter);
  QFont font(ToQString(kGothicFont));
  font.setPointSizeF(points);
  label->setFont(font);
  return label;
}

}  // namespace

// Builds the parts, then the layouts around them. Frame, labels and bar are deleted through their
// Qt parents, so message_ and progress_ stay valid as long as the window and are never deleted by
// hand.
SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  using namespace splash_control;
  setObjectName(kWindow);
  setWindowTitle(ToQString(msg::kSplashWindowTitle));
  setPalette(GreyWindowPalette(palette()));
  setAutoFillBackground(true);

  auto* frame = new QFrame(this);
  frame->setObjectName(kFrame);
  frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
  frame->setLineWidth(2);

  QLabel* title = MakeLabel(kTitleLabel, ToQString(msg::kSplashTitle), 12.0, frame);
  // font() and palette() hand out values, so a change takes effect only when the copy is set back
  // on the label.
  QFont title_font = title->font();
  title_font.setBold(true);
  title_font.setItalic(true);
  title_font.setUnderline(true);
  title->setFont(title_font);
  QPalette title_palette = title->palette();
  title_palette.setColor(QPalette::WindowText, QColor(128, 0, 128));
  title->setPalette(title_palette);

  message_ = MakeLabel(kMessageLabel, ToQString(msg::kLastSearchPrefix), 10.2, frame);
  QFont message_font = message_->font();
  message_font.setBold(true);
  message_->setFont(message_font);
  QPalette message_palette = message_->palette();
  message_palette.setColor(QPalette::WindowText, QColor(0, 128, 0));
  message_palette.setColor(QPalette::Window, Grey());
  message_->setPalette(message_palette);
  // A label leaves its background to its parent unless told to fill it, and the Window colour set
  // above would not show.
  message_->setAutoFillBackground(true);
  message_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // Taken after the font and the frame style, since the size hint depends on both; set earlier,
  // the 8 extra pixels would be added to the wrong height.
  message_->setMinimumHeight(message_->sizeHint().height() + 8);

  progress_ = new QProgressBar(frame);
  progress_->setObjectName(kProgressBar);
  progress_->setRange(0, 100);
  progress_->setTextVisible(false);
  // Keep the room of the bar while it is hidden, so nothing jumps.
  QSizePolicy keep = progress_->sizePolicy();
  keep.setRetainSizeWhenHidden(true);
  progress_->setSizePolicy(keep);
  progress_->hide();

  QLabel* credit = MakeLabel(kCreditLabel, ToQString(msg::kCredit), 9.0, frame);

  auto* inner = new QVBoxLayout(frame);
  inner->setContentsMargins(24, 16, 24, 16);
  inner->setSpacing(12);
  inner->addWidget(title);
  inner->addWidget(message_);
  inner->addWidget(progress_);
  inner->addWidget(credit);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(6, 6, 6, 6);
  outer->addWidget(frame);
  setMinimumWidth(420);
  // Comes after both layouts and the minimum width, which it reads: a hint 380 wide gives 420, one
  // 500 wide stays 500.
  resize(sizeHint().expandedTo(minimumSize()));
}

void SplashWindow::SetMessage(std::u16string_view text) { message_->setText(ToQString(text)); }

QString SplashWindow::message() const { return message_->text(); }

void SplashWindow::ShowProgress(bool visible) { progress_->setVisible(visible); }

// The bar ignores a value outside its range of 0 to 100 and keeps the last one. It takes values
// while hidden too.
void SplashWindow::SetProgress(int percent) { progress_->setValue(percent); }

// Placed after every change of size and again in showEvent, as a place worked out for one size
// does not fit another.
void SplashWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceOnScreen(this, 2);
}

void SplashWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  PlaceOnScreen(this, 2);
}

}  // namespace zvk
