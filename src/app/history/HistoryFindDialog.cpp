// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history/HistoryFindDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/common/ScreenPlacement.h"
#include "history/Columns.h"
#include "history/HistoryTexts.h"
#include "qt/QtText.h"

namespace zvk {

namespace {
// The field each option searches, top to bottom; the date cannot be searched.
struct FieldOption {
  // Names the field itself and not its place on the screen; ColumnOfField turns it into a display
  // column.
  int field;
  const char* name;
};
// The order must match msg::kFindTargets, since the constructor pairs caption, object name and
// field by index. The number of entries must match options_, whose size drives that loop.
constexpr std::array<FieldOption, 7> kFieldOptions = {{
    {kFieldDataName, history_find_control::kDataNameOption},
    {kFieldForum, history_find_control::kForumOption},
    {kFieldLibNo, history_find_control::kLibNoOption},
    {kFieldAuthorId, history_find_control::kAuthorIdOption},
    {kFieldFileName, history_find_control::kFileNameOption},
    {kFieldFileSize, history_find_control::kFileSizeOption},
    {kFieldRemarks, history_find_control::kRemarksOption},
}};
}  // namespace

// Keeps a reference to the column layout and not a copy, so the layout must outlive the dialog. In
// return, a lookup made while the dialog is open sees the columns as they stand at that moment.
HistoryFindDialog::HistoryFindDialog(const ColumnLayout& columns, FindFunction find,
                                     QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      columns_(columns),
      find_(std::move(find)) {
  using namespace history_find_control;
  setObjectName(kDialog);
  setWindowTitle(ToQString(msg::kFindTitle));
  setModal(false);
  // Closing deletes the dialog, so it must be created with new, and whoever keeps a pointer to it
  // needs one that notices, such as QPointer.
  setAttribute(Qt::WA_DeleteOnClose);

  auto* label = new QLabel(ToQString(msg::kFindTextLabel), this);
  label->setObjectName(kTextLabel);
  QFont bold = label->font();
  bold.setBold(true);
  bold.setUnderline(true);
  label->setFont(bold);
  text_ = new QLineEdit(this);
  text_->setObjectName(kTextBox);
  // Lets eventFilter see a key before the text box does.
  text_->installEventFilter(this);

  auto* frame = new QGroupBox(ToQString(msg::kFindTargetFrame), this);
  frame->setObjectName(kFieldFrame);
  auto* options = new QGridLayout(frame);
  for (std::size_t i = 0; i < options_.size(); ++i) {
    auto* option = new QRadioButton(ToQString(msg::kFindTargets[i]), frame);
    option->setObjectName(kFieldOptions[i].name);
    const int field = kFieldOptions[i].field;
    // The signal clicked also comes when the option is already checked, which toggled would not,
    // so clicking it again looks the column up afresh. The field is captured by value because the
    // loop variables are gone by then.
    connect(option, &QRadioButton::clicked, this,
            [this, field] { target_column_ = columns_.ColumnOfField(field); });
    // Fills downwards, four options to a column: index 3 goes to row 3, column 0, index 4 to row
    // 0, column 1, and index 6 to row 2, column 1.
    options->addWidget(option, static_cast<int>(i % 4), static_cast<int>(i / 4));
    options_[i] = option;
  }
  options_[0]->setChecked(true);
  // setChecked does not emit clicked, so the column of the first option has to be set here.
  target_column_ = columns_.ColumnOfField(kFieldDataName);

  match_case_ = new QCheckBox(ToQString(msg::kFindMatchCase), this);
  match_case_->setObjectName(kMatchCaseCheck);

  auto* search = new QPushButton(ToQString(msg::kFindButton), this);
  search->setObjectName(kFindButton);
  // Enter on an option or the check box finds, as Enter in the box does.
  search->setDefault(true);
  connect(search, &QPushButton::clicked, this, &HistoryFindDialog::Find);
  auto* cancel = new QPushButton(ToQString(msg::kHistoryFindCancel), this);
  cancel->setObjectName(kCancelButton);
  // Push buttons in a dialog are auto-default otherwise, and this one would take over Enter when
  // it gets the focus.
  cancel->setAutoDefault(false);
  connect(cancel, &QPushButton::clicked, this, &QDialog::close);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(search);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(text_);
  layout->addWidget(frame);
  layout->addWidget(match_case_);
  layout->addLayout(buttons);
  setFixedSize(sizeHint());
}

// Both the button and Enter in the text box end up here. An empty text is passed on like any
// other, and what to do with it is left to find_.
void HistoryFindDialog::Find() {
  find_(FromQString(text_->text()), target_column_, match_case_->isChecked());
}

// Handles Return and the keypad's Enter in the text box. Returning true stops the key there;
// passed on, it would also reach the default button and search a second time.
bool HistoryFindDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == text_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      Find();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void HistoryFindDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  PlaceOnScreen(this, 2);
}

}  // namespace zvk
