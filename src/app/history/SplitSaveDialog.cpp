// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history/SplitSaveDialog.h"

#include "app/common/DialogFlags.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/UserInterface.h"
#include "history/HistoryTexts.h"
#include "qt/QtText.h"

namespace zvk {

// Collects a choice between the given rows and the whole history, with a file name, and passes
// them to the save function on OK; its result decides whether the dialog closes. An event filter
// on the name box steers the caret, Enter and the slash key. The row numbers are fixed at
// construction, and ui is kept by reference, so it must outlive the dialog.
SplitSaveDialog::SplitSaveDialog(int first_row, int last_row, SaveFunction save, UserInterface& ui,
                                 QWidget* parent)
    : QDialog(parent, FixedDialogFlags()),
      first_row_(first_row),
      last_row_(last_row),
      save_(std::move(save)),
      ui_(ui) {
  using namespace split_save_control;
  setObjectName(kDialog);
  setWindowTitle(ToQString(msg::kSplitSaveTitle));
  setModal(true);

  auto* frame = new QGroupBox(this);
  frame->setObjectName(kFrame);
  selected_part_ = new QRadioButton(ToQString(msg::kSplitSaveSelected), frame);
  selected_part_->setObjectName(kSelectedRowsOption);
  selected_part_->setChecked(true);
  auto* rows = new QLabel(ToQString(msg::SplitRowsLabel(first_row, last_row)), frame);
  rows->setObjectName(kRowsLabel);
  all_ = new QRadioButton(ToQString(msg::kSplitSaveAll), frame);
  all_->setObjectName(kAllRowsOption);
  auto* name_label = new QLabel(ToQString(msg::kSplitSaveNameLabel), frame);
  name_label->setObjectName(kNameLabel);
  name_ = new QLineEdit(ToQString(msg::kSplitNameStart), frame);
  name_->setObjectName(kNameBox);
  name_->installEventFilter(this);
  // Either choice hands the focus back to the name box, so that typing can go on at once.
  for (QRadioButton* option : {selected_part_, all_}) {
    connect(option, &QRadioButton::clicked, this, [this] { name_->setFocus(); });
  }

  auto* frame_layout = new QVBoxLayout(frame);
  frame_layout->addWidget(selected_part_);
  frame_layout->addWidget(rows);
  frame_layout->addWidget(all_);
  auto* name_row = new QHBoxLayout;
  name_row->addWidget(name_label);
  name_row->addWidget(name_, 1);
  frame_layout->addLayout(name_row);

  ok_ = new QPushButton(ToQString(msg::kHistoryDialogOk), this);
  ok_->setObjectName(kOkButton);
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &SplitSaveDialog::OnOk);
  auto* cancel = new QPushButton(ToQString(msg::kHistoryDialogCancel), this);
  cancel->setObjectName(kCancelButton);
  // A focused auto-default button becomes the dialog's default, so without this Enter could go to
  // Cancel instead of OK.
  cancel->setAutoDefault(false);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok_);
  buttons->addWidget(cancel);
  buttons->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addLayout(buttons);
  name_->setMinimumWidth(180);
  // Needs the finished layout and the name box's minimum width, because the size hint is computed
  // from them.
  setFixedSize(sizeHint());
}

void SplitSaveDialog::OnOk() {
  SplitSaveRequest request;
  request.name = FromQString(name_->text());
  request.selected_part = selected_part_->isChecked();
  // Both row numbers go along even when the whole history is chosen; selected_part alone carries
  // the choice.
  request.first_row = first_row_;
  request.last_row = last_row_;
  // With kKeepDialog the typed name stays in its box for another try; any other result closes the
  // dialog as accepted.
  if (save_(request) == SplitSaveResult::kKeepDialog) {
    name_->setFocus();
    return;
  }
  accept();
}

bool SplitSaveDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == name_ && event->type() == QEvent::FocusIn) {
    // The box selects its text when the dialog opens or a key takes the
    // focus there; a name typed then would replace the extension. A click
    // puts the caret where it was clicked, and coming back to the dialog
    // finds it where it was.
    switch (static_cast<QFocusEvent*>(event)->reason()) {
      case Qt::MouseFocusReason:
      case Qt::ActiveWindowFocusReason:
      case Qt::PopupFocusReason:
        break;
      default:
        // Queued because the line edit handles the focus event, selecting its text, only after
        // this filter returns; a caret set right here would be undone.
        QMetaObject::invokeMethod(this, &SplitSaveDialog::CaretBeforeExtension,
                                  Qt::QueuedConnection);
        break;
    }
  }
  if (watched == name_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Enter goes to the OK button without pressing it; a second Enter
    // presses it, the default button.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      ok_->setFocus();
      return true;
    }
    // Compares the text the key produces, not its code, so the slash is caught whichever key types
    // it. Returning true keeps it out of the box.
    if (key->text() == QStringLiteral("/")) {
      ui_.Beep();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void SplitSaveDialog::CaretBeforeExtension() {
  const QString text = name_->text();
  const QString extension = ToQString(msg::kSplitNameStart);
  // Without the extension at the end, caret and selection stay as the line edit left them.
  if (!text.endsWith(extension, Qt::CaseInsensitive)) return;
  name_->deselect();
  // A ten-character text with a four-character extension puts the caret at 6; the untouched start
  // text gives 0, the front of the box.
  name_->setCursorPosition(static_cast<int>(text.size() - extension.size()));
}

void SplitSaveDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CentreOverParent();
  name_->setFocus();
}

void SplitSaveDialog::CentreOverParent() {
  const QWidget* main = parentWidget();
  // Without a parent the position is left as it is.
  if (!main) return;
  const QRect inner = main->geometry();
  // With a parent at left 100 and 800 wide, a dialog 300 wide goes to 100 + 500 / 2 = 350. A
  // dialog wider than the parent gets a negative offset and overhangs on both sides.
  move(inner.left() + (inner.width() - width()) / 2, inner.top() + (inner.height() - height()) / 2);
}

}  // namespace zvk
