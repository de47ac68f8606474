// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The progress frame of a search run (SSFrame2): its caption, the reading
// and searching lamps (Label4, Label5) and the size of the log being read
// (Label6). It is what a run shows in the main window, so it also passes
// the log being scanned to the search panels and the unscanned count to
// the status bar.
#include <QGroupBox>

#include "program/MainLayout.h"
#include "scan/SearchDisplay.h"

class QLabel;

namespace zvk {

struct LogCounts;
class SearchPanels;
class StatusPanels;

class ProgressFrame : public QGroupBox, public SearchDisplay {
  Q_OBJECT

 public:
  // The frame's size; the resize rule places it.
  static constexpr TwipsSize kSize{2640, 840};

  // `shown_counts` records the unscanned count shown.
  ProgressFrame(SearchPanels& panels, StatusPanels& status, LogCounts& shown_counts,
                QWidget* parent = nullptr);

  // Whether a run shows the frame: the window then places it beside the
  // narrowed search panels.
  bool ShownForRun() const { return shown_for_run_; }

  // SearchDisplay
  void ShowProgressFrame(bool shown) override;
  void SetFrameCaption(std::u16string_view caption) override;
  // Lit light cyan, grey otherwise.
  void SetLamp(ScanLamp lamp, bool lit) override;
  void RecordAdded(int row, const FoundFields& fields) override;
  void SetLogSizeText(std::u16string_view text) override;
  void SetScanningLogText(std::u16string_view text) override;
  void ShowUnscannedCount(int count) override;
  void ShowLogCounts(const LogCounts& shown) override;
  void ShowRunNote(std::u16string_view text) override;

 signals:
  // The frame came or went: the window places it, or gives the panels its
  // room back.
  void placementChanged();

 private:
  SearchPanels& panels_;
  StatusPanels& status_;
  LogCounts& shown_counts_;
  QLabel* reading_lamp_;
  QLabel* searching_lamp_;
  QLabel* log_size_label_;
  bool shown_for_run_ = false;
};

}  // namespace zvk
