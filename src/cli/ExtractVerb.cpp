// SPDX-License-Identifier: GPL-3.0-or-later
// zvk extract [--json] [--encoding NAME] LOG...
#include <CLI/CLI.hpp>
#include <memory>
#include <new>
#include <ostream>

#include "cli/CommandLine.h"
#include "cli/FileFailures.h"
#include "cli/Json.h"
#include "cli/TerminalText.h"
#include "cli/UsageTexts.h"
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

struct ExtractRequest {
  bool json = false;
  std::string encoding_name;
  CLI::Option* encoding = nullptr;
  std::vector<std::string> logs;
};

int RunExtract(const Invocation& inv, const ExtractRequest& request) {
  const bool as_json = request.json;
  std::optional<TextEncoding> encoding;
  if (!ReadEncodingOption(inv, "extract", *request.encoding, request.encoding_name, &encoding)) {
    return kExitUsage;
  }
  if (request.logs.empty())
    return UsageError(inv.err, "extract: " + std::string(usage::kNoLogGiven));

  int status = kExitOk;
  LogBytes buffer(encoding);  // one for all the logs, never zero-filled
  for (const std::string& log : request.logs) {
    const bool standard_input = IsStandardInput(log);
    // Each log as if into an empty table, so the record limit is per log.
    HistoryTable table;
    ExtractPrinter printer(inv, as_json, standard_input ? std::string(usage::kStandardInput) : log,
                           table);
    const std::filesystem::path path(log);
    // A log too large for the memory is told as a read failure of that
    // log; the others are still read.
    try {
      std::u16string timestamp;
      InputRead input;
      if (standard_input) {
        input = inv.input();
        if (input.status.ok()) buffer.Take(input.bytes);
        timestamp = input.timestamp;
      } else {
        input.status = buffer.Read(path);
        timestamp = FileTimestampText(path).value_or(u"");
      }
      if (!input.status.ok()) {
        printer.PrintMessage(msg::kTitleCaution, FailureReason(input.status));
        status = kExitFailure;
        continue;
      }
      ExtractDownloadRecords(buffer.bytes(), timestamp, table, printer, printer);
    } catch (const std::bad_alloc&) {
      printer.PrintMessage(msg::kTitleCaution, FailureReason(OutOfMemory(path)));
      status = kExitFailure;
    }
  }
  return status;
}

}  // namespace

VerbRun DeclareExtract(CLI::App& zvk) {
  CLI::App* command = AddCommand(zvk, "extract", usage::kExtractUsage, usage::kExtractAbout);
  auto request = std::make_shared<ExtractRequest>();
  command->add_flag("--json", request->json, std::string(usage::kExtractJson));
  request->encoding = AddEncodingOption(*command, &request->encoding_name);
  command->add_option("LOG", request->logs, std::string(usage::kExtractLogs));
  return [request](const Invocation& inv) { return RunExtract(inv, *request); };
}

const Verb kExtractVerb{"extract", DeclareExtract};

}  // namespace zvk::cli
