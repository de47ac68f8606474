// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/viewer/ViewerChoiceDialog.h"

#include "app/common/DialogFlags.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/CommonTexts.h"
#include "common/UserInterface.h"
#include "program/AppState.h"
#include "program/ExternalViewer.h"
#include "qt/QtText.h"
#include "viewer/ViewerTexts.h"

namespace zvk {

// Lets the user pick between the built-in viewer and an external program, and stores the pick as
// one string in which empty means built-in. The constructor builds the controls and sets them from
// state_.external_viewer. Until OK, the radio buttons and the text of program_ hold the pending
// choice, so Cancel has nothing to undo. OnOk copies that choice to the state and then writes it
// to the settings.
ViewerChoiceDialog::ViewerChoiceDialog(QWidget* main_window, AppState& state, UserInterface& ui,
                                       OpenFileChooser browse)
    : QDialog(main_window, FixedDialogFlags()),
      main_window_(main_window),
      state_(state),
      ui_(ui),
      browse_(std::move(browse)) {
  using namespace viewer_choice_control;
  setObjectName(kDialog);
  setWindowTitle(ToQString(msg::kViewerChoiceTitle));
  setModal(true);

  auto* frame = new QGroupBox(this);
  frame->setObjectName(kFrame);
  standard_ = new QRadioButton(ToQString(msg::kViewerStandard), frame);
  standard_->setObjectName(kStandardOption);
  external_ = new QRadioButton(ToQString(msg::kViewerExternal), frame);
  external_->setObjectName(kExternalOption);
  browse_button_ = new QPushButton(ToQString(msg::kViewerBrowse), frame);
  browse_button_->setObjectName(kBrowseButton);
  // Push buttons in a QDialog are auto-default unless told otherwise, and a focused one would take
  // Enter. With this off here and on Cancel, Enter goes to OK.
  browse_button_->setAutoDefault(false);

  auto* in_use = new QGroupBox(ToQString(msg::kViewerInUse), frame);
  in_use->setObjectName(kInUseFrame);
  program_ = new QLabel(in_use);
  program_->setObjectName(kProgramLabel);
  program_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  program_->setMinimumWidth(320);
  program_->setMinimumHeight(program_->fontMetrics().height() + 8);
  // QLabel has no clicked signal, so clicks on the program's path are caught in eventFilter.
  program_->installEventFilter(this);
  auto* ok = new QPushButton(ToQString(msg::kViewerChoiceOk), in_use);
  ok->setObjectName(kOkButton);
  ok->setDefault(true);
  auto* cancel = new QPushButton(ToQString(msg::kViewerChoiceCancel), in_use);
  cancel->setObjectName(kCancelButton);
  cancel->setAutoDefault(false);

  auto* in_use_layout = new QVBoxLayout(in_use);
  in_use_layout->addWidget(program_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  in_use_layout->addLayout(buttons);

  auto* options = new QHBoxLayout;
  options->addWidget(standard_);
  options->addWidget(external_);
  options->addWidget(browse_button_);
  options->addStretch(1);
  auto* frame_layout = new QVBoxLayout(frame);
  frame_layout->addLayout(options);
  frame_layout->addWidget(in_use);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);

  // setChecked does not emit clicked, so the initial selection below also calls the matching Show
  // method directly.
  connect(standard_, &QRadioButton::clicked, this, &ViewerChoiceDialog::ShowStandard);
  connect(external_, &QRadioButton::clicked, this, &ViewerChoiceDialog::ShowExternal);
  connect(browse_button_, &QPushButton::clicked, this, &ViewerChoiceDialog::Browse);
  connect(ok, &QPushButton::clicked, this, &ViewerChoiceDialog::OnOk);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  if (state_.external_viewer.empty()) {
    standard_->setChecked(true);
    ShowStandard();
  } else {
    external_->setChecked(true);
    ShowExternal();
  }
  // Room for the browse button whether it shows or not.
  browse_button_->show();
  setFixedSize(sizeHint());
  // Puts back the visibility that the size calculation overrode; the fixed size stays.
  browse_button_->setVisible(external_->isChecked());
}

// Empties only the label. The stored program stays in state_, so switching back to the external
// option shows it again, while a browsed path not yet accepted is lost.
void ViewerChoiceDialog::ShowStandard() {
  browse_button_->hide();
  program_->clear();
}

void ViewerChoiceDialog::ShowExternal() {
  browse_button_->show();
  program_->setText(ToQString(state_.external_viewer));
}

void ViewerChoiceDialog::Browse() {
  // The browse starts at the program the label shows; a cancelled one
  // leaves the label as it was.
  OpenFileRequest request;
  request.start = program_->text();
  // The caption names the programs of the design's desktop; here a program
  // is a file with the executable bit, whatever its name.
  request.name_filters = {ToQString(msg::kViewerBrowseFilter) + " (*)"};
  request.executables_only = true;
  if (const std::optional<QString> chosen = browse_(this, request)) program_->setText(*chosen);
}

void ViewerChoiceDialog::OnOk() {
  // The external option with an empty label stores an empty string, the same as the built-in
  // viewer, so the next dialog opens with the standard option checked.
  state_.external_viewer = external_->isChecked() ? FromQString(program_->text()) : u"";
  const FileStatus written = WriteExternalViewer(state_.settings, state_.external_viewer);
  // A failed write is reported but does not keep the dialog open: the choice is already in state_
  // and holds for the running program.
  if (!written.ok()) {
    ui_.ShowMessage(msg::FileFailure(msg::kSettingsNotWritten, written), msg::kTitleError,
                    MessageIcon::kStop, MessageButtons::kOk);
  }
  accept();
}

bool ViewerChoiceDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == program_ && event->type() == QEvent::MouseButtonRelease) {
    // A path browsed but not accepted goes; the accepted one comes back.
    program_->setText(ToQString(state_.external_viewer));
  }
  return QDialog::eventFilter(watched, event);
}

void ViewerChoiceDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!main_window_) return;
  const QRect main = main_window_->frameGeometry();
  const QRect own = frameGeometry();
  // Centres frame on frame, title bars included: a main window at left 100 and 800 wide with a
  // dialog 400 wide gives 100 + 400 - 200 = 300.
  move(main.left() + main.width() / 2 - own.width() / 2,
       main.top() + main.height() / 2 - own.height() / 2);
}

}  // namespace zvk
