// SPDX-License-Identifier: GPL-3.0-or-later
// zvk history [--json | --csv [--raw] [--captions]] [--where] [FILE | -]
#include <CLI/CLI.hpp>
#include <memory>
#include <ostream>

#include "cli/CommandLine.h"
#include "cli/FileFailures.h"
#include "cli/HistoryReading.h"
#include "cli/Json.h"
#include "cli/TerminalText.h"
#include "cli/UsageTexts.h"
#include "cli/Zvk.h"
#include "common/Settings.h"
#include "common/Text.h"
#include "history/Columns.h"
#include "history/HistoryTable.h"
#include "history/HistoryTexts.h"
#include "scan/LogFiles.h"
#include "viewer/LogSearchTexts.h"
#include "viewer/RecordLog.h"

namespace zvk::cli {

namespace {

enum class Output { kPlain, kJson, kCsv };

// What a spreadsheet takes for a formula when a cell starts with it.
bool LooksLikeFormula(std::u16string_view text) {
  return !text.empty() &&
         std::u16string_view(u"=+-@\t\r").find(text[0]) != std::u16string_view::npos;
}

// One field of RFC 4180: shown escaped as every cell is, quoted when it
// holds a comma or a quote, quotes doubled. A cell a spreadsheet would run
// as a formula gets a ' in front unless `raw`.
std::string CsvField(std::u16string_view text, bool raw) {
  std::string field = TerminalText(text);
  if (!raw && LooksLikeFormula(text)) field.insert(0, 1, '\'');
  if (field.find_first_of(",\"") == std::string::npos) return field;
  std::string quoted = "\"";
  for (const char ch : field) {
    if (ch == '"') quoted += '"';
    quoted += ch;
  }
  return quoted + '"';
}

// Where a record's double-click opens: the log ("DIR/ARC.LZH:MEMBER" for
// an archived one) and the line of the selection.
struct Where {
  std::u16string log;
  int line = 0;
};

void PrintRecord(std::ostream& out, const std::vector<std::u16string>& cells, Output output,
                 bool raw, const std::optional<std::optional<Where>>& where = std::nullopt) {
  if (output == Output::kJson) {
    out << "{\"fields\": " << json::Array(cells);
    if (where) {
      out << ", \"where\": ";
      if (*where) {
        out << "{\"log\": " << json::Quote((*where)->log) << ", \"line\": " << (*where)->line
            << "}";
      } else {
        out << "null";
      }
    }
    out << "}\n";
    return;
  }
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i) out << (output == Output::kCsv ? "," : "\t");
    out << (output == Output::kCsv ? CsvField(cells[i], raw) : TerminalText(cells[i]));
  }
  if (where) {
    out << "\t";
    if (*where) out << TerminalText((*where)->log) << ":" << (*where)->line;
  }
  out << (output == Output::kCsv ? "\r\n" : "\n");
}

// The place a double-click on the record's DL date opens and selects, as
// ZOVEKA finds it; none when no log of its date holds its data name.
std::optional<Where> WhereOf(RecordLogFinder& finder, const ColumnLayout& columns,
                             const RecordTexts& record) {
  HistoryTable table;
  table.Columns() = columns;
  for (int c = 1; c <= kFieldCount; ++c) table.SetCell(1, c, record[c - 1]);
  table.SetRecordCount(1);
  const RecordLog log = finder.Find(table, 1, columns.ColumnOfField(kFieldDate));
  const auto* found = std::get_if<RecordLogFound>(&log);
  if (!found || !found->selection) return std::nullopt;
  return Where{found->member ? ArchivedLogPath(*found->member) : found->path, found->line};
}

// What the command line said.
struct HistoryRequest {
  bool json = false;
  bool csv = false;
  bool raw = false;
  bool captions = false;
  bool where = false;
  std::vector<std::string> files;
};

int RunHistory(const Invocation& inv, const HistoryRequest& request) {
  if (request.files.size() > 1) {
    return UsageError(inv.err, "history: " + std::string(usage::kMoreThanOneFile));
  }
  const Output output = request.json ? Output::kJson : request.csv ? Output::kCsv : Output::kPlain;
  const bool raw = request.raw;
  const bool where = request.where;
  std::optional<std::filesystem::path> file;
  if (!request.files.empty()) file = request.files.front();
  const std::optional<LoadedHistory> loaded = LoadHistory(inv, file);
  if (!loaded) return kExitFailure;
  const ColumnLayout& columns = loaded->columns;
  const std::vector<RecordTexts>& records = loaded->records;

  if (output == Output::kCsv) {
    // The stored captions are the keys a reader of the file matches; the
    // shown ones, in the language in force, only when asked for.
    std::vector<std::u16string> captions;
    for (int c = 1; c <= kFieldCount; ++c) {
      const std::u16string stored = columns.ColumnCaption(c);
      captions.emplace_back(request.captions ? std::u16string(msg::ShownCaption(stored)) : stored);
    }
    PrintRecord(inv.out, captions, output, raw);
  }
  if (!where) {
    for (const RecordTexts& record : records) {
      PrintRecord(inv.out, {record.begin(), record.end()}, output, raw);
    }
    return kExitOk;
  }
  // The logs of the search directory in the settings, as ZOVEKA lists them.
  const Settings settings(inv.ini_path);
  const std::u16string search_path = ReadSearchPathSetting(settings);
  LogListing listing;
  if (const std::optional<SearchPathParts> parts = SplitSearchPath(search_path)) {
    listing = ListDirectory(parts->directory, parts->pattern);
    if (!listing.status.ok()) {
      inv.err << "zvk: " << FileFailure(msg::kLogDirectoryNotRead, listing.status) << "\n";
      return kExitFailure;
    }
  }
  RecordLogFinder finder(listing.entries, search_path);
  for (const RecordTexts& record : records) {
    PrintRecord(inv.out, {record.begin(), record.end()}, output, raw,
                WhereOf(finder, columns, record));
  }
  return kExitOk;
}

}  // namespace

VerbRun DeclareHistory(CLI::App& zvk) {
  CLI::App* command = AddCommand(zvk, "history", usage::kHistoryUsage, usage::kHistoryAbout);
  auto request = std::make_shared<HistoryRequest>();
  CLI::Option* json = command->add_flag("--json", request->json, std::string(usage::kHistoryJson));
  CLI::Option* csv = command->add_flag("--csv", request->csv, std::string(usage::kHistoryCsv));
  csv->excludes(json);
  command->add_flag("--raw", request->raw, std::string(usage::kHistoryRaw))->needs(csv);
  command->add_flag("--captions", request->captions, std::string(usage::kHistoryCaptions))
      ->needs(csv);
  command->add_flag("--where", request->where, std::string(usage::kHistoryWhere))->excludes(csv);
  command->add_option("FILE", request->files, std::string(usage::kHistoryFile));
  return [request](const Invocation& inv) { return RunHistory(inv, *request); };
}

const Verb kHistoryVerb{"history", DeclareHistory};

}  // namespace zvk::cli
