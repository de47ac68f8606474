// The main window's controls and their placement by the resize rule.
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QToolBar>

#include "app/HistoryGrid.h"
#include "app/MainWindow.h"
#include "app/MainWindowControls.h"
#include "app/QtText.h"
#include "app/ScreenUnits.h"
#include "program/AppState.h"
#include "program/ColorNumber.h"
#include "program/MainLayout.h"
#include "program/ProgramTexts.h"
#include "program/TableAppearance.h"
#include "scan/ScanTexts.h"
#include "scan/SearchDisplay.h"

namespace zvk {
namespace {

// Fixed geometry of the controls inside the two frames, in twips.
constexpr int kFrame1Height = 840;
constexpr int kPanelLeft = 2100;
constexpr int kPanelHeight = 300;
constexpr int kPanel2Top = 105;
constexpr int kPanel1Top = 450;
constexpr int kFrameLabelLeft = 120;
constexpr TwipsRect kFrame2Rect{0, 0, 2640, 840};
constexpr TwipsRect kLabel4Rect{120, 300, 1140, 270};
constexpr TwipsRect kLabel5Rect{1380, 300, 1140, 270};
constexpr TwipsRect kLabel6Rect{120, 570, 2400, 240};

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

// An SSPanel: a sunken 3-D panel showing one line of text.
QLabel* MakePanel(QWidget* parent, const char* name) {
  QLabel* panel = MakeLabel(parent, name, QString());
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setIndent(4);
  return panel;
}

QFont GothicFont(double points, bool bold) {
  QFont font(ToQString(kGothicFont));
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace

void MainWindow::CreateControls() {
  QPalette grey = palette();
  grey.setColor(QPalette::Window, QColor(kWindowGrey.red, kWindowGrey.green, kWindowGrey.blue));
  grey.setColor(QPalette::Button, grey.color(QPalette::Window));
  setPalette(grey);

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

  label1_ = MakeLabel(central, control::kEditLabel, ToQString(msg::kEditBoxLabel));
  label1_->setFont(GothicFont(9, true));
  label1_->setAttribute(Qt::WA_TranslucentBackground);
  label1_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  text1_ = new QLineEdit(central);
  text1_->setObjectName(control::kEditBox);
  text1_->installEventFilter(this);

  grid_ = new HistoryGrid(model_, central);

  frame1_ = new QFrame(central);
  frame1_->setObjectName(control::kSearchPanels);
  frame1_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  frame1_->setFixedHeight(ToPixels(kFrame1Height));
  QLabel* label2 =
      MakeLabel(frame1_, control::kSearchDirLabel, ToQString(msg::kSearchDirectoryLabel));
  QLabel* label3 = MakeLabel(frame1_, control::kTargetFileLabel, ToQString(msg::kSearchFileLabel));
  panel2_ = MakePanel(frame1_, control::kSearchDirPanel);
  panel1_ = MakePanel(frame1_, control::kTargetFilePanel);
  const int panel_height = ToPixels(kPanelHeight);
  label2->adjustSize();
  label3->adjustSize();
  label2->move(ToPixels(kFrameLabelLeft),
               ToPixels(kPanel2Top) + (panel_height - label2->height()) / 2);
  label3->move(ToPixels(kFrameLabelLeft),
               ToPixels(kPanel1Top) + (panel_height - label3->height()) / 2);
  panel2_->setGeometry(ToPixels(kPanelLeft), ToPixels(kPanel2Top), 0, panel_height);
  panel1_->setGeometry(ToPixels(kPanelLeft), ToPixels(kPanel1Top), 0, panel_height);

  // The progress frame of a search run; the search shows and places it.
  frame2_ = new QGroupBox(ToQString(msg::kProgressCaption), central);
  frame2_->setObjectName(control::kProgressFrame);
  frame2_->resize(ToPixels(kFrame2Rect).size());
  reading_lamp_ = MakeLabel(frame2_, control::kReadingLamp, ToQString(kReadingLampText));
  searching_lamp_ = MakeLabel(frame2_, control::kSearchingLamp, ToQString(kSearchingLampText));
  size_label_ = MakeLabel(frame2_, control::kLogSizeLabel, QString());
  for (QLabel* lamp : {reading_lamp_, searching_lamp_}) {
    lamp->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lamp->setAlignment(Qt::AlignCenter);
    lamp->setAutoFillBackground(true);
  }
  reading_lamp_->setGeometry(ToPixels(kLabel4Rect));
  searching_lamp_->setGeometry(ToPixels(kLabel5Rect));
  size_label_->setGeometry(ToPixels(kLabel6Rect));
  SetLamp(ScanLamp::kReading, false);
  SetLamp(ScanLamp::kSearching, false);
  frame2_->hide();

  status_bar_ = new QStatusBar(central);
  status_bar_->setObjectName(control::kStatusBar);
  status_bar_->setSizeGripEnabled(false);
  const std::u16string_view panel_texts[2] = {msg::kLogCountLabel, msg::kUnscannedCountLabel};
  for (int i = 0; i < 2; ++i) {
    status_panels_[i] =
        MakeLabel(status_bar_, i == 0 ? control::kLogCountPanel : control::kUnscannedCountPanel,
                  ToQString(panel_texts[i]));
    status_panels_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    status_bar_->addWidget(status_panels_[i]);
  }
}

void MainWindow::ApplyLayout() {
  QWidget* central = centralWidget();
  if (!central || isMinimized()) return;
  MainLayoutInput in;
  in.inner_width = ToTwips(central->width());
  in.inner_height = ToTwips(central->height());
  in.toolbar_height = ToTwips(toolbar_->sizeHint().height());
  in.edit_label_width = ToTwips(label1_->sizeHint().width());
  in.edit_label_height = ToTwips(label1_->sizeHint().height());
  in.edit_box_height = ToTwips(text1_->sizeHint().height());
  in.search_panels_height = ToTwips(frame1_->height());
  in.status_height = ToTwips(status_bar_->sizeHint().height());
  in.target_file_panel_left = ToTwips(panel1_->x());
  in.search_dir_panel_left = ToTwips(panel2_->x());
  const MainLayoutRects rects = LayoutMainWindow(in);

  toolbar_->setGeometry(ToPixels(rects.toolbar));
  label1_->setGeometry(ToPixels(rects.edit_label));
  text1_->setGeometry(ToPixels(rects.edit_box));
  grid_->setGeometry(ToPixels(rects.grid));
  status_bar_->setGeometry(ToPixels(rects.status_bar));
  TwipsRect frame1 = rects.search_panels;
  int target_file_panel_width = rects.target_file_panel_width;
  int search_dir_panel_width = rects.search_dir_panel_width;
  // A resize during a search keeps the progress frame beside the panels.
  if (progress_frame_shown_) {
    const ProgressFrameLayout progress =
        LayoutProgressFrame(in, {kFrame2Rect.width, kFrame2Rect.height});
    frame1 = progress.search_panels;
    target_file_panel_width = progress.target_file_panel_width;
    search_dir_panel_width = progress.search_dir_panel_width;
    frame2_->setGeometry(ToPixels(progress.progress_frame));
  }
  frame1_->setGeometry(ToPixels(frame1));
  panel1_->resize(ToPixels(target_file_panel_width), panel1_->height());
  panel2_->resize(ToPixels(search_dir_panel_width), panel2_->height());
}

}  // namespace zvk
