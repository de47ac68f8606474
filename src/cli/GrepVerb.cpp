// zvk grep [--pattern-mode] TEXT [DIR/PATTERN]: the string search across
// logs of the search window, without the window.
#include <filesystem>
#include <ostream>
#include <system_error>

#include "cli/Zvk.h"
#include "common/CommonTexts.h"
#include "common/Settings.h"
#include "common/Text.h"
#include "scan/LogFiles.h"
#include "viewer/FindState.h"
#include "viewer/LogSearchTexts.h"
#include "viewer/LogTextSearch.h"

namespace zvk::cli {

namespace {

// msg::FileFailure on one line.
std::string FailureLine(std::u16string_view what, const FileStatus& status) {
  std::u16string text = msg::FileFailure(what, status);
  for (char16_t& ch : text) {
    if (ch == u'\n') ch = u' ';
  }
  return "zvk: " + ToUtf8(text) + "\n";
}

// Hits go to out as they are found, one path a line; unreadable logs to err.
class GrepPrinter : public LogSearchObserver {
 public:
  explicit GrepPrinter(const Invocation& inv) : inv_(inv) {}
  void StartingLog(int, int, std::u16string_view) override {}
  void LogMatched(std::u16string_view, std::u16string_view path) override {
    inv_.out << ToUtf8(path) << '\n';
  }
  void LogUnreadable(std::u16string_view, const FileStatus& status) override {
    inv_.err << FailureLine(msg::kLogNotRead, status);
  }

 private:
  const Invocation& inv_;
};

std::u16string CurrentDirectory() {
  std::error_code ec;
  const auto cwd = std::filesystem::current_path(ec);
  return ec ? u"." : FromPath(cwd);
}

// The folder an argument names: a directory (every file of it), or a
// directory and a pattern split at the last "/" (a bare pattern: the current
// directory's files).
SearchFolder FolderOfArgument(std::u16string_view arg) {
  std::error_code ec;
  if (std::filesystem::is_directory(ToPath(arg), ec)) return {std::u16string(arg), u"*"};
  if (const auto parts = SplitSearchPath(arg)) return {parts->directory, parts->pattern};
  return {CurrentDirectory(), std::u16string(arg)};
}

}  // namespace

int RunGrep(const Invocation& inv) {
  FindState find;
  std::vector<std::u16string> operands;
  bool options_done = false;
  for (const std::string& a : inv.args) {
    if (!options_done && a == "--pattern-mode") {
      find.mode = FindMode::kPattern;
    } else if (!options_done && a == "--") {
      options_done = true;
    } else if (!options_done && a.size() > 1 && a[0] == '-') {
      return UsageError(inv.err, "grep: unknown option '" + a + "'");
    } else {
      operands.push_back(FromUtf8(a));
    }
  }
  if (operands.empty() || operands.size() > 2) {
    return UsageError(inv.err, "grep: give TEXT and at most one DIR or DIR/PATTERN");
  }
  find.text = operands[0];
  if (find.text.empty()) return UsageError(inv.err, "grep: the search text is empty");

  SearchFolder folder;
  if (operands.size() == 2) {
    folder = FolderOfArgument(operands[1]);
  } else {
    const Settings settings(inv.ini_path);
    if (const FileStatus readable = settings.Check(); !readable.ok()) {
      inv.err << FailureLine(msg::kSettingsNotRead, readable);
      return kExitUsage;
    }
    folder = FolderOfSearchPath(ReadSearchPathSetting(settings), CurrentDirectory());
  }

  const LogsToSearch logs = ListLogsToSearch(folder);
  if (!logs.status.ok()) {
    inv.err << FailureLine(msg::kLogDirectoryNotRead, logs.status);
    return kExitUsage;
  }
  GrepPrinter printer(inv);
  StopFlag never;
  const LogSearchOutcome outcome = SearchLogs(logs, find.SearchString(), never, printer);
  if (outcome.unreadable > 0) return kExitUsage;
  return outcome.hits > 0 ? kExitOk : kExitFailure;
}

}  // namespace zvk::cli
