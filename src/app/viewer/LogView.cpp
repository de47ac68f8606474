// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/viewer/LogView.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <limits>

namespace zvk {

namespace {

// As a text area lays out its text: a margin of 4 pixels around it, room
// for the caret at the right, tab stops every 80 pixels.
constexpr int kMargin = 4;
// Taken off the width for text, so that a caret behind the last character of a full row still lies
// within the viewport.
constexpr int kCaretWidth = 1;
constexpr double kTabStop = 80;
// A selection dragged beyond the area scrolls it a row this often.
constexpr int kDragScrollMs = 50;

}  // namespace

LogView::LogView(QWidget* parent) : QAbstractScrollArea(parent) {
  option_.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  option_.setTabStopDistance(kTabStop);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setCursor(Qt::IBeamCursor);
  // Must come before SetText: laying out divides by the row height and by the average advance that
  // are measured here.
  MeasureFont();
  SetText(QString());
}

LogView::~LogView() = default;

// Starts anew at the top with the caret at 0 and nothing selected. The index is built from the new
// text, so text_ is set before lines_. CaretMoved is emitted even if the caret was at 0 already.
void LogView::SetText(QString text) {
  // The layouts point into the old text: they go first.
  layouts_.clear();
  text_ = std::move(text);
  lines_ = LineIndex(TextView());
  anchor_ = caret_ = 0;
  goal_x_ = -1;
  top_ = {};
  Relayout();
  emit CaretMoved();
}

// Two kinds of line meet here. `line` is a line of the text, counted from 0; lines_ may hold it as
// several pieces, each with its own layout, and FirstLineOf leads from the one to the other. Most
// methods below work with pieces.
qsizetype LogView::LineStart(int line) const {
  return static_cast<qsizetype>(lines_.Start(lines_.FirstLineOf(static_cast<std::size_t>(line))));
}

QString LogView::LineText(int line) const {
  const auto text_line = static_cast<std::size_t>(line);
  const std::size_t first = lines_.FirstLineOf(text_line);
  const std::size_t end = text_line + 1 < lines_.TextLineCount()
                              ? lines_.Start(lines_.FirstLineOf(text_line + 1)) - 1
                              : lines_.TextSize();
  return text_.mid(static_cast<qsizetype>(lines_.Start(first)),
                   static_cast<qsizetype>(end - lines_.Start(first)));
}

QString LogView::PieceText(std::size_t line) const {
  return text_.mid(static_cast<qsizetype>(lines_.Start(line)),
                   static_cast<qsizetype>(lines_.Length(line)));
}

QString LogView::SelectedText() const {
  return text_.mid(SelectionStart(), SelectionEnd() - SelectionStart());
}

// Counted from 1, unlike the lines that LineStart and LineText take.
int LogView::CaretLine() const {
  return static_cast<int>(lines_.TextLineOf(lines_.LineOf(static_cast<std::size_t>(caret_)))) + 1;
}

// Positions outside the text are moved to its ends, and the caret may lie before the anchor. The
// view scrolls only if the selection's rows call for it. The X11 selection is left alone, unlike
// in SelectAll.
void LogView::Select(qsizetype anchor, qsizetype caret) {
  anchor_ = std::clamp<qsizetype>(anchor, 0, text_.size());
  caret_ = std::clamp<qsizetype>(caret, 0, text_.size());
  goal_x_ = -1;
  // Laid out in order, so that neither row moves after it was taken.
  const std::int64_t first = RowOfPosition(SelectionStart());
  const std::int64_t last = RowOfPosition(SelectionEnd());
  const std::int64_t top = TopToShow(TopRow(), VisibleRows(), first, last);
  if (top != TopRow()) ScrollToRow(top);
  RestartBlink();
  viewport()->update();
  emit CaretMoved();
}

// Does not scroll: the caret goes to the end of the text, but the rows on screen stay.
void LogView::SelectAll() {
  anchor_ = 0;
  caret_ = text_.size();
  viewport()->update();
  PutSelectionOnX11();
  emit CaretMoved();
}

void LogView::Copy() const {
  if (anchor_ != caret_) QGuiApplication::clipboard()->setText(SelectedText());
}

// An empty selection leaves what is there, so a plain click does not wipe what was selected
// before.
void LogView::PutSelectionOnX11() const {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (anchor_ != caret_ && clipboard->supportsSelection()) {
    clipboard->setText(SelectedText(), QClipboard::Selection);
  }
}

// True only if every row from `from` to `to` is wholly visible. The top row is asked last, because
// laying out the two lines can correct row counts and with them the numbers of later rows.
bool LogView::IsShown(qsizetype from, qsizetype to) {
  const std::int64_t first = RowOfPosition(from);
  const std::int64_t last = RowOfPosition(to);
  const std::int64_t top = TopRow();
  return first >= top && last < top + VisibleRows();
}

// Whole rows only, and at least 1 so that paging and laying out always advance: a viewport 200
// high with rows of 18 gives (200 - 8) / 18 = 10.
int LogView::VisibleRows() const {
  return std::max(1, (viewport()->height() - 2 * kMargin) / row_height_);
}

void LogView::MeasureFont() {
  // Every row is as high as the highest the font takes, with the Japanese
  // characters it may borrow from another font, so that rows can be
  // counted instead of measured.
  const QFontMetricsF metrics(font());
  QTextLayout sample(QStringLiteral(u"Agあ漢ｱ|"), font());
  sample.beginLayout();
  QTextLine line = sample.createLine();
  // Wide enough to keep the sample on one row, whose ascent and descent then cover all its
  // characters.
  line.setLineWidth(1e6);
  sample.endLayout();
  ascent_ = std::max(metrics.ascent(), line.ascent());
  const double descent = std::max(metrics.descent(), line.descent());
  row_height_ = std::max(1, static_cast<int>(std::ceil(ascent_ + descent)));
  // Logs mix half-width and full-width characters about evenly.
  units_per_row_advance_ = std::max(
      1.0, (metrics.horizontalAdvance(QChar(u'0')) + metrics.horizontalAdvance(QChar(u'あ'))) / 2);
}

// Never below 1, even while the viewport has no size yet. A viewport 400 wide leaves 400 - 8 - 1 =
// 391.
double LogView::LineWidth() const {
  return std::max(1, viewport()->width() - 2 * kMargin - kCaretWidth);
}

// Gives the layout of a piece, made on first use. Making it also puts the true number of rows into
// rows_ in place of the estimate, so row numbers read before a call may be out of date after it.
// The reference lasts until the layout is dropped by SetText, Relayout or DropFarLayouts.
QTextLayout& LogView::Layout(std::size_t line) {
  const auto found = layouts_.find(line);
  if (found != layouts_.end()) return *found->second;
  const auto start = static_cast<qsizetype>(lines_.Start(line));
  const auto length = static_cast<qsizetype>(lines_.Length(line));
  // The layout reads the line where it is in the text, without a copy.
  auto layout = std::make_unique<QTextLayout>(
      QString::fromRawData(text_.constData() + start, length), font());
  layout->setTextOption(option_);
  layout->setCacheEnabled(true);
  const double width = LineWidth();
  int rows = 0;
  layout->beginLayout();
  for (;;) {
    QTextLine row = layout->createLine();
    // An empty line still yields one row before this ends the loop, so every line has at least one
    // row.
    if (!row.isValid()) break;
    row.setLineWidth(width);
    // Rows of one height, the baselines where the font's tallest would be.
    row.setPosition(QPointF(0, rows * row_height_ + ascent_ - row.ascent()));
    ++rows;
  }
  layout->endLayout();
  rows_.SetRows(line, rows);
  return *layouts_.emplace(line, std::move(layout)).first->second;
}

// For a new text, width or font: all layouts go and row counts become estimates again. The place
// at the top is remembered as a character, since its row number means nothing under another
// wrapping.
void LogView::Relayout() {
  // The character on the top row stays on it.
  qsizetype top_char = 0;
  const auto found = layouts_.find(top_.line);
  if (found != layouts_.end() && top_.row < found->second->lineCount()) {
    top_char = found->second->lineAt(top_.row).textStart();
  }
  layouts_.clear();
  laid_out_width_ = viewport()->width();
  // The estimate needs the characters that fit on a row: with advances of 8 and 16 the average is
  // 12, and a width of 600 gives 50. True counts replace it as lines are laid out.
  rows_.Reset(lines_, static_cast<std::size_t>(LineWidth() / units_per_row_advance_));
  // Relies on lines_ holding at least one line even for an empty text; the unsigned count less 1
  // would wrap around otherwise.
  top_.line = std::min(top_.line, lines_.LineCount() - 1);
  top_.row = 0;
  if (top_char > 0) {
    const QTextLine row = Layout(top_.line).lineForTextPosition(static_cast<int>(top_char));
    if (row.isValid()) top_.row = row.lineNumber();
  }
  LayOutScreen();
  viewport()->update();
}

std::int64_t LogView::LastTopRow() {
  // The last screenful laid out, so that the text ends on the bottom row.
  const int visible = VisibleRows();
  std::int64_t rows = 0;
  // Goes back from the last line until a screenful is counted, laying out only lines whose rows
  // are not known. TotalRows is read after this, when the counts that decide the end are true
  // ones.
  for (std::size_t line = lines_.LineCount(); line-- > 0 && rows < visible;) {
    rows += rows_.Known(line) ? rows_.Rows(line) : Layout(line).lineCount();
  }
  return LastTop(rows_.TotalRows(), visible);
}

// Brings top_ within its limits, lays out what the screen shows and sets the scroll bar to match.
// Whatever changes top_, the size or the wrapping ends up here.
void LogView::LayOutScreen() {
  const std::int64_t last_top = LastTopRow();
  Layout(top_.line);
  // top_ may come from an estimate that gave the line more rows than it turned out to have.
  top_.row = std::min(top_.row, rows_.Rows(top_.line) - 1);
  if (TopRow() > last_top) top_ = rows_.PlaceOf(last_top);
  WrapRows::Place place = top_;
  // Runs to one row more than VisibleRows, for the row cut off at the bottom edge.
  for (int shown = 0; shown <= VisibleRows() && place.line < lines_.LineCount(); ++place.line) {
    // Rows of the first line above the top do not count: a line of 5 rows with the top at row 2
    // adds 3. Later lines count from row 0.
    shown += Layout(place.line).lineCount() - place.row;
    place.row = 0;
  }
  SyncScrollBar();
  DropFarLayouts();
}

void LogView::SyncScrollBar() {
  QScrollBar* bar = verticalScrollBar();
  // Setting the range or the value makes the bar call scrollContentsBy; the flag keeps that from
  // scrolling the text in turn.
  syncing_ = true;
  // Rows are counted in 64 bits but the bar takes an int, so range and value are capped at its
  // maximum.
  const std::int64_t limit = std::numeric_limits<int>::max();
  bar->setRange(0, static_cast<int>(std::min(LastTopRow(), limit)));
  bar->setPageStep(VisibleRows());
  bar->setSingleStep(1);
  // Not under the mouse: a slider dragged stays where it is dragged to.
  if (!bar->isSliderDown()) bar->setValue(static_cast<int>(std::min(TopRow(), limit)));
  syncing_ = false;
}

// Bounds the memory for layouts: with 40 visible rows nothing happens up to 4 * 40 + 64 = 224 of
// them, then all go but those from 40 lines above the top to 80 below it. The row counts in rows_
// stay, so row numbers do not change.
void LogView::DropFarLayouts() {
  const auto visible = static_cast<std::size_t>(VisibleRows());
  if (layouts_.size() <= 4 * visible + 64) return;
  const std::size_t from = top_.line > visible ? top_.line - visible : 0;
  const std::size_t to = top_.line + 2 * visible;
  std::erase_if(layouts_,
                [&](const auto& entry) { return entry.first < from || entry.first > to; });
}

void LogView::ScrollToRow(std::int64_t row) {
  // LastTopRow may lay out lines and correct counts, so it has to run before PlaceOf turns the row
  // into a place.
  row = std::clamp<std::int64_t>(row, 0, LastTopRow());
  top_ = rows_.PlaceOf(row);
  LayOutScreen();
  viewport()->update();
}

// The bar's value is the number of the top row, so the distances in pixels are not needed.
void LogView::scrollContentsBy(int /*dx*/, int /*dy*/) {
  if (!syncing_) ScrollToRow(verticalScrollBar()->value());
}

// A position where a row is broken belongs to the lower row: if the first row holds 40 characters,
// position 40 of the line is on the second. The end of the line is on its last row.
std::int64_t LogView::RowOfPosition(qsizetype position) {
  const std::size_t line = lines_.LineOf(static_cast<std::size_t>(position));
  QTextLayout& layout = Layout(line);
  const QTextLine row = layout.lineForTextPosition(
      static_cast<int>(position - static_cast<qsizetype>(lines_.Start(line))));
  const int in_line = row.isValid() ? row.lineNumber() : layout.lineCount() - 1;
  return rows_.FirstRow(line) + in_line;
}

// Walks by the true rows of each line instead of by row numbers, so estimates elsewhere cannot
// mislead it. From row 1 of a 3-row line, 4 rows on: 2 are used up reaching the next line's row 0,
// and the other 2 lead to its row 2. Stops at the first and the last row of the text.
WrapRows::Place LogView::Advance(WrapRows::Place place, std::int64_t rows) {
  const std::size_t count = lines_.LineCount();
  while (rows > 0) {
    const int in_line = Layout(place.line).lineCount();
    const std::int64_t left = in_line - 1 - place.row;
    if (rows <= left) return {place.line, place.row + static_cast<int>(rows)};
    if (place.line + 1 >= count) return {place.line, in_line - 1};
    rows -= left + 1;
    place = {place.line + 1, 0};
  }
  while (rows < 0) {
    if (-rows <= place.row) return {place.line, place.row + static_cast<int>(rows)};
    if (place.line == 0) return {0, 0};
    rows += place.row + 1;
    --place.line;
    place.row = Layout(place.line).lineCount() - 1;
  }
  return place;
}

qsizetype LogView::PositionAt(QPointF point) {
  // Rounded down and not towards zero: with rows of 18, y = 1 gives -3 / 18 and so row -1, the one
  // above the top. A drag above the area reaches earlier text this way.
  const auto offset = static_cast<std::int64_t>(std::floor((point.y() - kMargin) / row_height_));
  const WrapRows::Place place = Advance(top_, offset);
  QTextLayout& layout = Layout(place.line);
  const int in_line = layout.lineAt(place.row).xToCursor(point.x() - kMargin);
  return static_cast<qsizetype>(lines_.Start(place.line)) + in_line;
}

qsizetype LogView::PositionOnRow(std::int64_t row, double x) {
  const WrapRows::Place place = rows_.PlaceOf(row);
  const int in_line = Layout(place.line).lineAt(place.row).xToCursor(x);
  return static_cast<qsizetype>(lines_.Start(place.line)) + in_line;
}

// Measured from the start of the text, without the margin, as PositionOnRow expects its x.
double LogView::CaretX() {
  const std::size_t line = lines_.LineOf(static_cast<std::size_t>(caret_));
  const int in_line = static_cast<int>(caret_ - static_cast<qsizetype>(lines_.Start(line)));
  QTextLayout& layout = Layout(line);
  const QTextLine row = layout.lineForTextPosition(in_line);
  return row.isValid() ? row.cursorToX(in_line) : 0;
}

// The common end of all caret keys. Without keep_anchor the selection collapses to the caret;
// without keep_goal_x the next move up or down takes its x afresh.
void LogView::MoveCaret(qsizetype position, bool keep_anchor, bool keep_goal_x) {
  caret_ = std::clamp<qsizetype>(position, 0, text_.size());
  if (!keep_anchor) anchor_ = caret_;
  if (!keep_goal_x) goal_x_ = -1;
  const std::int64_t row = RowOfPosition(caret_);
  const std::int64_t top = TopToShow(TopRow(), VisibleRows(), row, row);
  if (top != TopRow()) ScrollToRow(top);
  RestartBlink();
  viewport()->update();
  if (keep_anchor) PutSelectionOnX11();
  emit CaretMoved();
}

bool LogView::event(QEvent* event) {
  // Copying and selecting all are the area's own, whatever the window binds.
  if (event->type() == QEvent::ShortcutOverride) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::SelectAll)) {
      // Accepting makes Qt send the key as an ordinary key press, which keyPressEvent handles,
      // instead of setting off a shortcut.
      event->accept();
      return true;
    }
  }
  return QAbstractScrollArea::event(event);
}

