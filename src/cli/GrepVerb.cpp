// zvk grep [--pattern-mode] [--encoding NAME] [--no-archives] TEXT [DIR/PATTERN]: the
// string search across logs of the search window, without the window.
#include <algorithm>
#include <filesystem>
#include <new>
#include <ostream>
#include <system_error>

#include "archive/ArchiveError.h"
#include "cli/FileFailures.h"
#include "cli/TerminalText.h"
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

std::string FailureLine(std::u16string_view what, const FileStatus& status) {
  return "zvk: " + FileFailure(what, status) + "\n";
}

// Hits go to out as they are found, one path a line; unreadable logs to err.
class GrepPrinter : public LogSearchObserver {
 public:
  explicit GrepPrinter(const Invocation& inv) : inv_(inv) {}
  void StartingLog(int index, int, std::u16string_view path) override {
    index_ = index;
    path_ = path;
  }
  void LogMatched(std::u16string_view, std::u16string_view path) override {
    inv_.out << TerminalText(ShownPath(path)) << '\n';
  }
  void LogUnreadable(std::u16string_view, const FileStatus& status) override {
    inv_.err << FailureLine(msg::kLogNotRead, status);
  }
  // As an unreadable log: the archive (or ARC.LZH:MEMBER.LOG) and why.
  void ArchiveUnreadable(std::u16string_view path, const lzh::ArchiveError& error) override {
    if (error.kind == lzh::ArchiveErrorKind::kFileAccess) {
      FileStatus status = error.file;
      status.path = ToPath(path);
      inv_.err << FailureLine(msg::kLogNotRead, status);
      return;
    }
    inv_.err << "zvk: " << ToUtf8(msg::kLogNotRead) << "「" << TerminalText(ShownPath(path))
             << "」 " << TerminalText(lzh::Describe(error)) << "\n";
  }
  // The log being searched: its place in the list (from 1) and its path.
  [[nodiscard]] int index() const { return index_; }
  [[nodiscard]] const std::u16string& path() const { return path_; }

 private:
  const Invocation& inv_;
  int index_ = 0;
  std::u16string path_;
};

// SearchLogs; a log too large for the memory is told as unreadable and the
// search goes on after it.
LogSearchOutcome SearchEveryLog(const LogsToSearch& logs, std::u16string_view search_string,
                                std::optional<TextEncoding> encoding, GrepPrinter& printer) {
  LogSearchOutcome total;
  LogsToSearch rest = logs;
  StopFlag never;
  while (rest.count() > 0) {
    printer.StartingLog(0, 0, {});
    try {
      const LogSearchOutcome outcome = SearchLogs(rest, search_string, never, printer, encoding);
      total.searched += outcome.searched;
      total.hits += outcome.hits;
      total.unreadable += outcome.unreadable;
      break;
    } catch (const std::bad_alloc&) {
      // The logs before it were searched and told as they were.
      const int done = printer.index();
      if (done == 0) throw;  // not in a log
      total.searched += done;
      total.unreadable += 1;
      printer.LogUnreadable(printer.path(), OutOfMemory(ToPath(printer.path())));
      // The logs come first, then the archives.
      const auto logs_done =
          std::min<std::size_t>(static_cast<std::size_t>(done), rest.names.size());
      rest.names.erase(rest.names.begin(),
                       rest.names.begin() + static_cast<std::ptrdiff_t>(logs_done));
      rest.archives.erase(rest.archives.begin(),
                          rest.archives.begin() + (done - static_cast<std::ptrdiff_t>(logs_done)));
    }
  }
  return total;
}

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
  std::optional<TextEncoding> encoding;
  ArchiveMembers members = ArchiveMembers::kSearched;
  for (std::size_t i = 0; i < inv.args.size(); ++i) {
    const std::string& a = inv.args[i];
    if (const EncodingOption option =
            options_done ? EncodingOption{} : ReadEncodingOption(inv.args, &i);
        option.matched) {
      if (!option.error.empty()) return UsageError(inv.err, "grep: " + option.error);
      encoding = option.encoding;
    } else if (!options_done && a == "--pattern-mode") {
      find.mode = FindMode::kPattern;
    } else if (!options_done && a == "--no-archives") {
      members = ArchiveMembers::kLeftOut;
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

  const LogsToSearch logs = ListLogsToSearch(folder, members);
  if (!logs.status.ok()) {
    inv.err << FailureLine(msg::kLogDirectoryNotRead, logs.status);
    return kExitUsage;
  }
  GrepPrinter printer(inv);
  const LogSearchOutcome outcome = SearchEveryLog(logs, find.SearchString(), encoding, printer);
  if (outcome.unreadable > 0) return kExitUsage;
  return outcome.hits > 0 ? kExitOk : kExitFailure;
}

const Verb kGrepVerb{
    "grep", RunGrep,
    "  grep [--pattern-mode] [--encoding NAME] [--no-archives] TEXT [DIR | DIR/PATTERN]\n"
    "                                print the logs whose text holds TEXT, one path a line,\n"
    "                                sorted by name: the logs of the search directory in the\n"
    "                                settings, or every file of DIR, or DIR's files matching\n"
    "                                PATTERN (letter case ignored); then the members of the\n"
    "                                directory's LZH archives (*.LZH, any letter case) whose\n"
    "                                names match PATTERN, read in memory, each printed as\n"
    "                                DIR/ARC.LZH:MEMBER.LOG (--no-archives leaves them out, and\n"
    "                                an archive PATTERN matches is then searched as a file);\n"
    "                                --pattern-mode upper-cases TEXT (a-z and full-width ａ-ｚ),\n"
    "                                never the logs; exit 0 with hits, 1 without, 2 on an error\n"
    "                                (an unreadable log, damaged archive or member is reported\n"
    "                                and passed over)\n"
    "  A log's encoding (Shift-JIS/CP932, UTF-8 with or without BOM, EUC-JP, ISO-2022-JP)\n"
    "  and line ends (CR LF, LF, CR) are detected and it is read as its CP932 CR LF form;\n"
    "  --encoding NAME (CP932, UTF-8, EUC-JP or ISO-2022-JP) reads every log given in that\n"
    "  encoding instead (line ends are still detected)\n"};

}  // namespace zvk::cli
