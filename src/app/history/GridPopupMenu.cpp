// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history/GridPopupMenu.h"

#include <QAction>
#include <QMenu>

#include "app/mainwindow/CommandTable.h"
#include "app/mainwindow/HistoryGrid.h"
#include "app/mainwindow/MainWindow.h"
#include "program/AppState.h"

namespace zvk {

// Builds the grid's popup menu from kGridPopupItems and opens it where the user clicked. Entries
// with a command share the menu bar's QAction, and with it the text, enabled state and handler;
// the log entry has an action of its own because it runs another function. The grid owns the menu,
// but the connections capture this, so the object must live as long as they can fire. Open settles
// the selection before the menu appears, so a command chosen there finds it in place.
GridPopupMenu::GridPopupMenu(const FeatureContext& context) : context_(context) {
  MainWindow& window = context_.window;
  HistoryGrid* grid = window.grid();
  menu_ = new QMenu(grid);
  menu_->setObjectName(kGridPopupName);
  for (const MenuItem& item : kGridPopupItems) {
    if (item.separator()) {
      menu_->addSeparator();
    } else if (item.command() == Command::kViewLog) {
      // The bar's entry opens the designated log; this one the record's.
      const QAction* bar = window.commands().MenuAction(Command::kViewLog);
      // Takes over only the text the bar's action has now; later changes of that action do not
      // reach this entry.
      QAction* record_log = menu_->addAction(bar->text());
      record_log->setObjectName(kGridPopupRecordLogName);
      QObject::connect(record_log, &QAction::triggered, menu_, [this] {
        context_.window.commands().RunReported(context_.links.open_record_log);
      });
    } else if (item.command()) {
      menu_->addAction(window.commands().MenuAction(*item.command()));
    }
  }
  // The grid emits customContextMenuRequested only under this policy.
  grid->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(grid, &QWidget::customContextMenuRequested, menu_,
                   [this](const QPoint& at) { Open(at); });
}

void GridPopupMenu::Open(const QPoint& at) {
  HistoryGrid* grid = context_.window.grid();
  // For a scroll area the signal gives the point in viewport coordinates, as indexAt expects. A
  // point beyond the cells gives an invalid index, and the menu then opens with the selection
  // unchanged.
  const QModelIndex index = grid->indexAt(at);
  if (index.isValid()) {
    HistoryTable& table = context_.state.table;
    // Rows and columns of the table are the view's, one further on for the
    // header row and the row numbers.
    const int row = index.row() + 1;
    const int column = index.column() + 1;
    const CellRange& selection = table.Selection();
    // The bounds are inclusive. With rows 2 to 4 and columns 1 to 3 selected, view index (3, 2) is
    // cell (4, 3) and keeps the selection; view index (4, 2) is cell (5, 3) and replaces it.
    const bool inside = row >= selection.row1 && row <= selection.row2 &&
                        column >= selection.col1 && column <= selection.col2;
    if (!inside) {
      table.SetCurrentCell(row, column);
      table.SetSelection({row, column, row, column});
    }
  }
  menu_->popup(grid->viewport()->mapToGlobal(at));
}

}  // namespace zvk
