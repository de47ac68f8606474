// SPDX-License-Identifier: GPL-3.0-or-later
// zvk stats [--json] [FILE | -]
#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>
#include <ostream>
#include <string>

#include "cli/CommandLine.h"
#include "cli/HistoryReading.h"
#include "cli/Json.h"
#include "cli/TerminalText.h"
#include "cli/UsageTexts.h"
#include "cli/Zvk.h"
#include "common/Text.h"
#include "history/Statistics.h"

namespace zvk::cli {
namespace {

// Counts one history and prints the result as TAB-separated lines or as one JSON object.
// DeclareStats registers the options and returns a callable; the parser fills the StatsRequest
// afterwards, and the callable then hands it to RunStats. RunStats loads the history, has
// CountDownloads make the figures and passes them to one of the two printers. The printers
// calculate nothing, so both formats carry the same counts.
std::string Month(YearMonth month) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d", month.year, month.month);
  return text;
}

void PrintText(std::ostream& out, const DownloadStatistics& s) {
  out << "records\t" << s.records << "\n"
      << "distinct forums\t" << s.distinct_forums << "\n"
      << "total size\t" << s.total_size << "\n"
      << "dates empty\t" << s.dates_empty << "\n"
      << "dates unreadable\t" << s.dates_unreadable << "\n"
      << "forums empty\t" << s.forums_empty << "\n"
      << "sizes empty\t" << s.sizes_empty << "\n"
      << "sizes unreadable\t" << s.sizes_unreadable << "\n";
  for (const MonthCount& m : s.per_month)
    out << "month\t" << Month(m.month) << "\t" << m.downloads << "\n";
  // A forum name is file text: a raw TAB in it would add a column and a raw LF a line, hence
  // TerminalText.
  for (const ForumCount& f : s.top_forums)
    out << "forum\t" << TerminalText(f.forum) << "\t" << f.downloads << "\n";
}

void PrintJson(std::ostream& out, const DownloadStatistics& s) {
  out << "{\"records\": " << s.records << ", \"distinct_forums\": " << s.distinct_forums
      << ", \"total_size\": " << s.total_size << ", \"dates_empty\": " << s.dates_empty
      << ", \"dates_unreadable\": " << s.dates_unreadable
      << ", \"forums_empty\": " << s.forums_empty << ", \"sizes_empty\": " << s.sizes_empty
      << ", \"sizes_unreadable\": " << s.sizes_unreadable << ",\n \"per_month\": [";
  for (std::size_t i = 0; i < s.per_month.size(); ++i) {
    // Month gives digits and hyphens (year 2024, month 3: "2024-03"), so it can stand between
    // plain quotes; the forum names below need json::Quote.
    out << (i ? ", " : "") << R"({"month": ")" << Month(s.per_month[i].month)
        << R"(", "downloads": )" << s.per_month[i].downloads << "}";
  }
  out << "],\n \"top_forums\": [";
  for (std::size_t i = 0; i < s.top_forums.size(); ++i) {
    out << (i ? ", " : "") << "{\"forum\": " << json::Quote(s.top_forums[i].forum)
        << ", \"downloads\": " << s.top_forums[i].downloads << "}";
  }
  out << "]}\n";
}

struct StatsRequest {
  bool json = false;
  std::vector<std::string> files;
};

int RunStats(const Invocation& inv, const StatsRequest& request) {
  // FILE is bound to a vector, so surplus operands arrive here and get the verb's own usage error.
  if (request.files.size() > 1) {
    return UsageError(inv.err, "stats: " + std::string(usage::kMoreThanOneFile));
  }
  const bool as_json = request.json;
  std::optional<std::filesystem::path> file;
  // Without an operand `file` stays empty, which leaves the choice of the default history to
  // LoadHistory.
  if (!request.files.empty()) file = request.files.front();
  const std::optional<LoadedHistory> loaded = LoadHistory(inv, file);
  if (!loaded) return kExitFailure;
  const DownloadStatistics stats = CountDownloads(loaded->records, loaded->columns);
  if (as_json) {
    PrintJson(inv.out, stats);
  } else {
    PrintText(inv.out, stats);
  }
  return kExitOk;
}

}  // namespace

VerbRun DeclareStats(CLI::App& zvk) {
  CLI::App* command = AddCommand(zvk, "stats", usage::kStatsUsage, usage::kStatsAbout);
  // The parser writes into this object after DeclareStats has returned; the copy of the pointer in
  // the lambda keeps it alive until the verb runs.
  auto request = std::make_shared<StatsRequest>();
  command->add_flag("--json", request->json, std::string(usage::kStatsJson));
  command->add_option("FILE", request->files, std::string(usage::kHistoryFile));
  return [request](const Invocation& inv) { return RunStats(inv, *request); };
}

const Verb kStatsVerb{"stats", DeclareStats};

}  // namespace zvk::cli
