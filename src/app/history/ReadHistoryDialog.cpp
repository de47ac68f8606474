// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history/ReadHistoryDialog.h"

#include "app/common/DialogFlags.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/common/ScreenUnits.h"
#include "history/HistoryTexts.h"
#include "qt/QtText.h"

namespace zvk {

namespace {
// Where the dialog stands: this far below and right of the main window's
// top left corner.
constexpr int kBelowTwips = 400;
constexpr int kRightTwips = 300;
}  // namespace

// Lists the given names and leaves the work to two functions. The result of read decides whether
// the dialog closes, while back_to_main is followed by closing in any case.
ReadHistoryDialog::ReadHistoryDialog(const std::vector<std::u16string>& names, ReadFunction read,
                                     std::function<void()> back_to_main, QWidget* parent)
    : QDialog(parent, FixedDialogFlags()), read_(std::move(read)) {
  using namespace read_history_control;
  setObjectName(kDialog);
  setWindowTitle(ToQString(msg::kReadHistoryTitle));
  setModal(true);

  auto* frame = new QGroupBox(ToQString(msg::kReadHistoryFrame), this);
  frame->setObjectName(kFrame);
  files_ = new QListWidget(frame);
  files_->setObjectName(kFileList);
  for (const std::u16string& name : names) files_->addItem(ToQString(name));
  files_->setMinimumSize(200, 160);
  // Qt drops the signal's item argument, as Read takes none and asks the list itself.
  connect(files_, &QListWidget::itemDoubleClicked, this, &ReadHistoryDialog::Read);
  files_->installEventFilter(this);

  auto* ok = new QPushButton(ToQString(msg::kHistoryDialogOk), frame);
  ok->setObjectName(kOkButton);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &ReadHistoryDialog::Read);
  auto* cancel = new QPushButton(ToQString(msg::kHistoryDialogCancel), frame);
  cancel->setObjectName(kCancelButton);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* back = new QPushButton(ToQString(msg::kReadHistoryDefault), frame);
  back->setObjectName(kMainHistoryButton);
  // The function is moved into the lambda because the parameter is gone by the time the button is
  // clicked.
  connect(back, &QPushButton::clicked, this, [this, back_to_main = std::move(back_to_main)] {
    back_to_main();
    accept();
  });

  auto* buttons = new QVBoxLayout;
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addWidget(back);
  buttons->addStretch(1);
  auto* frame_layout = new QHBoxLayout(frame);
  frame_layout->addWidget(files_, 1);
  frame_layout->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  setFixedSize(sizeHint());
}

void ReadHistoryDialog::Read() {
  std::optional<std::u16string> name;
  // A current entry counts only if it is selected as well. When the list gets the focus its first
  // name can be current without having been chosen; name then stays empty, and read_ is called all
  // the same.
  if (const QListWidgetItem* item = files_->currentItem(); item && item->isSelected()) {
    name = FromQString(item->text());
  }
  // With any other result the dialog stays open, and the user can choose again.
  if (read_(name) == ReadHistoryResult::kClose) accept();
}

bool ReadHistoryDialog::eventFilter(QObject* watched, QEvent* event) {
  // The arrow keys choose a name as a click does, the first one included
  // (the list only marks a name as current when it gets the focus).
  if (watched == files_ && event->type() == QEvent::KeyPress) {
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_Home:
      case Qt::Key_End:
      case Qt::Key_PageUp:
      case Qt::Key_PageDown:
        // The filter runs before the list has handled the key, so the current entry is still the
        // old one. The zero timer puts the step off until the event loop runs again and the list
        // has moved. If the first name is current but not selected, the Up key cannot move
        // further, and this step selects it. With the dialog as context, the call is dropped if
        // the dialog is deleted first.
        QTimer::singleShot(0, this, [this] {
          if (QListWidgetItem* item = files_->currentItem()) item->setSelected(true);
        });
        break;
      default:
        break;
    }
  }
  // The key is not consumed here, so the list still moves its current entry.
  return QDialog::eventFilter(watched, event);
}

void ReadHistoryDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Without a parent there is no corner to measure from, and the dialog stays where it was put.
  if (const QWidget* main = parentWidget()) {
    // For a window, pos() and move() both count the frame, so the distance holds between the outer
    // corners.
    move(main->pos() + QPoint(ToPixels(kRightTwips), ToPixels(kBelowTwips)));
  }
}

}  // namespace zvk
