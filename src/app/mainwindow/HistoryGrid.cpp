// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow/HistoryGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>

#include "app/common/Contrast.h"
#include "app/common/ScreenUnits.h"
#include "app/mainwindow/HistoryTableModel.h"
#include "app/mainwindow/MainWindowControls.h"
#include "history/HistoryTable.h"
#include "program/GridEditing.h"
#include "qt/QtText.h"

namespace zvk {
namespace {

class GuardFlag {
 public:
  explicit GuardFlag(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
  ~GuardFlag() { flag_ = old_; }
  GuardFlag(const GuardFlag&) = delete;
  GuardFlag& operator=(const GuardFlag&) = delete;
  GuardFlag(GuardFlag&&) = delete;
  GuardFlag& operator=(GuardFlag&&) = delete;

 private:
  bool& flag_;
  bool old_;
};

// The row-number column. Its width is fixed and its rows are of one height,
// so its size hint needs no text measured: Qt's own measures the numbers of
// up to 200 rows each time rows are added, which made a search run that adds
// a record at a time (and scrolls to it) slow down by milliseconds a record.
class RowNumberHeader : public QHeaderView {
 public:
  explicit RowNumberHeader(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {
    setSectionsClickable(true);  // as the header the view makes itself
  }
  [[nodiscard]] QSize sizeHint() const override { return {width(), defaultSectionSize()}; }
};

}  // namespace

HistoryGrid::HistoryGrid(HistoryTableModel* model, QWidget* parent)
    : QTableView(parent), model_(model) {
  setObjectName(control::kGrid);
  setVerticalHeader(new RowNumberHeader(this));
  setModel(model_);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setWordWrap(false);
  // Tab goes on to the next control, as the grid of the design does; the
  // arrow keys move between the cells.
  setTabKeyNavigation(false);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  horizontalHeader()->setHighlightSections(false);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setHighlightSections(false);
  verticalHeader()->setDefaultAlignment(Qt::AlignCenter);

  // The corner is the header cell of the row-number column ("No").
  if (auto* corner = findChild<QAbstractButton*>()) corner->installEventFilter(this);

  connect(model_, &HistoryTableModel::currentCellChanged, this, &HistoryGrid::OnTableCurrentCell);
  connect(model_, &HistoryTableModel::tableSelectionChanged, this, &HistoryGrid::OnTableSelection);
  connect(model_, &HistoryTableModel::topRowChanged, this, &HistoryGrid::OnTableTopRow);
  connect(model_, &HistoryTableModel::columnWidthChanged, this, &HistoryGrid::OnTableColumnWidth);
  // The header repaints only the sections it was told of, at positions that
  // ignore its scroll offset: once scrolled, changed row numbers stayed blank
  // or half drawn. Repaint the header's visible part instead.
  connect(model_, &QAbstractItemModel::headerDataChanged, this,
          [this](Qt::Orientation orientation, int, int) {
            QHeaderView* header =
                orientation == Qt::Vertical ? verticalHeader() : horizontalHeader();
            header->viewport()->update();
          });
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &HistoryGrid::OnScrolled);
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, &HistoryGrid::OnSectionResized);

  SetAppearance(appearance_);
  SyncFromTable();
}

HistoryTable& HistoryGrid::table() { return model_->table(); }

void HistoryGrid::SetAppearance(const TableAppearance& appearance) {
  appearance_ = appearance;
  const FontChoice& choice = appearance.font;
  QFont font(ToQString(choice.name));
  font.setPointSizeF(choice.size > 0 ? choice.size : 9.0);
  font.setBold(choice.bold);
  font.setItalic(choice.italic);
  font.setUnderline(choice.underline);
  font.setStrikeOut(choice.strikethru);
  setFont(font);
  horizontalHeader()->setFont(font);
  verticalHeader()->setFont(font);

  // A stored colour keeps a partner it can be read against.
  const TextColours colours =
      StoredTextColours(choice.color, appearance.back_color, QApplication::palette());
  QPalette pal = palette();
  pal.setColor(QPalette::Text, colours.text);
  pal.setColor(QPalette::Base, colours.background);
  setPalette(pal);

  const int row_height = QFontMetrics(font).height() + 6;
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setDefaultSectionSize(row_height);
  ReportRowsInView();
}

void HistoryGrid::SyncFromTable() {
  HistoryTable& t = table();
  for (int column = 0; column < kTableColumns; ++column) {
    OnTableColumnWidth(column, t.ColumnWidth(column));
  }
  OnTableCurrentCell(t.CurrentRow(), t.CurrentColumn());
  const CellRange& sel = t.Selection();
  OnTableSelection(sel.row1, sel.col1, sel.row2, sel.col2);
  OnTableTopRow(t.TopRow());
}

void HistoryGrid::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Down) {
    const Qt::KeyboardModifiers mods = event->modifiers();
    ScrollForDownArrow(table(),
                       {mods.testFlag(Qt::ShiftModifier), mods.testFlag(Qt::ControlModifier),
                        mods.testFlag(Qt::AltModifier)});
  }
  QTableView::keyPressEvent(event);
}

