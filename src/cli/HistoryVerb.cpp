// zvk history [--json|--csv] [FILE]
#include <ostream>

#include "cli/Json.h"
#include "cli/Zvk.h"
#include "common/CommonTexts.h"
#include "common/FileIo.h"
#include "common/ProgramPaths.h"
#include "common/Settings.h"
#include "common/Text.h"
#include "history/Columns.h"
#include "history/HistoryFile.h"
#include "history/HistoryTable.h"
#include "history/SaveDirectory.h"
#include "history/SavedHistory.h"

namespace zvk::cli {

namespace {

enum class Output { kPlain, kJson, kCsv };

bool IsSplitFileName(const std::filesystem::path& file) {
  const std::u16string name = FromPath(file.filename());
  return name.size() > 4 &&
         EqualsIgnoringAsciiCase(std::u16string_view(name).substr(name.size() - 4), u".DLO");
}

// One field of RFC 4180: quoted when it holds a comma, a quote or a line
// end, quotes doubled.
std::string CsvField(std::u16string_view text) {
  std::string field = ToUtf8(text);
  if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
  std::string quoted = "\"";
  for (const char ch : field) {
    if (ch == '"') quoted += '"';
    quoted += ch;
  }
  return quoted + '"';
}

void PrintRecord(std::ostream& out, const std::vector<std::u16string>& cells, Output output) {
  if (output == Output::kJson) {
    out << "{\"fields\": " << json::Array(cells) << "}\n";
    return;
  }
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i) out << (output == Output::kCsv ? "," : "\t");
    out << (output == Output::kCsv ? CsvField(cells[i]) : ToUtf8(cells[i]));
  }
  out << (output == Output::kCsv ? "\r\n" : "\n");
}

}  // namespace

int RunHistory(const Invocation& inv) {
  Output output = Output::kPlain;
  std::optional<std::filesystem::path> file;
  for (const std::string& a : inv.args) {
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
  const Settings settings(inv.ini_path);
  if (!file) {
    auto save_dir = ResolveSaveDirectory(ReadSaveDirSetting(settings), ProgramDirectory());
    file = JoinPath(save_dir, kMainHistoryFile);
  }

  TextReadResult read = ReadTextFile(*file);
  if (!read.status.ok()) {
    inv.err << "zvk: " << file->string() << ": " << ToUtf8(msg::ForError(read.status.kind)) << "\n";
    return kExitFailure;
  }
  // The captions ZOVEKA shows now: a split file's fields go under them.
  HistoryTable table;
  SetUpColumns(settings, table);
  const ColumnLayout& columns = table.Columns();

  std::vector<RecordTexts> records;
  const auto lines = SplitLines(read.text);
  SplitFileContents split;
  if (!lines.empty()) split = ParseSplitFileText(read.text);
  if (split.header || IsSplitFileName(*file)) {
    ArrangeLoadedColumns(columns, split.header, split.records);
    records = std::move(split.records);
  } else if (!lines.empty()) {
    // Parsing already gives what the table would hold after loading.
    records = ParseHistoryText(read.text, DetectHistoryStyle(lines.front()));
  }

  if (output == Output::kCsv) {
    std::vector<std::u16string> captions;
    for (int c = 1; c <= kFieldCount; ++c) captions.push_back(columns.ColumnCaption(c));
    PrintRecord(inv.out, captions, output);
  }
  for (const RecordTexts& record : records) {
    PrintRecord(inv.out, {record.begin(), record.end()}, output);
  }
  return kExitOk;
}

}  // namespace zvk::cli
