#pragma once
// The main window (Form1): the history grid, the edit box, the search
// panels, the status bar, the menu bar and the toolbar.
//
// Every menu entry and toolbar button runs a command of the catalogue
// (program/Commands.h); CommandTable holds their QActions, the function
// bound to each command, the check marks and the pressed buttons. A command
// with nothing bound does nothing, so the commands of later parts of the
// program are plugged in with SetCommand.
#include <QMainWindow>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "app/HelpWindow.h"
#include "app/OpenFileDialog.h"
#include "program/Commands.h"
#include "program/MainWindowPort.h"
#include "program/TableAppearance.h"
#include "scan/SearchDisplay.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QStatusBar;
class QToolBar;

namespace zvk {

struct AppState;
class CommandTable;
class HistoryGrid;
class HistoryTableModel;
class QtUserInterface;
class UserInterface;

class MainWindow : public QMainWindow, public MainWindowPort, public SearchDisplay {
  Q_OBJECT

 public:
  // The commands reach the user through `ui`; without one the window uses a
  // Qt user interface of its own.
  explicit MainWindow(AppState& state, QWidget* parent = nullptr);
  MainWindow(AppState& state, UserInterface& ui, QWidget* parent = nullptr);
  ~MainWindow() override;

  // Running a command with nothing bound does nothing.
  void SetCommand(Command command, std::function<void()> function);
  void RunCommand(Command command);
  CommandTable& commands() const { return *commands_; }

  // Runs when the window closes (the close box or the exit command), after
  // the help window has been closed.
  void SetCloseHandler(std::function<void()> handler) { on_close_ = std::move(handler); }

  HistoryGrid* grid() const { return grid_; }
  HistoryTableModel* model() const { return model_; }

  // MainWindowPort (MainWindowPlacement.cpp and below). Placement is in
  // twips; the position is the frame's, the size the window's own.
  TwipsRect ScreenTwips() const override;
  void PlaceWindow(const TwipsRect& rect) override;
  TwipsRect WindowPlacement() const override;
  // The check mark of the save-style submenu.
  void ShowSaveStyle(SaveStyle style) override;
  void ApplyAppearance(const TableAppearance& appearance) override;
  TableAppearance Appearance() const override;
  // The check marks of the sort submenus and the pressed toolbar buttons.
  // Without a kind the kind marks stay and no kind button is pressed.
  void ShowSortState(bool ascending, std::optional<SortKind> kind) override;
  void FocusTable() override;
  void CloseHelp() override;
  std::optional<std::filesystem::path> AskRescueDirectory() override;

  // Status bar panel 1 or 2; each panel is as wide as its text.
  void SetStatusText(int panel, std::u16string_view text);
  // SSPanel2 (search directory) and SSPanel1 (designated log).
  void SetSearchPathText(std::u16string_view text);
  void SetTargetFileText(std::u16string_view text);
  // Both panels and the status-bar counts as the state has them; a count
  // never shown yet leaves its panel as it is.
  void RefreshLogPanels();

  // SearchDisplay (MainWindowSearchFrame.cpp).
  void ShowProgressFrame(bool shown) override;
  void SetFrameCaption(std::u16string_view caption) override;
  // Lit light cyan, grey otherwise.
  void SetLamp(ScanLamp lamp, bool lit) override;
  void RecordAdded(int row, const FoundFields& fields) override;
  void SetLogSizeText(std::u16string_view text) override;
  void SetScanningLogText(std::u16string_view text) override;
  void ShowUnscannedCount(int count) override;

  // The open-file dialog of the target-log command; tests put their own here.
  void SetOpenFileChooser(OpenFileChooser chooser) { open_file_chooser_ = std::move(chooser); }
  void SetEditBoxVisible(bool visible);

  void OpenHelp();
  HelpWindow* help_window() const { return help_; }

  // Places the controls by the resize rule.
  void ApplyLayout();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  MainWindow(AppState& state, UserInterface* ui, std::unique_ptr<QtUserInterface> own_ui,
             QWidget* parent);

  // MainWindowLayout.cpp
  void CreateControls();
  void OnCurrentCellChanged(int row, int column);
  // MainWindowCommands.cpp, MainWindowLogCommands.cpp, ...
  void BindWindowCommands();
  void BindLogCommands();
  void BindSortCommands();
  void BindSearchCommands();

  std::unique_ptr<QtUserInterface> own_ui_;
  UserInterface* ui_ = nullptr;
  AppState& state_;
  HistoryTableModel* model_ = nullptr;

  QToolBar* toolbar_ = nullptr;
  QLabel* label1_ = nullptr;
  QLineEdit* text1_ = nullptr;
  HistoryGrid* grid_ = nullptr;
  QFrame* frame1_ = nullptr;
  QLabel* panel1_ = nullptr;  // designated log
  QLabel* panel2_ = nullptr;  // search directory
  QGroupBox* frame2_ = nullptr;
  QLabel* reading_lamp_ = nullptr;    // Label4
  QLabel* searching_lamp_ = nullptr;  // Label5
  QLabel* size_label_ = nullptr;      // Label6
  bool progress_frame_shown_ = false;
  QStatusBar* status_bar_ = nullptr;
  QLabel* status_panels_[2] = {};

  CommandTable* commands_ = nullptr;
  std::function<void()> on_close_;
  OpenFileChooser open_file_chooser_;
  QPointer<HelpWindow> help_;
  // Where the colour dialog starts: the colour last chosen in it, or the
  // text colour the font command last preset.
  std::int64_t color_dialog_start_ = 0;
};

}  // namespace zvk
