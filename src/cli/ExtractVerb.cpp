// zvk extract [--json] [--encoding NAME] LOG...
#include <new>
#include <ostream>

#include "cli/FileFailures.h"
#include "cli/Json.h"
#include "cli/TerminalText.h"
#include "cli/Zvk.h"
#include "common/CommonTexts.h"
#include "common/Text.h"
#include "history/HistoryTable.h"
#include "scan/Extractor.h"
#include "scan/LogBytes.h"
#include "scan/LogFiles.h"

namespace zvk::cli {

namespace {

// Prints what the extractor shows: each record as it is counted, each
// message as it is shown, named by its log ("LOG: TITLE: TEXT" on stderr).
class ExtractPrinter : public SilentUserInterface, public NullScanDisplay {
 public:
  ExtractPrinter(const Invocation& inv, bool as_json, const std::string& log,
                 const HistoryTable& table)
      : inv_(inv),
        as_json_(as_json),
        log_(as_json ? json::Quote(FromUtf8(log)) : TerminalText(FromUtf8(log))),
        table_(table) {}

  MessageAnswer ShowMessage(std::u16string_view text, std::u16string_view title, MessageIcon,
                            MessageButtons) override {
    PrintMessage(title, text);
    return MessageAnswer::kOk;
  }

  void PrintMessage(std::u16string_view title, std::u16string_view text) {
    if (as_json_) {
      inv_.out << "{\"log\": " << log_ << ", \"title\": " << json::Quote(title)
               << ", \"message\": " << json::Quote(text) << "}\n";
    } else {
      inv_.err << log_ << ": " << ToUtf8(title) << ": " << TerminalMessage(text) << "\n";
    }
  }

  void RecordAdded(int, const FoundFields& found) override {
    // The fields as the log gave them, in field order.
    const std::vector<std::u16string> fields(found.begin(), found.end());
    if (as_json_) {
      inv_.out << "{\"log\": " << log_ << ", \"fields\": " << json::Array(fields) << "}\n";
      return;
    }
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (i) inv_.out << '\t';
      inv_.out << TerminalText(fields[i]);
    }
    inv_.out << '\n';
  }

 private:
  const Invocation& inv_;
  bool as_json_;
  std::string log_;
  const HistoryTable& table_;
};

}  // namespace

int RunExtract(const Invocation& inv) {
  bool as_json = false;
  bool options_done = false;
  std::optional<TextEncoding> encoding;
  std::vector<std::string> logs;
  for (std::size_t i = 0; i < inv.args.size(); ++i) {
    const std::string& a = inv.args[i];
    if (const EncodingOption option =
            options_done ? EncodingOption{} : ReadEncodingOption(inv.args, &i);
        option.matched) {
      if (!option.error.empty()) return UsageError(inv.err, "extract: " + option.error);
      encoding = option.encoding;
    } else if (!options_done && a == "--json") {
      as_json = true;
    } else if (!options_done && a == "--") {
      options_done = true;
    } else if (!options_done && a.size() > 1 && a[0] == '-') {
      return UsageError(inv.err, "extract: unknown option '" + a + "'");
    } else {
      logs.push_back(a);
    }
  }
  if (logs.empty()) return UsageError(inv.err, "extract: no log given");

  int status = kExitOk;
  LogBytes buffer(encoding);  // one for all the logs, never zero-filled
  for (const std::string& log : logs) {
    // Each log as if into an empty table, so the record limit is per log.
    HistoryTable table;
    ExtractPrinter printer(inv, as_json, log, table);
    const std::filesystem::path path(log);
    // A log too large for the memory is told as a read failure of that
    // log; the others are still read.
    try {
      const FileStatus read = buffer.Read(path);
      if (!read.ok()) {
        printer.PrintMessage(msg::kTitleCaution, FailureReason(read));
        status = kExitFailure;
        continue;
      }
      ExtractDownloadRecords(buffer.bytes(), FileTimestampText(path).value_or(u""), table, printer,
                             printer);
    } catch (const std::bad_alloc&) {
      printer.PrintMessage(msg::kTitleCaution, FailureReason(OutOfMemory(path)));
      status = kExitFailure;
    }
  }
  return status;
}

const Verb kExtractVerb{
    "extract", RunExtract,
    "  extract [--json] [--encoding NAME] LOG...\n"
    "                                print the download records found in communication\n"
    "                                logs, each log as if into an empty table; messages go\n"
    "                                to stderr as LOG: TITLE: TEXT (with --json, to stdout)\n"};

}  // namespace zvk::cli
