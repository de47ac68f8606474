// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/common/DirectoryTree.h"
#include "common/Text.h"
#include "program/ProgramTexts.h"
#include "qt/QtText.h"
#include "scan/LogFilesDialogs.h"

#include <QDir>
#include <QFileSystemModel>
#include <QPushButton>
#include <QTreeView>

namespace zvk {

// Builds a directory tree and a home button and keeps the dialog's directory in step with them.
// Moves and clicks go out as signals; once CheckChoicesWith has set a check, the handlers here
// also pass them to Choose, which hands the directory or the fallback to Show. Show records it,
// moves the tree if needed and emits DirectoryShown. moving_tree_ keeps that move from being taken
// for the user's, and follow_chosen_ holds the item in view while directories load.
DirectoryTree::DirectoryTree(QWidget* dialog) : QObject(dialog) {
  model_ = new QFileSystemModel(this);
  model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden);
  model_->setRootPath(QStringLiteral("/"));

  home_ = new QPushButton(ToQString(msg::kHomeButton), dialog);
  home_->setObjectName(directory_tree_control::kHomeButton);
  home_->setToolTip(QDir::homePath());
  connect(home_, &QPushButton::clicked, this, [this] { emit HomeRequested(QDir::homePath()); });

  tree_ = new QTreeView(dialog);
  tree_->setObjectName(directory_tree_control::kTree);
  tree_->setModel(model_);
  tree_->setHeaderHidden(true);
  for (int column = 1; column < model_->columnCount(); ++column) tree_->hideColumn(column);
  tree_->setSelectionMode(QAbstractItemView::SingleSelection);
  tree_->setSortingEnabled(true);
  tree_->sortByColumn(0, Qt::AscendingOrder);
  // setModel gives the view a new selection model, so this connection has to come after it.
  connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            if (!current.isValid()) return;
            follow_chosen_ = false;
            emit DirectoryChanged(model_->filePath(current));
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
  connect(this, &DirectoryTree::DirectoryChanged, this, [this](const QString& directory) {
    if (accept_ && !moving_tree_) Choose(directory);
  });
  connect(this, &DirectoryTree::HomeRequested, this, [this](const QString& home) {
    if (accept_) Choose(home);
  });
}

void DirectoryTree::CheckChoicesWith(std::function<bool(const QString&)> accept, QString fallback) {
  accept_ = std::move(accept);
  fallback_ = std::move(fallback);
}

void DirectoryTree::Choose(const QString& directory) {
  Show(!accept_ || accept_(directory) ? directory : fallback_);
}

void DirectoryTree::Show(const QString& directory) {
  chosen_ = directory;
  // After the user's own move the tree is already there. After a refusal it still stands on the
  // refused directory and moves to the fallback, which is not checked in turn because moving_tree_
  // holds off Choose.
  if (!IsOn(directory)) {
    moving_tree_ = true;
    SetDirectory(directory);
    moving_tree_ = false;
  }
  emit DirectoryShown(directory);
}

void DirectoryTree::SetDirectory(const QString& directory) {
  const QModelIndex index = model_->index(directory);
  if (!index.isValid()) return;
  tree_->setCurrentIndex(index);
  tree_->expand(index);
  tree_->scrollTo(index, QAbstractItemView::PositionAtCenter);
  // Set last: setCurrentIndex and expand can fire the handlers that clear this flag, so an earlier
  // true would be lost.
  follow_chosen_ = true;
}

QString DirectoryTree::Directory() const {
  const QModelIndex current = tree_->currentIndex();
  return current.isValid() ? model_->filePath(current) : QString();
}

bool DirectoryTree::IsOn(const QString& directory) const {
  return model_->index(directory) == tree_->currentIndex();
}

void ChooseOnlyReadableDirectories(DirectoryTree& tree, UserInterface& ui,
                                   const std::filesystem::path& program_dir) {
  // The check holds a reference to ui, which therefore has to outlive the choices made in the
  // tree.
  tree.CheckChoicesWith(
      [&ui](const QString& directory) {
        return CheckSearchDirectory(ToPath(FromQString(directory)), ui);
      },
      QString::fromStdString(program_dir.string()));
}

}  // namespace zvk
