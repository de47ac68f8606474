// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window from the View menu: it counts the table as it is
// when opened, and again at its refresh button or the next opening.
#include <cmath>

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGraphicsTextItem>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QValueAxis>
#include <QtTest>

#include "app/Features.h"
#include "app/history/StatisticsWindow.h"
#include "app/settings/FontSetup.h"
#include "support/MainWindowFixture.h"

using namespace zvk;

namespace {

// Cells by field, in the default layout (column = field).
std::u16string Cell(int row, int column, const std::vector<std::array<std::u16string, 3>>& rows) {
  // Table rows count from 1 and the vector from 0, so row 1 reads rows[0]. A row of 0 would turn
  // into a huge index in the cast.
  const auto& [date, forum, size] = rows[static_cast<std::size_t>(row - 1)];
  switch (column) {
    case kFieldDate:
      return date;
    case kFieldForum:
      return forum;
    case kFieldFileSize:
      return size;
    default:
      // The other columns get a filler text, so that a test need give just the three fields the
      // statistics are checked on.
      return u"x";
  }
}

// Reads the bar heights out of a chart that holds exactly one bar series with one set. Another
// shape gives an empty list, so the caller's comparison fails instead of the helper reading a bar
// set that is not there.
QList<qreal> Values(QChartView* view) {
  const auto series = view->chart()->series();
  if (series.size() != 1) return {};
  auto* bars = qobject_cast<QAbstractBarSeries*>(series.front());
  if (!bars || bars->count() != 1) return {};
  QList<qreal> values;
  for (int i = 0; i < bars->barSets().front()->count(); ++i)
    values << bars->barSets().front()->at(i);
  return values;
}

// The count axis's tick values: whole numbers when every step is one.
bool TicksAreWholeNumbers(QChartView* view, Qt::Orientation orientation) {
  for (QAbstractAxis* axis : view->chart()->axes(orientation)) {
    if (auto* counts = qobject_cast<QValueAxis*>(axis)) {
      // A number of ticks bounds one interval fewer: 0 to 4 with 5 ticks gives steps of 1, while 0
      // to 2 with 5 ticks gives 0.5 and is refused.
      const qreal step = (counts->max() - counts->min()) / (counts->tickCount() - 1);
      return counts->min() == 0 && step >= 1 && step == std::floor(step);
    }
  }
  return false;
}

// The texts the chart shows: its labels that are drawn, whole.
QStringList ShownTexts(QChartView* view) {
  QStringList shown;
  for (QGraphicsItem* item : view->scene()->items()) {
    auto* text = dynamic_cast<QGraphicsTextItem*>(item);
    if (text && text->isVisible()) shown << text->toPlainText();
  }
  return shown;
}

// Takes the labels from whichever kind of axis the chart uses. A QBarCategoryAxis names single
// bars, a QCategoryAxis names ranges, which is what allows one label for a whole year of bars.
QStringList Categories(QChartView* view, Qt::Orientation orientation) {
  for (QAbstractAxis* axis : view->chart()->axes(orientation)) {
    if (auto* categories = qobject_cast<QBarCategoryAxis*>(axis)) return categories->categories();
    if (auto* labels = qobject_cast<QCategoryAxis*>(axis)) return labels->categoriesLabels();
  }
  return {};
}

}  // namespace

class StatisticsWindowTest : public QObject, private test::MainWindowFixture {
  Q_OBJECT

 private slots:
  void initTestCase() { SetUpJapaneseFonts(); }
  // Runs before each test; when this check fails, Qt Test skips the test itself and reports the
  // failure.
  void init() { QVERIFY(SetUp()); }
  void cleanup() { TearDown(); }

  void showsTheTablesCountsAndFollowsIt();
  void longSpansAreLabelledByYear();
  void atItsOpeningSizeEveryForumIsNamedAndItFitsTheScreen();

 private:
  void Fill(const std::vector<std::array<std::u16string, 3>>& rows) {
    FillRecords(static_cast<int>(rows.size()), [&rows](int r, int c) { return Cell(r, c, rows); });
  }
  StatisticsWindow* Open() {
    Click(Command::kShowStatistics);
    return window().features().statistics.window();
  }
};

