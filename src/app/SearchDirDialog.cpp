#include "app/SearchDirDialog.h"

#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "app/AppState.h"
#include "app/QtText.h"
#include "app/ScreenUnits.h"
#include "common/Text.h"
#include "scan/LogFilesDialogs.h"
#include "scan/LogListMessages.h"

namespace zvk {

SearchDirDialog::SearchDirDialog(AppState& state, UserInterface& ui, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      state_(state),
      ui_(ui) {
  setObjectName("Form2");
  setWindowTitle(ToQString(msg::kSearchDirectoryDialogTitle));
  setModal(true);

  model_ = new QFileSystemModel(this);
  model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden);
  model_->setRootPath(QStringLiteral("/"));

  auto* home = new QPushButton(QStringLiteral("ホーム"), this);
  home->setObjectName("cmdHome");
  home->setToolTip(QDir::homePath());
  connect(home, &QPushButton::clicked, this, [this] { SetDirectory(QDir::homePath()); });

  tree_ = new QTreeView(this);
  tree_->setObjectName("Dir1");
  tree_->setModel(model_);
  tree_->setHeaderHidden(true);
  for (int column = 1; column < model_->columnCount(); ++column) tree_->hideColumn(column);
  tree_->setSelectionMode(QAbstractItemView::SingleSelection);
  tree_->setSortingEnabled(true);
  tree_->sortByColumn(0, Qt::AscendingOrder);
  tree_->setMinimumSize(280, 280);
  connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            if (moving_tree_ || !current.isValid()) return;
            follow_chosen_ = false;
            SetDirectory(model_->filePath(current));
          });
  // The model lists and sorts directories in the background: keep the
  // chosen one in view until the user starts browsing.
  const auto follow = [this] {
    if (follow_chosen_) tree_->scrollTo(tree_->currentIndex(), QAbstractItemView::PositionAtCenter);
  };
  connect(model_, &QFileSystemModel::directoryLoaded, this, follow);
  connect(model_, &QFileSystemModel::layoutChanged, this, follow);
  connect(tree_, &QTreeView::expanded, this, [this] { follow_chosen_ = false; });
  connect(tree_, &QTreeView::collapsed, this, [this] { follow_chosen_ = false; });

  // Shows the matching files only; nothing is picked here.
  files_ = new QListWidget(this);
  files_->setObjectName("File1");
  files_->setEnabled(false);
  files_->setMinimumWidth(160);

  auto* pattern_frame = new QGroupBox(ToQString(msg::kPatternFrameCaption), this);
  pattern_frame->setObjectName("SSFrame1");
  patterns_ = new QListWidget(pattern_frame);
  patterns_->setObjectName("List1");
  for (const std::u16string_view pattern : kSearchPatterns) patterns_->addItem(ToQString(pattern));
  patterns_->setCurrentRow(-1);
  patterns_->setFixedHeight(patterns_->sizeHintForRow(0) * 4);
  connect(patterns_, &QListWidget::itemSelectionChanged, this, &SearchDirDialog::ShowFiles);
  connect(patterns_, &QListWidget::itemDoubleClicked, this, &SearchDirDialog::Ok);
  auto* pattern_layout = new QVBoxLayout(pattern_frame);
  pattern_layout->addWidget(patterns_);

  auto* ok = new QPushButton(ToQString(msg::kSearchDirectoryOk), this);
  ok->setObjectName("SSCommand1");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &SearchDirDialog::Ok);
  auto* cancel = new QPushButton(ToQString(msg::kSearchDirectoryCancel), this);
  cancel->setObjectName("SSCommand2");
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* layout = new QGridLayout(this);
  layout->addWidget(home, 0, 0, Qt::AlignLeft);
  layout->addWidget(tree_, 1, 0, 4, 1);
  layout->addWidget(files_, 1, 1, 3, 1);
  layout->addWidget(pattern_frame, 4, 1);
  layout->addWidget(ok, 1, 2, Qt::AlignTop);
  layout->addWidget(cancel, 2, 2, Qt::AlignTop);
  layout->setRowStretch(3, 1);
  setFixedSize(sizeHint());

  ShowDirectory(
      QString::fromStdString(SearchDirectoryDialogStart(state_.search_path, state_.program_dir)));
}

void SearchDirDialog::SetDirectory(const QString& directory) {
  if (CheckSearchDirectory(ToPath(FromQString(directory)), ui_)) {
    ShowDirectory(directory);
  } else {
    ShowDirectory(QString::fromStdString(state_.program_dir.string()));
  }
}

void SearchDirDialog::ShowDirectory(const QString& directory) {
  directory_ = directory;
  const QModelIndex index = model_->index(directory);
  if (index.isValid() && index != tree_->currentIndex()) {
    moving_tree_ = true;
    tree_->setCurrentIndex(index);
    tree_->expand(index);
    tree_->scrollTo(index, QAbstractItemView::PositionAtCenter);
    moving_tree_ = false;
    follow_chosen_ = true;
  }
  ShowFiles();
}

std::optional<std::u16string> SearchDirDialog::SelectedPattern() const {
  const QList<QListWidgetItem*> selected = patterns_->selectedItems();
  // No selection is kept apart from a pattern for all files: ShowFiles() puts kAllFilesPattern in
  // its place, while Ok() passes the absence on.
  if (selected.isEmpty()) return std::nullopt;
  return FromQString(selected.first()->text());
}

void SearchDirDialog::ShowFiles() {
  const std::u16string pattern = SelectedPattern().value_or(std::u16string(kAllFilesPattern));
  files_->clear();
  for (const std::u16string& name : SearchDirectoryFiles(FromQString(directory_), pattern)) {
    files_->addItem(ToQString(name));
  }
}

void SearchDirDialog::Ok() {
  const std::optional<std::u16string> pattern = SelectedPattern();
  std::optional<std::u16string_view> chosen;
  if (pattern) chosen = *pattern;
  if (ChooseSearchDirectory(FromQString(directory_), chosen, state_.search_path, state_.log_lists,
                            ui_)) {
    accept();
  }
}

void SearchDirDialog::PlaceBesideParent() {
  // The parent may be a widget inside a window, so window() climbs to the top level, whose outer
  // frame the offset is counted from.
  const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
  if (!owner) return;
  const int offset = ToPixels(kSearchDialogOffsetTwips);
  move(owner->frameGeometry().topLeft() + QPoint(offset, offset));
}

void SearchDirDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  PlaceBesideParent();
}

void SearchDirDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  PlaceBesideParent();
}

}  // namespace zvk
