// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a search run shows in the main window while it works: the progress
// frame with its two lamps and the size of the log being read, the log being
// scanned in the search-file panel, and the unscanned count in the status
// bar. The main window implements it; the run only calls it.
#include <cstdint>
#include <string>
#include <string_view>

#include "scan/ScanDisplay.h"

namespace zvk {

struct LogCounts;

// The size label: NumberText of the size, then " バイト" (" 1234 バイト").
std::u16string LogSizeText(std::uintmax_t bytes);
// The note of a run that left records out: "既にある 3 件は追加しませんでした".
std::u16string LeftOutText(int count);

// The extractor's part (frame caption, the lamps, records as they are
// counted) and what the run itself shows.
class SearchDisplay : public ScanDisplay {
 public:
  // Shown: the search panels' frame narrows and the progress frame appears
  // to its right (the opening steps of a run). Hidden: the progress frame
  // goes and the panels' frame takes the whole width again (closing steps).
  virtual void ShowProgressFrame(bool shown) = 0;
  // The size label, normally LogSizeText of the log being read.
  virtual void SetLogSizeText(std::u16string_view text) = 0;
  // The search-file panel: the log being scanned, and the designated log
  // (usually none) again when the run ends.
  virtual void SetScanningLogText(std::u16string_view text) = 0;
  // Status-bar panel 2 shows UnscannedCountText(count); it is also what the
  // log lists then record as shown.
  virtual void ShowUnscannedCount(int count) = 0;
  // Status-bar panels 1 and 2 show the counts as the log lists record them
  // shown, after the run listed the search directory again.
  virtual void ShowLogCounts(const LogCounts& shown) = 0;
  // A note in the status bar once the run has ended (LeftOutText); an empty
  // text, when a run starts, takes the last one away.
  virtual void ShowRunNote(std::u16string_view text) = 0;
};

// Shows nothing: a run without a window.
class NullSearchDisplay : public SearchDisplay {
 public:
  void SetFrameCaption(std::u16string_view) override {}
  void SetLamp(ScanLamp, bool) override {}
  void RecordAdded(int, const FoundFields&) override {}
  void ShowProgressFrame(bool) override {}
  void SetLogSizeText(std::u16string_view) override {}
  void SetScanningLogText(std::u16string_view) override {}
  void ShowUnscannedCount(int) override {}
  void ShowLogCounts(const LogCounts&) override {}
  void ShowRunNote(std::u16string_view) override {}
};

}  // namespace zvk
