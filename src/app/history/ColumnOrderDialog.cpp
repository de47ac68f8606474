// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history/ColumnOrderDialog.h"

#include "history/HistoryTexts.h"

#include "app/common/DialogFlags.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/common/ScreenPlacement.h"
#include "program/ColumnOrder.h"
#include "program/ProgramTexts.h"
#include "qt/QtText.h"

namespace zvk {

namespace {

// Lets the user rearrange column captions on a working copy of their order. Move takes the
// selected rows of both lists and the position option, changes order_ through MoveListEntry and
// has ShowOrder refill the lists; Restore copies opened_with_ back and refills them the same way.
// The lists are only a view whose rows are indexes into order_, so a change of order_ must be
// followed by ShowOrder. No table is changed here: the caller reads Order() once the dialog has
// ended.
QLabel* Panel(std::u16string_view text, const char* name, QWidget* parent) {
  auto* panel = new QLabel(ToQString(text), parent);
  panel->setObjectName(name);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setAlignment(Qt::AlignCenter);
  panel->setMargin(2);
  return panel;
}

QListWidget* CaptionList(const char* name, QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setMinimumWidth(130);
  // Eight font heights plus 12 pixels: a font 15 pixels high gives 15 * 8 + 12 = 132. Entries that
  // do not fit are reached by scrolling.
  list->setFixedHeight(list->fontMetrics().height() * 8 + 12);
  return list;
}

// The selected entry of a list, or -1 when none is selected.
int SelectedRow(const QListWidget* list) {
  // Asks for the selection and not for currentRow(), because a list can have a current entry that
  // is not selected.
  const QList<QListWidgetItem*> selected = list->selectedItems();
  return selected.isEmpty() ? -1 : list->row(selected.front());
}

}  // namespace

// The order is copied into opened_with_ before it is moved into order_. Members are initialized in
// the order the header declares them, so opened_with_ must stay declared before order_; the other
// way round it would copy a vector already moved from.
ColumnOrderDialog::ColumnOrderDialog(std::vector<std::u16string> order, QWidget* parent)
    : QDialog(parent, FixedDialogFlags()), opened_with_(order), order_(std::move(order)) {
  using namespace column_order_control;
  setObjectName(kDialog);
  setWindowTitle(ToQString(msg::kColumnDialogTitle));
  setModal(true);

  auto* frame = new QGroupBox(this);
  frame->setObjectName(kFrame);
  to_move_ = CaptionList(kToMoveList, frame);
  destination_ = CaptionList(kDestinationList, frame);
  auto* picture = new QLabel(frame);
  picture->setObjectName(kArrowPicture);
  picture->setPixmap(style()->standardIcon(QStyle::SP_ArrowRight).pixmap(24, 24));
  picture->setAlignment(Qt::AlignCenter);

  auto* position = new QGroupBox(ToQString(msg::kColumnInsertPosition), frame);
  position->setObjectName(kPositionFrame);
  before_ = new QRadioButton(ToQString(msg::kColumnBeforeDestination), position);
  before_->setObjectName(kBeforeOption);
  // The two options share a parent, which makes them exclusive, and one is checked from the start.
  // Move therefore needs to ask only before_.
  before_->setChecked(true);
  auto* after = new QRadioButton(ToQString(msg::kColumnAfterDestination), position);
  after->setObjectName(kAfterOption);
  auto* position_layout = new QVBoxLayout(position);
  position_layout->addWidget(before_);
  position_layout->addWidget(after);

  auto* move = new QPushButton(ToQString(msg::kColumnMove), frame);
  move->setObjectName(kMoveButton);
  // Enter presses this button unless another button has the focus.
  move->setDefault(true);
  connect(move, &QPushButton::clicked, this, &ColumnOrderDialog::Move);
  auto* restore = new QPushButton(ToQString(msg::kColumnRestore), frame);
  restore->setObjectName(kRestoreButton);
  connect(restore, &QPushButton::clicked, this, &ColumnOrderDialog::Restore);

  auto* frame_layout = new QGridLayout(frame);
  frame_layout->addWidget(Panel(msg::kColumnToMove, kToMovePanel, frame), 0, 0);
  frame_layout->addWidget(Panel(msg::kColumnDestination, kDestinationPanel, frame), 0, 2);
  frame_layout->addWidget(to_move_, 1, 0);
  frame_layout->addWidget(picture, 1, 1);
  frame_layout->addWidget(destination_, 1, 2);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(move);
  buttons->addWidget(restore);
  buttons->addStretch();
  frame_layout->addWidget(position, 2, 0, 1, 2);
  frame_layout->addLayout(buttons, 2, 2);

  auto* close = new QPushButton(ToQString(msg::kColumnClose), this);
  close->setObjectName(kCloseButton);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addWidget(close);

  ShowOrder();
  // Comes last because the size hint is worked out from the layout, which must hold the controls
  // by then.
  setFixedSize(sizeHint());
}

void ColumnOrderDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  PlaceOnScreen(this, 2);
}

// Changes order_ only when both lists have a selected entry; otherwise nothing happens. The refill
// drops both selections, so the next move needs two new choices.
void ColumnOrderDialog::Move() {
  const InsertPosition where =
      before_->isChecked() ? InsertPosition::kBefore : InsertPosition::kAfter;
  const int from = SelectedRow(to_move_);
  const int to = SelectedRow(destination_);
  if (from < 0 || to < 0) return;
  MoveListEntry(order_, from, to, where);
  ShowOrder();
}

// Takes back all moves made since the dialog opened, not just the last one.
void ColumnOrderDialog::Restore() {
  order_ = opened_with_;
  ShowOrder();
}

// Both lists hold the proposed order, with nothing selected.
void ColumnOrderDialog::ShowOrder() {
  for (QListWidget* list : {to_move_, destination_}) {
    // Deletes the items too, so item pointers taken from the list before this are no longer valid.
    list->clear();
    // ShownCaption gives the text for display, while order_ keeps the caption itself. That is why
    // a move works with row numbers and does not read captions back from the list.
    for (const std::u16string& caption : order_)
      list->addItem(ToQString(msg::ShownCaption(caption)));
  }
}

}  // namespace zvk
