// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The search panels' frame (SSFrame1) below the grid: the search directory
// (SSPanel2) and the designated log, or the log a search run is scanning
// (SSPanel1), each behind its label. The window places the frame by the
// resize rule; the panels reach to its right edge.
#include <QFrame>
#include <string_view>

#include "common/Twips.h"

class QLabel;

namespace zvk {

class SearchPanels : public QFrame {
  Q_OBJECT

 public:
  explicit SearchPanels(QWidget* parent = nullptr);

  void SetSearchPathText(std::u16string_view text);
  void SetTargetFileText(std::u16string_view text);

  // Where the panels start inside the frame, in twips (the resize rule
  // needs it).
  int TargetFilePanelLeft() const;
  int SearchDirPanelLeft() const;
  // The frame at `frame`, the panels with the widths the rule gives them.
  void Place(const TwipsRect& frame, int target_file_panel_width, int search_dir_panel_width);

 private:
  QLabel* search_dir_panel_;
  QLabel* target_file_panel_;
};

}  // namespace zvk
