// SPDX-License-Identifier: GPL-3.0-or-later
// The extractor on raw log bytes, as `zvk extract` and the search run give
// it a log, with the log's timestamp.
//
// The same log with its one-byte letters upper-cased gives the same records
// when it reads the same.
//
// Into an empty table: the records it reports are rows 1, 2, ... in order,
// each row holds the fields as reported (through the cell rule) and the log's
// DL date, the count stops past the record limit with the warning, and the
// result agrees with the table. Into a table nearly full (1289 records): the
// same first records, as many as fit before the limit, the warning as soon
// as the limit is passed.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "common/Cp932.h"
#include "common/Text.h"
#include "history/HistoryTable.h"
#include "scan/Extractor.h"

namespace {

using zvk::fuzz::Require;

constexpr std::u16string_view kTimestamp = u"98/05/21 23:10:05";

class Recorder : public zvk::SilentUserInterface, public zvk::NullScanDisplay {
 public:
  explicit Recorder(const zvk::HistoryTable& table) : table_(table) {}

  void RecordAdded(int row, const zvk::FoundFields& found) override {
    Require(row == table_.RecordCount(), "the reported row is the last record");
    for (int field = 1; field <= zvk::kFieldCount; ++field) {
      const std::u16string& cell = table_.Cell(row, table_.Columns().ColumnOfField(field));
      Require(cell == zvk::CellText(found[field - 1]), "the row holds the reported fields");
      Require(cell.find_first_of(u"\t\r\n\"") == std::u16string::npos,
              "no cell can break a history line");
    }
    Require(found[zvk::kFieldDate - 1] == kTimestamp.substr(0, 8), "the DL date is the log's");
    records.push_back(found);
  }
  void PlayWarningSound() override { ++warnings; }

  std::vector<zvk::FoundFields> records;
  int warnings = 0;

 private:
  const zvk::HistoryTable& table_;
};

struct Run {
  zvk::ExtractResult result;
  std::vector<zvk::FoundFields> records;
  int warnings = 0;
};

// One table for each kind of run, for the whole process, emptied before each
// log: a table is 12,000 strings, and a fresh one for each input would cost
// more than the rest. A log writes only the rows past `records_before`, up to
// the one after its last record.
zvk::HistoryTable& TableFor(int records_before) {
  static auto* const tables = new zvk::HistoryTable[2];
  zvk::HistoryTable& table = tables[records_before == 0 ? 0 : 1];
  const int last = std::min(table.RecordCount() + 1, zvk::kTableRows - 1);
  if (last > records_before) {
    table.EmptyRange({records_before + 1, 0, last, zvk::kTableColumns - 1});
  }
  table.SetTopRow(1);
  return table;
}

Run Extract(std::string_view log, int records_before) {
  zvk::HistoryTable& table = TableFor(records_before);
  table.SetRecordCount(records_before);
  Recorder recorder(table);
  Run run;
  run.result = zvk::ExtractDownloadRecords(log, kTimestamp, table, recorder, recorder);
  run.records = std::move(recorder.records);
  run.warnings = recorder.warnings;

  const int added = run.result.records_added;
  Require(added == static_cast<int>(run.records.size()), "every added record is reported");
  Require(table.RecordCount() == records_before + added, "the count grows by the records added");
  Require(table.RecordCount() <= zvk::kRecordLimitThreshold + 1, "no record past the limit");
  Require(run.result.record_limit_warned == (table.RecordCount() > zvk::kRecordLimitThreshold),
          "the warning comes exactly when the limit is passed");
  Require(run.warnings == (run.result.record_limit_warned ? 1 : 0), "one warning sound");
  return run;
}

// The log with every one-byte a-z upper-cased; the second byte of a pair
// stays as it is. (A letter after a lead byte that stands alone may then
// pair with it: such a log reads differently and is not compared.)
std::string UpperCased(std::string_view log) {
  std::string upper(log);
  for (std::size_t i = 0; i < upper.size(); i += zvk::cp932::CharLengthAt(upper, i)) {
    if (upper[i] >= 'a' && upper[i] <= 'z') upper[i] = static_cast<char>(upper[i] - 0x20);
  }
  return upper;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view log(reinterpret_cast<const char*>(data), size);

  const Run fresh = Extract(log, 0);

  constexpr int kNearlyFull = zvk::kRecordLimitThreshold - 2;
  const Run late = Extract(log, kNearlyFull);
  const std::size_t fit = std::min<std::size_t>(fresh.records.size(), 3);
  Require(late.records.size() == fit, "a nearly full table takes the records that fit");
  for (std::size_t i = 0; i < fit; ++i) {
    Require(late.records[i] == fresh.records[i], "the same records, whatever the row");
  }
  Require(late.result.record_limit_warned == (fit == 3), "the warning at the limit");

  const std::string upper_log = UpperCased(log);
  if (zvk::ToUpperAscii(zvk::cp932::Decode(upper_log)) ==
      zvk::ToUpperAscii(zvk::cp932::Decode(log))) {
    const Run upper = Extract(upper_log, 0);
    Require(upper.records == fresh.records &&
                upper.result.record_limit_warned == fresh.result.record_limit_warned,
            "letters match in either case, and only where a character starts");
  }
  return 0;
}
