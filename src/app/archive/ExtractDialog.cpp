// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/archive/ExtractDialog.h"

#include "app/common/DialogFlags.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTreeView>

#include "app/common/DirectoryTree.h"
#include "app/common/ScreenPlacement.h"
#include "common/Text.h"
#include "common/UserInterface.h"
#include "program/AppState.h"
#include "program/ArchivingTexts.h"
#include "program/LogExtraction.h"
#include "qt/QtText.h"
#include "scan/LogFilesDialogs.h"

namespace zvk {

// Builds both halves, then fills them from the search path. The user's moves go through
// SetArchiveDirectory and SetDestination, which check the directory; the start directory goes
// straight to the two Show methods, which do not.
ExtractDialog::ExtractDialog(AppState& state, UserInterface& ui, QWidget* parent)
    : QDialog(parent, FixedDialogFlags()), state_(state), ui_(ui) {
  using namespace extract_control;
  setObjectName(kDialog);
  setWindowTitle(ToQString(msg::kExtractDialogTitle));
  setModal(true);

  auto* source = new QGroupBox(ToQString(msg::kExtractSourceFrame), this);
  source->setObjectName(kSourceFrame);
  archive_tree_ = new DirectoryTree(source);
  archive_tree_->tree()->setFixedSize(220, 260);
  connect(archive_tree_, &DirectoryTree::HomeRequested, this, &ExtractDialog::SetArchiveDirectory);
  // DirectoryChanged can also follow from the dialog's own SetDirectory. moving_tree_ marks those
  // moves, so that they are not taken for the user's and do not start the handling over again.
  connect(archive_tree_, &DirectoryTree::DirectoryChanged, this, [this](const QString& dir) {
    if (!moving_tree_) SetArchiveDirectory(dir);
  });
  archives_ = new QListWidget(source);
  archives_->setObjectName(kArchiveList);
  archives_->setSelectionMode(QAbstractItemView::SingleSelection);
  archives_->setFixedWidth(170);
  // The keyboard reaches Choose through itemActivated, the mouse through the other two. One double
  // click can raise several of these signals, which does no harm, as Choose only stores the same
  // path again.
  connect(archives_, &QListWidget::itemClicked, this, &ExtractDialog::Choose);
  connect(archives_, &QListWidget::itemDoubleClicked, this, &ExtractDialog::Choose);
  connect(archives_, &QListWidget::itemActivated, this, &ExtractDialog::Choose);
  pattern_label_ = new QLabel(source);
  pattern_label_->setObjectName(kPatternLabel);
  pattern_label_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* source_layout = new QGridLayout(source);
  source_layout->addWidget(archive_tree_->home_button(), 0, 0, Qt::AlignLeft);
  source_layout->addWidget(archive_tree_->tree(), 1, 0, 2, 1);
  source_layout->addWidget(archives_, 1, 1);
  source_layout->addWidget(pattern_label_, 2, 1);

  auto* destination = new QGroupBox(ToQString(msg::kExtractDestinationFrame), this);
  destination->setObjectName(kDestinationFrame);
  destination_tree_ = new DirectoryTree(destination);
  destination_tree_->tree()->setObjectName(kDestinationTree);
  destination_tree_->home_button()->setObjectName(kDestinationHome);
  destination_tree_->tree()->setFixedSize(220, 260);
  connect(destination_tree_, &DirectoryTree::HomeRequested, this, &ExtractDialog::SetDestination);
  connect(destination_tree_, &DirectoryTree::DirectoryChanged, this, [this](const QString& dir) {
    if (!moving_tree_) SetDestination(dir);
  });
  destination_label_ = new QLabel(destination);
  destination_label_->setObjectName(kDestinationLabel);
  destination_label_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // A long path is cut at the label's edge (the whole of it is the tip),
  // not allowed to widen the dialog.
  destination_label_->setFixedWidth(200);
  auto* ok = new QPushButton(ToQString(msg::kExtractOk), destination);
  ok->setObjectName(kOkButton);
  connect(ok, &QPushButton::clicked, this, &ExtractDialog::Ok);
  auto* cancel = new QPushButton(ToQString(msg::kArchiveCancel), destination);
  cancel->setObjectName(kCancelButton);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Enter is O K wherever the focus is but on another button, which it
  // presses; Escape is Canncel.
  ok->setDefault(true);
  auto* destination_layout = new QGridLayout(destination);
  destination_layout->addWidget(destination_tree_->home_button(), 0, 0, Qt::AlignLeft);
  destination_layout->addWidget(destination_tree_->tree(), 1, 0, 4, 1);
  destination_layout->addWidget(destination_label_, 1, 1);
  destination_layout->addWidget(ok, 2, 1);
  destination_layout->addWidget(cancel, 3, 1);
  destination_layout->setRowStretch(4, 1);

  auto* layout = new QGridLayout(this);
  layout->addWidget(source, 0, 0);
  layout->addWidget(destination, 0, 1);
  setFixedSize(sizeHint());

  const ArchiveDialogStart start =
      ExtractDialogStart(state_.search_path, ToPath(FromQString(QDir::homePath())));
  // Has to be set before ShowArchiveDirectory, which filters the list by it.
  pattern_ = ToQString(start.pattern);
  pattern_label_->setText(ToQString(msg::ExtractPatternLabel(start.pattern)));
  ShowArchiveDirectory(ToQString(start.directory));
  // ShowDestination and not SetDestination, because the start directory is no choice of the
  // user's.
  ShowDestination(ToQString(start.directory));
  // Without a search path the trees start at home, which is no place to
  // unpack into unasked: the destination goes with the archive clicked
  // until the user picks one.
  destination_follows_archive_ = !start.from_search_path;
}

// A directory that fails the check is replaced by the program's, which is then shown without a
// check of its own.
void ExtractDialog::SetArchiveDirectory(const QString& directory) {
  ShowArchiveDirectory(CheckSearchDirectory(ToPath(FromQString(directory)), ui_)
                           ? directory
                           : QString::fromStdString(state_.program_dir.string()));
}

void ExtractDialog::SetDestination(const QString& directory) {
  // Cleared before the check, so even a refused pick counts as one: the destination becomes the
  // program's directory and no longer follows the archive.
  destination_follows_archive_ = false;
  ShowDestination(CheckSearchDirectory(ToPath(FromQString(directory)), ui_)
                      ? directory
                      : QString::fromStdString(state_.program_dir.string()));
}

void ExtractDialog::ShowArchiveDirectory(const QString& directory) {
  archive_dir_ = directory;
  // When the user moved the tree it is already on the directory, and only the list has to be
  // filled.
  if (!archive_tree_->IsOn(directory)) {
    // One flag serves both trees: while either is moved from code, the change handlers of both
    // stay quiet.
    moving_tree_ = true;
    archive_tree_->SetDirectory(directory);
    moving_tree_ = false;
  }
  // Only the list is emptied. selected_archive_ is kept, since it holds a path of its own and no
  // pointer to an item.
  archives_->clear();
  for (const std::u16string& name :
       SearchDirectoryFiles(FromQString(directory), FromQString(pattern_))) {
    // Shown decoded; the item keeps the name's bytes to open the archive by.
    auto* item = new QListWidgetItem(ToQString(ShownPath(name)), archives_);
    item->setData(Qt::UserRole, ToQString(name));
  }
}

void ExtractDialog::ShowDestination(const QString& directory) {
  destination_ = directory;
  if (!destination_tree_->IsOn(directory)) {
    moving_tree_ = true;
    destination_tree_->SetDirectory(directory);
    moving_tree_ = false;
  }
  // Ok reads the destination back from this label, so the label must hold the whole path. Text
  // shortened here for display would send the files elsewhere.
  destination_label_->setText(directory);
  destination_label_->setToolTip(directory);
}

void ExtractDialog::Choose(const QListWidgetItem* item) {
  if (!item) return;
  // Joined at the moment of the click from the directory shown then, so a later move of the tree
  // does not alter the choice.
  selected_archive_ = ToQString(
      JoinPathText(FromQString(archive_dir_), FromQString(item->data(Qt::UserRole).toString())));
  // The flag stays set, so a click on an archive in another directory moves the destination again.
  if (destination_follows_archive_) ShowDestination(archive_dir_);
}

bool ExtractDialog::SelectArchive(const QString& name) {
  // Compares with the text shown, which is the decoded name, not with the name kept in the item's
  // data. Of several equal texts the first is taken.
  const QList<QListWidgetItem*> found = archives_->findItems(name, Qt::MatchExactly);
  if (found.isEmpty()) return false;
  archives_->setCurrentItem(found.front());
  // setCurrentItem does not raise itemClicked, so the choice has to be made explicitly.
  Choose(found.front());
  return true;
}

void ExtractDialog::Ok() {
  // Window events that run during the extraction could bring a second O K into this method.
  if (extracting_) return;
  ArchivingMessage message;
  {
    // Puts the flag back at the end of the block, also when the extraction throws. Otherwise
    // reject would refuse from then on.
    const QScopedValueRollback extracting(extracting_, true);
    const BusyPointer busy(ui_);
    // Without a click in the list the archive path is still empty. It is passed on as it is, and
    // the message that comes back is shown like any other.
    message = ExtractSelectedArchive(FromQString(selected_archive_),
                                     FromQString(destination_label_->text()), ui_)
                  .message;
  }
  // What was extracted where, or why not, over the dialog before it closes.
  ShowArchivingMessage(ui_, message);
  accept();
}

void ExtractDialog::reject() {
  if (!extracting_) QDialog::reject();
}

void ExtractDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  PlaceOnScreen(this, 2);
}

}  // namespace zvk
