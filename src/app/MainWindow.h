#pragma once
// The main window (Form1): the history grid, the edit box, the search
// panels, the status bar, the menu bar and the toolbar.
//
// Every menu entry and toolbar button runs a command looked up by name: the
// menu entry's object name ("mnuSetDir", "mnuLook0", ...). A toolbar button
// runs the command of its menu entry; "mojisearch" has a command of its own.
// A name without a command does nothing, so the commands of later parts of
// the program are plugged in with SetCommand.
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "app/HelpWindow.h"
#include "program/MainWindowPort.h"
#include "app/OpenFileDialog.h"
#include "program/TableAppearance.h"
#include "common/SettingRules.h"
#include "scan/SearchDisplay.h"

class QAction;
class QActionGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QStatusBar;
class QToolBar;

namespace zvk {

struct AppState;
class HistoryGrid;
class HistoryTableModel;
class QtUserInterface;
class UserInterface;
struct SortCommandResult;

class MainWindow : public QMainWindow, public MainWindowPort, public SearchDisplay {
  Q_OBJECT

 public:
  using Command = std::function<void()>;

  // The commands reach the user through `ui`; without one the window uses a
  // Qt user interface of its own.
  explicit MainWindow(AppState& state, QWidget* parent = nullptr);
  MainWindow(AppState& state, UserInterface& ui, QWidget* parent = nullptr);
  ~MainWindow() override;

  // Commands by name. Running a command with none set does nothing.
  void SetCommand(const QString& name, Command command);
  void RunCommand(const QString& name);
  // The toolbar button's command name ("save" runs "mnuSave").
  static QString CommandOfButton(const QString& button);

  // Runs when the window closes (the close box or "終了(&X)"), after the
  // help window has been closed.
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

  bool SortAscendingShown() const { return sort_ascending_shown_; }
  SortKind SortKindShown() const { return sort_kind_shown_; }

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

  // The open-file dialog of "検索ファイルの指定"; tests put their own here.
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
  // MainWindowMenus.cpp
  void CreateMenus();
  QAction* AddMenuAction(QWidget* menu, const char* name, const QString& caption);
  // MainWindowToolbar.cpp
  void CreateToolbar();
  void ApplyMarks();
  // MainWindowCommands.cpp
  void RegisterOwnCommands();
  void ChooseFont();
  void ChooseBackColor();
  void ShowVersion();
  void ChooseSaveDirectory();
  void ChooseSaveStyle(SaveStyle style);
  void OnCurrentCellChanged(int row, int column);
  // MainWindowLogCommands.cpp
  void RegisterLogCommands();
  void ChooseSearchDirectoryCommand();
  void ChooseTargetLogFileCommand();
  // MainWindowSortCommands.cpp
  void RegisterSortCommands();
  // MainWindowSearchCommands.cpp
  void RegisterSearchCommands();
  void AfterSortCommand(const SortCommandResult& result, bool kind_command);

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

  std::map<QString, QAction*> actions_;  // menu entries and toolbar buttons by name
  std::map<QString, Command> commands_;
  std::function<void()> on_close_;
  OpenFileChooser open_file_chooser_;
  QPointer<HelpWindow> help_;

  bool sort_ascending_shown_ = true;
  SortKind sort_kind_shown_ = SortKind::kDay;
  bool sort_kind_pressed_ = false;  // whether a kind button is shown pressed
  SaveStyle save_style_shown_ = SaveStyle::kTab;
  // Where the colour dialog starts: the colour last chosen in it, or the
  // text colour the font command last preset.
  std::int64_t color_dialog_start_ = 0;
};

}  // namespace zvk