void LogView::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    Copy();
    return;
  }
  if (event->matches(QKeySequence::SelectAll)) {
    SelectAll();
    return;
  }
  enum class Move {
    kNextChar,
    kPreviousChar,
    kNextWord,
    kPreviousWord,
    kNextRow,
    kPreviousRow,
    kNextPage,
    kPreviousPage,
    kStartOfRow,
    kEndOfRow,
    kStart,
    kEnd,
  };
  struct Key {
    QKeySequence::StandardKey move;
    QKeySequence::StandardKey select;
    Move what;
  };
  // Qt's "line" keys move by rows on the screen here, not by lines of the text. Each entry pairs
  // the plain key with the one that extends the selection.
  static constexpr Key kKeys[] = {
      {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, Move::kNextChar},
      {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, Move::kPreviousChar},
      {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord, Move::kNextWord},
      {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord, Move::kPreviousWord},
      {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, Move::kNextRow},
      {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, Move::kPreviousRow},
      {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, Move::kNextPage},
      {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, Move::kPreviousPage},
      {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, Move::kStartOfRow},
      {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, Move::kEndOfRow},
      {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, Move::kStart},
      {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, Move::kEnd},
  };
  const Key* key = nullptr;
  bool select = false;
  for (const Key& k : kKeys) {
    if (event->matches(k.move) || event->matches(k.select)) {
      key = &k;
      select = event->matches(k.select);
      break;
    }
  }
  if (!key) {
    QAbstractScrollArea::keyPressEvent(event);
    return;
  }
  const std::size_t line = lines_.LineOf(static_cast<std::size_t>(caret_));
  const auto start = static_cast<qsizetype>(lines_.Start(line));
  const auto end = static_cast<qsizetype>(lines_.End(line));
  const bool last_line = line + 1 >= lines_.LineCount();
  const int in_line = static_cast<int>(caret_ - start);
  // Used only before any scrolling below: ScrollToRow may drop this layout and leave the reference
  // dangling.
  QTextLayout& layout = Layout(line);
  // Up and down (and a page) keep the x where they started.
  auto by_rows = [&](std::int64_t rows) {
    // A negative value means that no x is held. It is set by the first move and kept for the next,
    // so going down from x 300 through a short row comes back to 300 on a longer one.
    if (goal_x_ < 0) goal_x_ = CaretX();
    const std::int64_t row = RowOfPosition(caret_);
    const std::int64_t to = std::clamp<std::int64_t>(row + rows, 0, rows_.TotalRows() - 1);
    // Already on the outermost row: down goes to the end of the text, up to its start. With 100
    // rows, a page of 40 down from row 98 stops at row 99; pressing again goes to the end.
    if (to == row) return rows > 0 ? (last_line ? end : caret_) : (row == 0 ? 0 : caret_);
    return PositionOnRow(to, goal_x_);
  };
  qsizetype to = caret_;
  bool keep_goal_x = false;
  switch (key->what) {
    case Move::kNextChar:
      // At the end of a line the caret steps over the break to the start of the next one. Within a
      // line the layout finds the next place, so a character made of several code units is not
      // split.
      to = caret_ < end ? start + layout.nextCursorPosition(in_line) : (last_line ? end : end + 1);
      break;
    case Move::kPreviousChar:
      to = caret_ > start ? start + layout.previousCursorPosition(in_line)
                          : std::max<qsizetype>(start - 1, 0);
      break;
    case Move::kNextWord:
      to = caret_ < end ? start + layout.nextCursorPosition(in_line, QTextLayout::SkipWords)
                        : (last_line ? end : end + 1);
      break;
    case Move::kPreviousWord:
      to = caret_ > start ? start + layout.previousCursorPosition(in_line, QTextLayout::SkipWords)
                          : std::max<qsizetype>(start - 1, 0);
      break;
    case Move::kNextRow:
    case Move::kPreviousRow:
      to = by_rows(key->what == Move::kNextRow ? 1 : -1);
      keep_goal_x = true;
      break;
    case Move::kNextPage:
    case Move::kPreviousPage: {
      // The text moves by a page and the caret with it.
      const int page = key->what == Move::kNextPage ? VisibleRows() : -VisibleRows();
      to = by_rows(page);
      // Scrolls even if the caret's new row is visible already. MoveCaret afterwards scrolls again
      // only if the caret is still off the screen, as ScrollToRow stops at the ends.
      ScrollToRow(TopRow() + page);
      keep_goal_x = true;
      break;
    }
    case Move::kStartOfRow:
    case Move::kEndOfRow: {
      const QTextLine row = layout.lineForTextPosition(in_line);
      if (!row.isValid()) break;
      if (key->what == Move::kStartOfRow) {
        to = start + row.textStart();
      } else if (row.lineNumber() + 1 == layout.lineCount()) {
        to = end;
      } else {
        // Before the blank the row was broken after, if it was.
        to = start + row.textStart() + row.textLength();
        // The position behind the blank would already be on the next row. With a row of characters
        // 0 to 39 whose last is a blank, the caret goes to 39 and stays on the row.
        if (to > start + row.textStart() && text_.at(to - 1).isSpace()) --to;
      }
      break;
    }
    case Move::kStart:
      to = 0;
      break;
    case Move::kEnd:
      to = text_.size();
      break;
  }
  MoveCaret(to, select, keep_goal_x);
}