void StatisticsWindowTest::showsTheTablesCountsAndFollowsIt() {
  Fill({{u"96/11/02", u"Ｂフォーラム", u"1000"},
        {u"97/01/15", u"Ａフォーラム", u"2500"},
        {u"96/11/30", u"Ａフォーラム", u"?"},
        {u" ", u"Ａフォーラム", u"1"}});
  StatisticsWindow* stats = Open();
  QVERIFY(stats && stats->isVisible());
  QCOMPARE(stats->objectName(), statistics_control::kWindow);
  QCOMPARE(test::Child<QLabel>(stats, statistics_control::kTotalsLabel)->text(),
           QStringLiteral("記録 4 件　フォーラム 2　合計 File Size 3,501 バイト"));
  QCOMPARE(test::Child<QLabel>(stats, statistics_control::kApartLabel)->text(),
           QStringLiteral("集計から除いたもの：日付なし 1 件、読めないサイズ 1 件"));
  auto* months = test::Child<QChartView>(stats, statistics_control::kMonthChart);
  QCOMPARE(Values(months), (QList<qreal>{2, 0, 1}));
  QCOMPARE(Categories(months, Qt::Horizontal), (QStringList{"1996/11", "1996/12", "1997/01"}));
  QVERIFY(TicksAreWholeNumbers(months, Qt::Vertical));
  auto* forums = test::Child<QChartView>(stats, statistics_control::kForumChart);
  QVERIFY(qobject_cast<QHorizontalBarSeries*>(forums->chart()->series().front()));
  // Drawn bottom to top: the forum with most downloads last.
  QCOMPARE(Values(forums), (QList<qreal>{1, 3}));
  QCOMPARE(Categories(forums, Qt::Vertical), (QStringList{"Ｂフォーラム", "Ａフォーラム"}));
  QVERIFY(TicksAreWholeNumbers(forums, Qt::Horizontal));

  // A changed table shows at the refresh button ...
  table().SetCell(1, kFieldForum, u"Ａフォーラム");
  QTest::mouseClick(test::Child<QPushButton>(stats, statistics_control::kRefreshButton),
                    Qt::LeftButton);
  QCOMPARE(Values(forums), (QList<qreal>{4}));
  // ... and at the next opening, in the same window.
  Fill({{u"98/02/01", u"Ｃ", u"5"}});
  QCOMPARE(Open(), stats);
  QCOMPARE(Values(test::Child<QChartView>(stats, statistics_control::kMonthChart)),
           (QList<qreal>{1}));
  QVERIFY(!test::Child<QLabel>(stats, statistics_control::kApartLabel)->isVisible());
}

void StatisticsWindowTest::longSpansAreLabelledByYear() {
  Fill({{u"95/11/01", u"F", u"1"}, {u"99/02/01", u"F", u"1"}, {u"99/02/02", u"F", u"1"}});
  StatisticsWindow* stats = Open();
  auto* months = test::Child<QChartView>(stats, statistics_control::kMonthChart);
  // 1995/11 .. 1999/02: 40 months, every one a bar.
  const QList<qreal> values = Values(months);
  QCOMPARE(values.size(), 40);
  QCOMPARE(values.front(), 1.0);
  QCOMPARE(values.back(), 2.0);
  QCOMPARE(Categories(months, Qt::Horizontal),
           (QStringList{"1995", "1996", "1997", "1998", "1999"}));
}

// Fifteen forums, the most the chart shows: none of their names is left
// out for want of room, and the window opens inside the screen's area.
void StatisticsWindowTest::atItsOpeningSizeEveryForumIsNamedAndItFitsTheScreen() {
  std::vector<std::array<std::u16string, 3>> rows;
  QStringList forums;
  for (int f = 1; f <= static_cast<int>(kTopForums); ++f) {
    const QString name = QStringLiteral("ＦＯＲＵＭ%1").arg(f, 2, 10, QChar('0'));
    forums << name;
    for (int n = 0; n < f; ++n) rows.push_back({u"96/11/02", name.toStdU16String(), u"1"});
  }
  Fill(rows);
  StatisticsWindow* stats = Open();
  QVERIFY(QTest::qWaitForWindowExposed(stats));
  const QRect area = stats->screen()->availableGeometry();
  QTRY_VERIFY(area.contains(stats->frameGeometry()));
  auto* chart = test::Child<QChartView>(stats, statistics_control::kForumChart);
  QTest::qWait(50);  // the chart lays out its axes on its own turn
  const QStringList shown = ShownTexts(chart);
  QStringList missing;
  for (const QString& forum : forums) {
    if (!shown.contains(forum)) missing << forum;
  }
  QVERIFY2(missing.isEmpty(), qPrintable(missing.join(' ') + " / " + shown.join('|')));
}

QTEST_MAIN(StatisticsWindowTest)
#include "StatisticsWindowTest.moc"
