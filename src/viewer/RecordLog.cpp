// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/RecordLog.h"

#include <algorithm>

#include "archive/Extract.h"
#include "common/Text.h"
#include "common/UserInterface.h"
#include "history/Columns.h"
#include "scan/DownloadPass.h"
#include "scan/Extractor.h"
#include "scan/LineReading.h"
#include "scan/LogBytes.h"
#include "scan/ScanDisplay.h"
#include "viewer/LogTextSearch.h"
#include "viewer/RecordText.h"
#include "viewer/ViewerFind.h"
#include "viewer/ViewerLog.h"

namespace zvk {

namespace {

// A text of blanks tells no log from another.
bool IsBlank(std::u16string_view text) {
  // An empty text counts as blank too, since nothing other than a blank is found in it.
  return text.find_first_not_of(u' ') == std::u16string_view::npos;
}

// A cell as compared: an empty one is the blank a record's unset field holds.
std::u16string_view Compared(std::u16string_view cell) { return cell.empty() ? u" " : cell; }

// The key under which ExtractedOf keeps a log's downloads. The first letter keeps files and
// archive members apart, and the index tells members of one archive from each other: the member at
// index 3 of /l/a.lzh is "A/l/a.lzh", an LF and "3".
std::u16string KeyOf(const RecordLogCandidate& candidate) {
  if (!candidate.member) return u"F" + candidate.path;
  return u"A" + candidate.member->archive + u"\n" +
         FromUtf8(std::to_string(candidate.member->index));
}

// The caller provides `member_bytes` so that a member's bytes outlive this call along with `log`.
// After false, neither holds anything of this candidate to rely on.
bool ReadCandidate(const RecordLogCandidate& candidate, LogBytes& log, std::string& member_bytes) {
  if (!candidate.member) return log.Read(ToPath(candidate.path)).ok();
  lzh::MemberBytes read = lzh::ReadMember(ToPath(candidate.member->archive),
                                          candidate.member->index, candidate.member->member);
  if (!read.ok()) return false;
  member_bytes = std::move(read.bytes);
  log.Take(member_bytes);
  return true;
}

// The line that holds `pos`: [its first byte, the byte after its line end).
std::pair<std::size_t, std::size_t> LineAround(const extract::Log& log, std::size_t pos) {
  const std::size_t before = extract::LineEndBefore(log, pos);
  const std::size_t begin = before == extract::kNone ? 0 : extract::NextLineStart(log, before);
  const std::size_t cr = extract::LineEndAt(log, pos);
  // The two bytes skipped are the CR and its LF. The limit matters when the log breaks off right
  // after a CR.
  const std::size_t end = cr == extract::kNone ? log.size() : std::min(log.size(), cr + 2);
  return {std::min(begin, log.size()), end};
}

// The byte after the transfer-end line of the download whose preparation
// marker ends at `preparation_end`: the fifth counted line after the
// marker's line. The log's end when it ends before.
std::size_t TransferEnd(const extract::Log& log, std::size_t preparation_end) {
  // Counting begins at the end of the marker's own line, which is therefore not one of the five.
  const std::size_t cr = extract::LineEndAt(log, preparation_end);
  if (cr == extract::kNone) return log.size();
  extract::CountedLines lines(log, cr);
  std::optional<extract::Line> line;
  for (int number = 1; number <= 5; ++number) {
    line = lines.Next();
    if (!line) return log.size();
  }
  return std::min(log.size(), line->end + 2);
}

// The characters of the viewer's text before byte `pos` of `bytes`.
std::size_t CharsBefore(std::string_view bytes, std::size_t pos, std::u16string& scratch) {
  // Turns a byte offset into a position in the decoded text by decoding all that comes before it.
  // After two characters of two bytes each, byte 4 is position 2. The buffer has one unit for each
  // byte, and an offset past the end counts as the end.
  const std::string_view head = bytes.substr(0, std::min(pos, bytes.size()));
  scratch.resize(head.size());
  return DecodeForDisplay(head, scratch.data());
}

int LineOf(std::u16string_view text, std::size_t position) {
  const std::u16string_view head = text.substr(0, position);
  return 1 + static_cast<int>(std::count_if(head.begin(), head.end(),
                                            [](char16_t c) { return c == u'\n' || c == u'\r'; }));
}

}  // namespace

// Tells PlaceOfText which side of the preparation line to prefer for a field. It is a preference
// only: when that side lacks the text, the other is taken.
NearSide SideOfField(int field) {
  switch (field) {
    case kFieldFileName:
    case kFieldFileSize:
      return NearSide::kBelow;
    case kFieldRemarks:
      return NearSide::kEither;
    default:
      return NearSide::kAbove;
  }
}

// Searches the decoded text, so the position returned counts its characters, not the log's bytes.
// The places are tried in turn: the preferred side within the stretch, the other side, the
// preparation line, then the whole log from its start. Nothing comes back only when the text is
// empty or occurs nowhere.
std::optional<TextPlace> PlaceOfText(std::string_view bytes, std::u16string_view text,
                                     const std::optional<DownloadStretch>& stretch, NearSide side) {
  if (text.empty()) return std::nullopt;
  std::u16string shown(bytes.size(), u'\0');
  shown.resize(DecodeForDisplay(bytes, shown.data()));
  std::optional<std::size_t> chosen;
  if (stretch) {
    std::u16string scratch;
    // The stretch is in bytes while the hits are positions in `shown`, so its four edges are
    // converted before any comparison.
    const std::size_t begin = CharsBefore(bytes, stretch->begin, scratch);
    const std::size_t above = CharsBefore(bytes, stretch->preparation_begin, scratch);
    const std::size_t below = CharsBefore(bytes, stretch->preparation_end, scratch);
    const std::size_t end = CharsBefore(bytes, stretch->end, scratch);
    std::optional<std::size_t> last_above;
    std::optional<std::size_t> first_below;
    // Going on from one character after each hit also finds overlapping ones. Hits come in
    // ascending order, so the first that reaches past `end` ends the loop.
    for (std::optional<std::size_t> at = FindIgnoringCase(shown, text, begin);
         at && *at + text.size() <= end; at = FindIgnoringCase(shown, text, *at + 1)) {
      // Overwriting keeps the last hit above, and setting only once keeps the first below: on each
      // side the one nearest to the preparation line. A hit that straddles an edge of that line
      // counts for neither.
      if (*at + text.size() <= above) last_above = *at;
      if (*at >= below && !first_below) first_below = *at;
    }
    const auto distance_above = [&] { return above - *last_above; };
    const auto distance_below = [&] { return *first_below - below; };
    switch (side) {
      case NearSide::kAbove:
        chosen = last_above ? last_above : first_below;
        break;
      case NearSide::kBelow:
        chosen = first_below ? first_below : last_above;
        break;
      case NearSide::kEither:
        if (last_above && first_below) {
          // Both distances are measured from where the hit begins. With the line from 100 to 160
          // and hits at 90 and 165 they are 10 and 5, so the lower hit wins; equal distances go to
          // the upper one.
          chosen = distance_above() <= distance_below() ? last_above : first_below;
        } else {
          chosen = last_above ? last_above : first_below;
        }
        break;
    }
    if (!chosen) {
      // On the preparation line itself.
      const std::optional<std::size_t> on_line = FindIgnoringCase(shown, text, above);
      if (on_line && *on_line + text.size() <= below) chosen = on_line;
    }
  }
  // Without a stretch this is the only search made, and it gives the first occurrence in the log.
  if (!chosen) chosen = FindIgnoringCase(shown, text, 0);
  if (!chosen) return std::nullopt;
  return TextPlace{*chosen, LineOf(shown, *chosen)};
}

std::vector<RecordLogCandidate> RecordLogCandidates(std::u16string_view date,
                                                    const std::vector<LogFileEntry>& log_files,
                                                    std::u16string_view search_path) {
  std::vector<RecordLogCandidate> candidates;
  // An empty date would be found in every stamp and make every log a candidate.
  if (date.empty()) return candidates;
  for (const LogFileEntry& entry : log_files) {
    // The date may stand anywhere in the stamp. Files go in before archive members, and Find takes
    // the first candidate that fits, so a file wins over a member.
    if (entry.stamp.find(date) != std::u16string::npos) candidates.push_back({entry.path, {}});
  }
  if (search_path.empty()) return candidates;
  const LogsToSearch folder = ListLogsToSearch(FolderOfSearchPath(search_path, u""));
  for (const std::u16string& name : folder.archives) {
    const std::u16string archive = folder.directory + name;
    const auto wanted = [&](const lzh::MemberInfo& member, std::size_t index) {
      const LogInArchive log{archive, member.path, index};
      if (!MatchesPattern(MemberFileName(member.path), folder.pattern)) return false;
      const std::u16string stamp =
          LogStamp(ArchivedLogPath(log), TimestampText(static_cast<std::time_t>(member.mtime)));
      if (stamp.find(date) != std::u16string::npos) candidates.push_back({u"", log});
      return false;  // listed only: read when its turn comes
    };
    // The walk's error is dropped: members listed before the damage stay candidates, and the next
    // archive is still looked through.
    lzh::ReadMembers(ToPath(archive), wanted,
                     [](const lzh::MemberInfo&, std::size_t, std::string_view,
                        const lzh::ArchiveError&) { return true; });
  }
  return candidates;
}

RecordLogFinder::RecordLogFinder(const std::vector<LogFileEntry>& log_files,
                                 std::u16string search_path)
    : log_files_(log_files), search_path_(std::move(search_path)) {}

// Looks up each date once. An empty list is kept as well, so a date without logs does not have the
// archives listed again.
const std::vector<RecordLogCandidate>& RecordLogFinder::CandidatesOf(std::u16string_view date) {
  const std::u16string key(date);
  auto found = candidates_.find(key);
  if (found == candidates_.end()) {
    found = candidates_.emplace(key, RecordLogCandidates(date, log_files_, search_path_)).first;
  }
  return found->second;
}

const RecordLogFinder::Extracted& RecordLogFinder::ExtractedOf(
    const RecordLogCandidate& candidate) {
  const std::u16string key = KeyOf(candidate);
  if (const auto known = extracted_.find(key); known != extracted_.end()) return known->second;
  // The entry is made before the log is read, so a log that cannot be read is remembered as one
  // without downloads and is not tried again.
  Extracted& extracted = extracted_[key];
  LogBytes bytes;
  std::string member_bytes;
  if (!ReadCandidate(candidate, bytes, member_bytes)) return extracted;
  extracted.read = true;

  // The extraction fills a table of its own and reports to a silent interface, so neither the
  // caller's history nor the user sees anything of it.
  HistoryTable table;
  SilentUserInterface quiet;
  NullScanDisplay display;
  // The DL date is the record's, whatever this one is: it is not compared.
  const ExtractResult result =
      ExtractDownloadRecords(bytes.bytes(), u"00/00/00 00:00:00", table, quiet, display);
  const extract::Log log(bytes.bytes());
  const std::vector<std::size_t> all = extract::FindDownloads(log).record_ends;
  const ColumnLayout& columns = table.Columns();
  for (int row = 1; row <= table.RecordCount(); ++row) {
    Download download;
    for (int f = 1; f <= kFieldCount; ++f) {
      download.fields[f - 1] = table.Cell(row, columns.ColumnOfField(f));
    }
    // Ties a row to its place in the log by row number. A row without one gets no stretch, and
    // PlaceOfText then searches the whole log for it.
    const auto position = std::find_if(result.positions.begin(), result.positions.end(),
                                       [row](const RecordPosition& p) { return p.row == row; });
    if (position != result.positions.end()) {
      DownloadStretch stretch;
      const auto [line_begin, line_end] = LineAround(log, position->preparation_end);
      stretch.preparation_begin = line_begin;
      stretch.preparation_end = line_end;
      // Keeps the stretch from ending before its own preparation line does.
      stretch.end = std::max(line_end, TransferEnd(log, position->preparation_end));
      // From the end of the download before it, when that ends above this
      // one's preparation line.
      for (const std::size_t other : all) {
        if (other >= position->preparation_end) break;
        const std::size_t other_end = TransferEnd(log, other);
        // Later ends overwrite earlier ones, so the nearest download that ended above this line
        // sets the beginning. One that runs past the line's start changes nothing, and leaving the
        // loop at the first marker not before this one relies on `all` being in ascending order.
        if (other_end <= line_begin) stretch.begin = other_end;
      }
      download.stretch = stretch;
    }
    extracted.downloads.push_back(std::move(download));
  }
  return extracted;
}

// Takes the logs whose stamp holds the record's date and looks for one whose extracted downloads
// include this very record. Failing that, it takes the first log that holds the cell's text, and
// failing that the first candidate. The text is then located in the chosen log.
RecordLog RecordLogFinder::Find(const HistoryTable& table, int row, int clicked_column) {
  const ColumnLayout& columns = table.Columns();
  const int date_column = columns.ColumnOfField(kFieldDate);
  // A cell that is not set holds one blank: that is no date either.
  const std::u16string& date = table.Cell(row, date_column);
  if (date.empty() || date == u" ") return RecordLogNoDate{};
  RecordLogFound result;
  // A click on the date looks for the data name instead, and the result names that column, so
  // column and text belong together.
  result.column =
      clicked_column == date_column ? columns.ColumnOfField(kFieldDataName) : clicked_column;
  result.find_text = table.Cell(row, result.column);
  const int field = columns.FieldOf(result.column);
  const std::vector<RecordLogCandidate>& candidates = CandidatesOf(date);
  if (candidates.empty()) return RecordLogNotListed{date, result.column, result.find_text};

  const RecordLogCandidate* chosen = nullptr;
  std::optional<DownloadStretch> stretch;
  for (const RecordLogCandidate& candidate : candidates) {
    const Extracted& extracted = ExtractedOf(candidate);
    for (const Download& download : extracted.downloads) {
      bool same = true;
      for (int f = 1; f <= kFieldCount && same; ++f) {
        if (f == kFieldDate || f == kFieldRemarks) continue;
        // An empty cell and one holding a single blank count as equal here, so an unset field does
        // not spoil the match. The first field that differs ends the comparison.
        same = Compared(download.fields[f - 1]) ==
               Compared(CellText(table.Cell(row, columns.ColumnOfField(f))));
      }
      if (same) {
        // Points into the list kept by CandidatesOf, which ExtractedOf does not touch. The first
        // equal download wins, even when a later log holds the same record.
        chosen = &candidate;
        stretch = download.stretch;
        break;
      }
    }
    if (chosen) break;
  }
  // Has to be set before the search by text below, which fills `chosen` as well; true thus means
  // that the whole record matched.
  result.by_record = chosen != nullptr;

  LogBytes bytes;
  std::string member_bytes;
  if (!chosen) {
    // Which one holds the text, as the extractor reads a log; else the first.
    chosen = &candidates.front();
    if (!IsBlank(result.find_text)) {
      const RecordTextInLog text(result.find_text);
      for (const RecordLogCandidate& candidate : candidates) {
        if (ReadCandidate(candidate, bytes, member_bytes) && text.In(bytes.bytes())) {
          chosen = &candidate;
          break;
        }
      }
    }
  }
  result.path = chosen->path;
  result.member = chosen->member;
  // The log is read again because only its downloads are kept, not its bytes. If that fails or the
  // text is not found, the result still names the log, without a place in it.
  if (!result.find_text.empty() && ReadCandidate(*chosen, bytes, member_bytes)) {
    // `stretch` is set only when the record itself was matched, so in a log chosen by its text the
    // first occurrence is taken.
    if (const std::optional<TextPlace> place =
            PlaceOfText(bytes.bytes(), result.find_text, stretch, SideOfField(field))) {
      result.selection = place->position;
      result.line = place->line;
    }
  }
  return result;
}

RecordLog LogOfRecord(const HistoryTable& table, int row, int clicked_column,
                      const std::vector<LogFileEntry>& log_files, std::u16string_view search_path) {
  // The finder's stored lists last for this one call; looking up several records with one finder
  // spares repeated listing and extraction.
  RecordLogFinder finder(log_files, std::u16string(search_path));
  return finder.Find(table, row, clicked_column);
}

std::optional<LogInArchive> ArchivedLogOfRecord(std::u16string_view search_path,
                                                std::u16string_view date,
                                                std::u16string_view find_text) {
  if (search_path.empty() || date.empty()) return std::nullopt;
  // No log files are passed in, so every candidate comes from an archive and has its `member` set.
  const std::vector<RecordLogCandidate> candidates = RecordLogCandidates(date, {}, search_path);
  if (candidates.empty()) return std::nullopt;
  if (!IsBlank(find_text)) {
    const RecordTextInLog text(find_text);
    LogBytes bytes;
    std::string member_bytes;
    for (const RecordLogCandidate& candidate : candidates) {
      if (ReadCandidate(candidate, bytes, member_bytes) && text.In(bytes.bytes())) {
        return candidate.member;
      }
    }
  }
  // Reached when the text is blank or no readable candidate holds it: the date alone then decides,
  // and the first member listed is taken.
  return candidates.front().member;
}

}  // namespace zvk
