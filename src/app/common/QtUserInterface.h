// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// UserInterface with Qt: message boxes, the warning sound, the beep, the busy
// pointer, and progress forwarded to whichever window registered as the
// progress sink.
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "app/common/ProgressSink.h"
#include "common/UserInterface.h"

namespace zvk {

class QtUserInterface : public UserInterface {
 public:
  struct ShownMessage {
    std::u16string text;
    std::u16string title;
    MessageIcon icon;
    MessageButtons buttons;
  };

  QtUserInterface() = default;
  ~QtUserInterface() override;

  MessageAnswer ShowMessage(std::u16string_view text, std::u16string_view title, MessageIcon icon,
                            MessageButtons buttons) override;
  // Enter is スキップ, Escape and the close box 中止: no key replaces a file.
  OverwriteAnswer AskOverwrite(std::u16string_view text, std::u16string_view title) override;
  void PlayWarningSound() override;
  void Beep() override;
  // Paced to the screen: a call within kEventsPace of the last one that ran
  // the events returns at once. A run that lets events run after every
  // record then repaints a few dozen times a second, not once per record;
  // what was changed meanwhile shows at the next paced call or when the run
  // returns to the event loop.
  void LetEventsRun() override;
  static constexpr qint64 kEventsPaceMs = 30;
  // Test seam: 0 lets events run at every call.
  void SetEventsPace(qint64 milliseconds) { events_pace_ms_ = milliseconds; }
  void ShowProgress(bool visible) override;
  void SetProgress(int percent) override;
  void SetPhaseText(std::u16string_view text) override;
  void SetTitle(std::u16string_view text) override;
  void SetBusy(bool busy) override;

  // Null: progress goes nowhere. The sink must outlive its registration.
  void SetProgressSink(ProgressSink* sink) { sink_ = sink; }
  ProgressSink* progress_sink() const { return sink_; }
  // The wave file PlayWarningSound plays; none (the default) is silent.
  void SetWarningSoundFile(std::filesystem::path file) { sound_file_ = std::move(file); }
  // The window whose title SetTitle sets, and the parent of message boxes
  // while no other window of the program is active.
  void SetMainWindow(QWidget* window) { main_window_ = window; }
  bool busy() const { return busy_; }
  // The program is ending: from now on messages are not shown (a question
  // is answered Cancel), sounds not played and events not let run.
  void EndInteraction() { ended_ = true; }

  // Test seam: while answers are queued, ShowMessage shows nothing and takes
  // the front one. Every message is recorded either way.
  void PresetAnswer(MessageAnswer answer) { preset_answers_.push_back(answer); }
  const std::vector<ShownMessage>& shown_messages() const { return shown_; }
  // The same for AskOverwrite; its questions are recorded with the icon
  // kQuestion and the buttons kOkCancel.
  void PresetOverwriteAnswer(OverwriteAnswer answer) { preset_overwrites_.push_back(answer); }

 private:
  // A message box stands over the window the user works in, and goes to the
  // front with it: the open modal dialog, else the program's active window
  // (a log viewer, say), else the main window.
  QWidget* MessageOwner() const;

  std::filesystem::path sound_file_;
  ProgressSink* sink_ = nullptr;
  QPointer<QWidget> main_window_;
  std::deque<MessageAnswer> preset_answers_;
  std::deque<OverwriteAnswer> preset_overwrites_;
  std::vector<ShownMessage> shown_;
  bool busy_ = false;
  bool ended_ = false;
  QElapsedTimer since_events_;
  qint64 events_pace_ms_ = kEventsPaceMs;
};

}  // namespace zvk
