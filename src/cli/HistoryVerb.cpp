// zvk history [--json|--csv] [FILE]
#include <ostream>

#include "cli/HistoryReading.h"
#include "cli/Json.h"
#include "cli/Zvk.h"
#include "common/Text.h"
#include "history/Columns.h"

namespace zvk::cli {

namespace {

enum class Output { kPlain, kJson, kCsv };

// One field of RFC 4180: quoted when it holds a comma, a quote or a line
// end, quotes doubled.
std::string CsvField(std::u16string_view text) {
  // Searching the UTF-8 bytes is enough, since the bytes of a multi-byte character are all 0x80 or
  // above and cannot match these ASCII ones. For example, a"b comes out as "a""b", while a field
  // without special characters is returned unquoted.
  std::string field = ToUtf8(text);
  if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
  std::string quoted = "\"";
  for (const char ch : field) {
    if (ch == '"') quoted += '"';
    quoted += ch;
  }
  return quoted + '"';
}

// Writes one record as one line. JSON gives a separate object for each record, with its fields in
// column order and no captions, so the output is one object a line and not a single array.
void PrintRecord(std::ostream& out, const std::vector<std::u16string>& cells, Output output) {
  if (output == Output::kJson) {
    out << "{\"fields\": " << json::Array(cells) << "}\n";
    return;
  }
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i) out << (output == Output::kCsv ? "," : "\t");
    out << (output == Output::kCsv ? CsvField(cells[i]) : ToUtf8(cells[i]));
  }
  // RFC 4180 ends a CSV record with CR LF; plain output uses LF alone.
  out << (output == Output::kCsv ? "\r\n" : "\n");
}

}  // namespace

int RunHistory(const Invocation& inv) {
  Output output = Output::kPlain;
  std::optional<std::filesystem::path> file;
  for (const std::string& a : inv.args) {
    // The output options may stand before or after the file, and the last one given wins.
    if (a == "--json") {
      output = Output::kJson;
    } else if (a == "--csv") {
      output = Output::kCsv;
    } else if (!a.empty() && a[0] == '-') {
      return UsageError(inv.err, "history: unknown option '" + a + "'");
    } else if (!file) {
      file = a;
    } else {
      return UsageError(inv.err, "history: more than one file given");
    }
  }
  // Loading waits until all arguments are accepted, so a usage error is reported without reading a
  // file. On failure LoadHistory has already written the error line.
  const std::optional<LoadedHistory> loaded = LoadHistory(inv, file);
  if (!loaded) return kExitFailure;
  const ColumnLayout& columns = loaded->columns;
  const std::vector<RecordTexts>& records = loaded->records;

  if (output == Output::kCsv) {
    std::vector<std::u16string> captions;
    // Columns are numbered from 1. The header row is printed even when there are no records.
    for (int c = 1; c <= kFieldCount; ++c) captions.push_back(columns.ColumnCaption(c));
    PrintRecord(inv.out, captions, output);
  }
  for (const RecordTexts& record : records) {
    PrintRecord(inv.out, {record.begin(), record.end()}, output);
  }
  return kExitOk;
}

}  // namespace zvk::cli