void LogView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const qsizetype at = PositionAt(event->position());
  const bool extend = event->modifiers() & Qt::ShiftModifier;
  caret_ = at;
  // With Shift the old anchor stays and the selection reaches from there to the click.
  if (!extend) anchor_ = at;
  goal_x_ = -1;
  dragging_ = true;
  RestartBlink();
  viewport()->update();
  emit CaretMoved();
}

void LogView::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_ || !(event->buttons() & Qt::LeftButton)) return;
  drag_point_ = event->position();
  const bool outside = drag_point_.y() < 0 || drag_point_.y() >= viewport()->height();
  // Started only when not running: a restart with each mouse movement would keep the timer from
  // ever firing while the mouse moves.
  if (outside && !drag_scroll_.isActive()) drag_scroll_.start(kDragScrollMs, this);
  if (!outside) drag_scroll_.stop();
  caret_ = PositionAt(drag_point_);
  viewport()->update();
  emit CaretMoved();
}

void LogView::mouseReleaseEvent(QMouseEvent* event) {
  // The release that ends a double click finds no drag and stops here; SelectWordAt has offered
  // its selection already.
  if (event->button() != Qt::LeftButton || !dragging_) return;
  dragging_ = false;
  drag_scroll_.stop();
  PutSelectionOnX11();
}

