// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window (Form1): the history grid with the edit box above it, the
// search panels and the progress frame below it, the status bar, the menu
// bar and the toolbar. It places its controls by the resize rule, runs the
// commands and writes the history back after them; the commands themselves
// belong to the features, one controller each, which whoever makes the
// window composes (app/Features.h) and the window owns; the window names
// none of them. Its collaborators:
//
// - CommandTable: the QActions of the menus and the toolbar, the function
//   bound to each command, the check marks and the pressed buttons.
// - CellEditBox: the edit box, following the current cell.
// - HistoryGrid over HistoryTableModel: the grid.
// - SearchPanels: the search directory and the designated log.
// - ProgressFrame: what a search run shows (SearchDisplay).
// - StatusPanels: the log counts.
#include <QMainWindow>
#include <QPoint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "common/Twips.h"
#include "program/Commands.h"
#include "program/MainWindowPort.h"

class QLabel;
class QTimer;
class QToolBar;

namespace zvk {

struct AppState;
struct Features;
class CellEditBox;
class CommandTable;
class HistoryGrid;
class HistoryTableModel;
class ProgressFrame;
class QtUserInterface;
class SearchDisplay;
class SearchPanels;
class StatusPanels;
class UserInterface;
class WindowFit;

class MainWindow;

// The features' controllers, made for a window once its controls and its
// command table stand (app/Features.h: MakeFeatures), and owned by it.
using FeaturesPtr = std::unique_ptr<Features, void (*)(Features*)>;
using FeatureMaker = std::function<FeaturesPtr(MainWindow&)>;

class MainWindow : public QMainWindow, public MainWindowPort {
  Q_OBJECT

 public:
  // The commands reach the user through `ui`; without one the window uses a
  // Qt user interface of its own.
  explicit MainWindow(AppState& state, const FeatureMaker& make_features,
                      QWidget* parent = nullptr);
  MainWindow(AppState& state, UserInterface& ui, const FeatureMaker& make_features,
             QWidget* parent = nullptr);
  ~MainWindow() override;

  // Running a command with nothing bound does nothing; a command that
  // throws is reported to the user. Whatever a command changed is written
  // back once it has ended.
  void SetCommand(Command command, std::function<void()> function);
  void RunCommand(Command command);
  // Runs `function` as a command: what it throws is reported, and what it
  // changed is written back after it (a drop, say, which no menu entry
  // runs).
  void RunAsCommand(const std::function<void()>& function);
  // True while a command runs (a dialog open, a search run under way) or the
  // write-back writes.
  bool CommandRunning() const { return commands_running_ > 0 || writing_back_; }
  CommandTable& commands() const { return *commands_; }
  // The features' controllers, and what they share.
  Features& features() const { return *features_; }

  // Runs when the window closes (the close box or the exit command), after
  // the windows that close with it.
  void SetCloseHandler(std::function<void()> handler) { on_close_ = std::move(handler); }
  // A window a feature keeps open beside the main window closes with it:
  // `close` runs when the main window closes, in the order given.
  void CloseWithWindow(std::function<void()> close) {
    close_with_window_.push_back(std::move(close));
  }
  // What CloseHelp runs (shut-down closes the help first of all).
  void SetHelpCloser(std::function<void()> close) { close_help_ = std::move(close); }
  // What AskRescueDirectory asks: a directory, or nothing when the user
  // gives none. Without one nothing is asked.
  using DirectoryChooser = std::function<std::optional<std::filesystem::path>()>;
  void SetRescueDirectoryChooser(DirectoryChooser choose) { choose_rescue_ = std::move(choose); }

  HistoryGrid* grid() const { return grid_; }
  HistoryTableModel* model() const { return model_; }
  CellEditBox* edit_box() const { return edit_box_; }
  SearchPanels* search_panels() const { return search_panels_; }
  StatusPanels* status_panels() const { return status_panels_; }
  // The progress frame, as a search run sees the window.
  SearchDisplay& search_display() const;

  // MainWindowPort (MainWindowPlacement.cpp and below). Placement is in
  // twips; the position is the frame's, the size the window's own.
  TwipsRect ScreenTwips() const override;
  void PlaceWindow(const FittedPlacement& placement) override;
  TwipsRect WindowPlacement() const override;
  bool WindowMaximized() const override;
  void MaximizeWindow() override;
  void ShowSaveStyle(SaveStyle style) override;
  void ApplyAppearance(const TableAppearance& appearance) override;
  TableAppearance Appearance() const override;
  void ShowSortState(bool ascending, std::optional<SortKind> kind) override;
  void FocusTable() override;
  void CloseHelp() override;
  std::optional<std::filesystem::path> AskRescueDirectory() override;

  // Both search panels and the status-bar counts as the state has them; a
  // count never shown yet leaves its panel as it is.
  void RefreshLogPanels();
  void SetEditBoxVisible(bool visible);

  // Where the window's commands reach the user.
  UserInterface& ui() const { return *ui_; }
  // The program's state the window shows.
  AppState& state() const { return state_; }

  // Places the controls by the resize rule.
  void ApplyLayout();

  // The history and the searched-log list reach their files soon after they
  // change (MainWindowWriteBack.cpp): about a second after the first change
  // of a burst, never while a command is still running (a dialog open, a
  // search run under way), and at once after a search run.
  void WriteBackSoon();
  void WriteBackNow();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  MainWindow(AppState& state, UserInterface* ui, std::unique_ptr<QtUserInterface> own_ui,
             const FeatureMaker& make_features, QWidget* parent);

  // MainWindowLayout.cpp
  void CreateControls();
  // MainWindowWriteBack.cpp
  void SetUpWriteBack();
  void WriteBackIfDue();

  std::unique_ptr<QtUserInterface> own_ui_;
  UserInterface* ui_ = nullptr;
  AppState& state_;
  HistoryTableModel* model_;

  QToolBar* toolbar_ = nullptr;
  QLabel* edit_label_ = nullptr;
  CellEditBox* edit_box_ = nullptr;
  HistoryGrid* grid_ = nullptr;
  SearchPanels* search_panels_ = nullptr;
  ProgressFrame* progress_frame_ = nullptr;
  StatusPanels* status_panels_ = nullptr;
  CommandTable* commands_ = nullptr;

  QTimer* write_back_timer_ = nullptr;
  // Commands running (nested when one runs another); a write-back waits for
  // them to end.
  int commands_running_ = 0;
  bool writing_back_ = false;

  // The frame's position before the window was maximised.
  QPoint normal_frame_position_;
  // The stored placement and where it was put (MainWindowPlacement.cpp).
  std::optional<TwipsRect> stored_placement_;
  WindowFit* fit_;

  std::function<void()> on_close_;
  std::vector<std::function<void()>> close_with_window_;
  std::function<void()> close_help_;
  DirectoryChooser choose_rescue_;
  // Last: the controllers go first, while the window they bound stands.
  FeaturesPtr features_{nullptr, nullptr};
};

}  // namespace zvk
