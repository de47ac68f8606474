// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window for a test: a fresh directory that is also the program's
// directory, a state with the default columns in it, and the window over
// that state, shown and exposed. A test class derives from it, sets it up in
// its init() and tears it down in its cleanup().
#include <QAction>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "app/Features.h"
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/MainWindowControls.h"
#include "common/Text.h"
#include "history/Columns.h"
#include "program/AppState.h"
#include "program/Commands.h"
#include "support/QtChecks.h"
#include "support/TempDir.h"

namespace zvk::test {

// A command as the user runs it: its menu entry, or a toolbar button.
using MenuOrButton = std::variant<Command, ToolButton>;

inline const char* ObjectName(const MenuOrButton& click) {
  return std::visit([](auto command) { return zvk::ObjectName(command); }, click);
}

class MainWindowFixture {
 public:
  // The text of cell (row, column) of a record FillRecords makes.
  using CellText = std::function<std::u16string(int row, int column)>;

  // `ui`: what the window's commands reach the user through; none for the
  // window's own Qt user interface. `size`: the window's size before it is
  // shown; empty for the window's own. Call it through QVERIFY: it fails
  // when the window does not come up.
  [[nodiscard]] bool SetUp(UserInterface* ui = nullptr, QSize size = {}) {
    dir_ = std::make_unique<TempDir>();
    state_ = std::make_unique<AppState>(dir_->path() / "PELUMIRA.INI", dir_->path());
    SetDefaultColumns(state_->table);
    window_ = ui ? std::make_unique<MainWindow>(*state_, *ui, MakeFeatures)
                 : std::make_unique<MainWindow>(*state_, MakeFeatures);
    if (!size.isEmpty()) window_->resize(size);
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_.get())) return false;
    return size.isEmpty() || QTest::qWaitFor([this, size] { return window_->size() == size; });
  }

  void TearDown() {
    window_.reset();
    state_.reset();
    dir_.reset();
  }

  MainWindow& window() const { return *window_; }
  AppState& state() const { return *state_; }
  HistoryTable& table() const { return state_->table; }
  const std::filesystem::path& dir() const { return dir_->path(); }

  // Records 1..count with the texts `cell` gives ("r2c5" unless told).
  void FillRecords(int count, const CellText& cell = RowColumnText) {
    HistoryTable& table = state_->table;
    for (int r = 1; r <= count; ++r) {
      table.SetCell(r, 0, RowNumberText(r));
      for (int c = 1; c <= 8; ++c) table.SetCell(r, c, cell(r, c));
    }
    table.SetRecordCount(count);
  }
  static std::u16string RowColumnText(int row, int column) {
    return FromUtf8("r" + std::to_string(row) + "c" + std::to_string(column));
  }

  // A child of the window by its object name; a missing one fails the test.
  template <typename T>
  T* Child(const char* name,
           std::source_location location = std::source_location::current()) const {
    return test::Child<T>(window_.get(), name, location);
  }
  QAction* Action(Command command,
                  std::source_location location = std::source_location::current()) const {
    return Child<QAction>(ObjectName(command), location);
  }
  QAction* Action(ToolButton button,
                  std::source_location location = std::source_location::current()) const {
    return Child<QAction>(ObjectName(button), location);
  }
  QToolButton* Button(ToolButton button,
                      std::source_location location = std::source_location::current()) const {
    return test::Child<QToolButton>(Child<QToolBar>(control::kToolbar, location),
                                    ObjectName(button), location);
  }
  // Triggers the menu entry, or clicks the button.
  void Click(const MenuOrButton& click,
             std::source_location location = std::source_location::current()) const {
    if (const auto* command = std::get_if<Command>(&click)) {
      Action(*command, location)->trigger();
    } else {
      Button(std::get<ToolButton>(click), location)->click();
    }
  }

 private:
  std::unique_ptr<TempDir> dir_;
  std::unique_ptr<AppState> state_;
  std::unique_ptr<MainWindow> window_;
};

}  // namespace zvk::test
