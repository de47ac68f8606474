// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/common/QtUserInterface.h"

#include <QApplication>
#include <QAudioDevice>
#include <QEventLoop>
#include <QMediaDevices>
#include <QMessageBox>
#include <QPushButton>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include "common/CommonTexts.h"
#include "qt/MessageBox.h"
#include "qt/QtText.h"
#include "scan/WarningSound.h"

namespace zvk {
// Carries out messages, questions, sounds, pointer and progress with Qt. A message or question is
// first recorded, then answered without a window once interaction has ended, else from the queue
// of preset answers, and only then by a modal box. The busy flag is shared: SetBusy keeps one
// override cursor for it, and the boxes lay an arrow over that cursor while they are open.
// Progress goes to the sink and the title to the main window; without one they are dropped.
// Destruction clears the busy state, so no wait cursor is left behind.
QtUserInterface::~QtUserInterface() { SetBusy(false); }

MessageAnswer QtUserInterface::ShowMessage(std::u16string_view text, std::u16string_view title,
                                           MessageIcon icon, MessageButtons buttons) {
  shown_.push_back({std::u16string(text), std::u16string(title), icon, buttons});
  // This test comes before the queue, so preset answers still waiting stay unused once interaction
  // has ended.
  if (ended_) return buttons == MessageButtons::kOk ? MessageAnswer::kOk : MessageAnswer::kCancel;
  if (!preset_answers_.empty()) {
    MessageAnswer answer = preset_answers_.front();
    preset_answers_.pop_front();
    return answer;
  }
  // A message must be readable even while the busy pointer is on.
  if (busy_) QApplication::setOverrideCursor(Qt::ArrowCursor);
  const MessageAnswer answer = ShowMessageBox(text, title, icon, buttons, MessageOwner());
  if (busy_) QApplication::restoreOverrideCursor();
  return answer;
}

OverwriteAnswer QtUserInterface::AskOverwrite(std::u16string_view text, std::u16string_view title) {
  shown_.push_back({std::u16string(text), std::u16string(title), MessageIcon::kQuestion,
                    MessageButtons::kOkCancel});
  if (ended_) return OverwriteAnswer::kCancel;
  if (!preset_overwrites_.empty()) {
    const OverwriteAnswer answer = preset_overwrites_.front();
    preset_overwrites_.pop_front();
    return answer;
  }
  QMessageBox box(QMessageBox::Question, ToQString(title), ToQString(text), QMessageBox::NoButton,
                  MessageOwner());
  const std::pair<std::u16string_view, OverwriteAnswer> answers[] = {
      {msg::kAnswerOverwrite, OverwriteAnswer::kOverwrite},
      {msg::kAnswerSkip, OverwriteAnswer::kSkip},
      {msg::kAnswerOverwriteAll, OverwriteAnswer::kOverwriteAll},
      {msg::kAnswerCancel, OverwriteAnswer::kCancel},
  };
  std::vector<std::pair<QAbstractButton*, OverwriteAnswer>> buttons;
  for (const auto& [caption, answer] : answers) {
    // The captions are the program's own and share one role, so the answer is read from
    // clickedButton() below and not from the result of exec().
    QPushButton* button = box.addButton(ToQString(caption), QMessageBox::ActionRole);
    buttons.emplace_back(button, answer);
    if (answer == OverwriteAnswer::kSkip) box.setDefaultButton(button);
    // Escape and the close box count as a click on this button, so the search after exec() finds
    // it like any other.
    if (answer == OverwriteAnswer::kCancel) box.setEscapeButton(button);
  }
  if (busy_) QApplication::setOverrideCursor(Qt::ArrowCursor);
  box.exec();
  // Pairs with the push before exec(): busy_ must keep its value while the box is open, or Qt's
  // cursor stack ends one entry off.
  if (busy_) QApplication::restoreOverrideCursor();
  for (const auto& [button, answer] : buttons) {
    if (box.clickedButton() == button) return answer;
  }
  // Reached when no stored button matches the clicked one.
  return OverwriteAnswer::kCancel;
}

QWidget* QtUserInterface::MessageOwner() const {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (QWidget* active = QApplication::activeWindow()) return active;
  // Null before SetMainWindow and again after that window is destroyed, as a QPointer clears
  // itself; the box then has no parent.
  return main_window_.data();
}

void QtUserInterface::PlayWarningSound() {
  if (ended_ || sound_file_.empty()) return;
  const auto length = WaveDuration(sound_file_);
  // The length limits the wait below, so a file whose length cannot be read is not played at all.
  if (!length) return;
  // Without an output a sound effect "plays" for ever and nobody hears it.
  if (QMediaDevices::audioOutputs().isEmpty()) return;

  // The message comes after the sound: wait for its end here, but never
  // longer than the sound lasts plus time to load it and open the device.
  constexpr int kStartMargin = 1500;
  QSoundEffect effect;
  QEventLoop loop;
  // A "not playing" report counts as the end only after the sound has been seen to play.
  bool started = false;
  bool ended = false;
  const auto end = [&] {
    ended = true;
    loop.quit();
  };
  // The loop is the context of both connections and is destroyed before the effect, so signals
  // sent while the effect goes away no longer reach lambdas whose locals are gone.
  QObject::connect(&effect, &QSoundEffect::statusChanged, &loop, [&] {
    if (effect.status() == QSoundEffect::Error) end();
  });
  QObject::connect(&effect, &QSoundEffect::playingChanged, &loop, [&] {
    if (effect.isPlaying()) {
      started = true;
    } else if (started) {
      end();
    }
  });
  effect.setSource(QUrl::fromLocalFile(QString::fromStdString(sound_file_.string())));
  effect.play();
  // quit() does nothing before exec(), so an end that came during play() must be caught here;
  // otherwise the loop would run until the timer.
  if (ended || effect.status() == QSoundEffect::Error) return;
  // A length of 2000 ms gives a limit of 3500 ms. The timer is dropped with the loop if the sound
  // ends first.
  QTimer::singleShot(static_cast<int>(length->count()) + kStartMargin, &loop, end);
  // Windows repaint meanwhile; clicks and keys wait for the message.
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  effect.stop();
}

void QtUserInterface::Beep() { QApplication::beep(); }

void QtUserInterface::LetEventsRun() {
  if (ended_) return;
  // The timer is not valid before the first call, so that one always runs the events. With a pace
  // of 30, a call after 12 ms returns and one after 30 ms runs them.
  if (since_events_.isValid() && since_events_.elapsed() < events_pace_ms_) return;
  QCoreApplication::processEvents();
  // Restarted after the events have run, so the time they take does not use up the pause.
  since_events_.start();
}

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
