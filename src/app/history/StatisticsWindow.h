// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The statistics window (our own addition): downloads per month over the
// span of the DL dates, the forums with most downloads, and the totals, of
// the table as it is when the window opens or its refresh button is pressed.
#include <QWidget>
#include <functional>

#include "history/Statistics.h"

class QChartView;
class QLabel;
class QPushButton;

namespace zvk {

// Qt object names of the window and its parts, by which tests find them.
namespace statistics_control {
inline constexpr char kWindow[] = "frmStatistics";
inline constexpr char kTotalsLabel[] = "lblTotals";
inline constexpr char kApartLabel[] = "lblApart";
inline constexpr char kMonthChart[] = "chartMonths";
inline constexpr char kForumChart[] = "chartForums";
inline constexpr char kRefreshButton[] = "cmdRefresh";
inline constexpr char kCloseButton[] = "cmdClose";
}  // namespace statistics_control

class StatisticsWindow : public QWidget {
  Q_OBJECT

 public:
  // `count` gives the current numbers; it is asked at every refresh.
  StatisticsWindow(std::function<DownloadStatistics()> count, QWidget* owner);

  // Counts again and redraws.
  void Refresh();
  const DownloadStatistics& shown() const { return shown_; }

 private:
  void ShowMonths();
  void ShowForums();

  std::function<DownloadStatistics()> count_;
  DownloadStatistics shown_;
  QLabel* totals_label_;
  QLabel* apart_label_;
  QChartView* month_chart_;
  QChartView* forum_chart_;
  QPushButton* refresh_button_;
  QPushButton* close_button_;
};

}  // namespace zvk
