// SPDX-License-Identifier: GPL-3.0-or-later
#include "veskora/IntervalDialog.h"

#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "monitor/MonitorTexts.h"
#include "qt/QtText.h"

namespace zvk {

namespace {

// Builds the interval dialog, keeps it centred on the primary screen and hands over what was
// entered. The text in interval_ stays as given at construction and goes back into the box on each
// resize, so typed text lives only in the box until OK. The OK button and Enter in the box both
// end in CarryOutOk, which emits intervalAccepted and then closes; Cancel only closes. A closed
// dialog deletes itself, so whoever keeps a pointer to it must notice that.
QLabel* MakeLabel(const char* name, std::u16string_view text, QWidget* parent) {
  auto* label = new QLabel(ToQString(text), parent);
  label->setObjectName(name);
  return label;
}

}  // namespace

IntervalDialog::IntervalDialog(QString interval, bool login_start, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      interval_(std::move(interval)) {
  using namespace interval_control;
  setObjectName(kDialog);
  setWindowTitle(ToQString(msg::kIntervalDialogTitle));
  // Closing destroys the object, so it has to be created with new and not be used after close().
  setAttribute(Qt::WA_DeleteOnClose);

  QLabel* heading = MakeLabel(kHeadingLabel, msg::kIntervalDialogHeading, this);
  QFont heading_font = heading->font();
  heading_font.setPointSizeF(heading_font.pointSizeF() * 1.5);
  heading_font.setBold(true);
  heading->setFont(heading_font);
  heading->setAlignment(Qt::AlignCenter);
  QLabel* credit = MakeLabel(kCreditLabel, msg::kCredit, this);
  credit->setAlignment(Qt::AlignCenter);

  auto* frame = new QFrame(this);
  frame->setObjectName(kFrame);
  frame->setFrameShape(QFrame::Box);
  frame->setFrameShadow(QFrame::Sunken);
  QLabel* label = MakeLabel(kIntervalLabel, msg::kIntervalLabel, frame);
  interval_box_ = new QLineEdit(frame);
  interval_box_->setObjectName(kIntervalBox);
  interval_box_->setAlignment(Qt::AlignCenter);
  interval_box_->setFrame(false);
  // Room for six digits: at 8 pixels a digit the box is 48 wide.
  interval_box_->setFixedWidth(interval_box_->fontMetrics().horizontalAdvance(u'0') * 6);
  QPalette grey = interval_box_->palette();
  grey.setColor(QPalette::Base, grey.color(QPalette::Button));
  interval_box_->setPalette(grey);
  // Without this filter eventFilter would not see the box's keys, and Enter would not reach
  // CarryOutOk from there.
  interval_box_->installEventFilter(this);
  QLabel* unit = MakeLabel(kUnitLabel, msg::kIntervalUnit, frame);
  ok_button_ = new QPushButton(ToQString(msg::kIntervalOk), frame);
  ok_button_->setObjectName(kOkButton);
  auto* row = new QHBoxLayout(frame);
  row->addWidget(label);
  row->addWidget(interval_box_);
  row->addWidget(unit);
  row->addSpacing(12);
  row->addWidget(ok_button_);

  login_start_ = new QCheckBox(ToQString(msg::kStartAtLogin), this);
  login_start_->setObjectName(kLoginStartCheck);
  login_start_->setChecked(login_start);
  cancel_button_ = new QPushButton(ToQString(msg::kIntervalCancel), this);
  cancel_button_->setObjectName(kCancelButton);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(login_start_);
  bottom->addStretch();
  bottom->addWidget(cancel_button_);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addWidget(credit);
  layout->addWidget(frame);
  layout->addLayout(bottom);
  // The window takes the size its contents need, and the user cannot drag it to another.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(ok_button_, &QPushButton::clicked, this, &IntervalDialog::CarryOutOk);
  connect(cancel_button_, &QPushButton::clicked, this, &QDialog::close);
  interval_box_->setText(interval_);
  interval_box_->setFocus();
}

// The area's own x and y are added because a screen need not start at 0,0. On a screen 1920 wide
// starting at 0, a frame 400 wide goes to x = 760. Without a screen the dialog stays where it is.
void IntervalDialog::CentreOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  const QSize size = frameGeometry().size();
  move(area.x() + (area.width() - size.width()) / 2,
       area.y() + (area.height() - size.height()) / 2);
}

// The first showing counts as a resize; the frame's size is known once shown.
void IntervalDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CentreOnScreen();
}

void IntervalDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (!isMinimized()) CentreOnScreen();
  // This replaces anything typed but not yet accepted with the interval given at construction.
  interval_box_->setText(interval_);
}

void IntervalDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // The event also comes when the window loses activation, hence the isActiveWindow() test; on
  // each return the focus goes to the box, whichever control had it before.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) interval_box_->setFocus();
}

// Enter in Text1 is OK; the key goes no further.
bool IntervalDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == interval_box_ && event->type() == QEvent::KeyPress) {
    const auto* key = dynamic_cast<QKeyEvent*>(event);
    if (key && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      CarryOutOk();
      // Passed on, the key could reach QDialog, which answers Enter by clicking its default
      // button.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void IntervalDialog::CarryOutOk() {
  // The signal goes out while the box and the check box still exist; directly connected slots have
  // finished before the dialog closes.
  emit intervalAccepted(interval_box_->text(), login_start_->isChecked());
  hide();
  close();
}

}  // namespace zvk
