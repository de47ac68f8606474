// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way the core reaches the user, in two roles: messages (a message
// box, the warning sound, the beep) and the activity of a long operation
// (letting window events run, progress, the phase text, the window's title,
// the busy pointer). The Qt programs implement them with real message boxes
// and widgets; zvk prints; tests record and script answers. What needs
// both takes a UserInterface.
#include <string_view>

namespace zvk {

enum class MessageIcon { kNone, kQuestion, kStop };
enum class MessageButtons { kOk, kOkCancel };
enum class MessageAnswer { kOk, kCancel };
// The answers to "a file of this name is there: overwrite it?".
enum class OverwriteAnswer { kOverwrite, kSkip, kOverwriteAll, kCancel };

class UserMessages {
 public:
  virtual ~UserMessages() = default;

  virtual MessageAnswer ShowMessage(std::u16string_view text, std::u16string_view title,
                                    MessageIcon icon, MessageButtons buttons) = 0;
  // A question with the question icon and the four answers 上書き, スキップ,
  // すべて上書き, 中止. Where nobody can answer, the file stays: kSkip.
  virtual OverwriteAnswer AskOverwrite(std::u16string_view /*text*/,
                                       std::u16string_view /*title*/) {
    return OverwriteAnswer::kSkip;
  }
  // "Pin2.wav", played to its end; silent when it cannot be played.
  virtual void PlayWarningSound() = 0;
  virtual void Beep() = 0;
};

class UserActivity {
 public:
  virtual ~UserActivity() = default;

  // Lets pending window events run (repaint, input).
  virtual void LetEventsRun() = 0;
  // The progress bar of the current long operation (splash window, search frame).
  virtual void ShowProgress(bool visible) = 0;
  virtual void SetProgress(int percent) = 0;
  // The message line of the current long operation.
  virtual void SetPhaseText(std::u16string_view text) = 0;
  // The main window's title.
  virtual void SetTitle(std::u16string_view text) = 0;
  // Busy pointer on or off.
  virtual void SetBusy(bool busy) = 0;
};

class UserInterface : public UserMessages, public UserActivity {};

// The busy pointer for as long as it lives, so that it comes back whatever
// the command does, a throw included.
class BusyPointer {
 public:
  explicit BusyPointer(UserActivity& activity) : activity_(activity) { activity_.SetBusy(true); }
  ~BusyPointer() { activity_.SetBusy(false); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

 private:
  UserActivity& activity_;
};

// Shows no activity.
class SilentActivity : public UserActivity {
 public:
  void LetEventsRun() override {}
  void ShowProgress(bool) override {}
  void SetProgress(int) override {}
  void SetPhaseText(std::u16string_view) override {}
  void SetTitle(std::u16string_view) override {}
  void SetBusy(bool) override {}
};

// The two roles from two places: a dialog shows a run's progress on its own
// bar while its messages are the program's.
class CombinedUserInterface : public UserInterface {
 public:
  CombinedUserInterface(UserMessages& messages, UserActivity& activity)
      : messages_(messages), activity_(activity) {}

  MessageAnswer ShowMessage(std::u16string_view text, std::u16string_view title, MessageIcon icon,
                            MessageButtons buttons) override {
    return messages_.ShowMessage(text, title, icon, buttons);
  }
  OverwriteAnswer AskOverwrite(std::u16string_view text, std::u16string_view title) override {
    return messages_.AskOverwrite(text, title);
  }
  void PlayWarningSound() override { messages_.PlayWarningSound(); }
  void Beep() override { messages_.Beep(); }
  void LetEventsRun() override { activity_.LetEventsRun(); }
  void ShowProgress(bool visible) override { activity_.ShowProgress(visible); }
  void SetProgress(int percent) override { activity_.SetProgress(percent); }
  void SetPhaseText(std::u16string_view text) override { activity_.SetPhaseText(text); }
  void SetTitle(std::u16string_view text) override { activity_.SetTitle(text); }
  void SetBusy(bool busy) override { activity_.SetBusy(busy); }

 private:
  UserMessages& messages_;
  UserActivity& activity_;
};

// Answers OK to everything and shows nothing.
class SilentUserInterface : public UserInterface {
 public:
  MessageAnswer ShowMessage(std::u16string_view, std::u16string_view, MessageIcon,
                            MessageButtons) override {
    return MessageAnswer::kOk;
  }
  void PlayWarningSound() override {}
  void Beep() override {}
  void LetEventsRun() override {}
  void ShowProgress(bool) override {}
  void SetProgress(int) override {}
  void SetPhaseText(std::u16string_view) override {}
  void SetTitle(std::u16string_view) override {}
  void SetBusy(bool) override {}
};

}  // namespace zvk
