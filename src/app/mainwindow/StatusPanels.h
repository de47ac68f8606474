// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's status bar (StatusBar1): the number of logs of the
// search path and the number of them not yet scanned, each in a panel as
// wide as its text; after a search run that left records out, a third panel
// says how many.
#include <QStatusBar>
#include <array>
#include <string_view>

class QLabel;

namespace zvk {

struct LogCounts;

enum class StatusPanel { kLogCount, kUnscannedCount };

class StatusPanels : public QStatusBar {
  Q_OBJECT

 public:
  explicit StatusPanels(QWidget* parent = nullptr);

  void SetText(StatusPanel panel, std::u16string_view text);
  // Both counts as shown; a count never shown yet leaves its panel as it is.
  void ShowCounts(const LogCounts& shown);
  // The note after a run; an empty text hides the panel.
  void SetRunNote(std::u16string_view text);

 private:
  std::array<QLabel*, 2> panels_{};
  QLabel* run_note_ = nullptr;
};

}  // namespace zvk
