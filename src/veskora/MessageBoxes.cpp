/*
 * Maps the program's own icon, button and answer types to a modal QMessageBox and back, and passes
 * beeps and event processing on to QApplication.
 */
#include "veskora/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

#include "veskora/VeskoraText.h"

namespace zvk {

MessageAnswer MessageBoxes::ShowMessage(std::u16string_view text, std::u16string_view title,
                                        MessageIcon icon, MessageButtons buttons) {
  const QMessageBox::Icon qt_icon = icon == MessageIcon::kQuestion ? QMessageBox::Question
                                    : icon == MessageIcon::kStop   ? QMessageBox::Critical
                                                                   : QMessageBox::NoIcon;
  // Ok | Cancel already has the flags type, so the lone Ok is converted to it to give both
  // branches one type.
  const auto qt_buttons = buttons == MessageButtons::kOkCancel
                              ? QMessageBox::Ok | QMessageBox::Cancel
                              : QMessageBox::StandardButtons(QMessageBox::Ok);
  QMessageBox box(qt_icon, ToQString(title), ToQString(text), qt_buttons);
  box.setDefaultButton(QMessageBox::Ok);
  const int result = box.exec();
  if (buttons == MessageButtons::kOk) return MessageAnswer::kOk;
  // Any result other than OK counts as Cancel, including closing the box with Escape.
  return result == QMessageBox::Ok ? MessageAnswer::kOk : MessageAnswer::kCancel;
}

void MessageBoxes::Beep() { QApplication::beep(); }

// Handlers of pending events run inside this call, so callers can be re-entered before it returns.
void MessageBoxes::LetEventsRun() { QApplication::processEvents(); }

}  // namespace zvk
