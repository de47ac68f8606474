// SPDX-License-Identifier: GPL-3.0-or-later
#include "monitor/MonitorProgram.h"

#include "common/CommonTexts.h"
#include "common/InstanceRequests.h"
#include "common/ProgramPaths.h"
#include "common/SettingKeys.h"
#include "common/Settings.h"
#include "common/Text.h"
#include "common/UserInterface.h"
#include "monitor/MonitorTexts.h"
#include "monitor/ProgramStart.h"
#include "scan/SearchRun.h"

namespace zvk {

MonitorProgram::MonitorProgram(Settings& settings, std::filesystem::path program_dir,
                               UserMessages& ui, ProgramStarter& starter, Clock now)
    : settings_(settings),
      program_dir_(std::move(program_dir)),
      ui_(ui),
      starter_(starter),
      now_(std::move(now)) {}

AutoStartCheck MonitorProgram::CheckAutoStart() {
  values_ = ReadMonitorSettings(settings_);
  const AutoStartCheck check = DecideAutoStart(values_, LocalDateOf(now_()));
  if (check.decision != AutoStartDecision::kStart) return check;
  // The request is written before ZOVEKA starts: ZOVEKA reads it at the end
  // of its start-up, which no later write could be sure to come before. So
  // the entry's old value is kept and put back when ZOVEKA cannot be
  // started; otherwise the request would wait for the next start by hand.
  // ZOVEKA is started even when the request could not be written: it then
  // starts without a search, and the user has been told why.
  const std::u16string before = settings_.Read(setting::kSearch);
  const FileStatus requested = WriteSearchRequested(settings_, true);
  if (!requested.ok()) TellSettingsNotWritten(requested);
  // A ZOVEKA that runs already serves the request when it is told of it, as
  // its start-up would have, and comes to the front; one that does not
  // answer is started as ever (the start then only knocks).
  if (requested.ok() && starter_.PassToRunning(kMainProgramName, instance_request::kSearch)) {
    return check;
  }
  const int error = starter_.Start(MainProgramPath());
  // Withdrawn before the failure is told: a ZOVEKA the user starts while
  // the message is up must not find the request.
  if (error != 0 && requested.ok()) {
    const FileStatus withdrawn = settings_.Write(setting::kSearch, before);
    if (!withdrawn.ok()) TellSettingsNotWritten(withdrawn);
  }
  TellStartFailure(error);
  return check;
}

void MonitorProgram::StartMainProgram() { TellStartFailure(starter_.Start(MainProgramPath())); }

void MonitorProgram::TellStartFailure(int error) {
  if (IsFileStartError(error)) {
    ui_.ShowMessage(msg::kMainProgramMissing, msg::kTitleConfirmSpaced, MessageIcon::kQuestion,
                    MessageButtons::kOk);
  }
}

void MonitorProgram::AcceptInterval(std::u16string_view text) {
  if (!text.empty()) values_.start_interval = text;
  // Read again from the settings, not taken from values_, which may date from the start-up check.
  const std::u16string stored = ReadLastTimeSearch(settings_);
  values_.last_search_date = stored.empty() ? LastTimeSearchText(now_()) : LastSearchDate(stored);
  // values_ has changed by now, so StartInterval gives the new interval even when this write
  // fails.
  const FileStatus written = WriteMonitorSettings(settings_, values_);
  if (!written.ok()) TellSettingsNotWritten(written);
}

std::filesystem::path MonitorProgram::MainProgramPath() const {
  return JoinPath(program_dir_, FromUtf8(kMainProgramName));
}

void MonitorProgram::TellSettingsNotWritten(const FileStatus& status) {
  ui_.ShowMessage(msg::FileFailure(msg::kSettingsNotWritten, status), msg::kTitleError,
                  MessageIcon::kStop, MessageButtons::kOk);
}

}  // namespace zvk
