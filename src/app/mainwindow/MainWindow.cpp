// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow/MainWindow.h"

#include <QCloseEvent>

#include "app/common/QtUserInterface.h"
#include "app/common/ScreenUnits.h"
#include "app/common/WindowFit.h"
#include "app/mainwindow/CellEditBox.h"
#include "app/mainwindow/CommandTable.h"
#include "app/mainwindow/HistoryGrid.h"
#include "app/mainwindow/HistoryTableModel.h"
#include "app/mainwindow/MainWindowControls.h"
#include "app/mainwindow/ProgressFrame.h"
#include "app/mainwindow/SearchPanels.h"
#include "app/mainwindow/StatusPanels.h"
#include "app/mainwindow/ToolbarIcons.h"
#include "history/HistoryTexts.h"
#include "program/AppState.h"
#include "program/MainLayout.h"
#include "qt/QtText.h"

namespace zvk {

MainWindow::MainWindow(AppState& state, const FeatureMaker& make_features, QWidget* parent)
    : MainWindow(state, nullptr, std::make_unique<QtUserInterface>(), make_features, parent) {
  // Runs once the delegated constructor is through, so while the features are being made the
  // window's own interface has not yet been given its main window.
  own_ui_->SetMainWindow(this);
}

MainWindow::MainWindow(AppState& state, UserInterface& ui, const FeatureMaker& make_features,
                       QWidget* parent)
    : MainWindow(state, &ui, nullptr, make_features, parent) {}

// Both public constructors end here, with either `ui` or `own_ui` set. own_ui_ is declared before
// ui_ and so initialised first, which lets ui_ point into it.
MainWindow::MainWindow(AppState& state, UserInterface* ui, std::unique_ptr<QtUserInterface> own_ui,
                       const FeatureMaker& make_features, QWidget* parent)
    : QMainWindow(parent),
      own_ui_(std::move(own_ui)),
      ui_(ui ? ui : own_ui_.get()),
      state_(state),
      model_(new HistoryTableModel(state_.table, this)),
      fit_(new WindowFit(this)) {
  setObjectName(control::kMainWindow);
  setWindowTitle(ToQString(msg::kHistoryWindowTitle));
  setWindowIcon(ProgramIcon());
  // The order matters from here on: the command table takes the toolbar, SetCommand needs the
  // command table, and the features bind their commands while they are being made.
  CreateControls();
  SetUpWriteBack();
  commands_ = new CommandTable(menuBar(), toolbar_, *ui_, this);
  SetCommand(Command::kExit, [this] { close(); });
  // features_ is still null until the maker returns, so features() can't be used while the
  // controllers are being built.
  features_ = make_features(*this);
  ShowSortState(true, std::nullopt);
  ShowSaveStyle(state_.save_style);
  resize(800, 600);
}

// Defined here, where QtUserInterface is a complete type, as its unique_ptr needs.
MainWindow::~MainWindow() = default;

namespace {

// A command under way: the write-back waits for its end, and its end brings
// the write.
class Running {
 public:
  Running(int& count, MainWindow& window) : count_(count), window_(window) { ++count_; }
  ~Running() {
    // The count falls first, so CommandRunning() no longer includes this command when the write is
    // asked for. With one command inside another it goes from 2 to 1, and the outer one still
    // counts. This also happens when the command throws, since unwinding destroys the object.
    --count_;
    window_.WriteBackSoon();
  }
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;
  Running(Running&&) = delete;
  Running& operator=(Running&&) = delete;

 private:
  int& count_;
  MainWindow& window_;
};

}  // namespace

void MainWindow::SetCommand(Command command, std::function<void()> function) {
  // An empty function must not be wrapped: the wrapper itself would count as bound, and calling
  // the empty function inside it would throw.
  if (!function) {
    commands_->Bind(command, nullptr);
    return;
  }
  commands_->Bind(command, [this, function = std::move(function)] {
    const Running running(commands_running_, *this);
    function();
  });
}

void MainWindow::RunAsCommand(const std::function<void()>& function) {
  // `function` is captured by reference, so this relies on RunReported calling it before it
  // returns.
  commands_->RunReported([this, &function] {
    const Running running(commands_running_, *this);
    function();
  });
}

void MainWindow::RunCommand(Command command) { commands_->Run(command); }

SearchDisplay& MainWindow::search_display() const { return *progress_frame_; }

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (isMinimized()) return;
  // The resize below brings another resizeEvent, so the corrected size has to pass this check or
  // the two would go on calling each other.
  if (auto size = MinimumSizeCorrection(ToTwips(width()), ToTwips(height()))) {
    // Both dimensions become the minimum; the left and top edges stay.
    resize(ToPixelsAtLeast(size->width), ToPixelsAtLeast(size->height));
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // A closer must not call CloseWithWindow: growing the vector would invalidate this loop. The
  // close handler comes after them all, and the close is then accepted without asking.
  for (const auto& close : close_with_window_) close();
  if (on_close_) on_close_();
  event->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // The layout follows the central widget's size, which can change while the window's does not.
  // The event is still passed on.
  if (watched == centralWidget() && event->type() == QEvent::Resize) ApplyLayout();
  return QMainWindow::eventFilter(watched, event);
}

TableAppearance MainWindow::Appearance() const { return grid_->appearance(); }

void MainWindow::ApplyAppearance(const TableAppearance& appearance) {
  grid_->SetAppearance(appearance);
}

void MainWindow::ShowSortState(bool ascending, std::optional<SortKind> kind) {
  commands_->ShowSortState(ascending, kind);
}

void MainWindow::ShowSaveStyle(SaveStyle style) { commands_->ShowSaveStyle(style); }

// Only copies the state into the panels, so whoever changes the log lists, the search path or the
// designated log calls this afterwards.
void MainWindow::RefreshLogPanels() {
  status_panels_->ShowCounts(state_.log_lists.shown);
  search_panels_->SetSearchPathText(state_.search_path);
  search_panels_->SetTargetFileText(state_.target_log_file);
}

void MainWindow::SetEditBoxVisible(bool visible) { edit_box_->setVisible(visible); }

void MainWindow::CloseHelp() {
  if (close_help_) close_help_();
}

}  // namespace zvk
