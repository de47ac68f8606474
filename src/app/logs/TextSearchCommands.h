// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The string search across logs: 「ログファイル中の文字列検索」 of the Run menu,
// which wants a search directory, and its toolbar button, which opens the
// window without asking.
#include <QPointer>

#include "app/logs/LogTextSearchWindow.h"
#include "app/mainwindow/FeatureContext.h"

namespace zvk {

class TextSearchCommands {
 public:
  // A hit opens as every other window opens a log (FeatureLinks).
  explicit TextSearchCommands(const FeatureContext& context);
  TextSearchCommands(const TextSearchCommands&) = delete;
  TextSearchCommands& operator=(const TextSearchCommands&) = delete;

  // The window (Form10) while it is open.
  LogTextSearchWindow* window() const { return window_; }
  // What the window asks of the program; tests replace parts of it. They
  // are looked up at each call, so a later replacement counts.
  LogTextSearchHooks& hooks() { return hooks_; }

 private:
  void ShowWindow();

  FeatureContext context_;
  QPointer<LogTextSearchWindow> window_;
  LogTextSearchHooks hooks_;
};

}  // namespace zvk