void LogView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  SelectWordAt(PositionAt(event->position()));
}

void LogView::SelectWordAt(qsizetype position) {
  // The word the position is in, or the one it ends.
  const std::size_t line = lines_.LineOf(static_cast<std::size_t>(position));
  const QString text = PieceText(line);
  const auto start = static_cast<qsizetype>(lines_.Start(line));
  const qsizetype at = position - start;
  QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
  words.setPosition(at);
  const QTextBoundaryFinder::BoundaryReasons reasons =
      words.isAtBoundary() ? words.boundaryReasons() : QTextBoundaryFinder::BoundaryReasons();
  qsizetype from = at;
  qsizetype to = at;
  if (!(reasons & QTextBoundaryFinder::StartOfItem)) from = words.toPreviousBoundary();
  // Looking for the previous boundary has moved the finder, so it is put back before looking
  // forward.
  words.setPosition(at);
  // In "ab cd" position 1 or 2 selects "ab" and position 3 selects "cd". Where one word ends just
  // as another starts, the one that starts is taken.
  if (!(reasons & QTextBoundaryFinder::EndOfItem) || (reasons & QTextBoundaryFinder::StartOfItem)) {
    to = words.toNextBoundary();
  }
  anchor_ = start + std::max<qsizetype>(from, 0);
  // The finder returns -1 when there is no further boundary; the selection then runs to the end of
  // the piece.
  caret_ = start + (to < 0 ? text.size() : to);
  viewport()->update();
  PutSelectionOnX11();
  emit CaretMoved();
}

