// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts that do not fit their widget: a label, button, check box, radio
// button or group-box title whose text is wider than the part of the
// widget the style draws it in. The layouts are fixed in twips for the
// Japanese texts, so a translation that runs longer is cut off on screen.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSize>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QToolButton>
#include <QWidget>

namespace zvk::test {

namespace text_fit_detail {

// The text as drawn: a mnemonic's '&' is not; "&&" is one '&'.
inline QString Drawn(QString text) {
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove('&');
  text.replace(QChar(1), QChar('&'));
  return text;
}

inline int WidestLine(const QFontMetrics& metrics, const QString& text) {
  int widest = 0;
  for (const QString& line : text.split('\n'))
    widest = qMax(widest, metrics.horizontalAdvance(line));
  return widest;
}

// The width of `rect` (the widget's own coordinates) that is on screen:
// a widget reaching past its parent, or partly under a sibling, shows less
// of itself than its size.
inline int Shown(const QWidget& widget, const QRect& rect) {
  return (widget.visibleRegion() & rect).boundingRect().width();
}

// The room for a label's text: its contents rect less its margin and indent.
inline int LabelRoom(const QLabel& label) {
  QRect rect = label.contentsRect().adjusted(label.margin(), 0, -label.margin(), 0);
  if (label.indent() > 0) rect.setLeft(rect.left() + label.indent());
  return Shown(label, rect);
}

inline int ButtonRoom(const QAbstractButton& button) {
  QStyle* style = button.style();
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  option.icon = button.icon();
  option.iconSize = button.iconSize();
  QStyle::SubElement contents = QStyle::SE_PushButtonContents;
  if (qobject_cast<const QCheckBox*>(&button)) contents = QStyle::SE_CheckBoxContents;
  if (qobject_cast<const QRadioButton*>(&button)) contents = QStyle::SE_RadioButtonContents;
  int room = Shown(button, style->subElementRect(contents, &option, &button));
  if (contents == QStyle::SE_PushButtonContents && !button.icon().isNull()) {
    room -= button.iconSize().width() + 4;
  }
  return room;
}

// From where the title starts to the box's right edge less its frame.
inline int GroupBoxRoom(const QGroupBox& box) {
  QStyleOptionGroupBox option;
  option.initFrom(&box);
  option.text = box.title();
  option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
  const QRect label =
      box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
  const int frame = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box);
  return Shown(box, QRect(label.left(), label.top(), box.width() - frame - label.left(),
                          qMax(1, label.height())));
}

}  // namespace text_fit_detail

// "objectName: "text" needs N, has M" for every text of `top` and its
// children that does not fit; empty when all fit. Word-wrapped labels and
// tool buttons (the toolbar's pictures) are left out.
inline QStringList TextsThatDoNotFit(const QWidget& top) {
  using namespace text_fit_detail;
  QStringList found;
  auto note = [&found](const QWidget& widget, const QString& text, int needed, int room) {
    if (needed <= room) return;
    found << QStringLiteral("%1 (%2): \"%3\" needs %4 px, has %5")
                 .arg(widget.objectName(), widget.metaObject()->className(), text)
                 .arg(needed)
                 .arg(room);
  };
  QList<const QWidget*> widgets{&top};
  for (const QWidget* child : top.findChildren<const QWidget*>()) widgets << child;
  for (const QWidget* widget : widgets) {
    if (!widget->isVisibleTo(&top) && widget != &top) continue;
    const QFontMetrics metrics = widget->fontMetrics();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
      if (label->wordWrap() || label->text().isEmpty() || label->textFormat() == Qt::RichText) {
        continue;
      }
      const QString text = label->buddy() ? Drawn(label->text()) : label->text();
      note(*label, text, WidestLine(metrics, text), LabelRoom(*label));
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
      if (qobject_cast<const QToolButton*>(button) || button->text().isEmpty()) continue;
      const QString text = Drawn(button->text());
      note(*button, text, WidestLine(metrics, text), ButtonRoom(*button));
    } else if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
      if (box->title().isEmpty()) continue;
      const QString text = Drawn(box->title());
      note(*box, text, metrics.horizontalAdvance(text), GroupBoxRoom(*box));
    }
  }
  return found;
}

// Empty when a window of `english` size is nowhere larger than its
// `japanese` size; else both sizes, for a failure.
inline QString LargerThanItsJapanese(QSize english, QSize japanese) {
  if (english.width() <= japanese.width() && english.height() <= japanese.height()) return {};
  return QStringLiteral("%1x%2 under English, %3x%4 under Japanese")
      .arg(english.width())
      .arg(english.height())
      .arg(japanese.width())
      .arg(japanese.height());
}

}  // namespace zvk::test
