/*
 * Builds the history window and keeps its controls in step with AppState. The model over the
 * state's table reports cell changes, which refill the edit box, and Enter in the box writes its
 * text back to the table through CommitCellEdit. Menu and toolbar commands go through the
 * CommandTable, whose functions are bound in the constructor or later with SetCommand.
 */
#include "app/MainWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "program/AppState.h"
#include "program/GridEditing.h"
#include "program/HelpFile.h"
#include "app/CommandTable.h"
#include "app/HelpWindow.h"
#include "app/HistoryGrid.h"
#include "app/HistoryTableModel.h"
#include "app/MainWindowControls.h"
#include "program/MainLayout.h"
#include "app/QtText.h"
#include "app/QtUserInterface.h"
#include "app/ScreenUnits.h"
#include "app/ToolbarIcons.h"
#include "history/HistoryTexts.h"

namespace zvk {

// The window's own interface learns of the window after the delegated constructor has finished.
MainWindow::MainWindow(AppState& state, QWidget* parent)
    : MainWindow(state, nullptr, std::make_unique<QtUserInterface>(), parent) {
  own_ui_->SetMainWindow(this);
}

MainWindow::MainWindow(AppState& state, UserInterface& ui, QWidget* parent)
    : MainWindow(state, &ui, nullptr, parent) {}

// The public constructors pass either ui or own_ui. ui_ is set from the member own_ui_, since the
// parameter has been moved from by then; this relies on own_ui_ being declared before ui_.
MainWindow::MainWindow(AppState& state, UserInterface* ui, std::unique_ptr<QtUserInterface> own_ui,
                       QWidget* parent)
    : QMainWindow(parent), own_ui_(std::move(own_ui)), ui_(ui ? ui : own_ui_.get()), state_(state) {
  setObjectName(control::kMainWindow);
  setWindowTitle(ToQString(msg::kHistoryWindowTitle));
  setWindowIcon(ProgramIcon());
  model_ = new HistoryTableModel(state_.table, this);
  // The order matters: the command table takes the toolbar made here, and the Bind functions need
  // the command table.
  CreateControls();
  commands_ = new CommandTable(menuBar(), toolbar_, this);
  BindWindowCommands();
  BindLogCommands();
  BindSortCommands();
  BindSearchCommands();
  connect(model_, &HistoryTableModel::currentCellChanged, this, &MainWindow::OnCurrentCellChanged);
  // The current cell's text can change under the edit box (loading, a sort,
  // a search): the box follows unless the user is typing in it, so that
  // Enter never writes a stale text over the cell.
  connect(model_, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& top_left, const QModelIndex& bottom_right) {
            // The table counts rows and columns from 1, the model from 0: current row 3 is
            // compared as 2, and 1 is added again for the call below.
            const int row = state_.table.CurrentRow() - 1;
            const int column = state_.table.CurrentColumn() - 1;
            if (row < top_left.row() || row > bottom_right.row() || column < top_left.column() ||
                column > bottom_right.column() || text1_->isModified()) {
              return;
            }
            OnCurrentCellChanged(row + 1, column + 1);
          });
  ShowSortState(true, std::nullopt);
  ShowSaveStyle(state_.save_style);
  color_dialog_start_ = grid_->appearance().back_color;
  // No signal has announced the starting cell, so the edit box is filled by hand.
  OnCurrentCellChanged(state_.table.CurrentRow(), state_.table.CurrentColumn());
  resize(800, 600);
}

MainWindow::~MainWindow() = default;

void MainWindow::SetCommand(Command command, std::function<void()> function) {
  commands_->Bind(command, std::move(function));
}

void MainWindow::RunCommand(Command command) { commands_->Run(command); }

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (isMinimized()) return;
  // The resize below brings another resize event; this ends once no correction is returned.
  if (auto size = MinimumSizeCorrection(ToTwips(width()), ToTwips(height()))) {
    // Both dimensions become the minimum; the left and top edges stay.
    resize(ToPixelsAtLeast(size->width), ToPixelsAtLeast(size->height));
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  CloseHelp();
  // The handler cannot keep the window open: the event is accepted whatever it does.
  if (on_close_) on_close_();
  event->accept();
}

// Enter is consumed here, so the edit box does not handle it as well. A resize of the central
// widget places the controls and is then passed on.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == text1_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      CommitCellEdit(state_.table, FromQString(text1_->text()));
      return true;
    }
  }
  if (watched == centralWidget() && event->type() == QEvent::Resize) ApplyLayout();
  return QMainWindow::eventFilter(watched, event);
}

// Row and column count from 1. setText also clears the box's modified flag, so typed text not yet
// committed is dropped when the current cell moves, and the box follows table changes again.
void MainWindow::OnCurrentCellChanged(int row, int column) {
  text1_->setText(ToQString(state_.table.Cell(row, column)));
}

TableAppearance MainWindow::Appearance() const { return grid_->appearance(); }

void MainWindow::ApplyAppearance(const TableAppearance& appearance) {
  grid_->SetAppearance(appearance);
}

void MainWindow::ShowSortState(bool ascending, std::optional<SortKind> kind) {
  commands_->ShowSortState(ascending, kind);
}

void MainWindow::ShowSaveStyle(SaveStyle style) { commands_->ShowSaveStyle(style); }

void MainWindow::SetStatusText(int panel, std::u16string_view text) {
  // Panels are numbered from 1, so panel 2 is status_panels_[1]; other numbers are ignored.
  if (panel < 1 || panel > 2) return;
  status_panels_[panel - 1]->setText(ToQString(text));
}

void MainWindow::SetSearchPathText(std::u16string_view text) { panel2_->setText(ToQString(text)); }

void MainWindow::SetTargetFileText(std::u16string_view text) { panel1_->setText(ToQString(text)); }

void MainWindow::RefreshLogPanels() {
  const LogCounts& shown = state_.log_lists.shown;
  if (shown.logs) SetStatusText(1, LogCountText(*shown.logs));
  if (shown.unscanned) SetStatusText(2, UnscannedCountText(*shown.unscanned));
  SetSearchPathText(state_.search_path);
  SetTargetFileText(state_.target_log_file);
}

void MainWindow::SetEditBoxVisible(bool visible) { text1_->setVisible(visible); }

void MainWindow::OpenHelp() {
  // help_ is a QPointer and turns null if the help window is destroyed, in which case a new one is
  // made; otherwise the existing window is reused.
  if (!help_) help_ = new HelpWindow(this);
  help_->ShowContents(FindHelpFile(state_.program_dir), HelpFilePath(state_.program_dir));
}

void MainWindow::CloseHelp() {
  if (help_) help_->close();
}

}  // namespace zvk
