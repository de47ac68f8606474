// SPDX-License-Identifier: GPL-3.0-or-later
// zvk scan [--forced] [--yes]: the search run of ZOVEKA without a window, on
// the same settings, history file and ReadFile.zvk.
#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <new>
#include <optional>

#include "cli/CliTexts.h"
#include "cli/CommandLine.h"
#include "cli/FileFailures.h"
#include "cli/TerminalText.h"
#include "cli/UsageTexts.h"
#include "cli/Zvk.h"
#include "common/CommonTexts.h"
#include "common/InstanceLock.h"
#include "common/ProgramPaths.h"
#include "common/Settings.h"
#include "common/Text.h"
#include "common/UserInterface.h"
#include "history/HistoryFile.h"
#include "history/HistoryTexts.h"
#include "history/SaveStyle.h"
#include "history/Sort.h"
#include "program/AppState.h"
#include "program/StartUp.h"
#include "scan/ScanTexts.h"
#include "scan/SearchDisplay.h"
#include "scan/SearchRun.h"
#include "scan/SearchedLogs.h"

namespace zvk::cli {

namespace {

// Messages go to stderr as "TITLE: TEXT"; a question is answered Cancel
// unless the user said --yes.
class ConsoleUserInterface : public SilentUserInterface {
 public:
  ConsoleUserInterface(std::ostream& err, bool yes) : err_(err), yes_(yes) {}
  MessageAnswer ShowMessage(std::u16string_view text, std::u16string_view title, MessageIcon,
                            MessageButtons buttons) override {
    err_ << ToUtf8(title) << ": " << TerminalMessage(text) << "\n";
    if (buttons == MessageButtons::kOkCancel && !yes_) return MessageAnswer::kCancel;
    return MessageAnswer::kOk;
  }

 private:
  std::ostream& err_;
  bool yes_;
};

// Remembers the log a directory run is reading, to name it should the
// memory run out, and tells on stderr what the run left out.
class ConsoleSearchDisplay : public NullSearchDisplay {
 public:
  explicit ConsoleSearchDisplay(std::ostream& err) : err_(err) {}
  void SetScanningLogText(std::u16string_view text) override { log_ = text; }
  void ShowRunNote(std::u16string_view text) override {
    if (!text.empty()) err_ << ToUtf8(text) << "\n";
  }
  [[nodiscard]] const std::u16string& log() const { return log_; }

