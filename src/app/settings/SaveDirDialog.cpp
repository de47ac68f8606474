// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings/SaveDirDialog.h"

#include "app/common/DialogFlags.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>

#include "app/common/DirectoryTree.h"
#include "app/common/ScreenPlacement.h"
#include "program/ProgramTexts.h"
#include "program/SaveDestination.h"
#include "qt/QtText.h"

namespace zvk {

// Lets the user pick a directory in a tree and keeps the choice in chosen_, which the panel
// mirrors. Directories set from code, including the starting one, and the home button go through
// SetDirectory, which also moves the tree; moves within the tree come back by its signal. The
// caller reads ChosenDirectory after the dialog is accepted.
SaveDirDialog::SaveDirDialog(const QString& start_directory, QWidget* parent)
    : QDialog(parent, FixedDialogFlags()) {
  setObjectName(save_dir_control::kDialog);
  setWindowTitle(ToQString(msg::kSaveDirDialogTitle));
  setModal(true);

  directory_tree_ = new DirectoryTree(this);
  directory_tree_->tree()->setMinimumSize(320, 300);
  connect(directory_tree_, &DirectoryTree::HomeRequested, this, &SaveDirDialog::SetDirectory);
  connect(directory_tree_, &DirectoryTree::DirectoryChanged, this,
          [this](const QString& directory) {
            // The tree is already there, so only the choice and the panel follow; SetDirectory
            // would move the tree again.
            chosen_ = directory;
            ShowInPanel(chosen_);
          });

  auto* ok = new QPushButton(ToQString(msg::kSaveDirOk), this);
  ok->setObjectName(save_dir_control::kOkButton);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* cancel = new QPushButton(ToQString(msg::kSaveDirCancel), this);
  cancel->setObjectName(save_dir_control::kCancelButton);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  panel_ = new QLabel(this);
  panel_->setObjectName(save_dir_control::kDirectoryPanel);
  panel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel_->setMargin(3);
  // An explicit minimum keeps a long path in the panel from dictating the dialog's width.
  panel_->setMinimumWidth(1);

  auto* layout = new QGridLayout(this);
  layout->addWidget(directory_tree_->home_button(), 0, 0, Qt::AlignLeft);
  // The tree spans rows 1 to 3. Row 3 takes the spare height, so the buttons in rows 1 and 2 stay
  // together at the top.
  layout->addWidget(directory_tree_->tree(), 1, 0, 3, 1);
  layout->addWidget(ok, 1, 1, Qt::AlignTop);
  layout->addWidget(cancel, 2, 1, Qt::AlignTop);
  layout->setRowStretch(3, 1);
  layout->addWidget(panel_, 4, 0, 1, 2);
  // The size is fixed while the panel is still empty, so it doesn't depend on the length of the
  // starting path.
  setFixedSize(sizeHint());

  SetDirectory(start_directory);
}

void SaveDirDialog::SetDirectory(const QString& directory) {
  // Stored here directly, so the choice is right whether or not the tree signals a change.
  chosen_ = directory;
  ShowInPanel(directory);
  directory_tree_->SetDirectory(directory);
}

QString SaveDirDialog::ChosenDirectory() const { return chosen_; }

void SaveDirDialog::ShowInPanel(const QString& directory) {
  panel_->setText(ToQString(SaveDirPanelText(FromQString(directory))));
}

void SaveDirDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  PlaceOnScreen(this, 2);
}

void SaveDirDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // Placed again because a new size alters where the dialog has to sit.
  PlaceOnScreen(this, 2);
}

}  // namespace zvk
