// zvk stats [--json] [FILE]
#include <cstdio>
#include <ostream>
#include <string>

#include "cli/HistoryReading.h"
#include "cli/Json.h"
#include "cli/TerminalText.h"
#include "cli/Zvk.h"
#include "common/Text.h"
#include "history/Statistics.h"

namespace zvk::cli {
namespace {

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

}  // namespace

int RunStats(const Invocation& inv) {
  bool as_json = false;
  std::optional<std::filesystem::path> file;
  for (const std::string& a : inv.args) {
    if (a == "--json") {
      as_json = true;
    } else if (!a.empty() && a[0] == '-') {
      return UsageError(inv.err, "stats: unknown option '" + a + "'");
    } else if (!file) {
      file = a;
    } else {
      return UsageError(inv.err, "stats: more than one file given");
    }
  }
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

const Verb kStatsVerb{
    "stats", RunStats,
    "  stats [--json] [FILE]         count a history file (default as for history): records,\n"
    "                                forums, total File Size, downloads per month over the\n"
    "                                span of the DL dates and of the 15 busiest forums;\n"
    "                                dates and sizes that do not read are counted apart\n"};

}  // namespace zvk::cli
