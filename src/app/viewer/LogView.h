// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The viewer's text area (RichTextBox1): a log's whole text, read-only,
// wrapped at the area's width. Only the lines on the screen are laid out,
// one text layout each, over the text as it is held and an index of where
// its lines begin; the rows of the lines not laid out yet are estimated (see
// viewer/WrapRows.h). So a log of hundreds of megabytes opens as fast as it
// is decoded, and scrolling anywhere lays out one screen.
//
// A line longer than a few thousand characters is laid out in pieces
// (viewer/LineIndex.h): each piece begins a row, so a line of any length
// shows, a screen of pieces at a time.
//
// Positions count the text's UTF-16 units, LF between lines, as a text
// area's cursor counts them. The caret and the selection move with the mouse
// and the keyboard as in a read-only text box; Ctrl+C copies the selection.
#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QString>
#include <QTextOption>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "viewer/LineIndex.h"
#include "viewer/WrapRows.h"

class QTextLayout;

namespace zvk {

class LogView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit LogView(QWidget* parent = nullptr);
  ~LogView() override;
  LogView(const LogView&) = delete;
  LogView& operator=(const LogView&) = delete;
  LogView(LogView&&) = delete;
  LogView& operator=(LogView&&) = delete;

  // The text to show, LF between lines; the caret goes to its start, the
  // first line to the top.
  void SetText(QString text);
  const QString& Text() const { return text_; }
  std::u16string_view TextView() const {
    return {reinterpret_cast<const char16_t*>(text_.utf16()),
            static_cast<std::size_t>(text_.size())};
  }
  // The text's lines (0-based), which only its LFs end, however the view
  // cuts a long one into pieces.
  int LineCount() const { return static_cast<int>(lines_.TextLineCount()); }
  qsizetype LineStart(int line) const;
  QString LineText(int line) const;

  qsizetype Caret() const { return caret_; }
  qsizetype SelectionStart() const { return std::min(anchor_, caret_); }
  qsizetype SelectionEnd() const { return std::max(anchor_, caret_); }
  // The selected text, LF between lines.
  QString SelectedText() const;
  // The caret's line, counted from 1.
  int CaretLine() const;
  // Selects from `anchor` to `caret`, the caret at `caret`, and scrolls as
  // little as brings the selection into view.
  void Select(qsizetype anchor, qsizetype caret);
  // The caret at `position`, nothing selected, and in view.
  void SetCaret(qsizetype position) { Select(position, position); }
  void SelectAll();
  void Copy() const;

  // The line and row within it on the area's top row.
  WrapRows::Place Top() const { return top_; }
  // Whether the characters from `from` to `to` are all on the screen.
  bool IsShown(qsizetype from, qsizetype to);
  // The number of rows the area shows whole.
  int VisibleRows() const;

 signals:
  void CaretMoved();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  // The text of an entry of the index: a line, or a piece of a long one.
  QString PieceText(std::size_t line) const;
  // The layout of `line`, made when it is first needed; its rows go into rows_.
  QTextLayout& Layout(std::size_t line);
  // The rows estimated anew for the area's width and font, the layouts
  // dropped; the top line stays on top.
  void Relayout();
  void MeasureFont();
  double LineWidth() const;
  // Lays out the lines on the screen and the last screenful of the text, and
  // sets the scroll bar to what the rows are now.
  void LayOutScreen();
  void SyncScrollBar();
  // The top moved to row `row` of the whole text, kept between the first row
  // and the one that shows the last row at the bottom.
  void ScrollToRow(std::int64_t row);
  std::int64_t TopRow() const { return rows_.RowOf(top_); }
  std::int64_t LastTopRow();
  // The row (of the whole text) that shows `position`.
  std::int64_t RowOfPosition(qsizetype position);
  // `place` moved by `rows` rows, the lines passed laid out.
  WrapRows::Place Advance(WrapRows::Place place, std::int64_t rows);
  // The position under a point of the viewport; above the text its start,
  // below it its end.
  qsizetype PositionAt(QPointF point);
  // Where the caret would be on row `row` at x `x` (of the row's start).
  qsizetype PositionOnRow(std::int64_t row, double x);
  double CaretX();
  // Moves the caret (and the anchor unless `keep_anchor`) and shows it.
  void MoveCaret(qsizetype position, bool keep_anchor, bool keep_goal_x = false);
  void DropFarLayouts();
  void RestartBlink();
  void SelectWordAt(qsizetype position);
  void PutSelectionOnX11() const;

  QString text_;
  LineIndex lines_;
  WrapRows rows_;
  std::unordered_map<std::size_t, std::unique_ptr<QTextLayout>> layouts_;
  QTextOption option_;
  WrapRows::Place top_;
  qsizetype anchor_ = 0;
  qsizetype caret_ = 0;
  double goal_x_ = -1;  // the x up and down keep, -1 when none
  int row_height_ = 1;
  double ascent_ = 0;
  double units_per_row_advance_ = 1;  // the mean advance the estimates go by
  int laid_out_width_ = -1;
  bool syncing_ = false;
  bool dragging_ = false;
  bool caret_on_ = true;
  QPointF drag_point_;
  QBasicTimer blink_;
  QBasicTimer drag_scroll_;
};

}  // namespace zvk
