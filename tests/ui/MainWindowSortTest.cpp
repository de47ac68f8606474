// SPDX-License-Identifier: GPL-3.0-or-later
// The sort commands from the menus and the toolbar: the check marks and the
// pressed buttons always show the sort state (also when a click changed
// nothing), the kind-changed mark, and the grid after a sort.
#include <QAction>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>
#include <algorithm>

#include "app/mainwindow/HistoryGrid.h"
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/MainWindowControls.h"
#include "support/MainWindowTestCase.h"
#include "support/RecordingUserInterface.h"

using namespace zvk;

namespace {

// What the menus and the toolbar show of the sort.
struct Marks {
  int kind_entry = 0;                     // the checked entry of the sort-kind submenu
  bool ascending = true;                  // the ascending entry and button, or the descending ones
  std::optional<ToolButton> kind_button;  // the pressed kind button
};

using test::MenuOrButton;

constexpr ToolButton kKindButtons[] = {ToolButton::kSortByDate, ToolButton::kSortByDataName,
                                       ToolButton::kSortByForum, ToolButton::kSortByAuthor};

}  // namespace

class MainWindowSortTest : public test::MainWindowTestCase {
  Q_OBJECT

 private slots:

  void commandsKeepMenusAndToolbarInStep();
  void kindOnAnEmptyTableChangesNothingDirectionStill();
  void aSortShowsAndFocusesTheGrid();

 private:
  void FillSortableRecords(int count) {
    FillRecords(count, [](int r, int c) {
      return FromUtf8(std::to_string((r * 7 + c) % 5) + "-" + std::to_string(c));
    });
  }
  bool Checked(Command command) const { return Action(command)->isChecked(); }
  bool Checked(ToolButton button) const { return Action(button)->isChecked(); }
  QString Describe(const Marks& m) const;
  QString Shown() const;
  int Sorts() const {
    return static_cast<int>(std::count(ui_.calls.begin(), ui_.calls.end(), "busy"));
  }
};

QString MainWindowSortTest::Describe(const Marks& m) const {
  return QStringLiteral("kind entry %1, %2, kind button '%3'")
      .arg(m.kind_entry)
      .arg(m.ascending ? "ascending" : "descending")
      .arg(m.kind_button ? ObjectName(*m.kind_button) : "");
}

// The marks as shown; an inconsistency between the two direction marks
// shows as "mixed".
QString MainWindowSortTest::Shown() const {
  Marks m;
  QStringList kind_entries;
  QStringList kind_buttons;
  for (std::size_t i = 0; i < std::size(kSortKinds); ++i) {
    if (Checked(SortKindCommand(kSortKinds[i]))) kind_entries << QString::number(i);
    if (Checked(kKindButtons[i])) {
      kind_buttons << ObjectName(kKindButtons[i]);
      m.kind_button = kKindButtons[i];
    }
  }
  const bool up = Checked(Command::kSortAscending) && Checked(ToolButton::kSortAscending);
  const bool down = Checked(Command::kSortDescending) && Checked(ToolButton::kSortDescending);
  if (kind_entries.size() != 1 || kind_buttons.size() > 1 || up == down) {
    return "mixed: entries " + kind_entries.join(',') + ", buttons " + kind_buttons.join(',');
  }
  m.kind_entry = kind_entries.first().toInt();
  m.ascending = up;
  return Describe(m);
}

void MainWindowSortTest::commandsKeepMenusAndToolbarInStep() {
  FillSortableRecords(6);
  using enum Command;
  constexpr ToolButton kUp = ToolButton::kSortAscending;
  constexpr ToolButton kDown = ToolButton::kSortDescending;
  constexpr ToolButton kDate = ToolButton::kSortByDate;
  constexpr ToolButton kDataName = ToolButton::kSortByDataName;
  constexpr ToolButton kForum = ToolButton::kSortByForum;
  constexpr ToolButton kAuthor = ToolButton::kSortByAuthor;
  struct Step {
    MenuOrButton how;
    bool sorts;
    Marks after;
  } steps[] = {
      // Fresh start: date and ascending marked, no kind button pressed.
      {kUp, false, {0, true, {}}},
      {kDate, false, {0, true, {}}},  // the kind in force; its button is not left pressed
      {kSortByDataName, true, {1, true, kDataName}},
      {kUp, true, {1, true, kDataName}},  // the kind just changed: sorts again
      {kSortAscending, true, {1, true, kDataName}},
      {kDataName, false, {1, true, kDataName}},  // the kind in force clears the mark
      {kSortAscending, false, {1, true, kDataName}},
      {kDown, true, {1, false, kDataName}},
      {kForum, true, {2, false, kForum}},
      {kSortDescending, true, {2, false, kForum}},
      {kSortByAuthor, true, {3, false, kAuthor}},
      {kSortByAuthor, false, {3, false, kAuthor}},
      {kDown, false, {3, false, kAuthor}},
      {kSortAscending, true, {3, true, kAuthor}},
  };
  int step_number = 0;
  for (const Step& step : steps) {
    const QString how =
        QStringLiteral("step %1 (%2)").arg(++step_number).arg(test::ObjectName(step.how));
    const int sorts_before = Sorts();
    Click(step.how);
    QCOMPARE(how + ": " + Shown(), how + ": " + Describe(step.after));
    QCOMPARE(how + QStringLiteral(" sorts %1 times").arg(Sorts() - sorts_before),
             how + QStringLiteral(" sorts %1 times").arg(step.sorts ? 1 : 0));
    QCOMPARE(state().sort.kind, kSortKinds[step.after.kind_entry]);
    QCOMPARE(state().sort.ascending, step.after.ascending);
  }
  QCOMPARE(ui_.calls.back(), "idle");
}

void MainWindowSortTest::kindOnAnEmptyTableChangesNothingDirectionStill() {
  window().ShowSortState(true, SortKind::kData);
  state().sort.kind = SortKind::kData;
  const Marks data_ascending{1, true, ToolButton::kSortByDataName};
  Click(ToolButton::kSortByForum);
  QCOMPARE(Shown(), Describe(data_ascending));
  QCOMPARE(state().sort.kind, SortKind::kData);
  Click(Command::kSortByDate);
  QCOMPARE(Shown(), Describe(data_ascending));
  Click(ToolButton::kSortDescending);
  QCOMPARE(Shown(), Describe({1, false, ToolButton::kSortByDataName}));
  QVERIFY(!state().sort.ascending);
  QVERIFY(ui_.calls.empty());  // nothing to sort, no busy pointer
}

void MainWindowSortTest::aSortShowsAndFocusesTheGrid() {
  FillSortableRecords(4);
  window().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window()));
  auto* edit_box = Child<QLineEdit>(control::kEditBox);
  window().SetEditBoxVisible(false);
  edit_box->setFocus();
  Click(ToolButton::kSortByDataName);
  QVERIFY(edit_box->isVisible());
  QVERIFY(window().grid()->isVisible());
  QTRY_VERIFY(window().grid()->hasFocus());
  // Display column 1 of the last record is selected.
  QCOMPARE(state().table.Selection(), (CellRange{4, 1, 4, 1}));
}

QTEST_MAIN(MainWindowSortTest)
#include "MainWindowSortTest.moc"
