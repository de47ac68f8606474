// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A UserInterface for tests: records every call as a line of text and
// answers message boxes from a script (OK when the script is empty).
#include <deque>
#include <string>
#include <vector>

#include "common/Text.h"
#include "common/UserInterface.h"

namespace zvk::test {

// Keeps what a caller does to the user interface in two forms: `calls` has one text line per call,
// in order across all kinds, while the other members hold typed details or the latest state.
// Message boxes and overwrite questions have separate records and separate answer queues, so a
// script for one never feeds the other. Answers must be queued before the call that takes them, as
// no call waits.
struct ShownMessage {
  std::u16string text;
  std::u16string title;
  MessageIcon icon;
  MessageButtons buttons;
};

class RecordingUserInterface : public UserInterface {
 public:
  std::vector<std::string> calls;      // "message: TITLE: TEXT", "sound", "progress 40", ...
  std::vector<ShownMessage> messages;  // every message box, in order
  std::deque<MessageAnswer> answers;   // scripted answers, front first
  std::vector<ShownMessage> overwrite_questions;  // AskOverwrite, in order
  std::deque<OverwriteAnswer> overwrite_answers;  // scripted; kSkip when empty
  // From here on only the latest value is kept; earlier ones remain in `calls`.
  std::u16string title;
  std::u16string phase_text;
  int progress = 0;
  bool progress_visible = false;
  bool busy = false;

  MessageAnswer ShowMessage(std::u16string_view text, std::u16string_view box_title,
                            MessageIcon icon, MessageButtons buttons) override {
    messages.push_back({std::u16string(text), std::u16string(box_title), icon, buttons});
    calls.push_back("message: " + ToUtf8(box_title) + ": " + ToUtf8(text));
    // The box is recorded before its answer is picked, and the buttons do not limit the answer.
    // With one answer queued, the first box takes it and the second gets kOk.
    if (answers.empty()) return MessageAnswer::kOk;
    MessageAnswer a = answers.front();
    answers.pop_front();
    return a;
  }
  OverwriteAnswer AskOverwrite(std::u16string_view text, std::u16string_view box_title) override {
    // AskOverwrite is given no icon or buttons, so fixed ones fill the record. The question does
    // not enter `messages`.
    overwrite_questions.push_back({std::u16string(text), std::u16string(box_title),
                                   MessageIcon::kQuestion, MessageButtons::kOkCancel});
    calls.push_back("overwrite?: " + ToUtf8(box_title) + ": " + ToUtf8(text));
    if (overwrite_answers.empty()) return OverwriteAnswer::kSkip;
    OverwriteAnswer a = overwrite_answers.front();
    overwrite_answers.pop_front();
    return a;
  }
  void PlayWarningSound() override { calls.push_back("sound"); }
  void Beep() override { calls.push_back("beep"); }
  void LetEventsRun() override { calls.push_back("events"); }
  void ShowProgress(bool visible) override {
    progress_visible = visible;
    calls.push_back(visible ? "progress shown" : "progress hidden");
  }
  void SetProgress(int percent) override {
    // Kept without a range check: 140 would be recorded as "progress 140".
    progress = percent;
    calls.push_back("progress " + std::to_string(percent));
  }
  void SetPhaseText(std::u16string_view text) override {
    phase_text = text;
    calls.push_back("phase: " + ToUtf8(text));
  }
  void SetTitle(std::u16string_view text) override {
    title = text;
    calls.push_back("title: " + ToUtf8(text));
  }
  void SetBusy(bool on) override {
    busy = on;
    calls.push_back(on ? "busy" : "idle");
  }
};

}  // namespace zvk::test
