// SPDX-License-Identifier: GPL-3.0-or-later
// zvk grep [--pattern-mode] [--encoding NAME] [--no-archives] TEXT
//          [DIR | DIR/PATTERN | LOG... | -]: the string search across logs of
// the search window, without the window.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <new>
#include <ostream>
#include <system_error>

#include "archive/ArchiveError.h"
#include "cli/CommandLine.h"
#include "cli/FileFailures.h"
#include "cli/TerminalText.h"
#include "cli/UsageTexts.h"
#include "cli/Zvk.h"
#include "common/CommonTexts.h"
#include "common/Settings.h"
#include "common/Text.h"
#include "scan/LogBytes.h"
#include "scan/LogFiles.h"
#include "scan/TextSearch.h"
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

// The logs given one by one (as the shell expands DIR/*.LOG), in their
// order, each named as given; with kSearched, the LZH archives among them
// after them, every member of each.
LogsToSearch GivenLogs(const std::vector<std::u16string>& paths, ArchiveMembers members) {
  LogsToSearch logs;
  logs.pattern = u"*";
  for (const std::u16string& path : paths) {
    if (members == ArchiveMembers::kSearched && IsArchiveName(path)) {
      logs.archives.push_back(path);
    } else {
      logs.names.push_back(path);
    }
  }
  return logs;
}

// Standard input, searched as a log; told as one.
int GrepStandardInput(const Invocation& inv, std::u16string_view search_string,
                      std::optional<TextEncoding> encoding) {
  const InputRead input = inv.input();
  if (!input.status.ok()) {
    inv.err << FailureLine(msg::kLogNotRead, input.status);
    return kExitUsage;
  }
  LogBytes log(encoding);
  log.Take(input.bytes);
  if (!TextSearch(search_string).FoundIn(log.bytes())) return kExitFailure;
  inv.out << usage::kStandardInput << '\n';
  return kExitOk;
}

struct GrepRequest {
  bool pattern_mode = false;
  bool no_archives = false;
  std::string encoding_name;
  CLI::Option* encoding = nullptr;
  std::vector<std::string> operands;
};

int RunGrep(const Invocation& inv, const GrepRequest& request) {
  FindState find;
  if (request.pattern_mode) find.mode = FindMode::kPattern;
  const ArchiveMembers members =
      request.no_archives ? ArchiveMembers::kLeftOut : ArchiveMembers::kSearched;
  std::optional<TextEncoding> encoding;
  if (!ReadEncodingOption(inv, "grep", *request.encoding, request.encoding_name, &encoding)) {
    return kExitUsage;
  }
  std::vector<std::u16string> operands;
  for (const std::string& a : request.operands) operands.push_back(FromUtf8(a));
  if (operands.empty())
    return UsageError(inv.err, "grep: " + std::string(usage::kGrepOperandCount));
  find.text = operands[0];
  if (find.text.empty()) return UsageError(inv.err, "grep: " + std::string(usage::kGrepEmptyText));
  const std::vector<std::u16string> given(operands.begin() + 1, operands.end());
  if (given.size() == 1 && IsStandardInput(request.operands[1])) {
    return GrepStandardInput(inv, find.SearchString(), encoding);
  }

  LogsToSearch logs;
  if (given.size() > 1) {
    if (std::any_of(request.operands.begin() + 1, request.operands.end(), IsStandardInput)) {
      return UsageError(inv.err, "grep: " + std::string(usage::kGrepStandardInputAlone));
    }
    logs = GivenLogs(given, members);
  } else {
    SearchFolder folder;
    if (given.size() == 1) {
      folder = FolderOfArgument(given[0]);
    } else {
      const Settings settings(inv.ini_path);
      if (const FileStatus readable = settings.Check(); !readable.ok()) {
        inv.err << FailureLine(msg::kSettingsNotRead, readable);
        return kExitUsage;
      }
      const std::u16string search_path = ReadSearchPathSetting(settings);
      if (!SplitSearchPath(search_path)) {
        inv.err << "zvk: grep: " << usage::kGrepNoSearchDirectory << "\n";
      }
      folder = FolderOfSearchPath(search_path, CurrentDirectory());
    }
    logs = ListLogsToSearch(folder, members);
    if (!logs.status.ok()) {
      inv.err << FailureLine(msg::kLogDirectoryNotRead, logs.status);
      return kExitUsage;
    }
  }
  GrepPrinter printer(inv);
  const LogSearchOutcome outcome = SearchEveryLog(logs, find.SearchString(), encoding, printer);
  if (outcome.unreadable > 0) return kExitUsage;
  return outcome.hits > 0 ? kExitOk : kExitFailure;
}

}  // namespace

VerbRun DeclareGrep(CLI::App& zvk) {
  CLI::App* command = AddCommand(zvk, "grep", usage::kGrepUsage, usage::kGrepAbout);
  auto request = std::make_shared<GrepRequest>();
  command->add_flag("--pattern-mode", request->pattern_mode, std::string(usage::kGrepPatternMode));
  request->encoding = AddEncodingOption(*command, &request->encoding_name);
  command->add_flag("--no-archives", request->no_archives, std::string(usage::kGrepNoArchives));
  command->add_option("TEXT", request->operands, std::string(usage::kGrepOperands));
  return [request](const Invocation& inv) { return RunGrep(inv, *request); };
}

const Verb kGrepVerb{"grep", DeclareGrep};

}  // namespace zvk::cli
