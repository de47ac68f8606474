// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/MessageBox.h"

#include <QMessageBox>

#include "qt/QtText.h"

namespace zvk {
namespace {

// Shows one message in a QMessageBox built from the core's own types and turns the button pressed
// back into a MessageAnswer. The icon mapping gives kNone, and a value outside the enum, a box
// without an icon.
QMessageBox::Icon ToQtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::kQuestion:
      return QMessageBox::Question;
    case MessageIcon::kStop:
      return QMessageBox::Critical;
    case MessageIcon::kNone:
      break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

MessageAnswer ShowMessageBox(std::u16string_view text, std::u16string_view title, MessageIcon icon,
                             MessageButtons buttons, QWidget* parent) {
  const auto qt_buttons = buttons == MessageButtons::kOkCancel
                              ? QMessageBox::Ok | QMessageBox::Cancel
                              : QMessageBox::StandardButtons(QMessageBox::Ok);
  QMessageBox box(ToQtIcon(icon), ToQString(title), ToQString(text), qt_buttons, parent);
  box.setDefaultButton(QMessageBox::Ok);
  const int result = box.exec();
  // With OK alone there is nothing to tell apart, so the box's result is not looked at.
  if (buttons == MessageButtons::kOk) return MessageAnswer::kOk;
  return result == QMessageBox::Ok ? MessageAnswer::kOk : MessageAnswer::kCancel;
}

}  // namespace zvk