void LogView::contextMenuEvent(QContextMenuEvent* event) {
  // A read-only text box's menu, in Qt's own words.
  QMenu menu(this);
  QAction* copy = menu.addAction(QCoreApplication::translate("QWidgetTextControl", "&Copy"), this,
                                 &LogView::Copy);
  copy->setShortcut(QKeySequence::Copy);
  copy->setEnabled(anchor_ != caret_);
  menu.addSeparator();
  QAction* all = menu.addAction(QCoreApplication::translate("QWidgetTextControl", "Select All"),
                                this, &LogView::SelectAll);
  all->setShortcut(QKeySequence::SelectAll);
  all->setEnabled(!text_.isEmpty());
  menu.exec(event->globalPos());
}

void LogView::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  RestartBlink();
  viewport()->update();
}

void LogView::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  blink_.stop();
  viewport()->update();
}

// Called on every caret move, so that the caret is visible at once and for a full phase instead of
// vanishing while it moves.
void LogView::RestartBlink() {
  caret_on_ = true;
  const int flash = QApplication::cursorFlashTime();
  if (hasFocus() && flash > 0) {
    // The flash time covers one phase on and one off: 1000 ms means a switch every 500. With a
    // time of 0 the caret stays on steadily.
    blink_.start(flash / 2, this);
  } else {
    blink_.stop();
  }
}

