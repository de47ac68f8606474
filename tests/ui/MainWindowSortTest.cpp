// The sort commands from the menus and the toolbar: the check marks and the
// pressed buttons always show the sort state (also when a click changed
// nothing), the kind-changed mark, and the grid after a sort.
#include <QAction>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "program/AppState.h"
#include "app/FontSetup.h"
#include "app/HistoryGrid.h"
#include "app/MainWindow.h"
#include "common/Text.h"
#include "history/Columns.h"
#include "support/RecordingUserInterface.h"
#include "support/TempDir.h"

using namespace zvk;

namespace {

// What the menus and the toolbar show of the sort.
struct Marks {
  int kind_entry = 0;     // the checked mnuSortKind entry
  bool ascending = true;  // mnuSortUD0 and "sortup", or mnuSortUD1 and "sortdw"
  QString kind_button;    // the pressed kind button, empty for none
};

}  // namespace

class MainWindowSortTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetUpJapaneseFonts(); }
  void init();
  void cleanup();

  void commandsKeepMenusAndToolbarInStep();
  void kindOnAnEmptyTableChangesNothingDirectionStill();
  void aSortShowsAndFocusesTheGrid();

 private:
  void FillRecords(int count);
  void Run(const char* how);
  bool Checked(const QString& name) const {
    return window_->findChild<QAction*>(name)->isChecked();
  }
  QString Describe(const Marks& m) const;
  QString Shown() const;
  int Sorts() const {
    return static_cast<int>(std::count(ui_.calls.begin(), ui_.calls.end(), "busy"));
  }

  std::unique_ptr<test::TempDir> dir_;
  std::unique_ptr<AppState> state_;
  test::RecordingUserInterface ui_;
  std::unique_ptr<MainWindow> window_;
};

void MainWindowSortTest::init() {
  dir_ = std::make_unique<test::TempDir>();
  state_ = std::make_unique<AppState>(dir_->path() / "PELUMIRA.INI", dir_->path());
  SetDefaultColumns(state_->table);
  ui_ = {};
  window_ = std::make_unique<MainWindow>(*state_, ui_);
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void MainWindowSortTest::cleanup() {
  window_.reset();
  state_.reset();
  dir_.reset();
}

void MainWindowSortTest::FillRecords(int count) {
  HistoryTable& table = state_->table;
  for (int r = 1; r <= count; ++r) {
    table.SetCell(r, 0, RowNumberText(r));
    for (int c = 1; c <= 8; ++c) {
      table.SetCell(r, c, FromUtf8(std::to_string((r * 7 + c) % 5) + "-" + std::to_string(c)));
    }
  }
  table.SetRecordCount(count);
}

// A name starting with "mnu" is the menu entry, anything else the toolbar button.
void MainWindowSortTest::Run(const char* how) {
  const QString name = QString::fromLatin1(how);
  if (name.startsWith("mnu")) {
    window_->findChild<QAction*>(name)->trigger();
  } else {
    window_->findChild<QToolBar*>("Toolbar1")->findChild<QToolButton*>(name)->click();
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
  FillRecords(6);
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
  for (const Step& step : steps) {
    const int sorts_before = Sorts();
    Run(step.how);
    QCOMPARE(Shown(), Describe(step.after));
    QVERIFY2(Sorts() - sorts_before == (step.sorts ? 1 : 0), step.how);
    QCOMPARE(state_->sort.kind, static_cast<SortKind>(step.after.kind_entry));
    QCOMPARE(state_->sort.ascending, step.after.ascending);
  }
  QCOMPARE(ui_.calls.back(), "idle");
}

void MainWindowSortTest::kindOnAnEmptyTableChangesNothingDirectionStill() {
  window_->ShowSortState(true, SortKind::kData);
  state_->sort.kind = SortKind::kData;
  Run("forum");
  QCOMPARE(Shown(), Describe({1, true, "data"}));
  QCOMPARE(state_->sort.kind, SortKind::kData);
  Run("mnuSortKind0");
  QCOMPARE(Shown(), Describe({1, true, "data"}));
  Run("sortdw");
  QCOMPARE(Shown(), Describe({1, false, "data"}));
  QVERIFY(!state_->sort.ascending);
  QVERIFY(ui_.calls.empty());  // nothing to sort, no busy pointer
}

void MainWindowSortTest::aSortShowsAndFocusesTheGrid() {
  FillRecords(4);
  window_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  auto* text1 = window_->findChild<QLineEdit*>("Text1");
  window_->SetEditBoxVisible(false);
  text1->setFocus();
  Run("data");
  QVERIFY(text1->isVisible());
  QVERIFY(window_->grid()->isVisible());
  QTRY_VERIFY(window_->grid()->hasFocus());
  // Display column 1 of the last record is selected.
  QCOMPARE(state_->table.Selection(), (CellRange{4, 1, 4, 1}));
}

QTEST_MAIN(MainWindowSortTest)
#include "MainWindowSortTest.moc"
