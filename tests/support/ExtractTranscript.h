// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the extractor shows, one JSON line per event in the order the user
// would see them: records as they are counted (row and the eight fields in
// field order), messages, sounds.
#include <string>
#include <vector>

#include "cli/Json.h"
#include "common/UserInterface.h"
#include "history/HistoryTable.h"
#include "scan/ScanDisplay.h"

namespace zvk::test {

// Turns an extraction's callbacks into one text that a test can compare whole. The overrides
// append to a single string as they are called, so records, messages and sounds keep their order.
// The line builders are free functions, so expected text can be put together with the same
// formatting. Nothing empties the string: an object collects for its whole life.
inline std::string RecordLine(int row, const std::vector<std::u16string>& fields) {
  return "{\"row\": " + std::to_string(row) + ", \"fields\": " + json::Array(fields) + "}\n";
}

inline std::string MessageLine(std::u16string_view title, std::u16string_view text,
                               MessageIcon icon) {
  // Icons other than question and stop all come out as "none".
  const char* icon_name = icon == MessageIcon::kQuestion ? "question"
                          : icon == MessageIcon::kStop   ? "stop"
                                                         : "none";
  return "{\"title\": " + json::Quote(title) + ", \"message\": " + json::Quote(text) +
         ", \"icon\": \"" + icon_name + "\"}\n";
}

inline const std::string kWarningSoundLine = "{\"sound\": \"warning\"}\n";

class ExtractTranscript : public SilentUserInterface, public NullScanDisplay {
 public:
  explicit ExtractTranscript(const HistoryTable& table) : table_(table) {}

  MessageAnswer ShowMessage(std::u16string_view text, std::u16string_view title, MessageIcon icon,
                            MessageButtons) override {
    text_ += MessageLine(title, text, icon);
    return MessageAnswer::kOk;
  }
  void PlayWarningSound() override { text_ += kWarningSoundLine; }
  void Beep() override { text_ += "{\"sound\": \"beep\"}\n"; }
  void RecordAdded(int row, const FoundFields&) override {
    std::vector<std::u16string> fields;
    // The texts come from the table, not from the FoundFields argument, so the row must be filled
    // before this call. ColumnOfField finds each field's present column.
    for (int field = 1; field <= kFieldCount; ++field) {
      fields.push_back(table_.Cell(row, table_.Columns().ColumnOfField(field)));
    }
    text_ += RecordLine(row, fields);
  }

  const std::string& text() const { return text_; }

 private:
  // Not owned: the table must outlive the transcript.
  const HistoryTable& table_;
  std::string text_;
};

}  // namespace zvk::test
