// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls and their placement by the resize rule.
#include <QLabel>
#include <QToolBar>

#include "app/common/Contrast.h"
#include "app/common/ScreenUnits.h"
#include "app/mainwindow/CellEditBox.h"
#include "app/mainwindow/HistoryGrid.h"
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/MainWindowControls.h"
#include "app/mainwindow/ProgressFrame.h"
#include "app/mainwindow/SearchPanels.h"
#include "app/mainwindow/StatusPanels.h"
#include "common/ColorNumber.h"
#include "program/AppState.h"
#include "program/MainLayout.h"
#include "program/ProgramTexts.h"
#include "program/TableAppearance.h"
#include "qt/QtText.h"

namespace zvk {
namespace {

// Builds the controls in the window's central area and lays them out by hand, without a Qt layout.
// CreateControls makes them as children of the central widget; ApplyLayout then measures them in
// twips, has LayoutMainWindow compute the rectangles and sets these in pixels. Once the central
// widget exists, ApplyLayout uses the control pointers unchecked, so CreateControls must have
// finished by then. The progress frame's signal leads back into ApplyLayout, which shares out the
// search panels' row anew when that frame comes or goes.
QFont GothicFont(double points, bool bold) {
  QFont font(ToQString(kGothicFont));
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace

void MainWindow::CreateControls() {
  // The design's grey, with black text on it under any palette; the edit
  // box and the grid keep the palette's base and text.
  setPalette(GreyWindowPalette(palette()));

  auto* central = new QWidget(this);
  central->setObjectName(control::kCentralWidget);
  central->setAutoFillBackground(true);
  setCentralWidget(central);
  central->installEventFilter(this);

  toolbar_ = new QToolBar(central);
  toolbar_->setObjectName(control::kToolbar);
  toolbar_->setMovable(false);
  toolbar_->setFloatable(false);
  toolbar_->setIconSize(QSize(16, 16));

  edit_label_ = new QLabel(ToQString(msg::kEditBoxLabel), central);
  edit_label_->setObjectName(control::kEditLabel);
  edit_label_->setFont(GothicFont(9, true));
  edit_label_->setAttribute(Qt::WA_TranslucentBackground);
  edit_label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  edit_box_ = new CellEditBox(model_, &state_.undo, central);
  grid_ = new HistoryGrid(model_, central);
  // These two come before the progress frame, which keeps references to both.
  search_panels_ = new SearchPanels(central);
  status_panels_ = new StatusPanels(central);
  // The search run shows and places it.
  progress_frame_ =
      new ProgressFrame(*search_panels_, *status_panels_, state_.log_lists.shown, central);
  // A direct call within one thread: the layout is done by the time the frame's emit returns, and
  // ShowProgressFrame relies on that.
  connect(progress_frame_, &ProgressFrame::placementChanged, this, &MainWindow::ApplyLayout);
}

void MainWindow::ApplyLayout() {
  QWidget* central = centralWidget();
  // While the window is minimised the controls keep their last rectangles.
  if (!central || isMinimized()) return;
  MainLayoutInput in;
  in.inner_width = ToTwips(central->width());
  in.inner_height = ToTwips(central->height());
  // Size hints rather than current heights, so the result does not depend on the geometry an
  // earlier pass set.
  in.toolbar_height = ToTwips(toolbar_->sizeHint().height());
  in.edit_label_width = ToTwips(edit_label_->sizeHint().width());
  in.edit_label_height = ToTwips(edit_label_->sizeHint().height());
  in.edit_box_height = ToTwips(edit_box_->sizeHint().height());
  // The actual height serves here because the SearchPanels constructor fixes it.
  in.search_panels_height = ToTwips(search_panels_->height());
  in.status_height = ToTwips(status_panels_->sizeHint().height());
  in.target_file_panel_left = search_panels_->TargetFilePanelLeft();
  in.search_dir_panel_left = search_panels_->SearchDirPanelLeft();
  const MainLayoutRects rects = LayoutMainWindow(in);

  toolbar_->setGeometry(ToPixels(rects.toolbar));
  edit_label_->setGeometry(ToPixels(rects.edit_label));
  edit_box_->setGeometry(ToPixels(rects.edit_box));
  grid_->setGeometry(ToPixels(rects.grid));
  status_panels_->setGeometry(ToPixels(rects.status_bar));
  // A resize during a search keeps the progress frame beside the panels.
  if (progress_frame_->ShownForRun()) {
    // The same measurements go through a second rule for this row only; the controls above and the
    // status bar keep the rectangles already set.
    const ProgressFrameLayout progress = LayoutProgressFrame(in, ProgressFrame::kSize);
    progress_frame_->setGeometry(ToPixels(progress.progress_frame));
    search_panels_->Place(progress.search_panels, progress.target_file_panel_width,
                          progress.search_dir_panel_width);
  } else {
    search_panels_->Place(rects.search_panels, rects.target_file_panel_width,
                          rects.search_dir_panel_width);
  }
}

}  // namespace zvk