 private:
  std::ostream& err_;
  std::u16string log_;
};

// Which file the start-up could not read: the history is read first, the
// searched-log list only after it loaded.
std::u16string_view LoadFailure(const AppState& state) {
  return state.read.history ? msg::kSearchedLogReadFailed : msg::kHistoryReadFailed;
}

struct ScanRequest {
  bool forced = false;
  bool yes = false;
};

int RunScan(const Invocation& inv, const ScanRequest& request) {
  const bool forced = request.forced;
  const bool yes = request.yes;
  // ZOVEKA would write its own copy of the history over the result; held
  // for the whole run so that it cannot start meanwhile either. This lock
  // finds a ZOVEKA of the same session only; the history's own lock, taken
  // with the history, finds the others.
  InstanceLock zoveka("ZOVEKA");
  if (zoveka.Failed()) {
    inv.err << "zvk: " << ToUtf8(zoveka.FailureText()) << "\n";
    return kExitFailure;
  }
  if (!zoveka.Acquired()) {
    inv.err << "zvk: " << msg::kZovekaRunning << "\n";
    return kExitFailure;
  }

  ConsoleUserInterface ui(inv.err, yes);
  AppState state(inv.ini_path, ProgramDirectory());
  // Unreadable settings would read as empty ones: no search directory, the
  // history in the program's directory.
  if (const FileStatus readable = state.settings.Check(); !readable.ok()) {
    inv.err << "zvk: " << FileFailure(msg::kSettingsNotRead, readable) << "\n";
    return kExitFailure;
  }
  // The settings the search depends on, read as ZOVEKA's start-up reads them.
  SetUpTableColumns(state);
  state.save_style = ReadSaveStyleSetting(state.settings);
  // ZOVEKA goes on beside an unreadable history (and passes an unreadable
  // searched-log list over); here either ends the run, which would
  // otherwise look like "nothing to search".
  // A file too large for the memory ends the run as a file that cannot be
  // read; nothing is written then, so the next run reads that log again.
  ConsoleSearchDisplay display(inv.err);
  SearchRunContext ctx = SearchRunOver(state, ui, display);
  // The searched-log list goes in place right after the history, and only
  // when the history was written: otherwise it stays as it was, and the logs
  // whose records could not be saved are searched again next time. A run
  // that read every log saves before it writes the date of the search.
  std::optional<int> saved;
  auto save = [&]() -> int {
    SettingsWriter settings(state.settings);
    StagedFile list = StageSearchedLogList(state.SaveDirectory(), state.log_lists);
    if (!SaveHistoryFile(state.table, state.history, state.SaveDirectory(), state.save_style,
                         settings, ui, &list)
             .ok()) {
      return kExitFailure;
    }
    if (!PutSearchedLogListInPlace(list, ui).ok()) return kExitFailure;
    if (!settings.FirstFailure().ok()) {
      ui.ShowMessage(msg::FileFailure(msg::kSettingsNotWritten, settings.FirstFailure()),
                     msg::kTitleError, MessageIcon::kStop, MessageButtons::kOk);
      return kExitFailure;
    }
    return kExitOk;
  };
  ctx.save = [&] {
    saved = save();
    return *saved == kExitOk;
  };
  bool searching = false;
  SearchOutcome outcome = SearchOutcome::kCompleted;
  try {
    const FileStatus loaded = LoadHistoryAndLogLists(state, ui);
    // Another ZOVEKA or scan on this history, from whatever session.
    if (!state.history_refused.empty()) {
      inv.err << "zvk: " << TerminalMessage(state.history_refused) << "\n";
      return kExitFailure;
    }
    if (!loaded.ok()) {
      inv.err << "zvk: " << FileFailure(LoadFailure(state), loaded) << "\n";
      return kExitFailure;
    }
    ApplySortSetting(ReadSortSetting(state.settings), state.sort);
    searching = true;
    outcome = RunSearchCommand(ctx, forced);
  } catch (const std::bad_alloc&) {
    // Named by the file being read then; listing the logs reads none.
    std::filesystem::path file;
    if (searching) {
      file = ToPath(display.log().empty() ? state.target_log_file : display.log());
    } else if (state.read.history) {
      file = SearchedLogFilePath(state.SaveDirectory());
    } else if (state.read.save_dir) {
      file = JoinPath(state.SaveDirectory(), kMainHistoryFile);
    }
    inv.err << "zvk: "
            << (file.empty() ? ToUtf8(msg::kOutOfMemory) : PathFailure(OutOfMemory(file))) << "\n";
    return kExitFailure;
  }

  if (!saved) saved = save();
  if (*saved != kExitOk) return *saved;
  if (!ctx.settings_failure.ok()) return kExitFailure;
  return outcome == SearchOutcome::kCompleted || outcome == SearchOutcome::kNothingToScan
             ? kExitOk
             : kExitFailure;
}

}  // namespace

VerbRun DeclareScan(CLI::App& zvk) {
  CLI::App* command = AddCommand(zvk, "scan", usage::kScanUsage, usage::kScanAbout);
  auto request = std::make_shared<ScanRequest>();
  command->add_flag("--forced", request->forced, std::string(usage::kScanForced));
  command->add_flag("--yes", request->yes, std::string(usage::kScanYes));
  return [request](const Invocation& inv) { return RunScan(inv, *request); };
}

const Verb kScanVerb{"scan", DeclareScan};

}  // namespace zvk::cli
