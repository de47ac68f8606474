// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/LogTextSearch.h"

#include <algorithm>

#include "archive/Extract.h"
#include "common/SettingRules.h"
#include "common/Text.h"
#include "scan/LogBytes.h"
#include "scan/LogFiles.h"
#include "scan/LogPieces.h"
#include "scan/TextSearch.h"
#include "viewer/LogSearchTexts.h"

namespace zvk {
namespace {

constexpr std::u16string_view kHitIndent = u"     ";
constexpr std::u16string_view kEveryFile = u"*";
constexpr std::u16string_view kArchivePattern = u"*.LZH";

// Names are appended to the result as they are, so it has to end in "/". An empty directory
// becomes "/" and one that ends in "/" is unchanged.
std::u16string WithSlash(std::u16string_view directory) {
  std::u16string dir(directory);
  if (dir.empty() || dir.back() != u'/') dir += u'/';
  return dir;
}

// The error without the file it names: the caller says which.
lzh::ArchiveError Unnamed(lzh::ArchiveError error) {
  error.name.clear();
  error.file.path.clear();
  return error;
}

// The members of one archive whose names match `pattern`, each searched as
// a log. True when the stop flag ended it before the archive's end.
bool SearchArchive(const std::u16string& path, std::u16string_view pattern,
                   std::u16string_view search_string, const TextSearch& search, LogBytes& log,
                   StopFlag& stop, LogSearchObserver& observer, LogSearchOutcome& outcome) {
  bool stopped = false;
  const lzh::ArchiveError damaged = lzh::ReadMembers(
      ToPath(path),
      [&](const lzh::MemberInfo& member, std::size_t) {
        // A member whose path yields no file name is passed over before its bytes are asked for;
        // "*" would otherwise match it.
        const std::u16string name = MemberFileName(member.path);
        return !name.empty() && MatchesPattern(name, pattern);
      },
      [&](const lzh::MemberInfo& member, std::size_t index, std::string_view bytes,
          const lzh::ArchiveError& error) {
        const LogInArchive found{path, member.path, index};
        if (!error.ok()) {
          ++outcome.unreadable;
          observer.ArchiveUnreadable(ArchivedLogPath(found), Unnamed(error));
        } else {
          log.Take(bytes);
          if (!search_string.empty() && search.FoundIn(log.bytes())) {
            ++outcome.hits;
            observer.MemberMatched(found);
          }
        }
        // BetweenLogs may run the stop button's event, so the flag is read again right after it.
        // Returning false then ends the walk through the archive.
        if (!stop.IsSet()) observer.BetweenLogs();
        stopped = stop.IsSet();
        return !stopped;
      });
  // Damage to the archive itself adds one to the unreadable count; hits already reported from its
  // earlier members stay counted.
  if (!damaged.ok()) {
    ++outcome.unreadable;
    observer.ArchiveUnreadable(path, Unnamed(damaged));
  }
  return stopped;
}

}  // namespace

SearchFolder FolderOfSearchPath(std::u16string_view search_path,
                                std::u16string_view current_directory) {
  const auto parts = SplitSearchPath(search_path);
  if (!parts) return {WithSlash(current_directory), std::u16string(kEveryFile)};
  // Only the last part is looked at: "/logs/a.b/x.tar.gz" gives "*.gz" in "/logs/a.b/", and
  // "/logs/a.b/x" gives "*".
  const std::size_t dot = parts->pattern.rfind(u'.');
  if (dot == std::u16string::npos) return {parts->directory, std::u16string(kEveryFile)};
  return {parts->directory, u"*." + parts->pattern.substr(dot + 1)};
}

LogsToSearch ListLogsToSearch(const SearchFolder& folder, ArchiveMembers members) {
  LogsToSearch logs;
  logs.directory = WithSlash(folder.directory);
  logs.pattern = folder.pattern;
  // A name that is not UTF-8 takes its place by the name it shows.
  const auto by_name = [](const std::u16string& a, const std::u16string& b) {
    const std::u16string shown_a = ShownPath(a);
    const std::u16string shown_b = ShownPath(b);
    if (shown_a != shown_b) return ComesBeforeByName(shown_a, shown_b);
    // Two different names can be shown alike; comparing the names themselves then keeps their
    // order fixed.
    return a < b;
  };
  const bool archives = members == ArchiveMembers::kSearched;
  LogListing listing = ListDirectory(logs.directory, folder.pattern);
  logs.status = listing.status;
  for (const LogFileEntry& entry : listing.entries) {
    // The listed paths begin with logs.directory, so cutting off its length leaves the bare name.
    // SearchLogs joins the two again.
    std::u16string name = entry.path.substr(logs.directory.size());
    // An archive is read through its members, not as text.
    if (!archives || !IsArchiveName(name)) logs.names.push_back(std::move(name));
  }
  std::sort(logs.names.begin(), logs.names.end(), by_name);
  if (!archives) return logs;
  LogListing listed = ListDirectory(logs.directory, kArchivePattern);
  if (logs.status.ok()) logs.status = listed.status;
  for (const LogFileEntry& entry : listed.entries) {
    logs.archives.push_back(entry.path.substr(logs.directory.size()));
  }
  std::sort(logs.archives.begin(), logs.archives.end(), by_name);
  return logs;
}

std::u16string HitLine(std::u16string_view name) {
  return std::u16string(kHitIndent) + std::u16string(name);
}

std::u16string NameOfHitLine(std::u16string_view line) {
  // Undoes HitLine: "a.log" makes a line of 10 characters, and the part from offset 5 is the name.
  // A line of five characters or fewer gives an empty name.
  return std::u16string(line.size() > kHitIndent.size() ? line.substr(kHitIndent.size()) : u"");
}

std::u16string LogSearchProgressText(int index, int count) {
  return Format(msg::kLogSearchProgress, {NumberText(index), NumberText(count)});
}

std::u16string LogReadingText(std::u16string_view path) {
  return Format(msg::kLogSearchReading, {path});
}

std::u16string LogSearchResultText(int hits, int unreadable) {
  if (unreadable > 0) {
    // Both texts get both numbers. The one without hits has no %1, but the unreadable count must
    // still come second to be its %2.
    return Format(hits > 0 ? msg::kLogSearchResultUnreadable : msg::kLogSearchNoHitsUnreadable,
                  {NumberText(hits), NumberText(unreadable)});
  }
  return hits > 0 ? Format(msg::kLogSearchResult, {NumberText(hits)})
                  : std::u16string(msg::kLogSearchNoHits);
}

LogSearchOutcome SearchLogs(const LogsToSearch& logs, std::u16string_view search_string,
                            StopFlag& stop, LogSearchObserver& observer,
                            std::optional<TextEncoding> encoding) {
  LogSearchOutcome outcome;
  const TextSearch search(search_string);
  LogBytes log(encoding);  // members of archives, which are in memory
  LogPieces pieces(encoding);
  bool found = false;
  const int logs_count = static_cast<int>(logs.names.size());
  const int count = logs.count();
  for (int j = 1; j <= count; ++j) {
    // Logs and archives share one count from 1. With 3 logs and 2 archives, j = 4 is the first
    // archive, at index 4 - 1 - 3 = 0.
    const bool archive = j > logs_count;
    const std::u16string& name = archive
                                     ? logs.archives[static_cast<std::size_t>(j - 1 - logs_count)]
                                     : logs.names[static_cast<std::size_t>(j - 1)];
    const std::u16string path = logs.directory + name;
    observer.StartingLog(j, count, path);
    ++outcome.searched;
    if (archive) {
      if (SearchArchive(path, logs.pattern, search_string, search, log, stop, observer, outcome)) {
        outcome.stopped = true;
        break;
      }
    } else if (const FileStatus read = pieces.Holds(ToPath(path), search, found); !read.ok()) {
      ++outcome.unreadable;
      observer.LogUnreadable(path, read);
    } else if (!search_string.empty() && found) {
      ++outcome.hits;
      observer.LogMatched(name, path);
    }
    if (stop.IsSet()) {
      // A stop after the last entry left nothing out, so the search counts as complete. A stop
      // that arrives during BetweenLogs below is noticed only once the next log has been read.
      outcome.stopped = j < count;
      break;
    }
    if (j < count) observer.BetweenLogs();
  }
  // Every way out of the loop passes here, so the next search with this flag does not end early.
  // The flag is not cleared at the start: one already set ends the search after its first log.
  stop.Clear();
  return outcome;
}

}  // namespace zvk
