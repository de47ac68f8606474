// The sort commands from the menus and the toolbar: the check marks and the
// pressed buttons always show the sort state (also when a click changed
// nothing), the kind-changed mark, and the grid after a sort.
#include <QAction>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <algorithm>

#include "app/FontSetup.h"
#include "app/HistoryGrid.h"
#include "app/MainWindow.h"
#include "app/MainWindowControls.h"
#include "support/MainWindowFixture.h"
#include "support/QtChecks.h"
#include "support/RecordingUserInterface.h"

using namespace zvk;

namespace {

// What the menus and the toolbar show of the sort.
struct Marks {
  int kind_entry = 0;     // the checked mnuSortKind entry
  bool ascending = true;  // mnuSortUD0 and "sortup", or mnuSortUD1 and "sortdw"
  QString kind_button;    // the pressed kind button, empty for none
};

}  // namespace

class MainWindowSortTest : public QObject, private test::MainWindowFixture {
  Q_OBJECT

 private slots:
  void initTestCase() { SetUpJapaneseFonts(); }
  void init() {
    ui_ = {};
    QVERIFY(SetUp(&ui_));
  }
  void cleanup() { TearDown(); }

  void commandsKeepMenusAndToolbarInStep();
  void kindOnAnEmptyTableChangesNothingDirectionStill();
  void aSortShowsAndFocusesTheGrid();

 private:
  void FillSortableRecords(int count) {
    FillRecords(count, [](int r, int c) {
      return FromUtf8(std::to_string((r * 7 + c) % 5) + "-" + std::to_string(c));
    });
  }
  void Run(const char* how);
  bool Checked(const QString& name) const { return Child<QAction>(qPrintable(name))->isChecked(); }
  QString Describe(const Marks& m) const;
  QString Shown() const;
  int Sorts() const {
    return static_cast<int>(std::count(ui_.calls.begin(), ui_.calls.end(), "busy"));
  }

  test::RecordingUserInterface ui_;
};

// A name starting with "mnu" is the menu entry, anything else the toolbar button.
void MainWindowSortTest::Run(const char* how) {
  const QString name = QString::fromLatin1(how);
  if (name.startsWith("mnu")) {
    Child<QAction>(how)->trigger();
  } else {
    test::Child<QToolButton>(Child<QToolBar>(control::kToolbar), how)->click();
  }
}

QString MainWindowSortTest::Describe(const Marks& m) const {
  return QStringLiteral("kind entry %1, %2, kind button '%3'")
      .arg(m.kind_entry)
      .arg(m.ascending ? "ascending" : "descending")
      .arg(m.kind_button);
}

// The marks as shown; an inconsistency between the two direction marks
// shows as "mixed".
QString MainWindowSortTest::Shown() const {
  Marks m;
  QStringList kind_entries;
  for (int i = 0; i < 4; ++i) {
    if (Checked(QStringLiteral("mnuSortKind%1").arg(i))) kind_entries << QString::number(i);
  }
  QStringList kind_buttons;
  for (const char* name : {"day", "data", "forum", "programer"}) {
    if (Checked(name)) kind_buttons << name;
  }
  const bool up = Checked("mnuSortUD0") && Checked("sortup");
  const bool down = Checked("mnuSortUD1") && Checked("sortdw");
  if (kind_entries.size() != 1 || kind_buttons.size() > 1 || up == down) {
    return "mixed: entries " + kind_entries.join(',') + ", buttons " + kind_buttons.join(',');
  }
  m.kind_entry = kind_entries.first().toInt();
  m.ascending = up;
  m.kind_button = kind_buttons.value(0);
  return Describe(m);
}

void MainWindowSortTest::commandsKeepMenusAndToolbarInStep() {
  FillSortableRecords(6);
  struct Step {
    const char* how;
    bool sorts;
    Marks after;
  } steps[] = {
      // Fresh start: date and ascending marked, no kind button pressed.
      {"sortup", false, {0, true, ""}},
      {"day", false, {0, true, ""}},  // the kind in force; its button is not left pressed
      {"mnuSortKind1", true, {1, true, "data"}},
      {"sortup", true, {1, true, "data"}},  // the kind just changed: sorts again
      {"mnuSortUD0", true, {1, true, "data"}},
      {"data", false, {1, true, "data"}},  // the kind in force clears the mark
      {"mnuSortUD0", false, {1, true, "data"}},
      {"sortdw", true, {1, false, "data"}},
      {"forum", true, {2, false, "forum"}},
      {"mnuSortUD1", true, {2, false, "forum"}},
      {"mnuSortKind3", true, {3, false, "programer"}},
      {"mnuSortKind3", false, {3, false, "programer"}},
      {"sortdw", false, {3, false, "programer"}},
      {"mnuSortUD0", true, {3, true, "programer"}},
  };
  int step_number = 0;
  for (const Step& step : steps) {
    const QString how = QStringLiteral("step %1 (%2)").arg(++step_number).arg(step.how);
    const int sorts_before = Sorts();
    Run(step.how);
    QCOMPARE(how + ": " + Shown(), how + ": " + Describe(step.after));
    QCOMPARE(how + QStringLiteral(" sorts %1 times").arg(Sorts() - sorts_before),
             how + QStringLiteral(" sorts %1 times").arg(step.sorts ? 1 : 0));
    QCOMPARE(state().sort.kind, static_cast<SortKind>(step.after.kind_entry));
    QCOMPARE(state().sort.ascending, step.after.ascending);
  }
  QCOMPARE(ui_.calls.back(), "idle");
}

void MainWindowSortTest::kindOnAnEmptyTableChangesNothingDirectionStill() {
  window().ShowSortState(true, SortKind::kData);
  state().sort.kind = SortKind::kData;
  Run("forum");
  QCOMPARE(Shown(), Describe({1, true, "data"}));
  QCOMPARE(state().sort.kind, SortKind::kData);
  Run("mnuSortKind0");
  QCOMPARE(Shown(), Describe({1, true, "data"}));
  Run("sortdw");
  QCOMPARE(Shown(), Describe({1, false, "data"}));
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
  Run("data");
  QVERIFY(edit_box->isVisible());
  QVERIFY(window().grid()->isVisible());
  QTRY_VERIFY(window().grid()->hasFocus());
  // Display column 1 of the last record is selected.
  QCOMPARE(state().table.Selection(), (CellRange{4, 1, 4, 1}));
}

QTEST_MAIN(MainWindowSortTest)
#include "MainWindowSortTest.moc"
