// zvk history [--json|--csv [--raw]] [FILE]
#include <ostream>

#include "cli/HistoryReading.h"
#include "cli/Json.h"
#include "cli/TerminalText.h"
#include "cli/Zvk.h"
#include "common/Text.h"
#include "history/Columns.h"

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

void PrintRecord(std::ostream& out, const std::vector<std::u16string>& cells, Output output,
                 bool raw) {
  if (output == Output::kJson) {
    out << "{\"fields\": " << json::Array(cells) << "}\n";
    return;
  }
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i) out << (output == Output::kCsv ? "," : "\t");
    out << (output == Output::kCsv ? CsvField(cells[i], raw) : TerminalText(cells[i]));
  }
  out << (output == Output::kCsv ? "\r\n" : "\n");
}

}  // namespace

int RunHistory(const Invocation& inv) {
  Output output = Output::kPlain;
  bool raw = false;
  std::optional<std::filesystem::path> file;
  for (const std::string& a : inv.args) {
    if (a == "--json") {
      output = Output::kJson;
    } else if (a == "--csv") {
      output = Output::kCsv;
    } else if (a == "--raw") {
      raw = true;
    } else if (!a.empty() && a[0] == '-') {
      return UsageError(inv.err, "history: unknown option '" + a + "'");
    } else if (!file) {
      file = a;
    } else {
      return UsageError(inv.err, "history: more than one file given");
    }
  }
  if (raw && output != Output::kCsv) return UsageError(inv.err, "history: --raw goes with --csv");
  const std::optional<LoadedHistory> loaded = LoadHistory(inv, file);
  if (!loaded) return kExitFailure;
  const ColumnLayout& columns = loaded->columns;
  const std::vector<RecordTexts>& records = loaded->records;

  if (output == Output::kCsv) {
    std::vector<std::u16string> captions;
    for (int c = 1; c <= kFieldCount; ++c) captions.push_back(columns.ColumnCaption(c));
    PrintRecord(inv.out, captions, output, raw);
  }
  for (const RecordTexts& record : records) {
    PrintRecord(inv.out, {record.begin(), record.end()}, output, raw);
  }
  return kExitOk;
}

const Verb kHistoryVerb{
    "history", RunHistory,
    "  history [--json|--csv [--raw]] [FILE]\n"
    "                                print the records of a history file (default: the\n"
    "                                main history file of the save directory in the settings);\n"
    "                                a split file (.DLO) comes out under the current column\n"
    "                                captions; --csv prints CSV (UTF-8, RFC 4180) with a\n"
    "                                header row of those captions, and a cell that starts with\n"
    "                                = + - @ TAB or CR gets a ' in front so that a spreadsheet\n"
    "                                does not run it as a formula (--raw: no ')\n"};

}  // namespace zvk::cli
