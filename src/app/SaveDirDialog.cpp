#include "app/SaveDirDialog.h"

#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>

#include "app/QtText.h"
#include "app/SaveDestination.h"
#include "app/ScreenPlacement.h"

namespace zvk {

SaveDirDialog::SaveDirDialog(const QString& start_directory, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName("Form3");
  setWindowTitle(QStringLiteral("保存先の指定"));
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
  tree_->setMinimumSize(320, 300);
  // The model lists and sorts directories in the background: keep the
  // chosen one in view until the user starts browsing.
  const auto follow = [this] {
    if (follow_chosen_) tree_->scrollTo(tree_->currentIndex(), QAbstractItemView::PositionAtCenter);
  };
  connect(model_, &QFileSystemModel::directoryLoaded, this, follow);
  connect(model_, &QFileSystemModel::layoutChanged, this, follow);
  connect(tree_, &QTreeView::expanded, this, [this] { follow_chosen_ = false; });
  connect(tree_, &QTreeView::collapsed, this, [this] { follow_chosen_ = false; });
  connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            if (!current.isValid()) return;
            follow_chosen_ = false;
            chosen_ = model_->filePath(current);
            ShowInPanel(chosen_);
          });

  auto* ok = new QPushButton(QStringLiteral("Ｏ　　Ｋ"), this);
  ok->setObjectName("SSCommand1");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* cancel = new QPushButton(QStringLiteral("Ｃａｎｎｓｅｌ"), this);
  cancel->setObjectName("SSCommand2");
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  panel_ = new QLabel(this);
  panel_->setObjectName("SSPanel1");
  panel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel_->setMargin(3);
  panel_->setMinimumWidth(1);

  auto* layout = new QGridLayout(this);
  layout->addWidget(home, 0, 0, Qt::AlignLeft);
  layout->addWidget(tree_, 1, 0, 3, 1);
  layout->addWidget(ok, 1, 1, Qt::AlignTop);
  layout->addWidget(cancel, 2, 1, Qt::AlignTop);
  layout->setRowStretch(3, 1);
  layout->addWidget(panel_, 4, 0, 1, 2);
  setFixedSize(sizeHint());

  SetDirectory(start_directory);
}

void SaveDirDialog::SetDirectory(const QString& directory) {
  chosen_ = directory;
  ShowInPanel(directory);
  const QModelIndex index = model_->index(directory);
  if (!index.isValid()) return;
  tree_->setCurrentIndex(index);
  tree_->expand(index);
  tree_->scrollTo(index, QAbstractItemView::PositionAtCenter);
  follow_chosen_ = true;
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
  PlaceOnScreen(this, 2);
}

}  // namespace zvk
