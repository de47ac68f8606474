#pragma once
// The main window (Form1): the history grid with the edit box above it, the
// search panels and the progress frame below it, the status bar, the menu
// bar and the toolbar. It places its controls by the resize rule and holds
// the commands of the window itself; the rest is in its collaborators:
//
// - CommandTable: the QActions of the menus and the toolbar, the function
//   bound to each command, the check marks and the pressed buttons.
// - CellEditBox: the edit box, following the current cell.
// - QtClipboard: the clipboard of the range commands.
// - HistoryGrid over HistoryTableModel: the grid.
// - SearchPanels: the search directory and the designated log.
// - ProgressFrame: what a search run shows (SearchDisplay).
// - StatusPanels: the log counts.
//
// The commands of later parts of the program are plugged in with SetCommand,
// in a MainWindow<Topic>Commands.cpp of their own.
#include <QMainWindow>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>

#include "app/common/OpenFileDialog.h"
#include "app/help/HelpWindow.h"
#include "app/logs/LogTextSearchWindow.h"
#include "program/Commands.h"
#include "program/MainWindowPort.h"
#include "viewer/ExternalViewerStart.h"
#include "viewer/FindState.h"
#include "viewer/ViewerPlacement.h"

class QLabel;
class QTimer;
class QToolBar;

namespace zvk {

struct AppState;
class CellEditBox;
class Clipboard;
class CommandTable;
class HistoryFindDialog;
class HistoryGrid;
class HistoryTableModel;
class ProgressFrame;
class QtUserInterface;
class SearchDisplay;
class StatisticsWindow;
class SearchPanels;
class StatusPanels;
class UserInterface;

class MainWindow : public QMainWindow, public MainWindowPort {
  Q_OBJECT

 public:
  // The commands reach the user through `ui`; without one the window uses a
  // Qt user interface of its own.
  explicit MainWindow(AppState& state, QWidget* parent = nullptr);
  MainWindow(AppState& state, UserInterface& ui, QWidget* parent = nullptr);
  ~MainWindow() override;

  // Running a command with nothing bound does nothing; a command that
  // throws is reported to the user.
  void SetCommand(Command command, std::function<void()> function);
  void RunCommand(Command command);
  CommandTable& commands() const { return *commands_; }

  // Runs when the window closes (the close box or the exit command), after
  // the help window has been closed.
  void SetCloseHandler(std::function<void()> handler) { on_close_ = std::move(handler); }

  HistoryGrid* grid() const { return grid_; }
  HistoryTableModel* model() const { return model_; }
  SearchPanels* search_panels() const { return search_panels_; }
  StatusPanels* status_panels() const { return status_panels_; }
  // The progress frame, as a search run sees the window.
  SearchDisplay& search_display() const;

  // MainWindowPort (MainWindowPlacement.cpp and below). Placement is in
  // twips; the position is the frame's, the size the window's own.
  TwipsRect ScreenTwips() const override;
  void PlaceWindow(const TwipsRect& rect) override;
  TwipsRect WindowPlacement() const override;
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

  // The open-file dialog of the target-log command; tests put their own here.
  void SetOpenFileChooser(OpenFileChooser chooser) { open_file_chooser_ = std::move(chooser); }
  // The dialog of the compression dialog's "参照"; tests put their own here.
  void SetArchivePlaceChooser(OpenFileChooser chooser) {
    archive_place_chooser_ = std::move(chooser);
  }
  void SetEditBoxVisible(bool visible);

  // The program's search string and match mode, for the run.
  FindState& find_state() { return find_; }
  // Where the window's commands reach the user.
  UserInterface& ui() const { return *ui_; }

  // Opens a log by its real path: it becomes the designated log (the panel
  // is left as it is), and opens in the external viewer when one is chosen,
  // otherwise in a new built-in viewer window that finds the search string
  // at its first activation (MainWindowViewerCommands.cpp).
  void OpenLog(const std::filesystem::path& real_path);
  // What starts the external viewer; tests put their own here.
  void SetViewerLauncher(std::unique_ptr<ViewerLauncher> launcher) {
    viewer_launcher_ = std::move(launcher);
  }

  void OpenHelp();
  HelpWindow* help_window() const { return help_; }
  // The statistics window, opened (or brought forward and counted again).
  void OpenStatistics();
  StatisticsWindow* statistics_window() const;

  // The string search window while it is open; what it asks of the program
  // (tests and later features replace the search-string dialog and the
  // opening of a log here).
  LogTextSearchWindow* log_text_search() const { return log_text_search_; }
  LogTextSearchHooks& log_text_search_hooks() { return log_text_search_hooks_; }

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
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  MainWindow(AppState& state, UserInterface* ui, std::unique_ptr<QtUserInterface> own_ui,
             QWidget* parent);

  // MainWindowLayout.cpp
  void CreateControls();
  // MainWindowCommands.cpp, MainWindowLogCommands.cpp, ...
  void BindWindowCommands();
  void BindLogCommands();
  void BindSortCommands();
  void BindSearchCommands();
  void BindHistoryFileCommands();
  void BindEditCommands();
  void BindArchiveCommands();
  void BindTextSearchCommands();
  void BindViewerCommands();
  void OpenLogOfRecord();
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
  std::unique_ptr<Clipboard> clipboard_;

  QTimer* write_back_timer_ = nullptr;
  // Commands running (nested when one runs another); a write-back waits for
  // them to end.
  int commands_running_ = 0;
  bool writing_back_ = false;

  std::function<void()> on_close_;
  OpenFileChooser open_file_chooser_;
  OpenFileChooser archive_place_chooser_;
  QPointer<HelpWindow> help_;
  QPointer<StatisticsWindow> statistics_;
  // The history search stays open beside the window; the row of its last
  // hit is kept for the whole run, so reopening it goes on from there.
  QPointer<HistoryFindDialog> find_dialog_;
  int find_last_hit_row_ = 0;
  // The string search across logs (Form10) while it is open, and what it
  // needs of the program.
  QPointer<LogTextSearchWindow> log_text_search_;
  LogTextSearchHooks log_text_search_hooks_;
  // Where the colour dialog starts: the colour last chosen in it, or the
  // text colour the font command last preset.
  std::int64_t color_dialog_start_ = 0;

  FindState find_;
  ViewerCascade viewer_cascade_;
  std::unique_ptr<ViewerLauncher> viewer_launcher_ = std::make_unique<SpawningViewerLauncher>();
};

}  // namespace zvk
