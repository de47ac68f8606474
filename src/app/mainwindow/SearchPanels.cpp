// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow/SearchPanels.h"

#include <QLabel>

#include "app/common/ScreenUnits.h"
#include "app/mainwindow/MainWindowControls.h"
#include "common/Text.h"
#include "program/ProgramTexts.h"
#include "qt/QtText.h"

namespace zvk {
namespace {

// Fixed geometry inside the frame, in twips.
constexpr int kFrameHeight = 840;
constexpr int kLabelLeft = 120;
// Shared by both panels so that they line up; it leaves a caption 2100 - 120 = 1980 twips.
constexpr int kPanelLeft = 2100;
constexpr int kPanelHeight = 300;
constexpr int kSearchDirPanelTop = 105;
// The upper panel ends at 105 + 300 = 405, so 45 twips separate the two; this one ends at 750 of
// the frame's 840.
constexpr int kTargetFilePanelTop = 450;

// A label at the left and, from kPanelLeft on, a sunken 3-D panel showing
// one line of text; the label is centred on the panel's height.
QLabel* AddLabelAndPanel(QWidget* parent, const char* label_name, std::u16string_view caption,
                         const char* panel_name, int top) {
  auto* label = new QLabel(ToQString(caption), parent);
  label->setObjectName(label_name);
  // The label is in no layout, so it has to take its text's size here, before its height is used
  // for centring.
  label->adjustSize();
  const int height = ToPixels(kPanelHeight);
  // A label 14 pixels high beside a panel of 20 is moved 3 pixels below the panel's top.
  label->move(ToPixels(kLabelLeft), ToPixels(top) + (height - label->height()) / 2);

  auto* panel = new QLabel(parent);
  panel->setObjectName(panel_name);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setIndent(4);
  // The width stays zero, and the panel unseen, until Place sets it.
  panel->setGeometry(ToPixels(kPanelLeft), ToPixels(top), 0, height);
  return panel;
}

}  // namespace

// Only the two panels are kept as members; their labels belong to the frame as its children and
// are not changed afterwards.
SearchPanels::SearchPanels(QWidget* parent)
    : QFrame(parent),
      search_dir_panel_(AddLabelAndPanel(this, control::kSearchDirLabel, msg::kSearchDirectoryLabel,
                                         control::kSearchDirPanel, kSearchDirPanelTop)),
      target_file_panel_(AddLabelAndPanel(this, control::kTargetFileLabel, msg::kSearchFileLabel,
                                          control::kTargetFilePanel, kTargetFilePanelTop)) {
  setObjectName(control::kSearchPanels);
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  // ApplyLayout reads this height before it first places the frame, and a rectangle of another
  // height given to Place cannot change it.
  setFixedHeight(ToPixels(kFrameHeight));
}

void SearchPanels::SetSearchPathText(std::u16string_view text) {
  search_dir_panel_->setText(ToQString(text));
}

void SearchPanels::SetTargetFileText(std::u16string_view text) {
  // ShownPath turns the path into its display form first; the search directory is shown as given.
  target_file_panel_->setText(ToQString(ShownPath(text)));
}

// Taken from the label's real pixel position, so the rule works with the rounded value and not
// with kPanelLeft itself.
int SearchPanels::TargetFilePanelLeft() const { return ToTwips(target_file_panel_->x()); }

int SearchPanels::SearchDirPanelLeft() const { return ToTwips(search_dir_panel_->x()); }

// Only the panels' widths change; their position and height stay as constructed. The widths must
// come from the same layout result as the frame, or the panels will not end at its right edge.
void SearchPanels::Place(const TwipsRect& frame, int target_file_panel_width,
                         int search_dir_panel_width) {
  setGeometry(ToPixels(frame));
  target_file_panel_->resize(ToPixels(target_file_panel_width), target_file_panel_->height());
  search_dir_panel_->resize(ToPixels(search_dir_panel_width), search_dir_panel_->height());
}

}  // namespace zvk
