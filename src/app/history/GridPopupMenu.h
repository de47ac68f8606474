// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grid's popup menu: a right click on the table opens the range
// commands and 「ログファイルの表示」, the menu bar's entries (the last one
// opening the clicked record's log, as a double-click does). A
// click outside the selection first makes the clicked cell the selection,
// as spreadsheets do.
#include "app/mainwindow/FeatureContext.h"

class QMenu;
class QPoint;

namespace zvk {

class GridPopupMenu {
 public:
  explicit GridPopupMenu(const FeatureContext& context);
  GridPopupMenu(const GridPopupMenu&) = delete;
  GridPopupMenu& operator=(const GridPopupMenu&) = delete;

  QMenu* menu() const { return menu_; }

 private:
  void Open(const QPoint& at);

  FeatureContext context_;
  QMenu* menu_ = nullptr;
};

}  // namespace zvk
