// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/logs/SearchDirDialog.h"

#include "app/common/DialogFlags.h"

#include <QTimer>

#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "app/common/DirectoryTree.h"
#include "app/common/ScreenUnits.h"
#include "common/Text.h"
#include "program/AppState.h"
#include "qt/QtText.h"
#include "scan/LogFilesDialogs.h"
#include "scan/ScanTexts.h"

namespace zvk {

// Lets the user browse a directory tree, previews the files there that match a pattern, and on OK
// passes both choices to ChooseSearchDirectory together with the program's search path and log
// lists. The constructor builds and connects the controls, then shows the start directory. Later
// changes of directory or pattern run ShowFiles, which reads both controls afresh, so the dialog
// keeps no copy of either choice. Each show or resize places the dialog beside its parent's window
// again.
SearchDirDialog::SearchDirDialog(AppState& state, UserInterface& ui, QWidget* parent)
    : QDialog(parent, FixedDialogFlags()), state_(state), ui_(ui) {
  using namespace search_dir_control;
  setObjectName(kDialog);
  setWindowTitle(ToQString(msg::kSearchDirectoryDialogTitle));
  setModal(true);

  directory_tree_ = new DirectoryTree(this);
  directory_tree_->tree()->setMinimumSize(280, 280);
  ChooseOnlyReadableDirectories(*directory_tree_, ui_, state_.program_dir);
  // ShowFiles uses both lists, which are created further down, so nothing may move the tree before
  // they exist.
  connect(directory_tree_, &DirectoryTree::DirectoryShown, this, [this] { ShowFiles(); });

  // Shows the matching files only; nothing is picked here.
  files_ = new QListWidget(this);
  files_->setObjectName(kFileList);
  files_->setEnabled(false);
  files_->setMinimumWidth(160);

  auto* pattern_frame = new QGroupBox(ToQString(msg::kPatternFrameCaption), this);
  pattern_frame->setObjectName(kPatternFrame);
  patterns_ = new QListWidget(pattern_frame);
  patterns_->setObjectName(kPatternList);
  for (const std::u16string_view pattern : kSearchPatterns) patterns_->addItem(ToQString(pattern));
  // Starts with no pattern selected, which SelectedPattern reports as nullopt. Done before the
  // connection below, so it cannot run ShowFiles early.
  patterns_->setCurrentRow(-1);
  // The row height is measured from the first item, so the patterns must already be in the list;
  // rows of 18 pixels give a height of 72.
  patterns_->setFixedHeight(patterns_->sizeHintForRow(0) * 4);
  connect(patterns_, &QListWidget::itemSelectionChanged, this, &SearchDirDialog::ShowFiles);
  connect(patterns_, &QListWidget::itemDoubleClicked, this, &SearchDirDialog::Ok);
  auto* pattern_layout = new QVBoxLayout(pattern_frame);
  pattern_layout->addWidget(patterns_);

  auto* ok = new QPushButton(ToQString(msg::kSearchDirectoryOk), this);
  ok->setObjectName(kOkButton);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &SearchDirDialog::Ok);
  auto* cancel = new QPushButton(ToQString(msg::kSearchDirectoryCancel), this);
  cancel->setObjectName(kCancelButton);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* layout = new QGridLayout(this);
  layout->addWidget(directory_tree_->home_button(), 0, 0, Qt::AlignLeft);
  layout->addWidget(directory_tree_->tree(), 1, 0, 4, 1);
  layout->addWidget(files_, 1, 1, 3, 1);
  layout->addWidget(pattern_frame, 4, 1);
  layout->addWidget(ok, 1, 2, Qt::AlignTop);
  layout->addWidget(cancel, 2, 2, Qt::AlignTop);
  // Row 3 takes the spare height, which keeps OK and Cancel together at the top beside the tree.
  layout->setRowStretch(3, 1);
  setFixedSize(sizeHint());

  directory_tree_->Show(
      QString::fromStdString(SearchDirectoryDialogStart(state_.search_path, state_.program_dir)));
}

void SearchDirDialog::SetDirectory(const QString& directory) { directory_tree_->Choose(directory); }

QString SearchDirDialog::CurrentDirectory() const { return directory_tree_->Chosen(); }

std::optional<std::u16string> SearchDirDialog::SelectedPattern() const {
  const QList<QListWidgetItem*> selected = patterns_->selectedItems();
  if (selected.isEmpty()) return std::nullopt;
  return FromQString(selected.first()->text());
}

void SearchDirDialog::ShowFiles() {
  const std::u16string pattern = SelectedPattern().value_or(std::u16string(kAllFilesPattern));
  files_->clear();
  for (const std::u16string& name :
       SearchDirectoryFiles(FromQString(CurrentDirectory()), pattern)) {
    files_->addItem(ToQString(name));
  }
}

void SearchDirDialog::Ok() {
  const std::optional<std::u16string> pattern = SelectedPattern();
  std::optional<std::u16string_view> chosen;
  // `chosen` only points into `pattern`, which must outlive the call below. Without a selection it
  // stays empty; the all-files fallback belongs to ShowFiles alone.
  if (pattern) chosen = *pattern;
  // On false the dialog stays open, so the user can choose again or cancel.
  if (ChooseSearchDirectory(FromQString(CurrentDirectory()), chosen, state_.search_path,
                            state_.log_lists, ui_)) {
    accept();
  }
}

void SearchDirDialog::PlaceBesideParent() {
  const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
  if (!owner) return;
  const int offset = ToPixels(kSearchDialogOffsetTwips);
  // Measured from the outer frame, title bar included: a frame at (100, 50) and an offset of 20
  // pixels put the dialog at (120, 70).
  move(owner->frameGeometry().topLeft() + QPoint(offset, offset));
}

void SearchDirDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  PlaceBesideParent();
  // Until the window manager has framed the dialog, a move places its inside
  // and the title bar goes above it, eating the offset downwards: place it
  // again once the frame is known.
  QTimer::singleShot(100, this, [this] { PlaceBesideParent(); });
}

void SearchDirDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  PlaceBesideParent();
}

}  // namespace zvk