bool HistoryGrid::viewportEvent(QEvent* event) {
  const bool result = QTableView::viewportEvent(event);
  if (event->type() == QEvent::Resize) ReportRowsInView();
  return result;
}

bool HistoryGrid::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint && watched == findChild<QAbstractButton*>()) {
    PaintCorner(static_cast<QWidget*>(watched));
    return true;
  }
  return QTableView::eventFilter(watched, event);
}

void HistoryGrid::PaintCorner(QWidget* corner) {
  QStyleOptionHeader option;
  option.initFrom(corner);
  option.rect = corner->rect();
  option.position = QStyleOptionHeader::OnlyOneSection;
  option.text = ToQString(table().Cell(0, 0));
  option.textAlignment = Qt::AlignCenter;
  QPainter painter(corner);
  painter.setFont(verticalHeader()->font());
  corner->style()->drawControl(QStyle::CE_Header, &option, &painter, corner);
}

void HistoryGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  if (applying_ || !current.isValid()) return;
  const int row = HistoryTableModel::TableRow(current);
  const int column = HistoryTableModel::TableColumn(current);
  if (table().CurrentRow() != row || table().CurrentColumn() != column) {
    GuardFlag guard(pushing_);
    table().SetCurrentCell(row, column);
  }
  PushTopRow();
}

void HistoryGrid::selectionChanged(const QItemSelection& selected,
                                   const QItemSelection& deselected) {
  QTableView::selectionChanged(selected, deselected);
  if (applying_) return;
  CellRange range{table().CurrentRow(), table().CurrentColumn(), table().CurrentRow(),
                  table().CurrentColumn()};
  const QItemSelection all = selectionModel()->selection();
  if (!all.isEmpty()) {
    // A contiguous selection is one rectangle; take its bounds all the same.
    range = {kTableRows, kTableColumns, 0, 0};
    for (const QItemSelectionRange& r : all) {
      range.row1 = std::min(range.row1, r.top() + 1);
      range.col1 = std::min(range.col1, r.left() + 1);
      range.row2 = std::max(range.row2, r.bottom() + 1);
      range.col2 = std::max(range.col2, r.right() + 1);
    }
  }
  if (!(table().Selection() == range)) {
    GuardFlag guard(pushing_);
    table().SetSelection(range);
  }
}

void HistoryGrid::OnTableCurrentCell(int row, int column) {
  if (pushing_) return;
  const QModelIndex index = model_->IndexOfCell(row, column);
  if (!index.isValid()) return;
  {
    GuardFlag guard(applying_);
    if (currentIndex() != index) {
      selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    }
  }
  // The highlight goes with the cursor: a cursor moved by the program (a
  // sort, Enter in the edit box) leaves a one-cell selection, which the
  // table learns through selectionChanged. A range the program selects
  // afterwards replaces it.
  const QItemSelection single(index, index);
  if (selectionModel()->selection() != single) {
    selectionModel()->select(single, QItemSelectionModel::ClearAndSelect);
  }
  if (isVisible()) scrollTo(index);
  // Moving the cursor may have scrolled the view.
  PushTopRow();
}

void HistoryGrid::OnTableSelection(int row1, int column1, int row2, int column2) {
  if (pushing_) return;
  GuardFlag guard(applying_);
  const QModelIndex top_left = model_->IndexOfCell(row1, column1);
  const QModelIndex bottom_right = model_->IndexOfCell(row2, column2);
  if (!top_left.isValid() || !bottom_right.isValid()) return;
  selectionModel()->select(QItemSelection(top_left, bottom_right),
                           QItemSelectionModel::ClearAndSelect);
}

void HistoryGrid::OnTableTopRow(int row) {
  if (pushing_) return;
  GuardFlag guard(applying_);
  verticalScrollBar()->setValue(row - 1);
}

void HistoryGrid::OnTableColumnWidth(int column, int twips) {
  if (pushing_) return;
  GuardFlag guard(applying_);
  if (column == 0) {
    verticalHeader()->setFixedWidth(ToPixels(twips));
  } else if (column < kTableColumns) {
    horizontalHeader()->resizeSection(column - 1, ToPixels(twips));
  }
}

void HistoryGrid::OnScrolled(int value) {
  if (applying_) return;
  if (table().TopRow() != value + 1) {
    GuardFlag guard(pushing_);
    table().SetTopRow(value + 1);
  }
}

void HistoryGrid::OnSectionResized(int section, int /*old_size*/, int new_size) {
  if (applying_) return;
  GuardFlag guard(pushing_);
  table().SetColumnWidth(section + 1, ToTwips(new_size));
}

void HistoryGrid::ReportRowsInView() {
  // The table counts the header row among the rows in view.
  const int row_height = verticalHeader()->defaultSectionSize();
  if (row_height <= 0) return;
  const double before = table().RowsInView();
  table().SetRowsInView(static_cast<double>(viewport()->height()) / row_height + 1.0);
  // Only what the user sees grows: a hidden view's size says nothing yet.
  if (isVisible()) ShowRecordsInGrownView(table(), before);
}

void HistoryGrid::PushTopRow() {
  // A hidden view has no real scroll range yet; it says nothing about rows.
  if (!isVisible()) return;
  OnScrolled(verticalScrollBar()->value());
}

}  // namespace zvk
