#include "app/QtUserInterface.h"

#include <QApplication>
#include <QMessageBox>

#include "app/QtText.h"

namespace zvk {
namespace {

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

QtUserInterface::~QtUserInterface() { SetBusy(false); }

MessageAnswer QtUserInterface::ShowMessage(std::u16string_view text, std::u16string_view title,
                                           MessageIcon icon, MessageButtons buttons) {
  shown_.push_back({std::u16string(text), std::u16string(title), icon, buttons});
  if (!preset_answers_.empty()) {
    MessageAnswer answer = preset_answers_.front();
    preset_answers_.pop_front();
    return answer;
  }
  const auto qt_buttons = buttons == MessageButtons::kOkCancel
                              ? QMessageBox::Ok | QMessageBox::Cancel
                              : QMessageBox::StandardButtons(QMessageBox::Ok);
  QMessageBox box(ToQtIcon(icon), ToQString(title), ToQString(text), qt_buttons,
                  main_window_.data());
  box.setDefaultButton(QMessageBox::Ok);
  // A message must be readable even while the busy pointer is on.
  if (busy_) QApplication::setOverrideCursor(Qt::ArrowCursor);
  const int result = box.exec();
  if (busy_) QApplication::restoreOverrideCursor();
  if (buttons == MessageButtons::kOk) return MessageAnswer::kOk;
  return result == QMessageBox::Ok ? MessageAnswer::kOk : MessageAnswer::kCancel;
}

void QtUserInterface::PlayWarningSound() {
  // The warning sound arrives with the search run; until then it is silent.
}

void QtUserInterface::Beep() { QApplication::beep(); }

void QtUserInterface::LetEventsRun() { QCoreApplication::processEvents(); }

void QtUserInterface::ShowProgress(bool visible) {
  if (sink_) sink_->ShowProgress(visible);
}

void QtUserInterface::SetProgress(int percent) {
  if (sink_) sink_->SetProgress(percent);
}

void QtUserInterface::SetPhaseText(std::u16string_view text) {
  if (sink_) sink_->SetPhaseText(text);
}

void QtUserInterface::SetTitle(std::u16string_view text) {
  if (main_window_) main_window_->setWindowTitle(ToQString(text));
}

void QtUserInterface::SetBusy(bool busy) {
  // On and off, not nested: a second "on" keeps one busy pointer.
  if (busy == busy_) return;
  busy_ = busy;
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

}  // namespace zvk
