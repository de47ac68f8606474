#pragma once
// VESKORA's side of the user-interface seam: message boxes. VESKORA has no
// progress, title or busy pointer to show.
#include "common/UserInterface.h"

namespace zvk {

class MessageBoxes : public UserInterface {
 public:
  MessageAnswer ShowMessage(std::u16string_view text, std::u16string_view title, MessageIcon icon,
                            MessageButtons buttons) override;
  void PlayWarningSound() override {}
  void Beep() override;
  void LetEventsRun() override;
  void ShowProgress(bool) override {}
  void SetProgress(int) override {}
  void SetPhaseText(std::u16string_view) override {}
  void SetTitle(std::u16string_view) override {}
  void SetBusy(bool) override {}
};

}  // namespace zvk
