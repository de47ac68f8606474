// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The search frame of the main window as the log scan drives it: the frame's
// caption, its two lamps and the grid following new records. The Qt program
// paints them; zvk and the tests use NullScanDisplay or their own.
#include <array>
#include <string>
#include <string_view>

#include "history/Columns.h"

namespace zvk {

// The eight fields of a record in field order, as the log gave them: before
// the table's cell rule turns quotes, TABs and line breaks into safe text.
using FoundFields = std::array<std::u16string, kFieldCount>;

enum class ScanLamp {
  kReading,    // "読込中": the log file is being read
  kSearching,  // "検索中": the extractor is at work
};

class ScanDisplay {
 public:
  virtual ~ScanDisplay() = default;

  virtual void SetFrameCaption(std::u16string_view caption) = 0;
  // Lit is light cyan, unlit grey.
  virtual void SetLamp(ScanLamp lamp, bool lit) = 0;
  // A record was counted in `row` of the history table; the table has
  // already been scrolled so that the row is in view.
  virtual void RecordAdded(int row, const FoundFields& fields) = 0;
};

class NullScanDisplay : public ScanDisplay {
 public:
  void SetFrameCaption(std::u16string_view) override {}
  void SetLamp(ScanLamp, bool) override {}
  void RecordAdded(int, const FoundFields&) override {}
};

}  // namespace zvk
