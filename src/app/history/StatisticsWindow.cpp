// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history/StatisticsWindow.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "program/ProgramTexts.h"
#include "program/StatisticsReport.h"
#include "qt/QtText.h"

namespace zvk {
namespace {

// Up to this many months each bar has its own label; beyond, the axis is
// labelled by years.
constexpr std::size_t kMonthsLabelledOneByOne = 24;

// Room a horizontal bar chart needs for `bars` bars with their names
// readable: two lines of the axis font a bar (a label takes its line and
// the margins of its text item), beside the title, the count axis below and
// the chart's margins. With less, the chart cuts every name to "...".
int BarChartHeight(const QChart& chart, const QAbstractAxis& names, int bars) {
  const int line = QFontMetrics(names.labelsFont()).height();
  const int title = QFontMetrics(chart.titleFont()).height();
  const QMargins margins = chart.margins();
  return bars * line * 2 + title + 2 * line + margins.top() + margins.bottom() + 40;
}

constexpr int kChartMinimumHeight = 260;

QChartView* MakeChartView(const char* name, QWidget* parent) {
  auto* view = new QChartView(parent);
  view->setObjectName(name);
  view->setRenderHint(QPainter::Antialiasing);
  view->setMinimumHeight(kChartMinimumHeight);
  return view;
}

// A value axis from 0 with whole-number ticks up to at least `top`.
QValueAxis* CountAxis(int top) {
  auto* axis = new QValueAxis;
  const CountScale scale = CountScaleFor(top);
  axis->setRange(0, scale.top);
  axis->setTickCount(scale.top / scale.step + 1);
  axis->setLabelFormat("%d");
  return axis;
}

}  // namespace

StatisticsWindow::StatisticsWindow(std::function<DownloadStatistics()> count, QWidget* owner)
    : QWidget(owner, Qt::Window),
      count_(std::move(count)),
      totals_label_(new QLabel(this)),
      apart_label_(new QLabel(this)),
      month_chart_(MakeChartView(statistics_control::kMonthChart, this)),
      forum_chart_(MakeChartView(statistics_control::kForumChart, this)),
      refresh_button_(new QPushButton(ToQString(msg::kStatisticsRefresh), this)),
      close_button_(new QPushButton(ToQString(msg::kStatisticsClose), this)) {
  setObjectName(statistics_control::kWindow);
  setWindowTitle(ToQString(msg::kStatisticsTitle));
  totals_label_->setObjectName(statistics_control::kTotalsLabel);
  apart_label_->setObjectName(statistics_control::kApartLabel);
  refresh_button_->setObjectName(statistics_control::kRefreshButton);
  close_button_->setObjectName(statistics_control::kCloseButton);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(refresh_button_);
  buttons->addWidget(close_button_);
  // The counts scroll when the screen has no room for the charts at the
  // size their labels need; the buttons stay in view.
  auto* counts = new QWidget;
  auto* counts_layout = new QVBoxLayout(counts);
  counts_layout->setContentsMargins(0, 0, 0, 0);
  counts_layout->addWidget(totals_label_);
  counts_layout->addWidget(apart_label_);
  counts_layout->addWidget(month_chart_, 1);
  counts_layout->addWidget(forum_chart_, 1);
  auto* scroll = new QScrollArea(this);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setWidget(counts);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(scroll, 1);
  layout->addLayout(buttons);

  connect(refresh_button_, &QPushButton::clicked, this, &StatisticsWindow::Refresh);
  connect(close_button_, &QPushButton::clicked, this, &QWidget::close);
  Refresh();
  // Tall enough for every chart's labels, if the screen has the room
  // (StatisticsCommands fits it into the screen).
  const QSize counts_size = counts->minimumSizeHint();
  const QSize buttons_size = buttons->sizeHint();
  const QMargins m = layout->contentsMargins();
  resize(QSize(760, 720).expandedTo(
      {counts_size.width() + m.left() + m.right(),
       counts_size.height() + buttons_size.height() + layout->spacing() + m.top() + m.bottom()}));
}

void StatisticsWindow::Refresh() {
  shown_ = count_();
  totals_label_->setText(ToQString(StatisticsTotalsText(shown_)));
  const std::u16string apart = StatisticsApartText(shown_);
  apart_label_->setText(ToQString(apart));
  apart_label_->setVisible(!apart.empty());
  ShowMonths();
  ShowForums();
}

void StatisticsWindow::ShowMonths() {
  auto* chart = new QChart;
  chart->setTitle(
      ToQString(shown_.per_month.empty() ? msg::kNoDatedRecords : msg::kMonthChartTitle));
  chart->legend()->hide();
  auto* set = new QBarSet(QString());
  int top = 0;
  for (const MonthCount& m : shown_.per_month) {
    *set << m.downloads;
    top = std::max(top, m.downloads);
  }
  auto* series = new QBarSeries;
  series->setBarWidth(0.9);
  series->append(set);
  chart->addSeries(series);

  if (shown_.per_month.size() <= kMonthsLabelledOneByOne) {
    auto* axis = new QBarCategoryAxis;
    for (const MonthCount& m : shown_.per_month) axis->append(ToQString(MonthLabel(m.month)));
    chart->addAxis(axis, Qt::AlignBottom);
    series->attachAxis(axis);
  } else {
    // Bar i stands at i; each year's label sits under its months.
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    const int count = static_cast<int>(shown_.per_month.size());
    axis->setRange(-0.5, count - 0.5);
    for (int i = 0; i < count; ++i) {
      const YearMonth month = shown_.per_month[static_cast<std::size_t>(i)].month;
      const bool year_ends =
          i + 1 == count ||
          shown_.per_month[static_cast<std::size_t>(i) + 1].month.year != month.year;
      if (year_ends) axis->append(QString::number(month.year), i + 0.5);
    }
    chart->addAxis(axis, Qt::AlignBottom);
    series->attachAxis(axis);
  }
  QValueAxis* counts = CountAxis(top);
  chart->addAxis(counts, Qt::AlignLeft);
  series->attachAxis(counts);

  QChart* old = month_chart_->chart();
  month_chart_->setChart(chart);
  delete old;
}

void StatisticsWindow::ShowForums() {
  auto* chart = new QChart;
  chart->setTitle(ToQString(msg::kForumChartTitle));
  chart->legend()->hide();
  auto* set = new QBarSet(QString());
  auto* axis = new QBarCategoryAxis;
  int top = 0;
  // Bottom to top: the forum with most downloads is drawn at the top.
  // (clang 14 cannot read libstdc++'s ranges, so no reverse_view here.)
  for (auto it = shown_.top_forums.rbegin(); it != shown_.top_forums.rend();  // NOLINT
       ++it) {
    *set << it->downloads;
    axis->append(ToQString(it->forum));
    top = std::max(top, it->downloads);
  }
  auto* series = new QHorizontalBarSeries;
  series->setBarWidth(0.8);
  series->append(set);
  chart->addSeries(series);
  chart->addAxis(axis, Qt::AlignLeft);
  series->attachAxis(axis);
  QValueAxis* counts = CountAxis(top);
  chart->addAxis(counts, Qt::AlignBottom);
  series->attachAxis(counts);

  forum_chart_->setMinimumHeight(
      std::max(kChartMinimumHeight,
               BarChartHeight(*chart, *axis, static_cast<int>(shown_.top_forums.size()))));

  QChart* old = forum_chart_->chart();
  forum_chart_->setChart(chart);
  delete old;
}

}  // namespace zvk
