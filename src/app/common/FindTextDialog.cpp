// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/common/FindTextDialog.h"

#include "app/common/DialogFlags.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/CommonTexts.h"
#include "common/UserInterface.h"
#include "qt/QtText.h"
#include "viewer/FindState.h"
#include "viewer/ViewerTexts.h"

namespace zvk {

// Asks for a search string and its match mode and writes both into the caller's FindState. The
// mode is written as soon as an option is clicked, the string only when OnOk accepts it. OnOk is
// reached by a click on O K or, through eventFilter, by the keyboard focus arriving there, so
// Enter in the text box works by moving the focus. An empty string brings a message and leaves the
// dialog open.
FindTextDialog::FindTextDialog(QWidget* owner, FindState& find, UserInterface& ui)
    : QDialog(owner, FixedDialogFlags()), owner_(owner), find_(find), ui_(ui) {
  using namespace find_text_control;
  setObjectName(kDialog);
  setWindowTitle(ToQString(msg::kFindDialogTitle));
  setModal(true);

  auto* frame = new QGroupBox(ToQString(msg::kFindFrame), this);
  frame->setObjectName(kFrame);
  text_ = new QLineEdit(ToQString(find.text), frame);
  text_->setObjectName(kTextBox);
  text_->setMinimumWidth(260);
  text_->installEventFilter(this);
  whole_ = new QRadioButton(ToQString(msg::kFindWhole), frame);
  whole_->setObjectName(kWholeOption);
  whole_->setChecked(true);
  pattern_ = new QRadioButton(ToQString(msg::kFindPattern), frame);
  pattern_->setObjectName(kPatternOption);
  connect(whole_, &QRadioButton::clicked, this, [this] { find_.mode = FindMode::kWhole; });
  connect(pattern_, &QRadioButton::clicked, this, [this] { find_.mode = FindMode::kPattern; });

  auto* frame_layout = new QVBoxLayout(frame);
  frame_layout->addWidget(text_);
  auto* options = new QHBoxLayout;
  options->addWidget(whole_);
  options->addWidget(pattern_);
  options->addStretch(1);
  frame_layout->addLayout(options);

  ok_ = new QPushButton(ToQString(msg::kFindOk), this);
  ok_->setObjectName(kOkButton);
  // Enter on an option presses O K too.
  ok_->setDefault(true);
  ok_->installEventFilter(this);
  connect(ok_, &QPushButton::clicked, this, &FindTextDialog::OnOk);
  auto* cancel = new QPushButton(ToQString(msg::kFindCancel), this);
  cancel->setObjectName(kCancelButton);
  // A focused auto-default button would take over as the default; this way Enter stays with O K
  // even while Cancel has the focus.
  cancel->setAutoDefault(false);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QVBoxLayout;
  buttons->addWidget(ok_);
  buttons->addWidget(cancel);
  buttons->addStretch(1);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(frame, 1);
  layout->addLayout(buttons);
  setTabOrder(text_, whole_);
  setTabOrder(whole_, pattern_);
  setTabOrder(pattern_, ok_);
  setTabOrder(ok_, cancel);
  setFixedSize(sizeHint());
  text_->setFocus();
}

bool FindTextDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == text_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Enter is swallowed and takes the focus to O K, which then acts.
      ok_->setFocus(Qt::OtherFocusReason);
      // Passed on, the key would also reach the dialog and press the default button, asking for
      // OnOk a second time.
      return true;
    }
  }
  if (watched == ok_ && event->type() == QEvent::FocusIn) {
    // O K acts whenever it takes the focus: by Enter or by Tab. A mouse
    // click acts through the click itself, and the dialog merely becoming
    // active again with the focus on O K (after a message) is no request.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
        reason != Qt::MouseFocusReason) {
      // Queued so that the focus change is finished before OnOk closes the dialog or opens a
      // message, both of which move the focus again.
      QMetaObject::invokeMethod(this, &FindTextDialog::OnOk, Qt::QueuedConnection);
    }
  }
  return QDialog::eventFilter(watched, event);
}

void FindTextDialog::OnOk() {
  // A queued call can arrive after the dialog has closed; it must not accept or complain again.
  if (!isVisible()) return;
  if (!text_->text().isEmpty()) {
    find_.text = FromQString(text_->text());
    accept();
    return;
  }
  ui_.PlayWarningSound();
  ui_.ShowMessage(msg::kFindTextMissing, msg::kTitleCaution, MessageIcon::kQuestion,
                  MessageButtons::kOk);
  // Taking the focus off O K lets the next Enter or Tab give it a new FocusIn.
  text_->setFocus(Qt::OtherFocusReason);
}

void FindTextDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  PlaceOverOwner();
}

void FindTextDialog::PlaceOverOwner() {
  if (!owner_) return;
  const QRect over = owner_->frameGeometry();
  const QRect own = frameGeometry();
  // Centres frame on frame: an owner at left 100, 800 wide, and a dialog 300 wide give 100 + 400 -
  // 150 = 350.
  move(over.left() + over.width() / 2 - own.width() / 2,
       over.top() + over.height() / 2 - own.height() / 2);
}

bool AskFindText(QWidget* owner, FindState& find, UserInterface& ui) {
  FindTextDialog dialog(owner, find, ui);
  // On false find.text is as it was, but find.mode may have changed.
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace zvk
