// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The search in the history (履歴の検索): a dialog that stays open beside the
// main window.
#include <QPointer>

#include "app/mainwindow/FeatureContext.h"

namespace zvk {

class HistoryFindDialog;

class HistoryFindCommands {
 public:
  explicit HistoryFindCommands(const FeatureContext& context);
  HistoryFindCommands(const HistoryFindCommands&) = delete;
  HistoryFindCommands& operator=(const HistoryFindCommands&) = delete;

 private:
  void Show();

  FeatureContext context_;
  QPointer<HistoryFindDialog> dialog_;
  // The row of the last hit is kept for the whole run, so reopening the
  // dialog goes on from there.
  int last_hit_row_ = 0;
};

}  // namespace zvk