void LogView::timerEvent(QTimerEvent* event) {
  if (event->timerId() == blink_.timerId()) {
    caret_on_ = !caret_on_;
    viewport()->update();
    return;
  }
  if (event->timerId() == drag_scroll_.timerId()) {
    // Goes on while the mouse rests outside the area: each tick moves the text by a row, then
    // finds the caret again from the last known point, which now lies over other text.
    ScrollToRow(TopRow() + (drag_point_.y() < 0 ? -1 : 1));
    caret_ = PositionAt(drag_point_);
    viewport()->update();
    emit CaretMoved();
    return;
  }
  QAbstractScrollArea::timerEvent(event);
}

void LogView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // A new width wraps every line anew; a new height only shows more rows.
  if (viewport()->width() != laid_out_width_) {
    Relayout();
  } else {
    LayOutScreen();
  }
}

void LogView::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    // Measured first, since Relayout estimates and places rows with the new sizes.
    MeasureFont();
    Relayout();
  }
}

void LogView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  const QPalette& colors = palette();
  painter.setPen(colors.color(QPalette::Text));
  QTextCharFormat selected;
  selected.setBackground(colors.brush(QPalette::Highlight));
  selected.setForeground(colors.brush(QPalette::HighlightedText));
  const qsizetype from = SelectionStart();
  const qsizetype to = SelectionEnd();
  const bool show_caret = hasFocus() && caret_on_;
  const QRectF area = event->rect();
  const std::int64_t rows_before = rows_.TotalRows();

  // The top line may begin above the viewport: with row 3 at the top and rows of 18, drawing
  // starts at 4 - 54 = -50.
  double y = kMargin - static_cast<double>(top_.row) * row_height_;
  for (std::size_t line = top_.line; line < lines_.LineCount() && y < area.bottom() + 1; ++line) {
    QTextLayout& layout = Layout(line);
    const double height = static_cast<double>(layout.lineCount()) * row_height_;
    if (y + height >= area.top()) {
      const auto start = static_cast<qsizetype>(lines_.Start(line));
      const auto end = static_cast<qsizetype>(lines_.End(line));
      QList<QTextLayout::FormatRange> formats;
      if (to > start && from < end) {
        const qsizetype first = std::max(from, start);
        // Format ranges count from the start of the line: a selection from 10 to 30 on a line from
        // 20 to 50 becomes start 0, length 10.
        formats.append({static_cast<int>(first - start),
                        static_cast<int>(std::min(to, end) - first), selected});
      }
      const QPointF origin(kMargin, y);
      layout.draw(&painter, origin, formats, area);
      if (show_caret && caret_ >= start && caret_ <= end) {
        layout.drawCursor(&painter, origin, static_cast<int>(caret_ - start), kCaretWidth);
      }
    }
    y += height;
  }
  // Lines laid out for the first time may have more rows than estimated:
  // the scroll bar follows once the painting is done.
  if (rows_.TotalRows() != rows_before) {
    QMetaObject::invokeMethod(this, &LogView::SyncScrollBar, Qt::QueuedConnection);
  }
}

}  // namespace zvk
