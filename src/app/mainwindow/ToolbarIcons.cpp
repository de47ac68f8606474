// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow/ToolbarIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>
#include <map>

namespace zvk {
namespace {

// Everything is drawn on a 16 x 16 grid and rendered at twice that size.
constexpr int kGrid = 16;
// Drawing code stays in grid units; Render scales the painter, so 16 units become 32 pixels.
constexpr int kScale = 2;

const QColor kInk(32, 32, 32);
const QColor kPaper(255, 255, 255);
const QColor kFolder(230, 190, 70);
const QColor kBlue(30, 80, 200);
const QColor kRed(200, 30, 30);
const QColor kGreen(30, 140, 50);

// Outlines a sheet whose top right corner is cut off by 3 units: {3.5, 1.5, 10, 13} is cut from
// (10.5, 1.5) to (13.5, 4.5). Edges lie on half units so that a pen 1 wide fills whole grid cells;
// an edge at 1.5 covers 1 to 2. The pen and brush set here stay on the painter, so callers set
// their own again afterwards.
void Page(QPainter& p, QRectF r) {
  QPainterPath path;
  path.moveTo(r.left(), r.top());
  path.lineTo(r.right() - 3, r.top());
  path.lineTo(r.right(), r.top() + 3);
  path.lineTo(r.right(), r.bottom());
  path.lineTo(r.left(), r.bottom());
  path.closeSubpath();
  p.setBrush(kPaper);
  p.setPen(QPen(kInk, 1));
  p.drawPath(path);
}

// The first line lies 3 units down, level with the end of the cut corner, and the others follow 2
// apart. Nothing stops them at the bottom edge, so the count must suit the page: five lines from a
// top of 1.5 run from 4.5 to 12.5 on a page ending at 14.5.
void Lines(QPainter& p, QRectF r, int count) {
  p.setPen(QPen(QColor(120, 120, 120), 1));
  for (int i = 0; i < count; ++i) {
    const double y = r.top() + 3 + i * 2;
    p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
  }
}

// The body starts at 6 and its tab at 4.5, which leaves the rows above free for what a caller
// adds.
void Folder(QPainter& p) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(kFolder);
  QPainterPath path;
  path.moveTo(1.5, 4.5);
  path.lineTo(6, 4.5);
  path.lineTo(7.5, 6);
  path.lineTo(14.5, 6);
  path.lineTo(14.5, 13.5);
  path.lineTo(1.5, 13.5);
  path.closeSubpath();
  p.drawPath(path);
}

// Here r is half the cross's width: with centre (8, 9.5) and r 2.5 the strokes run from 5.5 to
// 10.5 across and from 7 to 12 down, and the round caps reach 1 unit further.
void Cross(QPainter& p, QPointF c, double r) {
  p.setPen(QPen(kRed, 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(c + QPointF(-r, -r), c + QPointF(r, r));
  p.drawLine(c + QPointF(-r, r), c + QPointF(r, -r));
}

// The handle comes first so that the filled glass covers its inner end. At 0.7 r on both axes it
// starts about on the rim, as the cosine of 45 degrees is near 0.7. With centre 6.5 and r 4.5 it
// runs to 15.05, close to the grid's edge.
void Lens(QPainter& p, QPointF c, double r, const QColor& handle) {
  p.setPen(QPen(handle, 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(c + QPointF(r * 0.7, r * 0.7), c + QPointF(r * 1.9, r * 1.9));
  p.setPen(QPen(kInk, 1.5));
  p.setBrush(QColor(200, 230, 255));
  p.drawEllipse(c, r, r);
}

// The two directions mirror each other about y = 8, where head and shaft meet. With no pen, no
// outline shows at that joint.
void Arrow(QPainter& p, bool up, const QColor& color) {
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  QPolygonF head = up ? QPolygonF{{8, 1}, {14, 8}, {2, 8}} : QPolygonF{{8, 15}, {14, 8}, {2, 8}};
  p.drawPolygon(head);
  p.drawRect(up ? QRectF(5.5, 8, 5, 6) : QRectF(5.5, 2, 5, 6));
}

// The size is in grid units and grows with the painter's scale: 9 here gives 18 pixels in the
// pixmap. If the font is not installed, Qt picks another, and centring keeps the letter in place.
void Letter(QPainter& p, const QString& text, QRectF r, const QColor& color, int pixel_size) {
  QFont font("DejaVu Sans");
  font.setPixelSize(pixel_size);
  font.setBold(true);
  p.setFont(font);
  p.setPen(color);
  p.drawText(r, Qt::AlignCenter, text);
}

// A parcel with four arrows: pointing at it (packing) or away from it
// (unpacking). The heads tell the two apart.
void Clamp(QPainter& p, bool inward) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(180, 140, 220));
  p.drawRect(QRectF(5.5, 5.5, 5, 5));
  p.setPen(Qt::NoPen);
  p.setBrush(inward ? kBlue : kGreen);
  const QPointF centre(8, 8);
  for (int quarter = 0; quarter < 4; ++quarter) {
    QTransform turn;
    // The move is set before the turn because QTransform applies the later step to the points
    // first: they turn about the origin, then shift to the centre. In the second pass the inward
    // tip (0, -2) turns to (2, 0) and lands at (10, 8).
    turn.translate(centre.x(), centre.y());
    turn.rotate(90.0 * quarter);
    // Drawn for the arrow above the parcel, then turned.
    const QPolygonF head = inward ? QPolygonF{{-2.5, -4.5}, {2.5, -4.5}, {0, -2}}
                                  : QPolygonF{{-2.5, -5}, {2.5, -5}, {0, -7.8}};
    // Each shaft overlaps the base of its head by 0.1, so that antialiasing leaves no gap: the
    // inward one ends at -4.4 where the head begins at -4.5.
    const QRectF shaft = inward ? QRectF(-0.9, -7.8, 1.8, 3.4) : QRectF(-0.9, -5.1, 1.8, 2.6);
    p.drawPolygon(turn.map(head));
    p.drawPolygon(turn.map(QPolygonF(shaft)));
  }
}

using Drawer = std::function<void(QPainter&)>;

// The table is built at the first call and kept. Within an entry the order of drawing matters, as
// later shapes cover earlier ones.
const std::map<ToolButton, Drawer>& Drawers() {
  static const std::map<ToolButton, Drawer> drawers = {
      {ToolButton::kSplitOffHistory,
       [](QPainter& p) {
         p.setPen(QPen(kInk, 1));
         p.setBrush(kBlue);
         p.drawRect(QRectF(1.5, 1.5, 13, 13));
         p.setBrush(kPaper);
         p.drawRect(QRectF(4.5, 1.5, 7, 5));
         p.setBrush(QColor(200, 200, 200));
         p.drawRect(QRectF(3.5, 9.5, 9, 5));
       }},
      {ToolButton::kReadHistory,
       [](QPainter& p) {
         Folder(p);
         p.setPen(QPen(kGreen, 1.5));
         // The shaft and both barbs meet at (10, 1), above the folder.
         p.drawLine(QPointF(10, 1), QPointF(10, 5));
         p.drawLine(QPointF(8, 3), QPointF(10, 1));
         p.drawLine(QPointF(12, 3), QPointF(10, 1));
       }},
      {ToolButton::kChooseSearchDirectory,
       [](QPainter& p) {
         Folder(p);
         // The round caps close the joint of the tick's two strokes at (7, 12).
         p.setPen(QPen(kGreen, 2, Qt::SolidLine, Qt::RoundCap));
         p.drawLine(QPointF(5, 10), QPointF(7, 12));
         p.drawLine(QPointF(7, 12), QPointF(11, 7));
       }},
      {ToolButton::kChooseTargetLog,
       [](QPainter& p) {
         Page(p, {3.5, 1.5, 10, 13});
         Lines(p, {3.5, 1.5, 10, 13}, 2);
         p.setPen(QPen(kGreen, 2, Qt::SolidLine, Qt::RoundCap));
         p.drawLine(QPointF(6, 10), QPointF(8, 12));
         p.drawLine(QPointF(8, 12), QPointF(12, 7));
       }},
      {ToolButton::kClearSearchDirectory,
       [](QPainter& p) {
         Folder(p);
         Cross(p, {8, 9.5}, 2.5);
       }},
      {ToolButton::kClearTargetLog,
       [](QPainter& p) {
         Page(p, {3.5, 1.5, 10, 13});
         Lines(p, {3.5, 1.5, 10, 13}, 2);
         Cross(p, {8.5, 10}, 2.5);
       }},
      {ToolButton::kDeleteSelection,
       [](QPainter& p) {
         p.setPen(QPen(kInk, 1));
         p.setBrush(Qt::NoBrush);
         p.drawRect(QRectF(1.5, 1.5, 13, 13));
         Cross(p, {8, 8}, 4);
       }},
      {ToolButton::kPasteIntoSelection,
       [](QPainter& p) {
         p.setPen(QPen(kInk, 1));
         p.setBrush(QColor(170, 120, 60));
         p.drawRect(QRectF(2.5, 2.5, 11, 13));
         p.setBrush(QColor(160, 160, 160));
         p.drawRect(QRectF(5.5, 1.5, 5, 3));
         // Drawn last to lie over the board, it sticks out 1 unit beyond its right edge.
         Page(p, {5.5, 6.5, 9, 9});
       }},
      {ToolButton::kCopySelection,
       [](QPainter& p) {
         Page(p, {1.5, 1.5, 8, 10});
         Page(p, {6.5, 5.5, 8, 10});
         Lines(p, {6.5, 5.5, 8, 10}, 3);
       }},
      {ToolButton::kSearch,
       [](QPainter& p) {
         Lens(p, {6.5, 6.5}, 4.5, kInk);
       }},
      {ToolButton::kForcedSearch,
       [](QPainter& p) {
         Lens(p, {6.5, 6.5}, 4.5, kRed);
         // The rectangle's centre is (6.5, 6.5), the same as the glass's. The letter has to follow
         // the lens, whose fill would hide it.
         Letter(p, "!", {3, 2, 7, 9}, kRed, 9);
       }},
      {ToolButton::kSortAscending, [](QPainter& p) { Arrow(p, true, kBlue); }},
      {ToolButton::kSortDescending, [](QPainter& p) { Arrow(p, false, kBlue); }},
      {ToolButton::kSortByDate,
       [](QPainter& p) {
         p.setPen(QPen(kInk, 1));
         p.setBrush(kPaper);
         p.drawRect(QRectF(1.5, 2.5, 13, 12));
         p.setBrush(kRed);
         // Covers the top 3 units of the sheet; the letter's rectangle below is centred on the
         // rest.
         p.drawRect(QRectF(1.5, 2.5, 13, 3));
         Letter(p, "D", {1, 5, 14, 10}, kInk, 9);
       }},
      {ToolButton::kSortByDataName,
       [](QPainter& p) {
         Page(p, {2.5, 1.5, 11, 13});
         Letter(p, "N", {2, 3, 12, 11}, kBlue, 10);
       }},
      {ToolButton::kSortByForum,
       [](QPainter& p) {
         p.setPen(QPen(kInk, 1));
         p.setBrush(QColor(150, 220, 150));
         p.drawRoundedRect(QRectF(0.5, 1.5, 10, 7), 2, 2);
         p.setBrush(QColor(150, 190, 240));
         p.drawRoundedRect(QRectF(5.5, 7.5, 10, 7), 2, 2);
       }},
      {ToolButton::kSortByAuthor,
       [](QPainter& p) {
         p.setPen(QPen(kInk, 1));
         p.setBrush(QColor(240, 200, 160));
         p.drawEllipse(QRectF(5, 1.5, 6, 6));
         p.setBrush(kBlue);
         p.drawRoundedRect(QRectF(2.5, 8.5, 11, 7), 3, 3);
       }},
      {ToolButton::kOpenLogTextSearch,
       [](QPainter& p) {
         Letter(p, "A", {0, 0, 10, 10}, kInk, 10);
         Lens(p, {9.5, 9.5}, 3.5, kInk);
       }},
      {ToolButton::kViewLog,
       [](QPainter& p) {
         Page(p, {2.5, 1.5, 11, 13});
         Lines(p, {2.5, 1.5, 11, 13}, 5);
       }},
      {ToolButton::kCompressFiles, [](QPainter& p) { Clamp(p, true); }},
      {ToolButton::kExtractArchive, [](QPainter& p) { Clamp(p, false); }},
  };
  return drawers;
}

QIcon Render(const std::function<void(QPainter&)>& draw) {
  QPixmap pixmap(kGrid * kScale, kGrid * kScale);
  // A new pixmap's content is undefined, so it is cleared before drawing; what stays undrawn
  // remains transparent.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(kScale, kScale);
  draw(painter);
  // Painting has to be finished before the icon takes its copy of the pixmap.
  painter.end();
  return QIcon(pixmap);
}

}  // namespace

// A button without an entry in the table gets a null icon, which shows no picture.
QIcon ToolbarIcon(ToolButton button) {
  const auto& drawers = Drawers();
  const auto it = drawers.find(button);
  if (it == drawers.end()) return {};
  return Render(it->second);
}

// These icons are drawn anew at each call. A value that matches no case falls through to the null
// icon at the end.
QIcon ToolbarIcon(LogSearchButton button) {
  switch (button) {
    case LogSearchButton::kSetText:
      // A text box with a letter typed in and the caret after it.
      return Render([](QPainter& p) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(kPaper);
        p.drawRect(QRectF(0.5, 3.5, 15, 9));
        Letter(p, "A", {1, 3, 8, 10}, kInk, 9);
        p.setPen(QPen(kBlue, 1.5));
        p.drawLine(QPointF(10, 5.5), QPointF(10, 10.5));
        p.drawLine(QPointF(8.5, 5), QPointF(11.5, 5));
        p.drawLine(QPointF(8.5, 11), QPointF(11.5, 11));
      });
    case LogSearchButton::kStart:
      // A lens going over a pile of logs.
      return Render([](QPainter& p) {
        Page(p, {0.5, 0.5, 9, 11});
        Page(p, {3.5, 3.5, 9, 11});
        Lines(p, {3.5, 3.5, 9, 11}, 4);
        // Last, so that the glass lies over both pages and hides the ends of the text lines
        // beneath it.
        Lens(p, {10, 10}, 3.3, kGreen);
      });
  }
  return {};
}

QIcon ProgramIcon() {
  return Render([](QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(90, 60, 160));
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    Page(p, {3.5, 2.5, 9, 11});
    Lines(p, {3.5, 2.5, 9, 11}, 3);
    // The arrow's strokes meet at (8, 13), just inside the page's lower edge at 13.5. Drawn after
    // the text lines, it crosses the third, at 9.5.
    p.setPen(QPen(kGreen, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 9), QPointF(8, 13));
    p.drawLine(QPointF(6, 11), QPointF(8, 13));
    p.drawLine(QPointF(10, 11), QPointF(8, 13));
  });
}

}  // namespace zvk
